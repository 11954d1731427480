#pragma once
// Test fixtures: a temporary server, a temporary Windows directory, and a logged-in session with
// a scripted message-box responder.

#include "platform/forms/msgbox.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

namespace koru::test {

// The store of the session-based tests: PostgreSQL when KORU_TEST_SESSION_STORE=postgresql, the
// office server when it is "server" (the further registrations of those programs), else SQLite.
TestStore sessionStore();

// Skips the running test unless the session store can be tested here.
#define KORU_SKIP_UNLESS_SESSION_STORE() KORU_SKIP_UNLESS_STORE(::koru::test::sessionStore())

// The same from a fixture's constructor, where a skip also keeps SetUp, whichever subclass
// overrides it, from running.
void skipUnlessSessionStore();

// A fresh server on the session store (schema and seed of database KORU, and the demo office's
// data when asked) with a password login: "tester" on SQLite, "tester" with the server's suffix
// on PostgreSQL, where roles are cluster-wide.
class TempServer {
public:
    explicit TempServer(TestServer::Content content = TestServer::Content::Koru);
    TestStore store() const { return server_.store(); }
    QString place() const { return server_.place(); }
    QString user() const { return user_; }
    QString password() const { return password_; }
    bool ok() const { return ok_; }
    QString error() const { return error_; }

    // Plain SQL on database KORU, behind the engine. Throws engine::StoreError.
    engine::StoreResult sql(const QString& text, const QVariantList& params = {}) {
        return server_.sql(QStringLiteral("KORU"), text, params);
    }
    void script(const QStringList& statements) { server_.script(QStringLiteral("KORU"), statements); }
    // The tester no longer administers the office: its group holds every right but DBA.
    void notAdministrator();

private:
    TestServer server_;
    QString user_;
    QString password_;
    bool ok_ = false;
    QString error_;
};

// KORU_WINDIR points at a temporary directory (INI files, message files), which is also the
// current directory while it lives (TRACE.DAT).
class TempWinDir {
public:
    TempWinDir();
    ~TempWinDir();
    TempWinDir(const TempWinDir&) = delete;
    TempWinDir& operator=(const TempWinDir&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray oldWinDir_;
    bool hadWinDir_ = false;
    QString oldCwd_;
};

// The trace file's last call of the procedure, from its "exec" on; empty when it was not sent.
QString LastTracedCall(const QString& traceFile, const QString& procedure);
// The command texts the block sent, in order, traced into the file from empty (the trace is off
// again afterwards).
QStringList TracedDuring(const QString& traceFile, const std::function<void()>& block);

// The message texts a session test can show: message n reads "<n>".
QVector<QPair<qint32, QString>> testMessages();
// Writes the session's message file with the test messages and, for each number given, the text
// "<number>", and reads it in.
void useNumberedMessages(std::initializer_list<qint32> numbers);

// A logged-in main session on a fresh server; boxes are recorded, the program's end is counted
// instead of happening.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() { skipUnlessSessionStore(); }
    // demoData: the server holds the demo office's data as well.
    explicit SessionTest(bool demoData) : SessionTest() { demoData_ = demoData; }
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TempServer> server;
    std::unique_ptr<TempWinDir> windir;
    std::unique_ptr<forms::ScriptedResponder> boxes;
    int programEnds = 0;  // ShutdownAndEnd calls that would have ended the program

    // The WIP in work under office 001 unless it is already: the server writes worksheet and
    // location rows only of a WIP in work.
    void keepInWork(const QString& wip, const QString& iteration) {
        server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                                   "product_cd) SELECT '001', ?, ?, 'NS', 'PRP01' WHERE NOT EXISTS (SELECT 1 FROM "
                                   "tpolkeyw WHERE wip_no = ?)"),
                    {wip, iteration, wip});
    }

private:
    bool demoData_ = false;
};

// Closes every connection and puts the session's globals back to their declared values: the
// command layer and texts, the login and rights, the policy in work and its requests, the
// screens' shared state and the start-up's. Base fixtures call it in SetUp and TearDown.
void ResetSessionState();

}  // namespace koru::test
