// The control's query time-out: a statement that runs longer is stopped and undone, the Error
// event says so with the library's number, and the connection goes on.
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "platform/dbclient/dbclient.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

namespace koru::test {
namespace KORU_FILE_NS {

using Clock = std::chrono::steady_clock;

// Minutes of work on three thousand rows: the time-out has to stop it.
constexpr char kLongSelect[] = "select count(*) from tkoru_many a, tkoru_many b, tkoru_many c";

class QueryTimeOut : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        // 1 to 3000; a test's own row is 0.
        server.sql("CREATE TABLE tkoru_many (n INTEGER)");
        server.sql(
            "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < ?) "
            "INSERT INTO tkoru_many (n) SELECT i FROM c",
            {3000});
        static std::once_flag once;
        std::call_once(once, [] {
            engine::catalogue().add("koru_test_slow_write", [](engine::ProcContext& ctx) {
                ctx.store().exec("INSERT INTO tkoru_many (n) VALUES (0)");
                ctx.selectResult("SELECT count(*) FROM tkoru_many a, tkoru_many b, tkoru_many c");
            });
        });
        control.onError([this](int code, const QString& text) { events << QString("E%1:%2").arg(code).arg(text); });
        control.onMessage([this](qint32 n, const QString& text) { events << QString("M%1:%2").arg(n).arg(text); });
    }

    std::shared_ptr<dbclient::Connection> open() {
        control.USERID = server.user();
        control.Password = server.password();
        auto c = control.SqlOpenConnection(server.place(), "ws", "TEST");
        if (c) c->setSqlUse("KORU");
        events.clear();
        return c;
    }

    // The single value of a select; empty when the command fails.
    static QString value(dbclient::Connection& c, const QString& text) {
        c.setSqlCmd(text);
        if (c.SqlExec() != dbclient::SUCCEED || c.SqlResults() != dbclient::SUCCEED ||
            c.SqlNextRow() != dbclient::REG_ROW)
            return {};
        const QString v = c.SqlData(1);
        c.SqlCancel();
        return v;
    }

    // Runs the command and says how long it took.
    static Clock::duration timed(dbclient::Connection& c, const QString& text, int* rc) {
        const auto start = Clock::now();
        c.setSqlCmd(text);
        *rc = c.SqlExec();
        return Clock::now() - start;
    }

    TempWinDir windir;
    TempServer server;
    dbclient::Control control;
    QStringList events;
};

TEST_F(QueryTimeOut, ALongSelectIsStoppedAndTheTransactionGoesOn) {
    auto c = open();  // opened without a time-out: the change reaches it
    ASSERT_TRUE(c);
    c->setSqlCmd("begin tran insert into tkoru_many (n) values (0)");
    ASSERT_EQ(c->SqlExec(), dbclient::SUCCEED) << events.join('|').toStdString();

    control.SqlTime = 1;
    int rc = dbclient::SUCCEED;
    const auto took = timed(*c, kLongSelect, &rc);
    EXPECT_EQ(rc, dbclient::FAIL);
    EXPECT_EQ(events, QStringList{"E10024:SQL Server connection timed out."});
    EXPECT_GE(took, std::chrono::milliseconds(950));
    EXPECT_LT(took, std::chrono::seconds(5));

    events.clear();
    EXPECT_EQ(value(*c, "select count(*) from tkoru_many where n = 0"), "1");  // still in its transaction
    c->setSqlCmd("commit tran");
    EXPECT_EQ(c->SqlExec(), dbclient::SUCCEED);
    EXPECT_TRUE(events.isEmpty()) << events.join('|').toStdString();
    auto other = open();
    EXPECT_EQ(value(*other, "select count(*) from tkoru_many where n = 0"), "1");
}

TEST_F(QueryTimeOut, AProcedureThatRunsLongIsUndoneWhole) {
    control.SqlTime = 1;
    auto c = open();  // a new connection has it from the start
    ASSERT_TRUE(c);
    int rc = dbclient::SUCCEED;
    const auto took = timed(*c, "exec koru_test_slow_write", &rc);
    EXPECT_EQ(rc, dbclient::FAIL);
    EXPECT_EQ(events, QStringList{"E10024:SQL Server connection timed out."});
    EXPECT_LT(took, std::chrono::seconds(5));

    control.SqlTime = 0;
    events.clear();
    EXPECT_EQ(value(*c, "select count(*) from tkoru_many where n = 0"), "0");
    EXPECT_EQ(value(*c, "select count(*) from tkoru_many"), "3000");
    EXPECT_TRUE(events.isEmpty()) << events.join('|').toStdString();
}

}  // namespace
}  // namespace koru::test
