// Connection numbers, the spare connection and the column NULL rule of the connection layer.
#include "common/db/sqlconn.h"

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "platform/forms/runtime_error.h"
#include "tests/common/db/db_fixture.h"
#include "tests/support/test_procedures.h"

#include <QStringList>

namespace koru::test {
namespace KORU_FILE_NS {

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

TEST_F(ConnectionNumbers, AFailedOpenIsSaidOnceAndTriesNoSpare) {
    SqlExit();  // closes the spare too
    ASSERT_FALSE(gobjSpareSqlConnection);
    boxes->clear();

    EXPECT_EQ(open("wrong password"), 0);
    EXPECT_EQ(boxes->texts(), QStringList({"<1546>"}));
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
