/*
 * Tests a whole selection search, from the criteria on the screen to the filled and locked grid.
 * RunSelectionSearch sends the query, loads the login's restrictions, lists the rows they allow
 * and sets the print and export buttons. Its result tells whether the server found rows, not
 * whether any were listed. SetUp leaves an "OLD" row in the grid, so a test can tell a search that
 * kept the grid from one that refilled it.
 */
#include "policy/selection/search_run.h"

#include "common/globals.h"
#include "policy/selection/result_grids.h"
#include "tests/policy/selection/policy_fixture.h"
#include "tests/support/test_procedures.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// WIP searches answered by stand-ins; the tester's restrictions are the server's.
class SearchRunTest : public PolicySession {
protected:
    void SetUp() override {
        PolicySession::SetUp();
        restrictLogin();
        gbSelectPolicyMode = false;
        gstrAppMode = "NS";
        gbRightPrintExport = true;
        gstrUserRestrict1.clear();  // the run loads them itself
        gcolUserRestrictList1.clear();
        SetWipGridLayout(screen);
        screen.policyNo.setText("4711");
        // What a caller left in the grid.
        screen.grid.setMaxRows(1);
        screen.grid.setTextMatrix(1, 0, "OLD");
    }
    void expectButtons(bool enabled) {
        EXPECT_EQ(screen.print.isEnabled(), enabled);
        EXPECT_EQ(screen.exportList.isEnabled(), enabled);
    }
    SelectScreen screen;
};

TEST_F(SearchRunTest, NothingFoundOrRefusedLeavesTheGridAndDisablesTheListButtons) {
    {
        StandInProcedure search("CL_CHN_SELECT_WIP", QVector<QStringList>{});
        EXPECT_FALSE(RunSelectionSearch(screen));
        EXPECT_EQ(search.calls.size(), 1);
    }
    EXPECT_EQ(screen.grid.TextMatrix(1, 0), "OLD");
    expectButtons(false);

    // Switched on again, so that the disabled state checked next comes from the refused search and
    // not from the one before.
    screen.print.setEnabled(true);
    screen.exportList.setEnabled(true);
    {
        StandInProcedure search("CL_CHN_SELECT_WIP", QVector<QStringList>{wipRow({{1, "4711"}})});
        RefusedProcedure refused("CL_CHN_SELECT_WIP", "refused");
        EXPECT_FALSE(RunSelectionSearch(screen));
    }
    EXPECT_EQ(screen.grid.TextMatrix(1, 0), "OLD");
    expectButtons(false);
    // Drops any boxes of the refused search, since the last check expects none.
    boxes->clear();

    // No criterion in policy mode: nothing is sent.
    gbSelectPolicyMode = true;
    screen.policyNo.clear();
    EXPECT_FALSE(RunSelectionSearch(screen));
    EXPECT_EQ(screen.grid.TextMatrix(1, 0), "OLD");
    expectButtons(false);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(SearchRunTest, ListButtonsNeedARowAndThePrintExportRight) {
    StandInProcedure search("CL_CHN_SELECT_WIP", QVector<QStringList>{wipRow({{1, "4711"}})});
    ASSERT_TRUE(RunSelectionSearch(screen));
    EXPECT_EQ(screen.grid.TextMatrix(1, 0), "4711");
    expectButtons(true);

    // Without the right the search still succeeds and lists its row; only the buttons change.
    gbRightPrintExport = false;
    ASSERT_TRUE(RunSelectionSearch(screen));
    expectButtons(false);
}

// The server holds its searches to the login's restrictions; rows it lets through that the
// client's test refuses are still left out, and the search counts as found.
TEST_F(SearchRunTest, EveryRowRestrictedFindsButListsNothing) {
    QStringList otherCompany = wipRow({{1, "4711"}});
    otherCompany[31] = "HK";
    QStringList otherGroup = wipRow({{1, "4712"}});
    otherGroup[29] = "G2";
    StandInProcedure search("CL_CHN_SELECT_WIP", QVector<QStringList>{otherCompany, otherGroup});
    EXPECT_TRUE(RunSelectionSearch(screen));
    // Unlike a search that finds nothing, this one also removes the "OLD" row, because the fill
    // ran and restarted the list.
    EXPECT_EQ(screen.grid.MaxRows(), 0);
    expectButtons(false);
    // SetUp cleared this value, so "CHN" shows that the run loaded the restrictions itself.
    EXPECT_EQ(gstrUserRestrict1, "CHN");
}

TEST_F(SearchRunTest, TheListedCellsAreLockedBarTheLastColumns) {
    for (const char* mode : {"QS", "ES"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        SelectScreen list;
        SetWipGridLayout(list);
        list.policyNo.setText("4711");
        // Switched off first, so the check below shows that the run turns protection on; cell
        // locks alone would not prove it.
        list.grid.setProtect(false);
        StandInProcedure search("CL_CHN_SELECT_WIP",
                                QVector<QStringList>{wipRow({{1, "4711"}}), wipRow({{1, "4712"}})});
        ASSERT_TRUE(RunSelectionSearch(list));
        // The number of trailing columns left unlocked: only 18 in "QS", 17 and 18 in "ES".
        const int open = QByteArray(mode) == "QS" ? 1 : 2;
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 18; ++col)
                EXPECT_EQ(list.grid.CellLocked(row, col), col <= 18 - open) << row << "," << col;
        EXPECT_TRUE(list.grid.Protect());
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
