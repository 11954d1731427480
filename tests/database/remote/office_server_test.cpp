// The office server at its door: what is not a frame of the protocol, a frame too long or cut
// short, a batch before the sign-on and a connection that never signs on are refused by number and
// closed, and the server serves the next one; failed sign-ons slow the next and are logged without
// the password; two hundred workstations are served at once.
#include "database/engine/engine.h"
#include "database/remote/certificate.h"
#include "database/remote/channel.h"
#include "database/remote/client.h"
#include "database/remote/office_server.h"
#include "database/remote/protocol.h"
#include "database/engine/pg_store.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSet>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <barrier>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace std::chrono_literals;

// Each test gets its own office server inside the test process, over a demo database in PostgreSQL
// and a certificate made for the run. Tests reach it in two ways: signOn() goes through the
// engine's client as a workstation does, while rawConnection() opens TLS and leaves the bytes to
// the test, with refusal() reading what comes back.
class OfficeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(TestStore::PostgreSQL);
        ASSERT_TRUE(certDir_.isValid());
        cert_ = remote::makeServerCertificate(certDir_.path(), {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")});
        ASSERT_TRUE(cert_.ok) << cert_.error.toStdString();
        db_ = std::make_unique<TestServer>(TestStore::PostgreSQL, TestServer::Content::Demo);
        ASSERT_TRUE(db_->ok()) << db_->error().toStdString();
        ASSERT_TRUE(db_->addLogin(QStringLiteral("anna"), QStringLiteral("anna-pw")).ok);
        db_->addProfile(QStringLiteral("anna"));
        remote::ServerSettings s;
        s.place = db_->adminPlace();
        s.address = QHostAddress::LocalHost;
        s.certificateFile = cert_.certificateFile;
        s.keyFile = cert_.keyFile;
        // Short limits, so that the cases which end by running out of time do so well inside the 5
        // seconds that the tests wait for an answer or a close.
        s.handshakeTimeout = 1000ms;
        s.signOnTimeout = 600ms;
        s.frameTimeout = 600ms;
        // The server may log from a thread of its own while a test reads the lines, so both sides
        // take logMu_.
        s.log = [this](const QString& line) {
            std::lock_guard lock(logMu_);
            log_ << line;
        };
        server_ = std::make_unique<remote::OfficeServer>(s);
        QString why;
        ASSERT_TRUE(server_->start(&why)) << why.toStdString();
        // The port is asked of the running server, so the place can be put together only after
        // start() has succeeded.
        place_ = QStringLiteral("koru://127.0.0.1:%1?fingerprint=%2").arg(server_->port()).arg(cert_.fingerprint);
    }
    // Runs after a skipped or failed SetUp() as well, when server_ may still be null.
    void TearDown() override {
        if (server_) server_->stop();
    }

    // The name to sign on with comes from the test server and need not be the plain "anna" given
    // to addLogin().
    QString anna() const { return db_->loginName(QStringLiteral("anna")); }
    engine::LoginOutcome signOn(const QString& password) {
        return engine::connect(place_, anna(), password, QStringLiteral("WS1"), QStringLiteral("TEST"));
    }
    // Returns a copy made under the lock, so a test can walk the lines while the server goes on
    // logging.
    QStringList log() {
        std::lock_guard lock(logMu_);
        return log_;
    }

    // A TLS connection that speaks raw bytes to the server.
    std::unique_ptr<QSslSocket> rawConnection() {
        auto s = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The certificate was made for this run and no authority vouches for it. These connections
        // test what follows the handshake, so the peer is not checked.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        s->setSslConfiguration(tls);
        s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server_->port());
        EXPECT_TRUE(s->waitForEncrypted(5000)) << s->errorString().toStdString();
        return s;
    }
    // What the server answered before it closed the connection: the refusal's number (0: none, -1:
    // something else than a refusal), and whether it closed it.
    static std::pair<qint32, bool> refusal(QSslSocket& s) {
        // The number stays 0 when no whole frame arrives. A frame that does not decode, or decodes
        // to another kind of answer, gives -1, so neither can pass for one of the protocol's
        // refusals.
        QByteArray body;
        const remote::Got got = remote::readFrame(s, &body, remote::kMaxAnswerFrame, 5000ms, 5000ms);
        qint32 number = 0;
        if (got == remote::Got::Frame) {
            remote::Answer a;
            number = remote::decode(body, &a).ok && a.kind == remote::Answer::Kind::Error ? a.error.number : -1;
        }
        // The state is looked at first because waitForDisconnected() returns false on a socket
        // that is already unconnected, which would report a closed connection as open.
        const bool closed = s.state() == QAbstractSocket::UnconnectedState || s.waitForDisconnected(5000);
        return {number, closed};
    }

    // Members are destroyed from the last upwards: server_ goes before the database and the
    // certificate directory, but after log_ and logMu_, which its log callback uses. That is why
    // TearDown() stops the server while they all still exist.
    QTemporaryDir certDir_;
    remote::MadeCertificate cert_;
    std::unique_ptr<TestServer> db_;
    std::unique_ptr<remote::OfficeServer> server_;
    QString place_;
    std::mutex logMu_;
    QStringList log_;
};

