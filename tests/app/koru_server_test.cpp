// The real koru-server under the faults an office meets: a workstation killed in the middle of a
// batch has its transaction undone and its WIP freed; the server killed under four workstations
// loses nothing it acknowledged, each workstation is told once and signs on again.
#include "database/engine/engine.h"
#include "database/engine/pg_store.h"
#include "database/engine/procedure.h"
#include "database/remote/certificate.h"
#include "platform/dbclient/dbclient.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace std::chrono_literals;

// Each test has its own demo database, certificate and koru-server process. db_ reaches PostgreSQL
// without passing through koru-server, so tests can prepare and check rows while that server is
// dead; place() is the way through it.
class KoruServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(TestStore::PostgreSQL);
        ASSERT_TRUE(dir_.isValid());
        cert_ = remote::makeServerCertificate(dir_.path(), {QStringLiteral("127.0.0.1")});
        ASSERT_TRUE(cert_.ok) << cert_.error.toStdString();
        db_ = std::make_unique<TestServer>(TestStore::PostgreSQL, TestServer::Content::Demo);
        ASSERT_TRUE(db_->ok()) << db_->error().toStdString();
        // Two underwriters: anna (no DBA) and the office's administrator boss (DBA: plain statements).
        db_->sql(QStringLiteral("KORU"),
                 QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT ref_group_cd, "
                                "'UW', app_name, item_name FROM taccess WHERE group_id = 'DEMO' AND item_name <> 'DBA'"));
        // The first letter picks the group: anna gets UW, the copy of DEMO's rights without DBA
        // made above, and boss gets DEMO itself.
        for (const char* base : {"anna", "boss"}) {
            ASSERT_TRUE(db_->addLogin(QString::fromLatin1(base), QStringLiteral("pw-1"), QStringLiteral("koru")).ok);
            db_->addProfile(QString::fromLatin1(base), base[0] == 'a' ? QStringLiteral("UW") : QStringLiteral("DEMO"));
        }
        // An ASSERT inside startServer() leaves only that function; this wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(startServer(0));
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp. server_ may then be null, which
        // stopServer() accepts, and roles_ is empty, so db_ is not touched.
        stopServer();
        // Roles belong to the whole PostgreSQL cluster and would outlast the test's database. The
        // server is stopped first, so it is no longer signed on as a role being dropped.
        for (const QString& r : roles_) db_->sql(QStringLiteral("KORU"), QStringLiteral("DROP ROLE IF EXISTS %1").arg(r));
    }

    // koru-server on port (0: a free one, read from what it says), without its workers unless
    // asked, as the role the environment names (none: the test's own).
    void startServer(quint16 port, bool workers = false, const QMap<QString, QString>& role = {}) {
        // Replaces the QProcess of an earlier run, which the caller has already killed or stopped.
        server_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
        // The data folder lies in dir_, so a server restarted within a test finds the same one.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        // Inserted last, so these entries win over inherited ones of the same name, such as
        // PGUSER.
        for (auto it = role.begin(); it != role.end(); ++it) env.insert(it.key(), it.value());
        server_->setProcessEnvironment(env);
        // Both streams go into one, so the serving line is found on either and a failure shows
        // everything the server said.
        server_->setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{QStringLiteral("--server"), db_->adminPlace(), QStringLiteral("--cert"), cert_.certificateFile,
                         QStringLiteral("--key"), cert_.keyFile, QStringLiteral("--listen"),
                         QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--no-printing")};
        if (!workers) args << QStringLiteral("--no-binds") << QStringLiteral("--no-preparations");
        server_->start(QStringLiteral(KORU_BIN_DIR "/koru-server"), args);
        ASSERT_TRUE(server_->waitForStarted(10000));
        QElapsedTimer waited;
        waited.start();
        static const QRegularExpression serves(QStringLiteral("serves \\w+ on port (\\d+)"));
        // Reads in slices of up to 100 ms and searches all the text gathered so far. The wait ends
        // with the serving line, with the death of the process, or after 20 seconds.
        while (waited.elapsed() < 20000) {
            server_->waitForReadyRead(100);
            said_ += QString::fromUtf8(server_->readAll());
            const auto m = serves.match(said_);
            if (m.hasMatch()) {
                // Kept for place() and for a restart on the same port; when port was 0 this is the
                // only way to learn the number.
                port_ = quint16(m.captured(1).toUInt());
                // Without this, the next start would match the previous server's line and return
                // before the new one serves.
                said_.clear();
                return;
            }
            // A server that has already exited fails here at once, with its output, instead of
            // using up the 20 seconds.
            ASSERT_EQ(server_->state(), QProcess::Running) << said_.toStdString();
        }
        FAIL() << "koru-server did not say it serves: " << said_.toStdString();
    }
    void killServer() {
        server_->kill();  // SIGKILL: no goodbye to anybody
        // Waits until the process is gone, so its listening port is closed before a restart asks
        // for it. server_ stays set until startServer() or stopServer() replaces it.
        server_->waitForFinished(10000);
    }
    // Asks politely first and kills after 10 seconds. Calling it again does nothing, because
    // server_ is reset at the end.
    void stopServer() {
        if (!server_) return;
        server_->terminate();
        if (!server_->waitForFinished(10000)) killServer();
        server_.reset();
    }

    QString place() const {
        // Built from the current port_, so it must be asked for again after a start on port 0.
        return QStringLiteral("koru://127.0.0.1:%1?ca=%2").arg(port_).arg(cert_.certificateFile);
    }
    QString login(const char* base) { return db_->loginName(QString::fromLatin1(base)); }
    // value(0) falls back to a default on an empty list, so a query without rows counts as 0.
    qint64 count(const QString& sql) { return db_->sql(QStringLiteral("KORU"), sql).rows.value(0).value(0).toLongLong(); }
    // The sessions koru-server holds on the database for a program of the workstations.
    qint64 serverSessions(const QString& application) {
        // pg_stat_activity lists the whole cluster; current_database() keeps out the sessions of
        // other databases.
        return count(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                                    "application_name = '%1'")
                         .arg(application));
    }
    // Polls every 20 ms on the calling thread. The condition is tested before the clock, so one
    // that already holds succeeds without sleeping.
    bool waitFor(const std::function<bool()>& done, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // Members are destroyed in reverse order, so server_ goes before the database and the folder
    // it works with.
    QTemporaryDir dir_;
    remote::MadeCertificate cert_;
    std::unique_ptr<TestServer> db_;
    std::unique_ptr<QProcess> server_;
    quint16 port_ = 0;
    QString said_;
    QStringList roles_;
};

