// The worksheet search: the columns offered, finding down and up, the match rule.
#include "common/dialogs/frmSearch.h"

#include "common/dialogs/Search_cr.h"
#include "common/globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "tests/common/dialogs/dialogs_fixture.h"

#include <QTest>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// The sheet is laid out so that the search results can be told apart. Rows 1, 3 and 5 contain
// "fire" in three letter cases, row 3 only as part of a longer text. Row 2 starts with two blanks,
// and row 4 shares no word with the others. Searches go through real button clicks.
class SearchTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        grid.setGridStyle(forms::Grid::Spreadsheet);
        grid.setMaxCols(3);
        grid.setMaxRows(5);
        grid.SetText(1, 0, "Level");
        grid.SetText(2, 0, "Description");
        grid.SetText(3, 0, "Code");
        const char* descriptions[] = {"Fire", "  Office Building", "fire and theft", "Warehouse", "FIRE"};
        for (int r = 1; r <= 5; ++r) {
            grid.SetText(2, r, descriptions[r - 1]);
            grid.SetText(3, r, QString("C%1").arg(r));
        }
        // Must be set before the form is created and shown, since the form takes the sheet to
        // search from this global.
        gobjSearchGrid = &grid;
        dlg = std::make_unique<frmSearch>();
        dlg->show();
    }
    void TearDown() override {
        // The form goes first, while the grid it searches and the base fixture's setup still
        // exist.
        dlg.reset();
        DialogsTest::TearDown();
    }
    void find(const QString& text) {
        dlg->txtSearch->setText(text);
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    }
    void next() { QTest::mouseClick(dlg->cmdNext, Qt::LeftButton); }

    forms::Grid grid;
    std::unique_ptr<frmSearch> dlg;
};

// "Level" in column 1 is not offered, so entry 0 of the list means grid column 2. lstColNum
// carries that number.
TEST_F(SearchTest, OffersTheHeadingsFromColumnTwoAndStartsOnTheFirst) {
    EXPECT_EQ(forms::ListCount(dlg->cboCol), 2);
    EXPECT_EQ(forms::List(dlg->cboCol, 0), "Description");
    EXPECT_EQ(forms::ListText(dlg->lstColNum), "2");
    EXPECT_FALSE(dlg->cmdNext->isEnabled());
    EXPECT_EQ(forms::BackColor(dlg->txtSearch), 0x00FFFF);
}

TEST_F(SearchTest, FindsDownAndUpWithoutWrapping) {
    find("fire");
    EXPECT_TRUE(dlg->cmdNext->isEnabled());
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 2);
    next();
    EXPECT_EQ(grid.ActiveRow(), 3);
    next();
    EXPECT_EQ(grid.ActiveRow(), 5);
    next();  // past the last match: no wrap, the cell stays
    EXPECT_EQ(boxes->texts(), QStringList{"<1631>"});
    EXPECT_EQ(grid.ActiveRow(), 5);

    boxes->clear();
    // Turning the direction round continues from the active cell: from row 5 up to 3, then 1, then
    // the message again.
    dlg->optUp->setChecked(true);
    next();
    EXPECT_EQ(grid.ActiveRow(), 3);
    next();
    EXPECT_EQ(grid.ActiveRow(), 1);
    next();
    EXPECT_EQ(boxes->texts(), QStringList{"<1631>"});
    EXPECT_EQ(grid.ActiveRow(), 1);

    // OK always starts at the top, whatever the direction.
    boxes->clear();
    find("warehouse");
    EXPECT_EQ(grid.ActiveRow(), 4);
    // Up is still chosen and row 4 is active, so continuing upwards would stop at row 3. Landing
    // on row 1 proves the restart.
    find("fire");
    EXPECT_EQ(grid.ActiveRow(), 1);
}

// Without the exact flag the sought text may stand anywhere in the cell. With it the whole cell
// must match, ignoring letter case and leading blanks on either side, while a trailing blank still
// counts.
TEST_F(SearchTest, MatchRule) {
    struct Case {
        QString cell, sought;
        bool exact, matches;
    };
    const Case cases[] = {
        {"Fire and theft", "THEFT", false, true}, {"Fire and theft", "theft", true, false},
        {"  Office", "office", true, true},       {"Office", "   office", true, true},
        {"Office", "office ", true, false},        {"Office", "fice", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search_cr::CellMatches(c.cell, c.sought, c.exact), c.matches)
            << c.cell.toStdString() << " / " << c.sought.toStdString();

    dlg->chkMatch->setChecked(true);
    find("office building");
    EXPECT_EQ(grid.ActiveRow(), 2);
}

TEST_F(SearchTest, EmptyTextAndOtherColumns) {
    find("   ");
    EXPECT_EQ(boxes->texts(), QStringList{"<328>"});
    EXPECT_FALSE(dlg->cmdNext->isEnabled());

    boxes->clear();
    // The second entry stands for grid column 3, where row 4 holds "C4".
    dlg->cboCol->setCurrentIndex(1);
    Search_cr::cboCol_Click_Core(*dlg);
    find("c4");
    EXPECT_EQ(grid.ActiveRow(), 4);
    EXPECT_EQ(grid.ActiveCol(), 3);
}

// Built on the base fixture because SearchTest would already have opened a form on a valid sheet.
TEST_F(DialogsTest, SearchWithoutAWorksheetGridCloses) {
    forms::Grid list;  // a list grid, not the worksheet's spreadsheet
    gobjSearchGrid = &list;
    frmSearch dlg;
    dlg.show();
    EXPECT_EQ(boxes->texts(), QStringList{"Internal Error: Rating Grid Information Not Available"});
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace koru::test