// The four bytes, high byte first, that announce a frame's length. Made apart from any body, so a
// test can announce a length it does not send: header(100) gives 00 00 00 64.
QByteArray header(quint32 length) {
    char h[4];
    qToBigEndian(length, h);
    return QByteArray(h, 4);
}

TEST_F(OfficeServerTest, WhatIsNoRequestOfTheProtocolIsRefusedByNumberAndTheServerServesTheNext) {
    // A well-formed batch: the one thing wrong with it is that it comes before a sign-on.
    remote::Request batch;
    batch.text = QStringLiteral("select 1");
    // The oversized case sends its length and a single byte, so the refusal has to come from the
    // announced length alone. The cut-short case announces 100 bytes, sends 10 and keeps the
    // connection open, so the server can tell only by its time limit. The last case sends nothing
    // and meets the sign-on limit.
    const struct {
        const char* what;
        QByteArray bytes;
        qint32 number;
    } cases[] = {
        {"no CBOR", remote::frame("GET / HTTP/1.1"), remote::kBadFrame},
        {"another version", remote::frame(QByteArray::fromHex("a2617602626f7063627965")), remote::kWrongVersion},
        {"longer than 64 MB", header(quint32(remote::kMaxRequestFrame + 1)) + "x", remote::kFrameTooLarge},
        {"cut short", header(100) + QByteArray(10, 'x'), remote::kTruncatedFrame},
        {"a batch before the sign-on", remote::frame(remote::encode(batch)), remote::kSignOnFirst},
        {"nothing at all", QByteArray(), remote::kSignOnTimedOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new connection for each case, since the refusal before it closed the last one.
        auto s = rawConnection();
        s->write(c.bytes);
        // No event loop runs here, so the wait is what pushes the bytes out.
        s->waitForBytesWritten(2000);
        const auto [number, closed] = refusal(*s);
        EXPECT_EQ(number, c.number);
        EXPECT_TRUE(closed);
    }
    // A connection that never begins TLS is closed too.
    QTcpSocket plain;
    // This socket sends nothing at all, which leaves the server its handshake limit of 1 second to
    // go by; the wait below allows 5.
    plain.connectToHost(QStringLiteral("127.0.0.1"), server_->port());
    ASSERT_TRUE(plain.waitForConnected(5000));
    EXPECT_TRUE(plain.waitForDisconnected(5000));

    // The server is unharmed: a workstation signs on and works.
    auto in = signOn(QStringLiteral("anna-pw"));
    ASSERT_TRUE(in.session) << in.libraryErrorText.toStdString();
    in.session->use(QStringLiteral("KORU"));
    EXPECT_TRUE(in.session->execute(QStringLiteral("select count(*) from tclient")).ok);
    // After the sign-on, a second sign-on or a frame that is no request ends the connection.
    auto raw = rawConnection();
    remote::Request r;
    r.op = remote::Request::Op::SignOn;
    r.user = anna();
    r.password = QStringLiteral("anna-pw");
    ASSERT_TRUE(remote::writeFrame(*raw, remote::encode(r), 5000ms));
    QByteArray body;
    // The first answer must be read off here, or refusal() below would take it for the answer to
    // the second sign-on.
    ASSERT_EQ(remote::readFrame(*raw, &body, remote::kMaxAnswerFrame, 5000ms, 5000ms), remote::Got::Frame);
    ASSERT_TRUE(remote::writeFrame(*raw, remote::encode(r), 5000ms));
    EXPECT_EQ(refusal(*raw).first, remote::kSignOnFirst);
}

TEST_F(OfficeServerTest, FailedSignOnsAreRefusedAsBeforeSlowTheNextAndAreLoggedWithoutThePassword) {
    const auto wrong = signOn(QStringLiteral("not-her-password"));
    EXPECT_FALSE(wrong.session);
    EXPECT_EQ(wrong.libraryError, engine::liberr::LoginFailed);
    bool said4002 = false;
    // The refusal may come with other messages, so all of them are searched for 4002.
    for (const auto& m : wrong.messages) said4002 = said4002 || m.number == 4002;
    EXPECT_TRUE(said4002);
    const auto unknown = engine::connect(place_, QStringLiteral("nobody"), QStringLiteral("x"), "WS1", "TEST");
    // An unknown login gets the same library error as a wrong password.
    EXPECT_EQ(unknown.libraryError, engine::liberr::LoginFailed);

    // The next sign-on of the login waits before it is checked.
    QElapsedTimer t;
    t.start();
    const auto second = signOn(QStringLiteral("still-not-it"));
    EXPECT_FALSE(second.session);
    // A lower bound on the whole sign-on, connecting included. A slow machine can only lengthen
    // it, so it does not make the test fail.
    EXPECT_GE(t.elapsed(), 250);
    // Earlier failures delay the login but do not lock it out: the right password still opens a
    // session.
    ASSERT_TRUE(signOn(QStringLiteral("anna-pw")).session);

    const QStringList lines = log();
    // Without this check an empty log would pass the loop below with nothing looked at.
    EXPECT_FALSE(lines.filter(QStringLiteral("refused")).isEmpty()) << lines.join('\n').toStdString();
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("not-her-password"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("anna-pw"))) << line.toStdString();
    }

    // Through the server the password opens the office; PostgreSQL itself it does not open.
    EXPECT_FALSE(engine::pg::open(db_->adminPlace(), anna(), QStringLiteral("anna-pw")).connection);
}

