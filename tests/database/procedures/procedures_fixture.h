#pragma once
// A fresh demo server with one password login, and helpers to read what a batch returned.

#include "database/engine/engine.h"
#include "database/engine/server.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <variant>

namespace koru::test {

class ProcedureTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("KORU_FAST_HASH", "1");
        ASSERT_TRUE(dir.isValid());
        const auto init = engine::initServer(dir.path(), QStringLiteral("KORU"), true);
        ASSERT_TRUE(init.ok) << init.error.toStdString();
        const auto add = engine::addUser(dir.path(), QStringLiteral("tester"), QStringLiteral("secret-1"));
        ASSERT_TRUE(add.ok) << add.error.toStdString();
        session = login(QStringLiteral("tester"), QStringLiteral("secret-1"));
        ASSERT_TRUE(session);
        session->use(QStringLiteral("KORU"));
        ASSERT_EQ(session->currentDatabase().toUpper(), QStringLiteral("KORU"));
    }

    std::unique_ptr<engine::Session> login(const QString& user, const QString& password) {
        return engine::connect(place(), user, password, QStringLiteral("test"), QStringLiteral("TEST"))
            .session;
    }

    QString place() const { return QStringLiteral("sqlite:") + dir.path(); }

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

    static std::optional<int> returnStatus(const engine::BatchOutcome& o) {
        std::optional<int> status;
        for (const auto& item : o.items)
            if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) status = r->status;
        return status;
    }

    QTemporaryDir dir;
    std::unique_ptr<engine::Session> session;
};

}  // namespace koru::test
