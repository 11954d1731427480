// The worksheet's saves from the version they loaded: after another user's save, a save with edits
// is refused, writes nothing and keeps the edits; one without edits claims nothing, so that a
// worksheet only looked at can always be left.
#include "worksheet/gridsave.h"

#include "common/globals.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP 0000000042/01 of the property product, loaded with its policy row alone and saved once from
// this screen: location 1, its section, the buildings and their fire cover at 1,000,000.
class WorksheetVersionTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrEnsureUserID = QStringLiteral("tester");
        // The policy row, as the general information hands it over.
        server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "level_cd) VALUES (?, ?, 0, 0, 0, 0, 'P')"),
                    {gstrRefNo, gstrWipIterNo});
        gstrWorksheetRowVersion = QStringLiteral("0");
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        gaGridRows[0].Changed = true;
        const auto changed = [](const char* name) {
            return [name](GridRow& r) {
                r.Name = QString::fromLatin1(name);
                r.Changed = true;
            };
        };
        const qint16 loc = addRow("L", 0, 1, 0, 0, 0, changed("Warehouse"));
        const qint16 sect = addRow("S", loc, 1, 1, 0, 0, changed("Material Damage"));
        const qint16 risk = addRow("R", sect, 1, 1, 1, 0, changed("Buildings"));
        fire = addRow("C", risk, 1, 1, 1, 1, [](GridRow& r) {
            r.Name = QStringLiteral("Fire");
            r.PerOccLimit = Money("1000000");
            r.Changed = true;
        });
        ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
        ASSERT_EQ(gstrWorksheetRowVersion, "1") << "the version the save gave back";
        boxes->clear();
    }
    void TearDown() override {
        GridHooks() = GridStandardHooks();
        ProductSessionTest::TearDown();
    }

    // What another workstation's save leaves: the fire cover's limit and the version moved on.
    void anotherUserSaves() {
        server->sql(QStringLiteral("UPDATE twrkgrid SET per_occ_limit_amt = 3000000 WHERE wip_no = '0000000042' AND "
                                   "level_cd = 'C'"));
        server->sql(QStringLiteral("UPDATE twrkgrid SET row_version = row_version + 1, last_upd_user = 'alice' WHERE "
                                   "wip_no = '0000000042' AND loc_no = 0"));
    }
    // The fire cover's stored limit and whether it is deleted ("gone" once a new business's deletion
    // took it), and the worksheet's version.
    QStringList stored() {
        const auto c = server->sql(QStringLiteral("SELECT per_occ_limit_amt, deleted_fg FROM twrkgrid WHERE wip_no = "
                                                  "'0000000042' AND level_cd = 'C'"));
        const auto p = server->sql(QStringLiteral("SELECT row_version FROM twrkgrid WHERE wip_no = '0000000042' AND "
                                                  "loc_no = 0"));
        const QString version = p.rows.value(0).value(0).toString();
        if (c.rows.isEmpty()) return {"gone", version};
        return {QString::number(c.rows[0][0].toDouble(), 'f', 0), c.rows[0][1].isNull() ? "live" : "deleted", version};
    }

public:
    qint16 fire = 0;
};

TEST_F(WorksheetVersionTest, AfterAnotherUsersSaveOnlyASaveWithEditsIsRefused) {
    anotherUserSaves();
    const QStringList theirs = stored();

    // Nothing of the user's to write: the save passes, says nothing and writes nothing.
    EXPECT_EQ(GridSave(), kGridOk);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), theirs);

    const struct {
        const char* what;
        std::function<void(WorksheetVersionTest&)> edit;
    } cases[] = {
        {"a changed limit",
         [](WorksheetVersionTest& t) {
             gaGridRows[size_t(t.fire)].PerOccLimit = Money("2000000");
             gaGridRows[size_t(t.fire)].Changed = true;
         }},
        {"a deletion", [](WorksheetVersionTest& t) { ASSERT_EQ(GridMarkRowDeleted(t.fire), kGridOk); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        c.edit(*this);
        const GridRow edited = gaGridRows[size_t(fire)];
        EXPECT_EQ(GridSave(), kGridSaveRefused);
        ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes->boxes()[0].text.contains("The worksheet of WIP 0000000042 was changed by alice"))
            << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(stored(), theirs);
        // The edit is still there, still to be saved.
        EXPECT_EQ(gaGridRows[size_t(fire)].PerOccLimit, edited.PerOccLimit);
        EXPECT_EQ(gaGridRows[size_t(fire)].Deleted, edited.Deleted);
        EXPECT_EQ(gstrWorksheetRowVersion, "1");
        gaGridRows[size_t(fire)].PerOccLimit = Money("1000000");
    }

    // Read again at the version the other save left, as the screen's load reads it, the deletion
    // still marked goes through.
    gstrWorksheetRowVersion = theirs.value(2);
    boxes->clear();
    EXPECT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), (QStringList{"gone", QString::number(theirs.value(2).toInt() + 1)}));
    EXPECT_EQ(gstrWorksheetRowVersion, stored().value(1));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
