#pragma once
// A fresh demo server with one password login, on each store, and helpers to read what a batch
// returned.

#include "database/engine/engine.h"
#include "database/engine/server.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

namespace koru::test {

class ProcedureTest : public ::testing::TestWithParam<TestStore> {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(GetParam());
        server = std::make_unique<TestServer>(GetParam(), TestServer::Content::Demo);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        const auto add = server->addLogin(QStringLiteral("tester"), QStringLiteral("secret-1"));
        ASSERT_TRUE(add.ok) << add.error.toStdString();
        // The tester works in the demo office in its rights group, which holds every item, DBA
        // too: an administrator, also on PostgreSQL, whose plain statements may prepare a case.
        server->addProfile(QStringLiteral("tester"));
        if (GetParam() == TestStore::PostgreSQL) server->makeAdministrator(QStringLiteral("tester"));
        session = login(tester(), QStringLiteral("secret-1"));
        ASSERT_TRUE(session);
        session->use(QStringLiteral("KORU"));
        ASSERT_EQ(session->currentDatabase().toUpper(), QStringLiteral("KORU"));
    }
    void TearDown() override {
        session.reset();
        if (server) engine::clearFaults(place());
    }

    // The login the session runs as ("tester" on SQLite; unique in the cluster on PostgreSQL).
    QString tester() const { return server->loginName(QStringLiteral("tester")); }

    std::unique_ptr<engine::Session> login(const QString& user, const QString& password) {
        return engine::connect(place(), user, password, QStringLiteral("test"), QStringLiteral("TEST")).session;
    }

    QString place() const { return server->place(); }

    engine::BatchOutcome run(const QString& text) { return session->execute(text); }

    // The first result set of a batch (fails the test when there is none).
    static engine::ResultSet firstResult(const engine::BatchOutcome& o) {
        for (const auto& item : o.items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item)) return *rs;
        ADD_FAILURE() << "no result set";
        return {};
    }

    // The first column of the first row of the first result set; empty when there is no row.
    static QString value(const engine::BatchOutcome& o) {
        const auto rs = firstResult(o);
        return rs.rows.isEmpty() ? QString() : rs.rows[0].value(0);
    }

    // Column c (0-based) of every row.
    static QStringList column(const engine::ResultSet& rs, int c) {
        QStringList out;
        for (const QStringList& row : rs.rows) out << row.value(c);
        return out;
    }

    static QStringList columnNames(const engine::ResultSet& rs) {
        QStringList names;
        for (const auto& c : rs.columns) names << c.name.toLower();
        return names;
    }

    static QVector<engine::ServerMessage> messages(const engine::BatchOutcome& o) {
        QVector<engine::ServerMessage> out;
        for (const auto& item : o.items)
            if (const auto* m = std::get_if<engine::ServerMessage>(&item)) out << *m;
        return out;
    }

    // The call is refused: an error message (its text returned) and no result set.
    QString expectRefused(const char* call) {
        SCOPED_TRACE(call);
        const auto o = run(QString::fromUtf8(call));
        const auto m = messages(o);
        if (m.isEmpty()) {
            ADD_FAILURE() << "no message";
            return QString();
        }
        EXPECT_GE(m.first().severity, 11);
        EXPECT_FALSE(m.first().text.isEmpty());
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
        return m.first().text;
    }

    static std::optional<int> returnStatus(const engine::BatchOutcome& o) {
        std::optional<int> status;
        for (const auto& item : o.items)
            if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) status = r->status;
        return status;
    }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<engine::Session> session;
};

}  // namespace koru::test
