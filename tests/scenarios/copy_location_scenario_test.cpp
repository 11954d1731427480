// The underwriter copies the Material Damage section of the Beijing warehouse (W900000017) into the
// Tianjin office, which has none here: a click on the section's line of the rating screen, Copy,
// the copy menu opens on Copy Section with the warehouse's section listed and selected, the
// office picked as the target and Copy pressed; the menu closes, the worksheet reloads and shows
// the section under the office with its risks and coverages, stored under a new section number.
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
};

TEST_F(CopyLocationScenario, ASectionCopiedIntoAnotherLocationShowsThereAfterTheReload) {
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM twrkgrid WHERE wip_no = 'W900000017' AND "
                                                       "loc_no = 2 AND level_cd <> 'L'"));
    ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000017"), QStringLiteral("Material Damage")));
    const QPoint section = Look<QPoint>([] {
        auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
        return spread->mapToGlobal(spread->CellRect(gaGridRows[size_t(rowNamed("Material Damage"))].Phys + 1, 2).center());
    });
    x.click(section);
    x.settle();
    clickOn("frmNewRate", "cmdCopyLoc");
    ASSERT_TRUE(waitForWindow("frmCopyLocation")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(Look<bool>([] { return static_cast<QRadioButton*>(control("frmCopyLocation", "OptSection"))->isChecked(); }));
    EXPECT_EQ(Look<int>([] { return static_cast<QListWidget*>(control("frmCopyLocation", "lstcoverage"))->selectedItems().size(); }),
              1);
    ASSERT_NO_FATAL_FAILURE(pick("frmCopyLocation", "cmbToLocation", "Tianjin"));
    shoot("target");
    clickOn("frmCopyLocation", "cmdCopy");
    ASSERT_TRUE(waitUntil([] { return screen("frmCopyLocation") == nullptr; }, 10000)) << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return rowsOf(2).size() == 6; }, 10000)) << rowsOf(2).join(" | ").toStdString();
    EXPECT_EQ(rowsOf(2), (QStringList{"S Material Damage", "R Buildings", "C Fire and Lightning", "C Flood", "R Contents",
                                      "C Fire and Lightning"}));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000017' AND loc_no = 2 AND sect_no = 2"), 6);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000017' AND loc_no = 1"), 7);
    shoot("copied");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
