/*
 * Checks that loading a user's quick quotes gives the WIP grid the right text, colours and locks.
 * SetUp writes the user's restrictions and two quick-quote WIPs to the server's tables. The test
 * then lays out the grid, picks that same user and loads the list, once as "NS" and once as "QS".
 */
#include "common/services/qqwip.h"

#include "common/globals.h"
#include "policy/selection/result_grids.h"
#include "tests/policy/selection/policy_fixture.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// The quick-quote list of the selection screen goes through the screen's own WIP fill and lock.
class QuickQuoteListTest : public PolicySession {
protected:
    void SetUp() override {
        PolicySession::SetUp();
        const QString user = QuotedText(server->user());
        ASSERT_TRUE(
            SendCommand("insert into tuserrestrict (userid_cd, restrict_kind_cd, company_cd, "
                        "product_restrict_fg) values (" +
                        user + ", '1', 'CHN', 'Y')"));
        for (const char* item : {"'0', '001'", "'2', 'PRP01'"})
            ASSERT_TRUE(
                SendCommand("insert into tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) values (" + user +
                            ", " + item + ")"));
        // Both WIPs use office 001 and product PRP01, the values the restriction list above names.
        // Each string is cut at its comma, so "'100', 'QW'" yields a number and a status that are
        // already quoted SQL literals.
        for (const char* wip : {"'100', 'QW'", "'101', 'NQ'"})
            ASSERT_TRUE(
                SendCommand("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                            "userid_cd, quick_quote_fg, product_cd, wip_status_cd) values ('001', " +
                            QString(wip).section(',', 0, 0) + ", '1', 'CHN001', " + user + ", 'Y', 'PRP01', " +
                            QString(wip).section(',', 1, 1) + ")"));
    }
};

TEST_F(QuickQuoteListTest, ListedInTheWipGridAndLockedBarTheLastColumns) {
    for (const char* mode : {"NS", "QS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        SelectScreen screen;
        SetWipGridLayout(screen);
        screen.cmbUser.setEditText(server->user());
        // Disabled beforehand, so a load that enabled the button would fail the check at the end.
        screen.print.setEnabled(false);
        ASSERT_TRUE(LoadQuickQuoteWipList(screen));
        forms::Grid& g = screen.grid;
        ASSERT_EQ(g.MaxRows(), 2);
        EXPECT_EQ(g.TextMatrix(1, 0), "100");
        EXPECT_EQ(g.TextMatrix(1, 3), "QW");
        // The row is coloured for its status "QW"; the "NQ" row keeps the default colour.
        EXPECT_EQ(g.CellBackColor(1, 5), 0x0000FF);
        EXPECT_EQ(g.CellBackColor(2, 5), -1);
        // "QS" leaves only column 18 open and locks 1 to 17; "NS" leaves both 17 and 18 open.
        const int open = QByteArray(mode) == "QS" ? 1 : 2;
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 18; ++col)
                EXPECT_EQ(g.CellLocked(row, col), col <= 18 - open) << row << "," << col;
        EXPECT_FALSE(screen.print.isEnabled());  // the list buttons are the search's business
    }
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
