#pragma once
// The raw baseline's own connection to the shared-office store: plain libpq, statements prepared
// once, text parameters and results, as the role of this process (the one the engine reaches the
// tables with: logins have no role); and the login the bench programs use there.
#include "database/engine/server.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <libpq-fe.h>

#include <initializer_list>
#include <string>

namespace koru::bench {

// libpq numbers its parameters.
inline QByteArray pgText(QString sql) {
    for (int n = 1, at = 0; (at = sql.indexOf(u'?', at)) >= 0; ++n) sql.replace(at, 1, "$" + QString::number(n));
    return sql.toUtf8();
}

class RawPg {
public:
    RawPg(const QString& place, const QString& user, const QString& password) {
        const QByteArray p = place.toUtf8(), u = user.toUtf8(), pw = password.toUtf8();
        const char* keys[] = {"dbname", "user", "password", "client_encoding", nullptr};
        const char* values[] = {p.constData(), u.constData(), pw.constData(), "UTF8", nullptr};
        conn_ = PQconnectdbParams(keys, values, 1);
        if (PQstatus(conn_) != CONNECTION_OK) error = PQerrorMessage(conn_);
        else command("SET search_path TO koru, pg_catalog");
    }
    ~RawPg() { PQfinish(conn_); }
    RawPg(const RawPg&) = delete;
    RawPg& operator=(const RawPg&) = delete;

    bool ok() const { return error.empty(); }
    PGconn* conn() const { return conn_; }

    bool command(const char* sql) { return check(PQexec(conn_, sql), PGRES_COMMAND_OK); }
    bool prepare(const char* name, const QByteArray& sql) {
        return check(PQprepare(conn_, name, sql.constData(), 0, nullptr), PGRES_COMMAND_OK);
    }
    // Text parameters (null pointers are NULL), text results; null (error set) when it failed.
    PGresult* run(const char* name, std::initializer_list<const char*> params) {
        return run(name, int(params.size()), params.begin());
    }
    PGresult* run(const char* name, int count, const char* const* params) {
        PGresult* r = PQexecPrepared(conn_, name, count, params, nullptr, nullptr, 0);
        if (PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) return r;
        error = PQresultErrorMessage(r);
        PQclear(r);
        return nullptr;
    }

    std::string error;

private:
    bool check(PGresult* r, ExecStatusType want) {
        const bool good = PQresultStatus(r) == want;
        if (!good) error = PQresultErrorMessage(r);
        PQclear(r);
        return good;
    }
    PGconn* conn_ = nullptr;
};

// A server on KORU_BENCH_PG_PLACE (or the place given) with the demo office and a login of the
// bench's own, given a fresh password each run (a login left by an earlier run takes it over). why
// says what failed.
struct PgBenchServer {
    QString place, user, password, why;
    explicit PgBenchServer(const QString& at = QString()) {
        place = at.isEmpty() ? qEnvironmentVariable("KORU_BENCH_PG_PLACE") : at;
        if (place.isEmpty()) {
            why = QStringLiteral("no PostgreSQL cluster: set KORU_BENCH_PG_PLACE");
            return;
        }
        const engine::AdminResult init = engine::initServer(place, "KORU", true);
        if (!init.ok) {
            why = "initServer: " + init.error;
            return;
        }
        user = QStringLiteral("koru_bench");
        password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        engine::AdminResult login = engine::addUser(place, user, password, "koru");
        if (!login.ok) login = engine::setPassword(place, user, password);
        if (!login.ok) why = "login: " + login.error;
    }
};

}  // namespace koru::bench
