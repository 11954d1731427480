// Transactions between sessions: a writer waits for the lock instead of losing, a deadlock
// victim loses its whole transaction and the session knows it, a failed commit leaves nothing
// open, and a writer killed mid-work loses nothing it committed.
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/server.h"
#include "database/engine/store.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <chrono>
#include <memory>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace koru::test {
namespace KORU_FILE_NS {

// A test procedure's read after its writes: the rows of the table as it sees them, as a result.
void emitCount(engine::ProcContext& ctx, const char* table) {
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("n"), engine::ColumnType::Int}};
    rs.rows = {
        {ctx.store().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).rows[0][0].toString()}};
    ctx.emitResult(rs);
}

using Clock = std::chrono::steady_clock;

// A demo server on a memory file system where there is one: a thousand commits are then not
// a thousand waits for the disk.
class TransactionBase : public ::testing::Test {
protected:
    virtual TestStore store() const = 0;

    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(store());
        server = std::make_unique<TestServer>(store(), TestServer::Content::Demo, scratch());
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        ASSERT_TRUE(server->addLogin(QStringLiteral("tester"), QStringLiteral("secret-1")).ok);
        // Its plain statements write past the procedures: only an administrator's may.
        server->addProfile(QStringLiteral("tester"));
        if (onPostgreSQL(store())) server->makeAdministrator(QStringLiteral("tester"));
        session = other();
        ASSERT_TRUE(session);
        // Certificates are numbered under master policies only.
        for (const char* master : {"MP1", "MP2", "MP3", "MP6"})
            sql(QStringLiteral("INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('PRP01', ?)"),
                {QString::fromLatin1(master)});
    }
    void TearDown() override {
        session.reset();
        if (server) engine::clearFaults(place());
    }

    static QString scratch() {
        const QString shm = QStringLiteral("/dev/shm");
        return (QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) +
               QStringLiteral("/koru-tran-XXXXXX");
    }
    QString place() const { return server->place(); }
    engine::BatchOutcome run(const QString& text) { return session->execute(text); }
    static QVector<engine::ServerMessage> messages(const engine::BatchOutcome& o) {
        QVector<engine::ServerMessage> out;
        for (const auto& item : o.items)
            if (const auto* m = std::get_if<engine::ServerMessage>(&item)) out << *m;
        return out;
    }
    std::unique_ptr<engine::Session> other() {
        auto s = engine::connect(place(), server->loginName(QStringLiteral("tester")), QStringLiteral("secret-1"),
                                 QStringLiteral("test"), QStringLiteral("TEST"))
                     .session;
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }
    // Plain SQL straight on the database, behind the engine.
    engine::StoreResult sql(const QString& text, const QVariantList& params = {}) {
        return server->sql(QStringLiteral("KORU"), text, params);
    }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
        return sql(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where)).rows[0][0].toLongLong();
    }
    static QString number(const engine::BatchOutcome& out) {
        for (const auto& item : out.items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item))
                if (!rs->rows.isEmpty()) return rs->rows[0][0];
        return {};
    }
    // Everything a batch answered, in order.
    static QString answered(const engine::BatchOutcome& out) {
        QStringList said;
        for (const auto& item : out.items) {
            if (const auto* m = std::get_if<engine::ServerMessage>(&item))
                said << QStringLiteral("%1/%2 %3 (%4)").arg(m->number).arg(m->severity).arg(m->text, m->procedure);
            else if (const auto* rs = std::get_if<engine::ResultSet>(&item))
                said << QStringLiteral("rows %1").arg(rs->rows.value(0).value(0));
            else if (const auto* st = std::get_if<engine::ReturnStatus>(&item))
                said << QStringLiteral("status %1").arg(st->status);
        }
        return QStringLiteral("%1: %2").arg(out.ok ? "ok" : "failed", said.join(" | "));
    }
    static bool says(const engine::BatchOutcome& out, qint32 number) {
        for (const auto& m : messages(out))
            if (m.number == number) return true;
        return false;
    }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<engine::Session> session;
};

using TransactionTest = OnEachStore<TransactionBase>;
// How SQLite ends a transaction by itself, and a writer killed on its file.
using TransactionTestOnSQLite = OnSQLite<TransactionBase>;

