// Sending command texts: the deadlock resend, transactions, the read loop, FreeWip.
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include "common/db/copyform_events.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/engine/engine.h"

#include <QFile>

namespace koru::test {
namespace {

class CommandTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        registerTestProcedures();
        testProcedureRuns() = 0;
        gstrSqlTraceFile = "TRACE.DAT";
        // Count the server's deadlock messages on their way to the handler.
        gVbsqlControl.onMessage([this](qint32 n, const QString& text) {
            if (n == 1205) ++deadlockMessages;
            frmCopyForm_vbsqlControl_Message_Core(n, text);
        });
    }

    // Command texts of the trace file (the part after the date and ": "), routine lines left out.
    QStringList tracedCommands() const {
        QFile f(windir->file("TRACE.DAT"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
            const QString text = line.mid(line.indexOf(": ") + 2);
            if (!text.startsWith(' ')) out << text;
        }
        return out;
    }

    int deadlockMessages = 0;
};

TEST_F(CommandTest, DeadlockVictimIsResentUntilItRuns) {
    engine::injectFault(server->place(), engine::Fault::Deadlock, 2);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 1);
    // Two victims and the run that got through: three sends of the same text.
    EXPECT_EQ(deadlockMessages, 2);
    EXPECT_EQ(testProcedureRuns(), 1);
    EXPECT_EQ(gstrDeadlockFlag, "N");
    EXPECT_EQ(tracedCommands(), QStringList{"exec koru_test_count"});
    EXPECT_TRUE(boxes->boxes().isEmpty());

    ASSERT_EQ(SqlResults(giDBConn), 1);
    ASSERT_NE(SqlNextRow(giDBConn), -2);
    EXPECT_EQ(SqlData(giDBConn, 1), "1");
}

TEST_F(CommandTest, DeadlockResendsAreBounded) {
    engine::injectFault(server->place(), engine::Fault::Deadlock, 20);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 0);
    EXPECT_EQ(deadlockMessages, 1 + kMaxDeadlockResends);
    EXPECT_EQ(testProcedureRuns(), 0);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes().first().text.contains("deadlock victim"));
    EXPECT_EQ(boxes->boxes().first().icon(), forms::vbCritical);
    EXPECT_EQ(boxes->boxes().first().title, "KORU");
    EXPECT_EQ(programEnds, 0);
}

TEST_F(CommandTest, StaleDeadlockFlagDoesNotResendTheNextCommand) {
    gstrDeadlockFlag = "Y";  // left behind by a 1205 during SP_Exec
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 1);
    EXPECT_EQ(testProcedureRuns(), 1);
}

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
    EXPECT_NE(glLastSqlMessageNo, 0);
}

TEST_F(CommandTest, ReadLoopOverSeveralResultSets) {
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_two_sets"), 1);
    QStringList seen;
    int sets = 0;
    while (SqlResults(giDBConn) == 1) {
        ++sets;
        while (SqlNextRow(giDBConn) != -2) {
            QStringList row;
            for (int c = 1; c <= SqlNumCols(giDBConn); ++c) row << SqlData(giDBConn, qint16(c));
            seen << row.join(",");
        }
    }
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(seen, QStringList({"A,Alpha", "B,", "2"}));
    EXPECT_EQ(SqlRetStatus(giDBConn), 3);
    EXPECT_EQ(SqlResults(giDBConn), 2) << "stays at no more results";
}

TEST_F(CommandTest, ProcedureWithoutResultSetGivesNoMoreResultsAtOnce) {
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 1);
    EXPECT_EQ(SqlResults(giDBConn), 2);
}

TEST_F(CommandTest, NextCommandDrainsWhatTheLastOneLeft) {
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_two_sets"), 1);
    ASSERT_EQ(SqlResults(giDBConn), 1);  // read nothing further
    ASSERT_EQ(SQL_Select(giDBConn, "exec koru_test_count"), 1);
    ASSERT_NE(SqlNextRow(giDBConn), -2);
    EXPECT_EQ(SqlData(giDBConn, 1), "1");
    EXPECT_EQ(SQL_FlushResults(giDBConn), 2);
    EXPECT_EQ(SqlResults(giDBConn), 2);
}

TEST_F(CommandTest, SpExecSendsTheBuiltCommand) {
    SP_Begin("koru_test_echo");
    SP_AddParam("it's");
    SP_AddParam(12.5);
    SP_AddParam(SpEmpty{});
    SP_AddParam(true);
    ASSERT_EQ(SP_Exec(), 1);
    ASSERT_EQ(SP_Results(), 1);
    ASSERT_NE(SP_NextRow(), -2);
    EXPECT_EQ(SP_Data(1), "it's");
    EXPECT_EQ(SP_Data(2), "#12.5");
    EXPECT_EQ(SP_Data(3), "") << "Empty goes as NULL and keeps its place";
    EXPECT_EQ(SP_Data(4), "#1");
    EXPECT_EQ(tracedCommands(), QStringList{"exec koru_test_echo 'it''s', 12.5, NULL, 1"});

    gstrSPCommand.clear();
    EXPECT_EQ(SP_Exec(), 0);
}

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

TEST_F(CommandTest, FreeWipQuotesEveryValue) {
    gstrRefNo = "12'4";
    gstrWipIterNo = "1";
    gstrAppMode = "NS";
    gstrPolicyIssOffCd = "O'1";
    const bool freed = FreeWip();
    EXPECT_EQ(tracedCommands(),
              QStringList{"exec cl_cr_free_wip '12''4      ', '1 ', 'NS', 'O''1'"});
    EXPECT_TRUE(freed) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(boxes->boxes().isEmpty());
    gstrRefNo.clear();
    gstrWipIterNo.clear();
    gstrAppMode.clear();
    gstrPolicyIssOffCd.clear();
}

TEST_F(CommandTest, FreeWipReportsAFailedRelease) {
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(FreeWip());
    ASSERT_FALSE(boxes->boxes().isEmpty());
    const forms::RecordedBox& b = boxes->boxes().last();
    EXPECT_EQ(b.text, "<317>");
    EXPECT_EQ(b.icon(), forms::vbExclamation);
    EXPECT_EQ(b.title, "KORU");
}

}  // namespace
}  // namespace koru::test
