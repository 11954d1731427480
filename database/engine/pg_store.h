#pragma once
// The PostgreSQL store: a shared office's server. One connection per session; each database of
// the old server is a schema of the one PostgreSQL database, and a store is one schema seen
// through the session's connection. Logins are roles: PostgreSQL checks the passwords.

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
// ALTER ROLE with a SCRAM verifier computed here, so the clear password never reaches the
// server. Throws StoreError.
void setRolePassword(Connection& c, const QString& role, const QString& password);
// The logins' default databases, which a role cannot hold by itself: the table public.syslogins,
// made when missing, that users read and administrators write. Throws StoreError.
bool hasLoginTable(Connection& c);
void prepareLogins(Connection& c);
void setDefaultDatabase(Connection& c, const QString& role, const QString& database);
// The default database of the connection's role: nullopt for a role made outside KORU (no row),
// empty for one without a default. Throws StoreError.
std::optional<QString> defaultDatabase(Connection& c);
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