// Each takes a certificate number inside its own transaction after reading, as callers do:
// neither is refused, the other's lock is waited for.
TEST_P(TransactionTest, TwoSessionsTakeNumbersInTheirTransactionsWithoutVictims) {
    constexpr int kEach = 500;
    struct Taken {
        QStringList numbers;
        QStringList faults;
    };
    auto take = [this](Taken* t) {
        auto s = other();
        if (!s) {
            t->faults << QStringLiteral("no session");
            return;
        }
        for (int i = 0; i < kEach; ++i) {
            for (const char* text : {"begin tran", "select last_cert_no from tcertctr_chl where policy_no = 'MP1'",
                                     "exec cl_chl_tpolicy_cert_next 'MP1'", "commit tran"}) {
                const engine::BatchOutcome out = s->execute(QString::fromLatin1(text));
                if (!out.ok) t->faults << QString::fromLatin1(text);
                for (const auto& m : messages(out)) t->faults << QString::number(m.number) + QLatin1Char(' ') + m.text;
                if (text[0] == 'e') t->numbers << number(out);
            }
        }
    };
    Taken a, b;
    std::thread ta(take, &a), tb(take, &b);
    ta.join();
    tb.join();
    EXPECT_TRUE(a.faults.isEmpty()) << a.faults.mid(0, 5).join(" / ").toStdString();
    EXPECT_TRUE(b.faults.isEmpty()) << b.faults.mid(0, 6).join(" / ").toStdString();
    const QStringList all = a.numbers + b.numbers;
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 2 * kEach);
    EXPECT_EQ(sql("SELECT last_cert_no FROM tcertctr_chl WHERE policy_no = 'MP1'").rows[0][0].toInt(), 2 * kEach);
}

