// Concurrency on a shared PostgreSQL server: a real deadlock between two sessions costs exactly
// one of them its whole transaction, and an abrupt server restart keeps what was committed and
// nothing that was not.
#include "database/engine/engine.h"
#include "database/engine/pg_store.h"
#include "database/engine/server.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <latch>
#include <memory>
#include <set>
#include <thread>
#include <variant>


namespace koru::test {
namespace KORU_FILE_NS {

QVector<engine::ServerMessage> messages(const engine::BatchOutcome& o) {
    QVector<engine::ServerMessage> out;
    for (const auto& item : o.items)
        if (const auto* m = std::get_if<engine::ServerMessage>(&item)) out << *m;
    return out;
}

const engine::ServerMessage* message(const engine::BatchOutcome& o, qint32 number) {
    for (const auto& item : o.items)
        if (const auto* m = std::get_if<engine::ServerMessage>(&item); m && m->number == number) return m;
    return nullptr;
}

QString firstValue(const engine::BatchOutcome& o) {
    for (const auto& item : o.items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item))
            if (!rs->rows.isEmpty()) return rs->rows[0][0];
    return {};
}

// A demo office of its own in the shared test cluster.
class PgDeadlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(TestStore::PostgreSQL);
        server = std::make_unique<TestServer>(TestStore::PostgreSQL, TestServer::Content::Demo);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        ASSERT_TRUE(server->addLogin(QStringLiteral("clerk"), QStringLiteral("secret-1")).ok);
        // Its plain statements write past the procedures: an administrator's may.
        server->makeAdministrator(QStringLiteral("clerk"));
    }

    std::unique_ptr<engine::Session> login() {
        auto s = engine::connect(server->place(), server->loginName(QStringLiteral("clerk")),
                                 QStringLiteral("secret-1"), QStringLiteral("test"), QStringLiteral("TEST"))
                     .session;
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }
    // Deadlocks PostgreSQL has found in this office's database so far.
    qint64 deadlocksFound() {
        return server
            ->sql(QStringLiteral("KORU"),
                  QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"))
            .rows.value(0)
            .value(0)
            .toLongLong();
    }

    std::unique_ptr<TestServer> server;
};

// A holds DL1 and B holds DL2, each with a new row of its own; then each wants the other's.
TEST_F(PgDeadlockTest, OneSessionOfADeadlockLosesItsWholeTransactionAndTheOtherCommits) {
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tcertctr_chl (policy_no, last_cert_no) VALUES ('DL1', 0), ('DL2', 0)"));
    const qint64 foundBefore = deadlocksFound();
    // Far beyond PostgreSQL's deadlock_timeout (1 s): the victim is found, not timed out.
    const LockTimeout longWait(5000);

    struct Side {
        int number;
        const char* holds;
        const char* wants;
        const char* own;
        QString fault;
        engine::BatchOutcome wait, commit;
    };
    Side a{1, "DL1", "DL2", "DLA", {}, {}, {}};
    Side b{2, "DL2", "DL1", "DLB", {}, {}, {}};
    std::latch bothHold(2);
    auto play = [&](Side* s) {
        auto session = login();
        if (!session) {
            s->fault = QStringLiteral("no session");
            bothHold.count_down();
            return;
        }
        const engine::BatchOutcome first = session->execute(
            QStringLiteral("begin tran update tcertctr_chl set last_cert_no = %1 where policy_no = '%2' "
                           "insert into tcertctr_chl (policy_no, last_cert_no) values ('%3', %1)")
                .arg(s->number)
                .arg(QLatin1String(s->holds), QLatin1String(s->own)));
        if (!first.ok) s->fault = messages(first).value(0).text;
        bothHold.arrive_and_wait();
        s->wait = session->execute(QStringLiteral("update tcertctr_chl set last_cert_no = %1 where policy_no = '%2'")
                                       .arg(s->number)
                                       .arg(QLatin1String(s->wants)));
        s->commit = session->execute(QStringLiteral("commit tran"));
    };
    std::thread ta(play, &a), tb(play, &b);
    ta.join();
    tb.join();
    ASSERT_TRUE(a.fault.isEmpty()) << a.fault.toStdString();
    ASSERT_TRUE(b.fault.isEmpty()) << b.fault.toStdString();

    const bool aLost = message(a.wait, 1205) != nullptr;
    ASSERT_NE(aLost, message(b.wait, 1205) != nullptr) << "exactly one session is the victim";
    const Side& victim = aLost ? a : b;
    const Side& survivor = aLost ? b : a;

    EXPECT_FALSE(victim.wait.ok);
    const engine::ServerMessage* m = message(victim.wait, 1205);
    EXPECT_EQ(m->severity, 13);
    EXPECT_TRUE(m->text.startsWith(QLatin1String("Transaction (Process ID "))) << m->text.toStdString();
    EXPECT_FALSE(victim.commit.ok);
    EXPECT_NE(message(victim.commit, 3902), nullptr) << "the victim's transaction is already gone";

    EXPECT_TRUE(survivor.wait.ok) << messages(survivor.wait).value(0).text.toStdString();
    EXPECT_TRUE(survivor.commit.ok) << messages(survivor.commit).value(0).text.toStdString();
    EXPECT_TRUE(messages(survivor.wait).isEmpty());

    // Both held rows carry the survivor's number, and only its own new row is there.
    const engine::StoreResult rows =
        server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT policy_no, last_cert_no FROM tcertctr_chl "
                                                           "WHERE policy_no IN ('DL1', 'DL2', 'DLA', 'DLB') "
                                                           "ORDER BY policy_no"));
    QStringList seen;
    for (const auto& row : rows.rows) seen << row[0].toString() + QLatin1Char('=') + row[1].toString();
    const QString n = QString::number(survivor.number);
    EXPECT_EQ(seen, QStringList({"DL1=" + n, "DL2=" + n, QLatin1String(survivor.own) + QLatin1Char('=') + n}))
        << seen.join(QLatin1Char(' ')).toStdString();

    // PostgreSQL's deadlock detection chose the victim. Both sessions have ended, and a backend
    // hands in its counts as it ends, a moment after its client has gone.
    QElapsedTimer waited;
    waited.start();
    while (deadlocksFound() == foundBefore && waited.elapsed() < 10000) QThread::msleep(50);
    EXPECT_EQ(deadlocksFound(), foundBefore + 1);
}

