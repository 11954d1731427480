// Connection numbers, the spare connection and the column NULL rule of the connection layer.
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include "common/db/riconnect.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "platform/forms/runtime_error.h"
#include "platform/winapi/profile.h"

namespace koru::test {
namespace {

class ConnectionNumbers : public SessionTest {
protected:
    qint16 open(const QString& password) {
        return SqlOpenConnection(server->place(), server->user(), password, "tester", "KORU");
    }
};

TEST_F(ConnectionNumbers, CountUpAndAreNeverReused) {
    // The session's open was the first of the run: number 1 and one spare beside it.
    EXPECT_EQ(giDBConn, 1);
    ASSERT_TRUE(gobjSpareSqlConnection);
    const SqlConnection spare = gobjSpareSqlConnection;
    EXPECT_EQ(gcolSqlConnections.size(), 1);

    EXPECT_EQ(open(server->password()), 2);
    EXPECT_EQ(gobjSpareSqlConnection, spare) << "a second spare was opened";
    EXPECT_EQ(gcolSqlConnections.size(), 2);

    EXPECT_EQ(SqlClose(2), 0);
    EXPECT_EQ(open(server->password()), 3);
    EXPECT_FALSE(gcolSqlConnections.contains("2"));
    EXPECT_EQ(glSqlConnCounter, 3);
}

TEST_F(ConnectionNumbers, FailedOpenGivesZeroAndKeepsTheCounter) {
    EXPECT_EQ(open("wrong password"), 0);
    EXPECT_EQ(glSqlConnCounter, 1);
    EXPECT_EQ(gcolSqlConnections.size(), 1);
    EXPECT_EQ(open(server->password()), 2);
}

TEST_F(ConnectionNumbers, SpareIsAttemptedEvenWhenTheOpenFails) {
    SqlExit();  // closes the spare too
    ASSERT_FALSE(gobjSpareSqlConnection);
    boxes->clear();

    EXPECT_EQ(open("wrong password"), 0);
    // The open and the spare's attempt each report the failed login.
    EXPECT_EQ(boxes->texts(), QStringList({"<1546>", "<1546>"}));
    EXPECT_FALSE(gobjSpareSqlConnection);

    EXPECT_EQ(open(server->password()), 2);
    EXPECT_TRUE(gobjSpareSqlConnection);
}

TEST_F(ConnectionNumbers, OperationsOnANumberThatIsNotOpenRaise) {
    ASSERT_EQ(SqlClose(giDBConn), 0);
    EXPECT_THROW(SqlCmd(1, "exec koru_test_nothing"), RuntimeError);
    EXPECT_THROW(SqlExec(1), RuntimeError);
    EXPECT_THROW(SqlResults(1), RuntimeError);
    EXPECT_THROW(SqlData(1, 1), RuntimeError);
    EXPECT_THROW(SqlClose(1), RuntimeError);
    EXPECT_THROW(SqlUse(99, "KORU"), RuntimeError);
    // Nothing was opened in the attempt.
    EXPECT_TRUE(gcolSqlConnections.isEmpty());
    EXPECT_EQ(glSqlConnCounter, 1);
}

TEST_F(ConnectionNumbers, OpenAdditionalConnectionSelectsTheDatabase) {
    qint16 conn = 0;
    EXPECT_EQ(OpenAdditionalConnection(conn), 1);
    EXPECT_EQ(conn, 2);
    EXPECT_EQ(gcolSqlConnections.value("2")->SqlUse().toUpper(), "KORU");

    gstrMainDatabase = "NO_SUCH_DB";
    qint16 other = 0;
    EXPECT_EQ(OpenAdditionalConnection(other), 0);
    EXPECT_EQ(other, 3) << "the connection stays open";
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().text, "<293>");
    EXPECT_EQ(boxes->boxes().last().title, "KORU");
    EXPECT_EQ(programEnds, 0);
}

TEST_F(ConnectionNumbers, MainSessionEndsTheProgramWhenTheDatabaseCannotBeSelected) {
    gstrMainDatabase = "NO_SUCH_DB";
    ConnectMainSession();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(boxes->texts().contains("<293>"));
}

TEST_F(ConnectionNumbers, ConnectMainSessionReopensUnderANewNumber) {
    EXPECT_TRUE(gbMainSessionOpen);
    EXPECT_EQ(giSqlConn, giDBConn);
    ASSERT_EQ(ConnectMainSession(), 1);
    EXPECT_EQ(giDBConn, 2);
    EXPECT_FALSE(gcolSqlConnections.contains("1"));
}

TEST_F(ConnectionNumbers, ReinsuranceLinkKeepsTheFirstConnectionOfEachServer) {
    EXPECT_EQ(gobjRIMainConnection, gcolSqlConnections.value("1"));
    EXPECT_FALSE(gobjRIServerConnection) << "no [KORU] ServerName";

    gstrIniFilename = windir->file("XQ5.INI");
    winapi::WritePrivateProfileString("KORU", "ServerName", " " + server->place() + " ", gstrIniFilename);
    ASSERT_EQ(open(server->password()), 2);
    EXPECT_EQ(gobjRIMainConnection, gcolSqlConnections.value("1")) << "only while unset";
    EXPECT_EQ(gobjRIServerConnection, gcolSqlConnections.value("2"));
}

TEST_F(ConnectionNumbers, UnsupportedOperationsShowTheirBox) {
    EXPECT_EQ(SqlNotSupportedData(giDBConn, 1, 1), "");
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes().first().text, "<1599>");
    EXPECT_EQ(boxes->boxes().first().title, "VBSQLINT");
}

// The column NULL rule: only the marker NULL with blanks around it reads as empty.
TEST_F(ConnectionNumbers, SqlDataNullRule) {
    registerTestProcedures();
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_echo '  NULL  ', 'Null', 'NULLx', NULL, ' x '"), 1);
    ASSERT_EQ(SqlResults(giDBConn), 1);
    ASSERT_NE(SqlNextRow(giDBConn), -2);
    EXPECT_EQ(SqlData(giDBConn, 1), "");
    EXPECT_EQ(SqlData(giDBConn, 2), "Null");
    EXPECT_EQ(SqlData(giDBConn, 3), "NULLx");
    EXPECT_EQ(SqlData(giDBConn, 4), "");
    EXPECT_EQ(SqlData(giDBConn, 5), " x ") << "blanks are the caller's to trim";
}

}  // namespace
}  // namespace koru::test