TEST_P(TransactionTest, AWriterWaitsForTheLockAndReadersDoNot) {
    ASSERT_TRUE(run("begin tran").ok);
    ASSERT_EQ(number(run("exec cl_chl_tpolicy_cert_next 'MP2'")), "1");

    // Reading needs no write lock, even from this thread.
    auto reader = other();
    const engine::BatchOutcome read = reader->execute("select count(*) from tcertctr_chl where policy_no = 'MP2'");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(number(read), "0");  // the holder's work is not seen before its commit

    engine::BatchOutcome waited;
    Clock::duration took{};
    auto s = other();  // logged in before the holder's time starts to run
    std::thread writer([&] {
        const auto start = Clock::now();
        waited = s->execute("exec cl_chl_tpolicy_cert_next 'MP2'");
        took = Clock::now() - start;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(run("commit tran").ok);
    writer.join();
    ASSERT_TRUE(waited.ok) << messages(waited).value(0).text.toStdString();
    EXPECT_EQ(number(waited), "2");
    EXPECT_GE(took, std::chrono::milliseconds(250));  // it waited rather than failed
}

TEST_P(TransactionTest, AWaitThatRunsOutIsADeadlockVictim) {
    const LockTimeout shortWait(200);
    auto holder = other();
    ASSERT_TRUE(holder->execute("begin tran exec cl_chl_tpolicy_cert_next 'MP3'").ok);
    engine::BatchOutcome out;
    std::thread waiter([&] {
        auto s = other();
        // The same policy's counter: a row the holder has (SQLite locks the whole file anyway).
        out = s->execute("begin tran insert into tcertctr_chl (policy_no, last_cert_no) values ('MP4', 1) "
                         "exec cl_chl_tpolicy_cert_next 'MP3'");
    });
    waiter.join();
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(says(out, 1205));
    ASSERT_TRUE(holder->execute("commit tran").ok);
    EXPECT_EQ(count("tcertctr_chl", "policy_no = 'MP4'"), 0);  // went with the victim
    EXPECT_EQ(number(other()->execute("exec cl_chl_tpolicy_cert_next 'MP3'")), "2");
}

TEST_P(TransactionTest, AVictimLosesItsWholeTransactionAndKnowsIt) {
    ASSERT_TRUE(run("begin tran").ok);
    ASSERT_TRUE(run("insert into tcertctr_chl (policy_no, last_cert_no) values ('MP5', 7)").ok);
    ASSERT_EQ(number(run("exec cl_chl_tpolicy_cert_next 'MP6'")), "1");
    engine::injectFault(place(), engine::Fault::Deadlock);
    engine::BatchOutcome out = run("exec cl_chl_tpolicy_cert_next 'MP6'");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(says(out, 1205));
    EXPECT_EQ(count("tcertctr_chl", "policy_no IN ('MP5', 'MP6')"), 0);

    // Its lock went with it: another session writes at once.
    EXPECT_EQ(number(other()->execute("exec cl_chl_tpolicy_cert_next 'MP6'")), "1");
    // The client's resend runs on its own and stays; the caller's commit finds nothing open.
    EXPECT_EQ(number(run("exec cl_chl_tpolicy_cert_next 'MP6'")), "2");
    out = run("commit tran");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(says(out, 3902));
    EXPECT_TRUE(says(run("rollback tran"), 3903));
    EXPECT_EQ(count("tcertctr_chl", "policy_no = 'MP5'"), 0);
    EXPECT_EQ(sql("SELECT last_cert_no FROM tcertctr_chl WHERE policy_no = 'MP6'").rows[0][0].toInt(), 2);
}

// A write stopped by the time-out inside a transaction: SQLite ends the transaction with it,
// and then the session is outside it too rather than running on in autocommit unawares.
TEST_F(TransactionTestOnSQLite, ATransactionTheStoreEndedIsOverForTheSession) {
    sql("CREATE TABLE tkoru_many (n INTEGER)");
    sql("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 2000) "
        "INSERT INTO tkoru_many (n) SELECT i FROM c");
    ASSERT_TRUE(run("begin tran insert into tcertctr_chl (policy_no, last_cert_no) values ('MP7', 1)").ok);
    session->setStatementTimeout(1);
    engine::BatchOutcome out = run("insert into tcertctr_chl (policy_no, last_cert_no) "
                                   "select 'MP8', count(*) from tkoru_many a, tkoru_many b, tkoru_many c");
    session->setStatementTimeout(0);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.timedOut);
    EXPECT_TRUE(says(run("commit tran"), 3902));
    EXPECT_EQ(count("tcertctr_chl", "policy_no IN ('MP7', 'MP8')"), 0);
}

TEST_P(TransactionTest, AFailedCommitRollsBackAndLeavesNothingOpen) {
    // A deferred foreign key is checked at the commit, which then fails.
    sql("CREATE TABLE tkoru_parent (id INTEGER PRIMARY KEY)");
    sql("CREATE TABLE tkoru_child (id INTEGER, parent_id INTEGER REFERENCES tkoru_parent (id) "
        "DEFERRABLE INITIALLY DEFERRED)");
    engine::catalogue().add("t_orphan", [](engine::ProcContext& ctx) {
        ctx.store().exec("INSERT INTO tkoru_child (id, parent_id) VALUES (2, 99)");
    });
    const LockTimeout shortWait(2000);  // a lock left behind shows as a victim, not a long hang

    ASSERT_TRUE(run("begin tran insert into tkoru_child (id, parent_id) values (1, 99)").ok);
    engine::BatchOutcome out = run("commit tran");
    EXPECT_FALSE(out.ok);
    ASSERT_FALSE(messages(out).isEmpty());
    EXPECT_EQ(messages(out)[0].number, 547);
    EXPECT_TRUE(says(run("commit tran"), 3902));

    out = run("exec t_orphan");  // the procedure's own commit
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(says(out, 547));

    EXPECT_EQ(count("tkoru_child"), 0);
    EXPECT_TRUE(other()->execute("insert into tkoru_parent (id) values (99)").ok);
    ASSERT_TRUE(run("begin tran insert into tkoru_child (id, parent_id) values (3, 99) commit tran").ok);
    EXPECT_EQ(count("tkoru_child"), 1);
}

// A call that writes and then reports an error keeps nothing, alone or inside a caller's
// transaction, where the caller's own work before it stays; a message below error keeps the write.
TEST_P(TransactionTest, ACallThatReportsAnErrorKeepsNoneOfItsWrites) {
    sql("CREATE TABLE tkoru_note (id INTEGER, what VARCHAR(10))");
    engine::catalogue().add(
        "t_write_then_say",
        [](engine::ProcContext& ctx) {
            ctx.store().exec("INSERT INTO tkoru_note (id, what) VALUES (?, 'call')",
                             {QVariant(qlonglong(ctx.integer(0).value_or(0)))});
            ctx.message(50000, int(ctx.integer(1).value_or(0)), QStringLiteral("said after the write"));
        });

    EXPECT_TRUE(says(run("exec t_write_then_say 1, 16"), 50000));
    EXPECT_EQ(count("tkoru_note"), 0);
    EXPECT_TRUE(says(run("exec t_write_then_say 2, 10"), 50000));
    EXPECT_EQ(count("tkoru_note", "id = 2"), 1);

    ASSERT_TRUE(run("begin tran insert into tkoru_note (id, what) values (3, 'caller')").ok);
    EXPECT_TRUE(says(run("exec t_write_then_say 4, 11"), 50000));
    ASSERT_TRUE(run("commit tran").ok);
    EXPECT_EQ(count("tkoru_note", "id = 3"), 1);
    EXPECT_EQ(count("tkoru_note", "id = 4"), 0);
}

// A statement refused inside a call ends the call with none of its writes, and the caller's
// transaction goes on: what the caller wrote before and after it is committed.
TEST_P(TransactionTest, ACallWhoseStatementFailsLeavesTheCallersTransactionUsable) {
    sql("CREATE TABLE tkoru_once (id INTEGER PRIMARY KEY, what VARCHAR(10))");
    engine::catalogue().add(
        "t_write_twice",
        [](engine::ProcContext& ctx) {
            const QVariant id(qlonglong(ctx.integer(0).value_or(0)));
            ctx.store().exec("INSERT INTO tkoru_once (id, what) VALUES (?, 'first')", {QVariant(qlonglong(100))});
            ctx.store().exec("INSERT INTO tkoru_once (id, what) VALUES (?, 'call')", {id});
        });

    ASSERT_TRUE(run("begin tran insert into tkoru_once (id, what) values (1, 'caller')").ok);
    const engine::BatchOutcome refused = run("exec t_write_twice 1");  // 1 is taken: the second insert fails
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(says(refused, 2627));
    ASSERT_TRUE(run("insert into tkoru_once (id, what) values (2, 'caller')").ok);
    ASSERT_TRUE(run("exec t_write_twice 3").ok);
    ASSERT_TRUE(run("commit tran").ok);
    EXPECT_EQ(count("tkoru_once"), 4);  // 1, 2, 100 and 3: the refused call's 100 went with it
    EXPECT_EQ(count("tkoru_once", "what = 'first'"), 1);
}

// A call's writes sent without waiting for their answers fail the call as the same writes run one
// by one did: the same messages, wherever the failing one stands and whatever the call does after
// it (reads, says something, or ends), none of the call's writes kept and the caller's
// transaction going on.
TEST_P(TransactionTest, WritesSentWithoutWaitingFailTheirCallAsRunOneByOne) {
    sql("CREATE TABLE tkoru_sent (id INTEGER PRIMARY KEY, what VARCHAR(10) NOT NULL)");
    // (how: send or exec, first id, the first row's new text or NULL, second id, then: read, say, end)
    engine::catalogue().add("t_three_writes", [](engine::ProcContext& ctx) {
        const bool send = ctx.trimmed(0) == QLatin1String("send");
        const auto write = [&](const QString& sql, const QVariantList& params) {
            if (send) ctx.store().send(sql, params);
            else ctx.store().exec(sql, params);
        };
        const QVariant first(qlonglong(ctx.integer(1).value_or(0))), second(qlonglong(ctx.integer(3).value_or(0)));
        write(QStringLiteral("INSERT INTO tkoru_sent (id, what) VALUES (?, 'first')"), {first});
        write(QStringLiteral("UPDATE tkoru_sent SET what = ? WHERE id = ?"),
              {ctx.arg(2).isNull() ? QVariant() : QVariant(ctx.text(2)), first});
        write(QStringLiteral("INSERT INTO tkoru_sent (id, what) VALUES (?, 'second')"), {second});
        const QString then = ctx.trimmed(4);
        if (then == QLatin1String("read")) {
            emitCount(ctx, "tkoru_sent");
        } else if (then == QLatin1String("say")) {
            ctx.error(50000, QStringLiteral("said after the writes"));
        }
    });
    const struct {
        const char* what;
        const char* args;  // after the way of writing
    } cases[] = {
        {"all run", "20, 'changed', 21, 'read'"},
        {"the first fails, a read after", "1, 'changed', 21, 'read'"},
        {"the update fails, a read after", "20, NULL, 21, 'read'"},
        {"the update fails, nothing after", "20, NULL, 21, 'end'"},
        {"the last fails, a message after", "20, 'changed', 1, 'say'"},
        {"the last fails, nothing after", "20, 'changed', 1, 'end'"},
    };
    const auto rows = [&] {
        QStringList out;
        for (const auto& r : sql("SELECT id, what FROM tkoru_sent ORDER BY id").rows)
            out << r[0].toString() + ':' + r[1].toString();
        return out.join(' ');
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList outcome;
        for (const char* how : {"exec", "send"}) {
            sql("DELETE FROM tkoru_sent");
            ASSERT_TRUE(run("begin tran insert into tkoru_sent (id, what) values (1, 'caller')").ok);
            const QString said = answered(run(QStringLiteral("exec t_three_writes '%1', %2").arg(how, c.args)));
            ASSERT_TRUE(run("insert into tkoru_sent (id, what) values (2, 'caller')").ok) << how;
            ASSERT_TRUE(run("commit tran").ok) << how;
            outcome << said + " => " + rows();
        }
        EXPECT_EQ(outcome[1].toStdString(), outcome[0].toStdString());
        EXPECT_EQ(outcome[0].startsWith("ok"), QLatin1String(c.what) == QLatin1String("all run"))
            << outcome[0].toStdString();
    }
}

// A batch of calls inside the caller's transaction answers as the same batch run a call at a
// time (a statement time-out keeps a batch so): the same messages and statuses, wherever a call
// fails and however (a write refused, an error said), or undoes a level of its own, with "set batchabort on" or not,
// the calls before it kept, and the caller's transaction going on.
TEST_P(TransactionTest, ABatchOfCallsAnswersAsItsCallsRunOneByOne) {
    sql("CREATE TABLE tkoru_batch (id INTEGER PRIMARY KEY, what VARCHAR(10) NOT NULL)");
    // (id, its text or NULL, then: read, say, end)
    engine::catalogue().add("t_batch_write", [](engine::ProcContext& ctx) {
        ctx.store().send(QStringLiteral("INSERT INTO tkoru_batch (id, what) VALUES (?, ?)"),
                         {QVariant(qlonglong(ctx.integer(0).value_or(0))),
                          ctx.arg(1).isNull() ? QVariant() : QVariant(ctx.text(1))});
        const QString then = ctx.trimmed(2);
        if (then == QLatin1String("read")) {
            emitCount(ctx, "tkoru_batch");
        } else if (then == QLatin1String("say")) {
            ctx.error(50000, QStringLiteral("said after the write"));
        } else if (then == QLatin1String("undo")) {
            // A level of its own, undone: the call goes on without that write.
            ctx.store().begin();
            ctx.store().exec(QStringLiteral("INSERT INTO tkoru_batch (id, what) VALUES (?, 'undone')"),
                             {QVariant(qlonglong(ctx.integer(0).value_or(0) + 100))});
            ctx.store().rollback();
        }
    });
    const struct {
        const char* what;
        const char* second;  // the middle call's arguments
        bool abortOn;
        const char* kept;  // the rows committed
    } cases[] = {
        {"all run", "11, 'b', 'read'", false, "1 2 10 11 12"},
        {"a write refused", "1, 'b', 'end'", false, "1 2 10"},
        {"a write refused, a read after", "11, NULL, 'read'", false, "1 2 10"},
        {"an error said", "11, 'b', 'say'", false, "1 2 10 12"},
        {"an error said, batchabort on", "11, 'b', 'say'", true, "1 2 10"},
        {"a level of the call undone", "11, 'b', 'undo'", false, "1 2 10 11 12"},
    };
    const auto rows = [&] {
        QStringList out;
        for (const auto& r : sql("SELECT id FROM tkoru_batch ORDER BY id").rows) out << r[0].toString();
        return out.join(' ');
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList outcome;
        for (const int timeout : {600, 0}) {
            session->setStatementTimeout(timeout);
            sql("DELETE FROM tkoru_batch");
            ASSERT_TRUE(run("begin tran insert into tkoru_batch (id, what) values (1, 'caller')").ok);
            const QString said =
                answered(run(QStringLiteral("%1 exec t_batch_write 10, 'a', 'end' exec t_batch_write %2 "
                                            "exec t_batch_write 12, 'c', 'read'")
                                 .arg(c.abortOn ? "set batchabort on" : "", c.second)));
            ASSERT_TRUE(run("insert into tkoru_batch (id, what) values (2, 'caller')").ok) << timeout;
            ASSERT_TRUE(run("commit tran").ok) << timeout;
            outcome << said + " => " + rows();
        }
        session->setStatementTimeout(0);
        EXPECT_EQ(outcome[1].toStdString(), outcome[0].toStdString());
        EXPECT_TRUE(outcome[1].endsWith(QLatin1String(c.kept))) << outcome[1].toStdString();
    }
}

// A contact refused for its over-long name leaves the contact counter where it was.
TEST_P(TransactionTest, ARefusedContactDoesNotMoveItsCounter) {
    const auto counter = [&] { return count("tnextnum", "number_kind = 'tcontact'"); };
    const auto contact = [&](const QString& lastName) {
        return run("exec CL_CHN_INSERT_TCONTACT 'C', '001', 'CHN001', '" + lastName +
                   "', '', 'Wei', '', '2', 'tester', 0, 0, 0, '', 1, '', ''");
    };
    const engine::BatchOutcome first = contact("Li");
    ASSERT_TRUE(first.ok) << (messages(first).isEmpty() ? std::string() : messages(first)[0].text.toStdString());
    const QString after = sql("SELECT last_no FROM tnextnum WHERE number_kind = 'tcontact'").rows.value(0).value(0).toString();
    ASSERT_EQ(counter(), 1);
    EXPECT_FALSE(messages(contact(QString(91, u'x'))).isEmpty());
    EXPECT_EQ(sql("SELECT last_no FROM tnextnum WHERE number_kind = 'tcontact'").rows.value(0).value(0).toString(), after);
}

TEST_F(TransactionTestOnSQLite, AKilledWriterLosesNothingItCommitted) {
    sql("CREATE TABLE tkoru_crash (n INTEGER NOT NULL)");
    session.reset();  // no connection of this process stays open on the file across the fork
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Commits a number at a time and reports each one once it is committed.
        ::close(pipeFds[0]);
        auto s = other();
        if (!s) ::_exit(2);
        for (qint32 n = 1;; ++n) {
            if (!s->execute(QStringLiteral("begin tran insert into tkoru_crash (n) values (%1) commit tran").arg(n)).ok)
                ::_exit(3);
            if (::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(4);
        }
    }
    ::close(pipeFds[1]);
    QVector<qint32> committed;
    qint32 n = 0;
    while (committed.size() < 40 && ::read(pipeFds[0], &n, sizeof n) == sizeof n) committed << n;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(pipeFds[0], &n, sizeof n) == sizeof n) committed << n;  // reported before the kill
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    ASSERT_GE(committed.size(), 40);

    auto store = engine::openStore(QDir(server->dir()).filePath(QStringLiteral("KORU.db")));
    EXPECT_EQ(store->query("PRAGMA integrity_check").rows.value(0).value(0).toString(), "ok");
    QSet<qint32> stored;
    for (const auto& row : store->query("SELECT n FROM tkoru_crash").rows) stored << qint32(row[0].toInt());
    for (qint32 c : committed) EXPECT_TRUE(stored.contains(c)) << c;
}

KORU_INSTANTIATE_STORES(TransactionTest);

}  // namespace
}  // namespace koru::test
