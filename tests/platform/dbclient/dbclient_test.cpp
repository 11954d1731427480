// The database-client control over the in-process server: opens, batches, events, results.
#include "platform/dbclient/dbclient.h"

#include "database/engine/engine.h"
#include "platform/winapi/profile.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test gets its own server and control, and the handlers turn events into strings, so one
// list comparison checks both their kind and their order.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        registerTestProcedures();
        // Errors are recorded by number alone, as "E20012", and messages with their text, as
        // "M50001:first".
        control.onError([this](int code, const QString& text) {
            events << "E" + QString::number(code);
            Q_UNUSED(text);
        });
        control.onMessage([this](qint32 n, const QString& text) {
            events << "M" + QString::number(n) + ":" + text;
        });
    }
    // Faults are registered by the server's place and not by the connection, so they are cleared
    // here to keep an injected one from outlasting its test.
    void TearDown() override { engine::clearFaults(server.place()); }

    // The control takes the login from its own fields, so both are set before the open. A failed
    // open gives a null pointer.
    std::shared_ptr<dbclient::Connection> open(const QString& serverName, const QString& password) {
        control.USERID = server.user();
        control.Password = password;
        return control.SqlOpenConnection(serverName, "ws", "TEST");
    }
    // Changing the database raises message 5701, so the events are cleared afterwards and a test
    // sees only its own. A null connection is handed on for the caller to assert.
    std::shared_ptr<dbclient::Connection> openKoru() {
        auto c = open(server.place(), server.password());
        if (c) c->setSqlUse("KORU");
        events.clear();
        return c;
    }

    TempWinDir windir;
    TempServer server;
    dbclient::Control control;
    QStringList events;
};

TEST_F(ControlTest, OpenFailuresRaiseEventsAndGiveNothing) {
    EXPECT_FALSE(open("NOSUCHSERVER", server.password()));
    EXPECT_EQ(events, QStringList{"E20012"});

    events.clear();
    EXPECT_FALSE(open(server.place(), "wrong"));
    ASSERT_FALSE(events.isEmpty());
    // Only the last event is compared, as the server may report the refused login before the
    // library's error.
    EXPECT_EQ(events.last(), "E20014");
}

TEST_F(ControlTest, ServerNamesResolveThroughWinIni) {
    // The entry is written as OFFICE and opened as "office", so the lookup ignores case.
    winapi::WriteProfileString("SQLSERVER", "OFFICE", server.place());
    auto c = open("office", server.password());
    ASSERT_TRUE(c);
    // This test uses open and not openKoru, which would clear the 5701 message checked below.
    c->setSqlUse("KORU");
    EXPECT_EQ(c->RetCode(), dbclient::SUCCEED);
    EXPECT_TRUE(events.last().startsWith("M5701:"));
}

TEST_F(ControlTest, ExecRaisesMessagesInOrderAndWalksResults) {
    auto c = openKoru();
    ASSERT_TRUE(c);
    // setSqlCmd appends to the buffer and adds no separator, so the trailing space is what keeps
    // the two statements apart.
    c->setSqlCmd("exec koru_test_raise 50001, 'first' ");
    c->setSqlCmd("exec koru_test_raise 50002, 'second'");
    EXPECT_EQ(c->SqlCmd(), "exec koru_test_raise 50001, 'first' exec koru_test_raise 50002, 'second'");
    EXPECT_EQ(c->SqlExec(), dbclient::SUCCEED);
    // Both messages arrive during SqlExec, before any result is fetched.
    EXPECT_EQ(events, QStringList({"M50001:first", "M50002:second"}));
    EXPECT_TRUE(c->SqlCmd().isEmpty()) << "the buffer is emptied by the send";

    // Each result is entered with SqlResults before its rows are read, and columns count from 1.
    EXPECT_EQ(c->SqlResults(), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlNumCols(), 1);
    EXPECT_EQ(c->SqlColName(1), "after");
    EXPECT_EQ(c->SqlRows(), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlNextRow(), dbclient::REG_ROW);
    EXPECT_EQ(c->SqlData(1), "1");
    EXPECT_EQ(c->SqlNextRow(), dbclient::NO_MORE_ROWS);
    // This enters the second procedure's result; it is cancelled with its row still unread.
    EXPECT_EQ(c->SqlResults(), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlCancel(), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlResults(), dbclient::NO_MORE_RESULTS) << "cancel discards what was pending";
}

TEST_F(ControlTest, FailedBatchGivesFail) {
    auto c = openKoru();
    ASSERT_TRUE(c);
    c->setSqlCmd("exec koru_test_echo 'unterminated");
    EXPECT_EQ(c->SqlExec(), dbclient::FAIL);
    EXPECT_EQ(c->RetCode(), dbclient::FAIL);
    EXPECT_FALSE(events.isEmpty()) << "the server said why";
    EXPECT_EQ(c->SqlResults(), dbclient::NO_MORE_RESULTS);
}

