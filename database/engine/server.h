#pragma once
// Administration of a server directory: what koru-admin does.

#include <QString>
#include <QStringList>

namespace koru::engine {

struct AdminResult {
    bool ok = true;
    QString error;  // why it failed, for the administrator
};

// Creates DIR/master.db and DIR/<database>.db (schema + seed; demo data and the local demo
// login of the directory's owner with demo = true). Idempotent on an existing directory.
AdminResult initServer(const QString& dir, const QString& database, bool demo);

// Logins in DIR/master.db. Passwords are stored only as Argon2id hashes.
AdminResult addUser(const QString& dir, const QString& name, const QString& password,
                    const QString& defaultDatabase = QString());
AdminResult setPassword(const QString& dir, const QString& name, const QString& password);
AdminResult suspendUser(const QString& dir, const QString& name, bool suspended = true);
QStringList databases(const QString& dir);

}  // namespace koru::engine