// Walks the outcome in order, passing over results and messages below kErrorSeverity, and gives
// the first error as "number: text". An empty string means no error, which is how the tests check
// for success.
QString firstError(const engine::BatchOutcome& o) {
    for (const auto& item : o.items)
        if (const auto* m = std::get_if<engine::ServerMessage>(&item); m && m->severity >= engine::kErrorSeverity)
            return QString::number(m->number) + ": " + m->text;
    return QString();
}

// A row lock held by the test stops the workstation at a known point: its insert done, its update
// waiting, its transaction open. Only then is it killed, and the lock released so that the server
// can finish and undo the batch.
TEST_F(KoruServerTest, AWorkstationKilledInTheMiddleOfABatchHasItsTransactionUndoneAndItsWipFreed) {
    // Both tables are made outside the workstation's transaction, so its rollback leaves them in
    // place to be counted.
    db_->sql(QStringLiteral("KORU"), QStringLiteral("CREATE TABLE tkilled (n INT)"));
    db_->sql(QStringLiteral("KORU"), QStringLiteral("CREATE TABLE tlocked (n INT)"));
    db_->sql(QStringLiteral("KORU"), QStringLiteral("INSERT INTO tlocked (n) VALUES (1)"));
    // The test holds the row the workstation's last batch will wait for.
    auto holder = engine::pg::open(db_->adminPlace(), {}, {}).connection;
    ASSERT_TRUE(holder);
    auto held = engine::pg::schemaStore(holder, QStringLiteral("koru"));
    // The transaction stays open on purpose: the row lock of this update lasts until the rollback
    // further down.
    held->begin();
    held->exec(QStringLiteral("UPDATE tlocked SET n = 2"));

    // The workstation (koru-isql, signed on as boss) takes the WIP, writes in its transaction, then
    // waits on the lock.
    QProcess ws;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORU_PASSWORD"), QStringLiteral("pw-1"));
    ws.setProcessEnvironment(env);
    ws.setProcessChannelMode(QProcess::MergedChannels);
    ws.start(QStringLiteral(KORU_BIN_DIR "/koru-isql"),
             {QStringLiteral("-S"), place(), QStringLiteral("-U"), login("boss"), QStringLiteral("-D"), QStringLiteral("KORU")});
    ASSERT_TRUE(ws.waitForStarted(10000));
    // The WIP is taken before begin tran, so it is not part of the transaction to be undone; its
    // release is checked separately at the end.
    ws.write("exec cl_cr_update_pol_status_cd 'W900000025', '1', 'NS'\ngo\nbegin tran\ngo\n"
             "insert into tkilled (n) values (1)\ngo\nupdate tlocked set n = 3\ngo\n");
    ASSERT_TRUE(ws.waitForBytesWritten(10000));
    // One koru-isql session waiting on a lock proves that the insert has run and the update is
    // blocked. Killing earlier could leave nothing to undo.
    ASSERT_TRUE(waitFor([&] {
        return count(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                                    "wait_event_type = 'Lock' AND application_name = 'KORU-ISQL'")) == 1;
    })) << QString::fromUtf8(ws.readAll()).toStdString();
    // Anna cannot have the WIP while boss's session holds it.
    auto anna = engine::connect(place(), login("anna"), QStringLiteral("pw-1"), QStringLiteral("WS2"), QStringLiteral("KORU"));
    ASSERT_TRUE(anna.session) << anna.libraryErrorText.toStdString();
    anna.session->use(QStringLiteral("KORU"));
    const QString touch = QStringLiteral("exec cl_cr_update_pol_status_cd 'W900000025', '1', 'NS'");
    // The error text starts with its number, so the prefix is enough to recognise this refusal.
    EXPECT_TRUE(firstError(anna.session->execute(touch)).startsWith(QStringLiteral("21200"))) << "boss holds it";

    // A kill gives koru-isql no chance to end its transaction or sign off itself.
    ws.kill();
    ASSERT_TRUE(ws.waitForFinished(10000));
    held->rollback();  // the workstation's batch runs on, finds nobody to answer and is undone
    // The checks below need the rollback to be over, which the disappearance of the session's
    // entry shows.
    ASSERT_TRUE(waitFor([&] { return serverSessions(QStringLiteral("KORU-ISQL")) == 0; }));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tkilled")), 0);
    // The value tells who won: 1 means both updates were undone, 2 would be the holder's and 3 the
    // workstation's.
    EXPECT_EQ(count(QStringLiteral("SELECT n FROM tlocked")), 1);
    EXPECT_EQ(firstError(anna.session->execute(touch)), QString()) << "the hold went with boss's session";
}

