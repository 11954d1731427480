// The underwriter copies parts of the demo WIP with three locations (W900000077) from the rating
// screen's Copy: the Material Damage section of the Beijing warehouse into the Shanghai depot,
// which has none, and the warehouse's building covers into the Tianjin office's contents, where the
// product lets fire stand but not flood. Each time a click on the row, Copy, the copy menu preset
// from the row, the target picked, Copy; the menu closes and the worksheet reloads with the copies,
// stored under new numbers, the source untouched.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include <QListWidget>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

class CopyLocationScenario : public RatingRowsScenario {
protected:
    // The live rows of a location as the worksheet holds them: level and name.
    static QStringList rowsOf(qint32 location) {
        return Look<QStringList>([location] {
            QStringList out;
            for (qint16 i = 1; i < giGridRowsInUse; ++i) {
                const GridRow& r = gaGridRows[size_t(i)];
                if (!r.Deleted && r.LocNo == location && r.Level != u"E" && r.Level != u"L")
                    out << r.Level + u' ' + r.Name.simplified();
            }
            return out;
        });
    }
    // The copy menu's list of that name, item by item.
    static QStringList items(const char* listName) {
        return Look<QStringList>([listName] {
            QStringList out;
            auto* list = static_cast<QListWidget*>(control("frmCopyLocation", listName));
            for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().simplified();
            return out;
        });
    }
    static int selectedCount() {
        return Look<int>(
            [] { return int(static_cast<QListWidget*>(control("frmCopyLocation", "lstcoverage"))->selectedItems().size()); });
    }
    static bool checked(const char* option) {
        return Look<bool>([option] { return static_cast<QRadioButton*>(control("frmCopyLocation", option))->isChecked(); });
    }
    // A click on the first worksheet line of that name (its name in the column given), then Copy:
    // the copy menu opens.
    void copyFrom(const QString& name, int col) {
        const QPoint at = Look<QPoint>([name, col] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(gaGridRows[size_t(rowNamed(name))].Phys + 1, col).center());
        });
        x.click(at);
        x.settle();
        clickOn("frmNewRate", "cmdCopyLoc");
        ASSERT_TRUE(waitForWindow("frmCopyLocation")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    void copyAndReload(int location, int rows) {
        clickOn("frmCopyLocation", "cmdCopy");
        ASSERT_TRUE(waitUntil([] { return screen("frmCopyLocation") == nullptr; }, 10000)) << boxText().toStdString();
        ASSERT_TRUE(waitUntil([=] { return rowsOf(location).size() == rows; }, 10000))
            << rowsOf(location).join(" | ").toStdString();
    }
};

TEST_F(CopyLocationScenario, ASectionCopiedIntoAnotherLocationShowsThereAfterTheReload) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000077"), QStringLiteral("Material Damage")));
    ASSERT_NO_FATAL_FAILURE(copyFrom(QStringLiteral("Material Damage"), 2));
    EXPECT_TRUE(checked("OptSection"));
    EXPECT_EQ(selectedCount(), 1);
    ASSERT_NO_FATAL_FAILURE(pick("frmCopyLocation", "cmbToLocation", "Shanghai"));
    shoot("target");
    ASSERT_NO_FATAL_FAILURE(copyAndReload(3, 6));
    EXPECT_EQ(rowsOf(3), (QStringList{"S Material Damage", "R Buildings", "C Fire and Lightning", "C Flood", "R Contents",
                                      "C Fire and Lightning"}));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000077' AND loc_no = 3 AND level_cd <> 'L' "
                       "AND sect_no = 2"),
              6);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000077' AND loc_no = 1"), 7);
    shoot("copied");
}

TEST_F(CopyLocationScenario, ACoverageTheProductRefusesUnderTheTargetRiskLeavesTheListAndIsNotCopied) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000077"), QStringLiteral("Flood")));
    ASSERT_NO_FATAL_FAILURE(copyFrom(QStringLiteral("Flood"), 5));
    EXPECT_TRUE(checked("OptCoverage"));
    EXPECT_EQ(items("lstcoverage"), (QStringList{"Fire and Lightning 00001", "Flood 00002"}));
    ASSERT_NO_FATAL_FAILURE(pick("frmCopyLocation", "cmbToLocation", "Tianjin"));
    ASSERT_NO_FATAL_FAILURE(pick("frmCopyLocation", "cmbToSection", "Material"));
    ASSERT_NO_FATAL_FAILURE(pick("frmCopyLocation", "cmbToRisk", "Contents"));
    // The contents hold nothing yet; flood may not stand under them.
    EXPECT_EQ(items("lsttocoverage"), QStringList{});
    EXPECT_EQ(items("lstcoverage"), QStringList{"Fire and Lightning 00001"});
    shoot("refused");
    ASSERT_NO_FATAL_FAILURE(copyAndReload(2, 5));
    EXPECT_EQ(rowsOf(2), (QStringList{"S Material Damage", "R Buildings", "C Fire and Lightning", "R Contents",
                                      "C Fire and Lightning"}));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000077' AND loc_no = 2 AND level_cd = 'C'"),
              2);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000077' AND level_cd = 'C' AND cov_cd = 2"),
              1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
