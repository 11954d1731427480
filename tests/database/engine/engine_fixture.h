#pragma once
// A server with one login and one business database whose tables each test creates, on each
// store (EngineTest) or on SQLite alone (EngineTestOnSQLite).

#include "database/engine/engine.h"
#include "database/engine/pg_store.h"
#include "database/engine/server.h"
#include "database/engine/store.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QVector>

#include <memory>
#include <variant>

namespace koru::test {

class EngineBase : public ::testing::Test {
protected:
    virtual TestStore store() const = 0;

    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(store());
        server = std::make_unique<TestServer>(store(), TestServer::Content::EmptyKoru);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        dir_ = server->dir();
        const engine::AdminResult add = server->addLogin("alice", "s3cret", "koru");
        ASSERT_TRUE(add.ok) << add.error.toStdString();
    }
    void TearDown() override {
        if (server) engine::clearFaults(place());
    }

    QString place() const { return server->place(); }
    // What administration takes: the directory or the place.
    QString admin() const { return server->adminPlace(); }
    // The test's name for a login (unique in the cluster on PostgreSQL).
    QString user(const QString& base) const { return server->loginName(base); }

    // No name: the server's owner, an administrator, who may also write with command text.
    std::unique_ptr<engine::Session> login() {
        auto out = engine::connectAsOwner(place(), "TEST");
        EXPECT_TRUE(out.session) << out.libraryErrorText.toStdString();
        if (out.session) out.session->use("koru");
        return std::move(out.session);
    }
    std::unique_ptr<engine::Session> login(const QString& name, const QString& pw = "s3cret") {
        auto out = engine::connect(place(), user(name), pw, "ws", "TEST");
        EXPECT_TRUE(out.session) << out.libraryErrorText.toStdString();
        return std::move(out.session);
    }

    // A connection of the test's own to the business database, straight to its store.
    std::unique_ptr<engine::Store> ownStore() {
        if (store() == TestStore::SQLite) return engine::openStore(QDir(dir_).filePath("koru.db"));
        engine::pg::Opened opened = engine::pg::open(server->adminPlace(), {}, {});
        if (!opened.connection) return nullptr;
        return engine::pg::schemaStore(opened.connection, QStringLiteral("koru"));
    }

    // Plain SQL straight on the business database, for set-up and for looking behind the engine.
    engine::StoreResult sql(const QString& text, const QVariantList& params = {}) {
        return server->sql("koru", text, params);
    }

    std::unique_ptr<TestServer> server;
    QString dir_;  // the server directory on SQLite
};

using EngineTest = OnEachStore<EngineBase>;
using EngineTestOnSQLite = OnSQLite<EngineBase>;

inline QVector<engine::ServerMessage> messages(const engine::BatchOutcome& out) {
    QVector<engine::ServerMessage> m;
    for (const auto& item : out.items)
        if (const auto* x = std::get_if<engine::ServerMessage>(&item)) m.push_back(*x);
    return m;
}

inline QVector<engine::ResultSet> resultSets(const engine::BatchOutcome& out) {
    QVector<engine::ResultSet> r;
    for (const auto& item : out.items)
        if (const auto* x = std::get_if<engine::ResultSet>(&item)) r.push_back(*x);
    return r;
}

inline bool hasMessage(const engine::BatchOutcome& out, qint32 number) {
    for (const auto& m : messages(out))
        if (m.number == number) return true;
    return false;
}

// A batch refused with one message, of this number, severity and text.
inline ::testing::AssertionResult refusedWith(const engine::BatchOutcome& out, qint32 number, int severity,
                                              const QString& text) {
    if (out.ok) return ::testing::AssertionFailure() << "the batch was accepted";
    const auto m = messages(out);
    if (m.size() != 1) return ::testing::AssertionFailure() << m.size() << " messages";
    if (m[0].number != number || m[0].severity != severity || m[0].text != text)
        return ::testing::AssertionFailure() << "message " << m[0].number << ", severity " << m[0].severity << ": "
                                             << m[0].text.toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace koru::test