// Four threads insert numbered rows and note which ones the server confirmed. The server is killed
// in the middle and restarted on the same port, and at the end the notes are compared with the
// table.
TEST_F(KoruServerTest, TheServerKilledUnderFourWorkstationsLosesNothingAcknowledgedAndEachSignsOnAgain) {
    db_->sql(QStringLiteral("KORU"), QStringLiteral("CREATE TABLE tacked (ws INT, n INT)"));
    constexpr int kWorkstations = 4;
    // Each thread works on its own element only and the test reads them after join(), so the
    // fields need no lock.
    struct Workstation {
        QList<int> acknowledged;
        int lost = 0;         // told the connection was lost (10005)
        int signedOnAgain = 0;
        // Why the thread gave up early; empty when it ran to its end.
        QString why;
    };
    Workstation w[kWorkstations];
    // Shared by all threads: the test sets restarted and stop, the workstations count themselves
    // in ready and finished.
    std::atomic<bool> restarted{false}, stop{false};
    std::atomic<int> ready{0}, finished{0};
    std::vector<std::thread> threads;
    // Taken before the threads start, so they don't read port_ while startServer() writes it; the
    // restart on the same port keeps the address valid.
    const QString at = place(), user = login("boss");
    for (int i = 0; i < kWorkstations; ++i) {
        threads.emplace_back([&, i] {
            Workstation& me = w[i];
            dbclient::Control control;
            // Counts only the lost connection; other errors, such as those of sign-on attempts
            // while the server is down, don't add to lost.
            control.onError([&me](int code, const QString&) {
                if (code == engine::liberr::DeadConnection) ++me.lost;
            });
            control.USERID = user;
            control.Password = QStringLiteral("pw-1");
            // Gives null when the sign-on fails, which the loop below uses to try again.
            auto open = [&] {
                auto c = control.SqlOpenConnection(at, QStringLiteral("WS%1").arg(i), QStringLiteral("KORU"));
                if (c) c->setSqlUse(QStringLiteral("KORU"));
                return c;
            };
            std::shared_ptr<dbclient::Connection> c = open();
            if (!c) {
                me.why = QStringLiteral("no first sign-on");
                return;
            }
            int afterRestart = 0;
            // n also moves on after a failed write. If write 57 gets no answer, the next one is
            // 58, so 57 stays out of acknowledged whether or not it was stored.
            for (int n = 1; !stop && afterRestart < 20; ++n) {
                // n passes 30 once, so each thread adds exactly one to ready and is in the middle
                // of writing when the kill comes.
                if (n == 30) ++ready;
                c->setSqlCmd(QStringLiteral("insert into tacked (ws, n) values (%1, %2)").arg(i).arg(n));
                if (c->SqlExec() == dbclient::SUCCEED) {
                    me.acknowledged << n;
                    // Writes confirmed before restarted is set are recorded but don't count
                    // towards the 20.
                    if (restarted) ++afterRestart;
                    continue;
                }
                // A failure on a connection that still lives is not the fault under test. The
                // thread returns without raising finished, and why carries the reason.
                if (!c->SqlDead()) {
                    me.why = QStringLiteral("a write refused on a live connection");
                    return;
                }
                // Signs on again as the program's next action does, until the server is back.
                for (c = nullptr; !c && !stop; c = open()) std::this_thread::sleep_for(50ms);
                // c is null here only when stop ended the loop.
                if (c) ++me.signedOnAgain;
            }
            ++finished;
        });
    }
    ASSERT_TRUE(waitFor([&] { return ready == kWorkstations; }));
    killServer();
    // Leaves a gap in which the workstations meet no server at all.
    std::this_thread::sleep_for(300ms);
    ASSERT_NO_FATAL_FAILURE(startServer(port_));
    // Set only once the new server serves, so the 20 writes counted after it are the new server's.
    restarted = true;
    // Each workstation ends once it wrote 20 more after the restart.
    EXPECT_TRUE(waitFor([&] { return finished == kWorkstations; }, 60000));
    // Ends both the writing and the sign-on loops, so join() returns even when the wait above ran
    // out.
    stop = true;
    for (auto& t : threads) t.join();
    for (int i = 0; i < kWorkstations; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(w[i].why.isEmpty()) << w[i].why.toStdString();
        // Exactly one report: neither silence nor a second one during the attempts to sign on
        // again.
        EXPECT_EQ(w[i].lost, 1) << "told once";
        EXPECT_EQ(w[i].signedOnAgain, 1);
        QList<int> stored;
        for (const QVariantList& row :
             db_->sql(QStringLiteral("KORU"), QStringLiteral("SELECT n FROM tacked WHERE ws = ?"), {i}).rows)
            stored << row.value(0).toInt();
        // Checked in one direction only. The table may hold more than was acknowledged, since a
        // write can be stored and its answer lost with the server.
        for (int n : w[i].acknowledged) EXPECT_TRUE(stored.contains(n)) << "acknowledged write " << n << " lost";
    }
}