// A cluster of the test's own (scripts/pgtest), which it may stop abruptly and start again.
class PgRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/koru-pgr-XXXXXX"));
        ASSERT_TRUE(dir_->isValid());
        QString out;
        // Durable: the test kills the server, and a commit it acknowledged must be on disk.
        const int rc =
            run(QStringLiteral("bash"), {pgtest(), QStringLiteral("start"), dir_->path(), QStringLiteral("durable")}, &out);
        if (rc == 3) {
            if (test::everyStoreRequired()) FAIL() << "no PostgreSQL binaries (scripts/pgtest exits 3)";
            GTEST_SKIP() << "no PostgreSQL binaries (scripts/pgtest exits 3)";
        }
        started_ = true;
        ASSERT_EQ(rc, 0) << "scripts/pgtest start: " << out.toStdString() << log("initdb.log").toStdString();
        place_ = out.trimmed();

        const engine::AdminResult init = engine::initServer(place_, QStringLiteral("KORU"), true);
        ASSERT_TRUE(init.ok) << init.error.toStdString();
        ASSERT_TRUE(
            engine::addUser(place_, QStringLiteral("clerk"), QStringLiteral("secret-1"), QStringLiteral("koru")).ok);
        auto admin = engine::pg::open(place_, {}, {}).connection;
        ASSERT_TRUE(admin);
        // Its plain statements write past the procedures: an administrator's may (the demo's DEMO
        // group holds DBA).
        engine::pg::schemaStore(admin, QStringLiteral("koru"))
            ->exec(QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, "
                                  "branch_cd, user_group_cd) VALUES ('CHN001', 'clerk', '2099-12-31T00:00:00.000', 'N', "
                                  "'001', 'DEMO')"));
        const auto settings = engine::pg::schemaStore(admin, QStringLiteral("public"))
                                  ->query(QStringLiteral("SELECT current_setting('fsync'), "
                                                         "current_setting('synchronous_commit')"));
        EXPECT_EQ(settings.rows.value(0).value(0).toString(), "on");
        EXPECT_EQ(settings.rows.value(0).value(1).toString(), "on");
    }
    void TearDown() override {
        // Also after a failure: no cluster of a test stays running or on disk.
        if (started_) run(QStringLiteral("bash"), {pgtest(), QStringLiteral("stop"), dir_->path()});
    }

    std::unique_ptr<engine::Session> login() {
        auto s = engine::connect(place_, QStringLiteral("clerk"), QStringLiteral("secret-1"), QStringLiteral("test"),
                                 QStringLiteral("TEST"))
                     .session;
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }
    QString rows(engine::Session& s, const char* policy) {
        return firstValue(s.execute(
            QStringLiteral("select count(*) from tcertctr_chl where policy_no = '%1'").arg(QLatin1String(policy))));
    }

    // As if the server process died: no shutdown checkpoint, recovery from the WAL at the next start.
    void kill() {
        QString out;
        ASSERT_EQ(run(QStringLiteral("bash"), {pgtest(), QStringLiteral("kill"), dir_->path()}, &out), 0)
            << out.toStdString();
    }
    void revive() {
        QString out;
        ASSERT_EQ(run(QStringLiteral("bash"), {pgtest(), QStringLiteral("revive"), dir_->path()}, &out), 0)
            << out.toStdString() << log("server.log").toStdString();
    }
    void crashAndRestart() {
        ASSERT_NO_FATAL_FAILURE(kill());
        ASSERT_NO_FATAL_FAILURE(revive());
    }

    std::unique_ptr<QTemporaryDir> dir_;
    bool started_ = false;
    QString place_;

