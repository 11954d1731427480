#pragma once
// The PostgreSQL store: a shared office's server. One connection per session; each database of
// the old server is a schema of the one PostgreSQL database, and a store is one schema seen
// through the session's connection, which is the role of the server's own process (the office's
// server, an administrator or a test); the server checks the logins' passwords itself.

#include "database/engine/master.h"
#include "database/engine/store.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace koru::engine::pg {

// "postgresql://...", "postgres://..." (libpq URIs) or "pgservice:NAME".
bool isPlace(const QString& place);

class Connection;

struct Opened {
    enum class Failure { None, Unreachable, Refused };
    std::shared_ptr<Connection> connection;
    Failure failure = Failure::None;
    QString why;  // libpq's reason, for an administrator; never holds the password
};

// Connects as user (empty: the operating-system user, by peer authentication when password is
// empty too). The password goes only to libpq.
Opened open(const QString& place, const QString& user, const QString& password,
            const QString& application = QStringLiteral("koru"));

// Role and schema names are plain words, lower-case in PostgreSQL.
bool validRoleName(const QString& name);
QString roleName(const QString& login);
QString schemaName(const QString& database);

// The schema of a database of the old server, when there is one ("master" is "public").
// Throws StoreError.
std::optional<QString> findSchema(Connection& c, const QString& database);
// Schemas that hold a KORU database (they have tschema_version).
QStringList databaseSchemas(Connection& c);
// A store on one schema of the connection; its transactions are the connection's.
std::unique_ptr<Store> schemaStore(std::shared_ptr<Connection> c, const QString& schema);
// Creates the schema when missing with the types and functions the portable SQL expects
// (datetime, money, image; koru_convert). Throws StoreError.
void prepareSchema(Connection& c, const QString& schema);

// Runs a statement of role or grant administration whose names are %1, %2 ... in sql; each
// name is checked and quoted as an identifier. Throws StoreError.
void administer(Connection& c, const QString& sql, const QStringList& names);
// The office's logins (public.syslogins, made or brought up to date when missing): a login's
// lower-case name, the Argon2id hash the server checks its password against, its suspension and
// its default database. Only the server's role and the administrators reach the table; users have
// no role of their own. Throws StoreError.
bool hasLoginTable(Connection& c);
void prepareLogins(Connection& c);
std::optional<master::Login> findLogin(Connection& c, const QString& name);
// False when the login is there already.
bool addLogin(Connection& c, const QString& name, const QString& passwordHash, const QString& database);
// False when there is no such login.
bool setLoginPassword(Connection& c, const QString& name, const QString& passwordHash);
bool setLoginSuspended(Connection& c, const QString& name, bool suspended);
// A user's role of an office made before the server checked passwords (a member of koru_users that
// may log in): its password is taken over once, at its first sign-on through the server.
bool isLegacyRole(Connection& c, const QString& name);
// The role the connection is logged in as.
QString currentRole(Connection& c);
// Whether the connection's login used a password (false for peer authentication).
bool usedPassword(Connection& c);
// False once the server went away under the connection (killed, restarted, the network gone):
// libpq knows it from the first statement that could not be sent or answered.
bool connected(const Connection& c);

// Declared-type text of PostgreSQL's format_type() as a column type ("character varying(10)",
// "timestamp(3) without time zone", "money" for the domain).
StoreColumn columnFromFormatted(const QString& name, const QString& formatted);

}  // namespace koru::engine::pg
