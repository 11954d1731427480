#pragma once
// Administration of a server: what koru-admin does. A place is "sqlite:DIR" (or a bare DIR),
// or a PostgreSQL place ("postgresql://HOST[:PORT]/DBNAME", "pgservice:NAME") that the
// operating-system user administers.

#include <QString>
#include <QStringList>

namespace koru::engine {

struct AdminResult {
    bool ok = true;
    QString error;  // why it failed, for the administrator
};

// Creates DIR/master.db and DIR/<database>.db (schema + seed; demo data and the local demo
// login of the directory's owner with demo = true). Idempotent on an existing directory.
// On PostgreSQL: the schema <database> (lower case) with tables, seed, and the group roles
// koru_users (may read and write the tables) and koru_admins; no local demo login.
AdminResult initServer(const QString& place, const QString& database, bool demo);

// Logins in DIR/master.db. Passwords are stored only as Argon2id hashes. On PostgreSQL a login
// is a role in koru_users; the server keeps only a SCRAM verifier, and a suspended one is NOLOGIN.
AdminResult addUser(const QString& place, const QString& name, const QString& password,
                    const QString& defaultDatabase = QString());
AdminResult setPassword(const QString& place, const QString& name, const QString& password);
AdminResult suspendUser(const QString& place, const QString& name, bool suspended = true);
QStringList databases(const QString& place);

}  // namespace koru::engine