private:
    static QString pgtest() { return QStringLiteral(KORU_SOURCE_DIR "/scripts/pgtest"); }
    QString log(const char* name) const {
        QFile f(dir_->path() + QLatin1Char('/') + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(2000)) : QString();
    }
    static int run(const QString& program, const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (out) *out = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

TEST_F(PgRestartTest, ACommittedWriteSurvivesAnAbruptRestartAndAnOpenOneDoesNot) {
    auto writer = login();
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer
                    ->execute(QStringLiteral("begin tran insert into tcertctr_chl (policy_no, last_cert_no) "
                                             "values ('RS1', 1) commit tran"))
                    .ok);
    auto open = login();
    ASSERT_TRUE(open);
    ASSERT_TRUE(
        open->execute(QStringLiteral("begin tran insert into tcertctr_chl (policy_no, last_cert_no) values ('RS2', 1)"))
            .ok);
    ASSERT_EQ(rows(*open, "RS2"), "1");  // written, only not committed

    ASSERT_NO_FATAL_FAILURE(crashAndRestart());
    // The open transaction's server went away under it: its commit cannot land anywhere now.
    EXPECT_FALSE(open->execute(QStringLiteral("commit tran")).ok);
    EXPECT_TRUE(open->isDead());

    auto after = login();
    ASSERT_TRUE(after) << "the office's login did not survive the restart";
    EXPECT_EQ(rows(*after, "RS1"), "1");
    EXPECT_EQ(rows(*after, "RS2"), "0");
}

// Four workstations write while the server dies under them. Each finds its session dead on the
// write that met the server gone, told once, with none of the server's last words; nothing more
// goes out on it. After the restart a new session works, every acknowledged write is there, and
// nothing else but the one write each workstation had in flight.
TEST_F(PgRestartTest, WritersFindTheirSessionsDeadAndKeepEveryAcknowledgedWrite) {
    constexpr int kWriters = 4;
    struct Writer {
        std::vector<QString> acknowledged;
        QString inFlight;
        engine::BatchOutcome failed;
        engine::BatchOutcome after;  // the call after the failing one
        bool dead = false;
        bool loggedIn = false;
    };
    std::vector<Writer> writers(kWriters);
    std::atomic<int> ready{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w)
        threads.emplace_back([&, w] {
            Writer& me = writers[size_t(w)];
            auto s = login();
            me.loggedIn = bool(s);
            if (!s) return;
            for (int i = 0; !stop; ++i) {
                const QString key = QStringLiteral("K%1-%2").arg(w).arg(i);
                me.inFlight = key;
                engine::BatchOutcome o = s->execute(
                    QStringLiteral("insert into tcertctr_chl (policy_no, last_cert_no) values ('%1', 1)").arg(key));
                if (!o.ok) {
                    me.failed = std::move(o);
                    me.dead = s->isDead();
                    me.after = s->execute(QStringLiteral("select count(*) from tcertctr_chl"));
                    return;
                }
                me.inFlight.clear();
                me.acknowledged.push_back(key);
                if (me.acknowledged.size() == 20) ++ready;
            }
        });
    QElapsedTimer waited;
    waited.start();
    while (ready < kWriters && waited.elapsed() < 60000) QThread::msleep(5);
    const bool allWrote = ready == kWriters;
    kill();
    stop = HasFatalFailure();  // a server still up would let them write for ever
    for (auto& t : threads) t.join();
    ASSERT_TRUE(allWrote) << "the writers did not get going";
    ASSERT_NO_FATAL_FAILURE(revive());

    std::set<QString> allowed;
    for (const Writer& w : writers) {
        ASSERT_TRUE(w.loggedIn);
        EXPECT_TRUE(w.dead);
        EXPECT_TRUE(messages(w.failed).isEmpty()) << messages(w.failed).value(0).text.toStdString();
        EXPECT_FALSE(w.after.ok);
        EXPECT_TRUE(w.after.items.isEmpty());
        allowed.insert(w.acknowledged.begin(), w.acknowledged.end());
        if (!w.inFlight.isEmpty()) allowed.insert(w.inFlight);
    }

    auto after = login();
    ASSERT_TRUE(after) << "no new session after the restart";
    const engine::BatchOutcome rows =
        after->execute(QStringLiteral("select policy_no from tcertctr_chl where policy_no like 'K%'"));
    ASSERT_TRUE(rows.ok);
    std::set<QString> present;
    for (const auto& item : rows.items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item))
            for (const QStringList& row : rs->rows) present.insert(row.value(0));
    for (const Writer& w : writers)
        for (const QString& key : w.acknowledged) EXPECT_TRUE(present.count(key)) << key.toStdString() << " lost";
    for (const QString& key : present) EXPECT_TRUE(allowed.count(key)) << key.toStdString() << " never sent";
}

}  // namespace
}  // namespace koru::test