TEST_F(OfficeServerTest, TwoHundredWorkstationsAreServedAtOnce) {
    constexpr int kThreads = 10, kEach = 20;
    std::atomic<int> signedOn{0}, answered{0};
    // The first barrier holds every thread until all have opened their sessions; the second keeps
    // them from closing any until thread 0 has counted. Without the second, the count could fall
    // short of 200.
    std::barrier allOpen(kThreads), counted(kThreads);
    std::atomic<int> openAtOnce{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // A session lives and ends on the thread that opened it.
            std::vector<std::unique_ptr<engine::Session>> mine;
            for (int i = 0; i < kEach; ++i) {
                auto in = signOn(QStringLiteral("anna-pw"));
                // A failed sign-on is left out of the count and does not end the thread: one that
                // never reached the barriers would leave the others waiting for good.
                if (in.session) {
                    ++signedOn;
                    mine.push_back(std::move(in.session));
                }
            }
            allOpen.arrive_and_wait();
            if (t == 0) openAtOnce = server_->connections();
            counted.arrive_and_wait();
            for (auto& s : mine) {
                // Each thread asks for its own number, so thread 3 must read "3" twenty times. An
                // answer that strayed to another thread's session would not be counted.
                const engine::BatchOutcome o = s->execute(QStringLiteral("select %1").arg(t));
                for (const auto& item : o.items)
                    if (const auto* rs = std::get_if<engine::ResultSet>(&item);
                        rs && rs->rows.value(0).value(0) == QString::number(t))
                        ++answered;
            }
            for (auto& s : mine) s->close();
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(signedOn, kThreads * kEach);
    EXPECT_EQ(openAtOnce, kThreads * kEach);
    EXPECT_EQ(answered, kThreads * kEach);
    // The server may notice a close a little after the client has made it, so the count gets up to
    // 10 seconds to fall to zero.
    QElapsedTimer waited;
    waited.start();
    while (server_->connections() > 0 && waited.elapsed() < 10000) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(server_->connections(), 0);
}

// Two servers on one database serve side by side: what they share lives there. A WIP one's
// workstation holds is held for the other's too, until that session ends; their numbers never meet.
TEST_F(OfficeServerTest, TwoServersOnOneDatabaseShareItsHoldsAndNumbers) {
    remote::ServerSettings s;
    s.place = db_->adminPlace();
    s.address = QHostAddress::LocalHost;
    s.certificateFile = cert_.certificateFile;
    s.keyFile = cert_.keyFile;
    // Both servers use one certificate, so the two places differ in their port alone. The second
    // server's log is dropped.
    s.log = [](const QString&) {};
    remote::OfficeServer second(s);
    QString why;
    ASSERT_TRUE(second.start(&why)) << why.toStdString();
    const QString there = QStringLiteral("koru://127.0.0.1:%1?fingerprint=%2").arg(second.port()).arg(cert_.fingerprint);
    // Two underwriters who administer nothing: a hold keeps out anyone but an administrator.
    db_->sql(QStringLiteral("KORU"),
             QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT ref_group_cd, 'UW', "
                            "app_name, item_name FROM taccess WHERE group_id = 'DEMO' AND item_name <> 'DBA'"));
    // Anna moves to the group UW, which was just given DEMO's access rows except the item DBA;
    // Bruno joins the same group below.
    db_->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_group_cd = 'UW' WHERE userid_cd = ?"), {anna()});
    ASSERT_TRUE(db_->addLogin(QStringLiteral("bruno"), QStringLiteral("bruno-pw")).ok);
    db_->addProfile(QStringLiteral("bruno"), QStringLiteral("UW"));
    auto a = signOn(QStringLiteral("anna-pw"));
    auto b = engine::connect(there, db_->loginName(QStringLiteral("bruno")), QStringLiteral("bruno-pw"), "WS2", "TEST");
    ASSERT_TRUE(a.session && b.session);
    a.session->use(QStringLiteral("KORU"));
    b.session->use(QStringLiteral("KORU"));
    // The number of the first message of severity 11 or more, or 0 when there is none; milder
    // messages are passed over. The 0 is written as qint32 because both returns of the lambda must
    // have the same type.
    const auto failure = [](const engine::BatchOutcome& o) {
        for (const auto& item : o.items)
            if (const auto* m = std::get_if<engine::ServerMessage>(&item); m && m->severity >= 11) return m->number;
        return qint32(0);
    };
    const QString touch = QStringLiteral("exec cl_cr_update_pol_status_cd 'W900000025', '1', 'NS'");
    EXPECT_EQ(failure(a.session->execute(touch)), 0);
    EXPECT_EQ(failure(b.session->execute(touch)), 21200) << "held through the other server";
    a.session->close();
    QElapsedTimer waited;
    waited.start();
    qint32 after = 21200;
    // Retries only while the answer is still 21200. Success or any other error ends the loop at
    // once, and the check below then shows which it was.
    while ((after = failure(b.session->execute(touch))) == 21200 && waited.elapsed() < 10000)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(after, 0) << "freed with the session that held it";

    // WIP numbers taken through both servers at once are all different.
    auto c = signOn(QStringLiteral("anna-pw"));
    ASSERT_TRUE(c.session);
    c.session->use(QStringLiteral("KORU"));
    QStringList numbers;
    // The servers take turns, 20 rounds of two calls. If each counted on its own, the same number
    // would turn up twice.
    for (int i = 0; i < 20; ++i)
        for (engine::Session* x : {c.session.get(), b.session.get()}) {
            const engine::BatchOutcome o = x->execute(QStringLiteral("exec cl_cr_select_newnumber '001', 'WIP'"));
            for (const auto& item : o.items)
                if (const auto* rs = std::get_if<engine::ResultSet>(&item); rs && !rs->rows.isEmpty())
                    numbers << rs->rows[0].value(0);
        }
    // A call that returns no row adds nothing to the list, so the 40 is checked before the numbers
    // are compared: fewer numbers could all differ and still hide failed calls.
    EXPECT_EQ(numbers.size(), 40);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