// The server needs no more of PostgreSQL than koru_server gives: a role of that group alone (no
// superuser, not the tables' owner) signs the office's users on, keeps their passwords and does
// their binds.
TEST_F(KoruServerTest, TheServersRoleNeedsNoMoreThanKoruServer) {
    // The server from SetUp runs under the test's own role, so it has to make way for one under
    // the restricted role.
    stopServer();
    const QString role = db_->loginName(QStringLiteral("srv"));
    db_->sql(QStringLiteral("KORU"), QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'srv-pw' IN ROLE koru_server").arg(role));
    // Noted before the next assertion can leave the test, so TearDown drops the role in any case.
    roles_ << role;
    // libpq takes its user and password from PGUSER and PGPASSWORD. The workers are switched on
    // because the bind awaited below needs them.
    ASSERT_NO_FATAL_FAILURE(startServer(0, true, {{QStringLiteral("PGUSER"), role}, {QStringLiteral("PGPASSWORD"), QStringLiteral("srv-pw")}}));
    // boss may issue the demo's products, as the demo underwriter may.
    db_->sql(QStringLiteral("KORU"),
             QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, autho_limit) "
                            "SELECT ref_group_cd, ?, product_cd, user_permission_cd, autho_limit FROM tproduqt WHERE "
                            "userid_cd = 'DEMO'"),
             {login("boss")});
    auto boss = engine::connect(place(), login("boss"), QStringLiteral("pw-1"), QStringLiteral("WS1"), QStringLiteral("KORU"));
    ASSERT_TRUE(boss.session) << boss.libraryErrorText.toStdString();
    engine::Session& s = *boss.session;
    s.use(QStringLiteral("KORU"));
    // The order matters: the WIP is rated, gets policy number P000000900, and the bind request
    // then names that same number. The password change comes last and is tested by the sign-on at
    // the end.
    for (const QString& call :
         {QStringLiteral("exec koru_rate_wip 'W900000070', 1, '001', 'N'"),
          QStringLiteral("exec CL_CHN_UPDATE_POLNO 'W900000070', '1', 'P000000900', 0"),
          QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', 'W900000070', '1', 'B', '1', 'N', 'NS', '%1', 0, '', 'A ', "
                         "'NB', 'P000000900', 0, 0, '000000', '10', 'N', 'Bind', '001', '03/15/2026', '03/15/2026'")
              .arg(login("boss")),
          QStringLiteral("exec sp_password 'pw-1', 'pw-2'")}) {
        SCOPED_TRACE(call.toStdString());
        EXPECT_EQ(firstError(s.execute(call)), QString());
    }
    QString bound;
    // Stops at Y or X, so an X fails the check below at once instead of after a minute. bound
    // keeps the last value read.
    EXPECT_TRUE(waitFor([&] {
        bound = db_->sql(QStringLiteral("KORU"), QStringLiteral("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W900000070'"))
                    .rows.value(0)
                    .value(0)
                    .toString();
        return bound == u"Y" || bound == u"X";
    }, 60000));
    // On failure the request's remarks and the server's own output are printed, as the bind runs
    // in the server, out of the test's sight.
    EXPECT_EQ(bound, "Y") << db_->sql(QStringLiteral("KORU"), QStringLiteral("SELECT remarks FROM tclntsvr WHERE wip_no = "
                                                                             "'W900000070'"))
                                 .rows.value(0)
                                 .value(0)
                                 .toString()
                                 .toStdString()
                          << QString::fromUtf8(server_->readAll()).toStdString();
    // Signing on with pw-2 shows that the restricted role could store the new password, not merely
    // accept the call.
    EXPECT_TRUE(engine::connect(place(), login("boss"), QStringLiteral("pw-2"), "WS1", "KORU").session);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