TEST_F(ControlTest, DeadSessionRaisesTheLibraryError) {
    auto c = openKoru();
    ASSERT_TRUE(c);
    engine::injectFault(server.place(), engine::Fault::DropConnection);
    c->setSqlCmd("exec koru_test_nothing");
    EXPECT_EQ(c->SqlExec(), dbclient::FAIL);
    EXPECT_TRUE(events.contains("E10005"));
    events.clear();
    // The session stays dead after the failed send, so even a cancel fails and raises the error
    // again.
    EXPECT_EQ(c->SqlCancel(), dbclient::FAIL);
    EXPECT_EQ(events, QStringList{"E10005"});

    // A new connection to the same server works after the drop. openKoru also clears the events,
    // so the list below belongs to the closed connection alone.
    auto closed = openKoru();
    ASSERT_TRUE(closed);
    closed->SqlClose();
    closed->setSqlCmd("exec koru_test_nothing");
    EXPECT_EQ(closed->RetCode(), dbclient::FAIL);
    EXPECT_EQ(closed->SqlExec(), dbclient::FAIL);
    // Setting the text, reading RetCode and executing on a closed connection give two errors in
    // all, not three.
    EXPECT_EQ(events, QStringList({"E10005", "E10005"}));
}

TEST_F(ControlTest, SqlExitClosesEveryConnection) {
    auto a = openKoru();
    auto b = openKoru();
    ASSERT_TRUE(a && b);
    control.SqlExit();
    // The shared pointers keep both objects valid after SqlExit, so calls on them fail with an
    // event instead of reaching a destroyed connection.
    EXPECT_EQ(a->SqlExec(), dbclient::FAIL);
    EXPECT_EQ(b->SqlExec(), dbclient::FAIL);
    EXPECT_EQ(events, QStringList({"E10005", "E10005"}));
}

// A large text column written in chunks through its text pointer, as the document archive does.
TEST_F(ControlTest, TextColumnIsWrittenInChunks) {
    // By the owner of the tables: on PostgreSQL a login may not create one.
    server.sql("CREATE TABLE tkoru_test_doc (id INTEGER, doc_text TEXT)");
    // The old value shows at the end that the write replaces the text and does not append to it.
    server.sql("INSERT INTO tkoru_test_doc (id, doc_text) VALUES (?, ?)", {1, "old"});
    auto c = openKoru();
    ASSERT_TRUE(c);
    c->setSqlCmd("select doc_text from tkoru_test_doc where id = 1");
    ASSERT_EQ(c->SqlExec(), dbclient::SUCCEED) << events.join("|").toStdString();
    ASSERT_EQ(c->SqlResults(), dbclient::SUCCEED);
    ASSERT_EQ(c->SqlNextRow(), dbclient::REG_ROW);
    // The text pointer and time stamp belong to the current row, so they are fetched after
    // SqlNextRow and copied before the cancel discards the result.
    const QByteArray ptr = c->SqlTxPtr(1);
    const QByteArray stamp = c->SqlTxTimeStamp(1);
    ASSERT_FALSE(ptr.isEmpty());
    EXPECT_FALSE(stamp.isEmpty());
    c->SqlCancel();

    // The empty data announces chunks to follow, and 11 is their total: 6 for "hello " and 5 for
    // "world". SqlOk is called once before the chunks and once after the last.
    ASSERT_EQ(c->SqlWriteText("tkoru_test_doc.doc_text", ptr, 16, stamp, 1, 11, QByteArray()), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlOk(), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlMoreText(6, "hello "), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlMoreText(5, "world"), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlOk(), dbclient::SUCCEED);
    EXPECT_EQ(c->SqlMoreText(1, "!"), dbclient::FAIL) << "nothing is being written any more";

    c->setSqlCmd("select doc_text from tkoru_test_doc where id = 1");
    ASSERT_EQ(c->SqlExec(), dbclient::SUCCEED);
    ASSERT_EQ(c->SqlResults(), dbclient::SUCCEED);
    ASSERT_EQ(c->SqlNextRow(), dbclient::REG_ROW);
    EXPECT_EQ(c->SqlData(1), "hello world");

    // More than the declared size is refused and writes nothing.
    ASSERT_EQ(c->SqlWriteText("tkoru_test_doc.doc_text", ptr, 16, stamp, 1, 3, QByteArray()), dbclient::SUCCEED);
    // The first write's pointer and stamp are used again. Four bytes against a declared 3 fail at
    // the chunk itself, before any closing SqlOk.
    EXPECT_EQ(c->SqlMoreText(4, "abcd"), dbclient::FAIL);
}

}  // namespace
}  // namespace koru::test
