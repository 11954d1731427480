/*
 * Checks how the quick quote list is loaded through the callbacks of a screen.
 * LoadQuickQuoteWipList asks the screen for the user, and if WIPs are found it has the screen fill
 * its grid from the open result on giDBConn, then add the reasons, and last lock the cells. With
 * no match the fill and the reasons are skipped but the lock still runs. SelectScreen records
 * these calls in order, so the tests can compare the sequence as well as the grid.
 */
#include "common/services/qqwip.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "tests/common/services/services_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The selection screen as the list sees it; the fill lists WIP number and status per row.
struct SelectScreen : QuickQuoteWipScreen {
    SelectScreen() {
        grid.setGridStyle(forms::Grid::Spreadsheet);
        grid.setMaxCols(18);
        grid.setMaxRows(0);
    }
    QString userIdText() override { return user; }
    void fillWipSelectGrid() override {
        calls << "fill";
        grid.setMaxRows(0);
        // The first row is already current when the fill is called, so it is copied before
        // SqlNextRow moves on. Testing at the top of the loop would lose that row.
        do {
            grid.setMaxRows(grid.MaxRows() + 1);
            grid.setTextMatrix(grid.MaxRows(), 1, SqlData(giDBConn, 1));
            grid.setTextMatrix(grid.MaxRows(), 4, SqlData(giDBConn, 19));
        } while (SqlNextRow(giDBConn) == dbclient::REG_ROW);
    }
    void fillPolicyReasonColumn() override { calls << "reason"; }
    // The restrictions are loaded before anything reaches the grid.
    void lockListedCells() override { calls << "lock " + gstrUserRestrict1; }

    QString user;
    QStringList calls;
    forms::Grid grid;
};

class SvcQuickQuoteList : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        gstrWipSelectCd = "  ";
        gstrSrcSysID = "C ";
        // The login must be the same user as in the restriction rows below, or they would not
        // apply to this session.
        gstrLoginID = server->user();
        // The server lists only what the login's data restrictions let through.
        ASSERT_TRUE(run("insert into tuserrestrict (userid_cd, restrict_kind_cd, company_cd, product_restrict_fg) "
                        "values ('" + server->user() + "', '1', 'CHN', 'Y')"));
        // The listed values 001 and PRP01 are the ones wip() writes into its rows, so the
        // restrictions do not hide the WIPs of these tests.
        for (const char* item : {"'0', '001'", "'2', 'PRP01'"})
            ASSERT_TRUE(run("insert into tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) values ('" +
                            server->user() + "', " + item + ")"));
    }
    void wip(const QString& no, const QString& user, const QString& quick) {
        // Quotes in the user name are doubled for the SQL literal, so O'Neil is stored with a
        // single one.
        ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, userid_cd, "
                        "wip_status_cd, quick_quote_fg, product_cd) values ('001', '" + no + "', '1', 'CHN001', '" +
                        QString(user).replace("'", "''") + "', 'QW', '" + quick + "', 'PRP01')"));
    }
};

TEST_F(SvcQuickQuoteList, NoQuickQuoteGivesFalseAndAnEmptyGrid) {
    wip("100", "tester", "N");
    SelectScreen screen;
    screen.user = "tester";
    EXPECT_FALSE(LoadQuickQuoteWipList(screen));
    // The WIP belongs to the right user but is not flagged as a quick quote, so nothing is filled.
    EXPECT_EQ(screen.calls, QStringList{"lock CHN"});
    EXPECT_EQ(screen.grid.MaxRows(), 0);
}

TEST_F(SvcQuickQuoteList, ListsTheUsersQuickQuotesThenTheReasonsAndTheLock) {
    wip("100", "O'Neil", "Y");
    wip("101", "O'Neil", "Y");
    wip("102", "other", "Y");
    SelectScreen screen;
    screen.user = "O'Neil";
    ASSERT_TRUE(LoadQuickQuoteWipList(screen));
    EXPECT_EQ(screen.calls, (QStringList{"fill", "reason", "lock CHN"}));
    // Three quick quotes are stored, but 102 belongs to another user and is left out.
    ASSERT_EQ(screen.grid.MaxRows(), 2);
    EXPECT_EQ(screen.grid.TextMatrix(1, 1), "100");
    EXPECT_EQ(screen.grid.TextMatrix(2, 4), "QW");
    // Nothing of the result is left for the next command.
    EXPECT_EQ(rows("select count(*) from tpolicyw"), (QVector<QStringList>{{"3"}}));
}

}  // namespace
}  // namespace koru::test
