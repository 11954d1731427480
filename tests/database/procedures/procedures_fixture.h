#pragma once
// A fresh demo server with one password login, on each store, and helpers to read what a batch
// returned.

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/server.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <optional>
#include <variant>

namespace koru::test {

// A literal every parameter of the kind reads: for the calls a test sends to every procedure.
inline QString sampleLiteral(engine::Arg kind) {
    switch (kind) {
        case engine::Arg::Integer:
        case engine::Arg::SmallInt: return QStringLiteral("1");
        case engine::Arg::Number: return QStringLiteral("1.5");
        case engine::Arg::Date: return QStringLiteral("'01/02/2021'");
        case engine::Arg::Text: break;
    }
    return QStringLiteral("'X'");
}

// The same for a parameter: a number held to a range the sample is outside of is the range's lowest.
inline QString sampleLiteral(const engine::Param& p) {
    const auto sample = engine::Decimal::parse(sampleLiteral(p.kind));
    if (p.rule.lo && sample && sample->compare(*p.rule.lo) < 0) return p.rule.lo->toPlain();
    return sampleLiteral(p.kind);
}

class ProcedureTest : public ::testing::TestWithParam<TestStore> {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(GetParam());
        server = std::make_unique<TestServer>(GetParam(), TestServer::Content::Demo);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        const auto add = server->addLogin(QStringLiteral("tester"), QStringLiteral("secret-1"));
        ASSERT_TRUE(add.ok) << add.error.toStdString();
        // The tester works in the demo office as an underwriter: its group holds every item of
        // the demo's but DBA, so it administers nothing.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT "
                                   "ref_group_cd, 'TESTER', app_name, item_name FROM taccess WHERE group_id = 'DEMO' "
                                   "AND item_name <> 'DBA'"));
        server->addProfile(QStringLiteral("tester"), QStringLiteral("TESTER"));
        session = login(tester(), QStringLiteral("secret-1"));
        ASSERT_TRUE(session);
        session->use(QStringLiteral("KORU"));
        ASSERT_EQ(session->currentDatabase().toUpper(), QStringLiteral("KORU"));
    }
    void TearDown() override {
        session.reset();
        owner.reset();
        if (server) engine::clearFaults(place());
    }

    // The login the session runs as ("tester" on SQLite; unique in the cluster on PostgreSQL).
    QString tester() const { return server->loginName(QStringLiteral("tester")); }

    std::unique_ptr<engine::Session> login(const QString& user, const QString& password) {
        return engine::connect(place(), user, password, QStringLiteral("test"), QStringLiteral("TEST")).session;
    }

    QString place() const { return server->place(); }

    // A plain insert, update or delete prepares the case as the office's administrator would (the
    // tester's own would be refused); everything else runs as the tester.
    engine::BatchOutcome run(const QString& text) {
        static const QRegularExpression plainWrite(QStringLiteral("^\\s*(insert|update|delete)\\s"),
                                                   QRegularExpression::CaseInsensitiveOption);
        if (!plainWrite.match(text).hasMatch()) return session->execute(text);
        return ownerSession().execute(text);
    }
    // The WIP in work under the demo office, as the general information leaves it: the server
    // writes rows of a WIP only once it is.
    void putInWork(const QString& wip, const QString& iteration = QStringLiteral("1")) {
        ASSERT_TRUE(run(QStringLiteral("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, "
                                       "trans_type_cd, product_cd) values ('001', '%1', '%2', 'NS', 'PRP01')")
                            .arg(wip, iteration))
                        .ok);
    }
    // A session of the server's owner (an administrator) in KORU.
    engine::Session& ownerSession() {
        if (!owner) {
            owner = engine::connectAsOwner(place(), QStringLiteral("TEST")).session;
            if (!owner) throw std::runtime_error("the owner cannot sign on");
            owner->use(QStringLiteral("KORU"));
        }
        return *owner;
    }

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

    // The number of the batch's first error message; 0 when it has none.
    static qint32 firstError(const engine::BatchOutcome& o) {
        for (const auto& m : messages(o))
            if (m.severity >= 11) return m.number;
        return 0;
    }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<engine::Session> session;
    std::unique_ptr<engine::Session> owner;  // the server's owner, for plain statements
};

}  // namespace koru::test
