// Sending command texts: the deadlock resend, transactions, the read loop, the main session and
// the additional connections.
#include "common/db/sqlcmd.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/msgbox.h"
#include "tests/common/db/db_fixture.h"
#include "tests/support/test_procedures.h"

#include <QFile>
#include <QStringList>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(CommandTest, DeadlockVictimIsResentUntilItRuns) {
    // The fault hits the next two sends; the third goes through.
    engine::injectFault(server->place(), engine::Fault::Deadlock, 2);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 1);
    // Two victims and the run that got through: three sends of the same text.
    EXPECT_EQ(deadlockMessages, 2);
    // A victim is stopped before the procedure counts a run, so only the third send shows here.
    EXPECT_EQ(testProcedureRuns(), 1);
    EXPECT_EQ(gstrDeadlockFlag, "N");
    // The trace holds the text once, however often it was sent.
    EXPECT_EQ(tracedCommands(), QStringList{"exec koru_test_count"});
    EXPECT_TRUE(boxes->boxes().isEmpty());

    ASSERT_EQ(SqlResults(giDBConn), 1);
    ASSERT_NE(SqlNextRow(giDBConn), -2);
    EXPECT_EQ(SqlData(giDBConn, 1), "1");
}

TEST_F(CommandTest, DeadlockResendsAreBounded) {
    // Twenty faults must exceed the resend limit; with fewer the command would get through in the
    // end and the test would prove nothing.
    engine::injectFault(server->place(), engine::Fault::Deadlock, 20);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 0);
    // The first send is not a resend, hence the 1.
    EXPECT_EQ(deadlockMessages, 1 + kMaxDeadlockResends);
    EXPECT_EQ(testProcedureRuns(), 0);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes().first().text.contains("deadlock victim"));
    EXPECT_EQ(boxes->boxes().first().icon(), forms::vbCritical);
    EXPECT_EQ(boxes->boxes().first().title, "KORU");
    // Giving up costs the user one critical box and the command, not the program.
    EXPECT_EQ(programEnds, 0);
}

// The flag has to be reset before the send. Otherwise the good run would be taken for a victim's
// and the procedure would run twice.
TEST_F(CommandTest, StaleDeadlockFlagDoesNotResendTheNextCommand) {
    gstrDeadlockFlag = "Y";  // left behind by a 1205 during SP_Exec
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 1);
    EXPECT_EQ(testProcedureRuns(), 1);
}

// 0 begins, 1 commits and 2 rolls back; a number outside these, here 7, begins as well. The calls
// are ordered so that each begin is ended before the next one.
TEST_F(CommandTest, SqlTransactionTexts) {
    EXPECT_TRUE(SQLTransaction(0));
    EXPECT_TRUE(SQLTransaction(1));
    EXPECT_TRUE(SQLTransaction(7));
    EXPECT_TRUE(SQLTransaction(2));
    EXPECT_EQ(tracedCommands(), QStringList({"begin transaction", "commit transaction",
                                             "begin transaction", "rollback transaction"}));
}

TEST_F(CommandTest, FailedCommandGivesZero) {
    EXPECT_EQ(ExecuteSQLCommand("exec no_such_procedure_here 1"), 0);
    EXPECT_FALSE(boxes->boxes().isEmpty()) << "the server said why";
    // The number of the server's message stays readable after the call.
    EXPECT_NE(glLastSqlMessageNo, 0);
}

TEST_F(CommandTest, ReadLoopOverSeveralResultSets) {
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_two_sets"), 1);
    QStringList seen;
    int sets = 0;
    // 1 announces another result set. Its rows are read up to -2 before the next SqlResults call.
    while (SqlResults(giDBConn) == 1) {
        ++sets;
        while (SqlNextRow(giDBConn) != -2) {
            QStringList row;
            // Columns count from 1, not 0.
            for (int c = 1; c <= SqlNumCols(giDBConn); ++c) row << SqlData(giDBConn, qint16(c));
            seen << row.join(",");
        }
    }
    EXPECT_EQ(sets, 2);
    // The empty second column of "B" still yields its comma, and the lone "2" is the second set's
    // only row.
    EXPECT_EQ(seen, QStringList({"A,Alpha", "B,", "2"}));
    // The procedure's return status is read once all its sets are through.
    EXPECT_EQ(SqlRetStatus(giDBConn), 3);
    EXPECT_EQ(SqlResults(giDBConn), 2) << "stays at no more results";
}

TEST_F(CommandTest, ProcedureWithoutResultSetGivesNoMoreResultsAtOnce) {
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 1);
    // The first call already gives 2, so a read loop like the one above is never entered.
    EXPECT_EQ(SqlResults(giDBConn), 2);
}

// CommandTrace::Omit keeps the command text out of the trace, while the enter and exit lines are
// still written. One search for "secret" covers all three values, as each contains it.
TEST_F(CommandTest, PasswordCommandIsNotTraced) {
    ASSERT_EQ(SQL_Select(giDBConn, "exec koru_test_echo 'old-secret', 'new-secret'",
                         CommandTrace::Omit), 1);
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_echo 'old-secret2'", CommandTrace::Omit), 1);
    QFile f(windir->file("TRACE.DAT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(all.contains("secret"));
    EXPECT_TRUE(all.contains("SQL_Select Enter"));
    EXPECT_TRUE(all.contains("ExecuteSQLCommand Exit"));
}

TEST_F(ConnectionNumbers, OpenAdditionalConnectionSelectsTheDatabase) {
    qint16 conn = 0;
    EXPECT_EQ(OpenAdditionalConnection(conn), 1);
    EXPECT_EQ(conn, 2);
    // SqlUse without a name returns the current database; upper case makes the comparison
    // independent of how the server spells it.
    EXPECT_EQ(gcolSqlConnections.value("2")->SqlUse().toUpper(), "KORU");

    // The connection opens but the database cannot be selected. The result is 0, yet the number is
    // handed back, so the caller still has a connection to close.
    gstrMainDatabase = "NO_SUCH_DB";
    qint16 other = 0;
    EXPECT_EQ(OpenAdditionalConnection(other), 0);
    EXPECT_EQ(other, 3) << "the connection stays open";
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().text, "<293>");
    EXPECT_EQ(boxes->boxes().last().title, "KORU");
    EXPECT_EQ(programEnds, 0);
}

// The same failure that only shows a box for an additional connection ends the program for the
// main one.
TEST_F(ConnectionNumbers, MainSessionEndsTheProgramWhenTheDatabaseCannotBeSelected) {
    gstrMainDatabase = "NO_SUCH_DB";
    ConnectMainSession();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(boxes->texts().contains("<293>"));
}

TEST_F(ConnectionNumbers, ConnectMainSessionReopensUnderANewNumber) {
    EXPECT_TRUE(gbMainSessionOpen);
    // Both globals name the main session's connection.
    EXPECT_EQ(giSqlConn, giDBConn);
    ASSERT_EQ(ConnectMainSession(), 1);
    // Numbers are not reused: the reopened session gets 2, and 1 leaves the collection.
    EXPECT_EQ(giDBConn, 2);
    EXPECT_FALSE(gcolSqlConnections.contains("1"));
}

}  // namespace
}  // namespace koru::test
