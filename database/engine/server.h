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
// What a login of the office needs besides the login itself: its row of the office's users
// (reference group, branch, a password that expires after passwordDays) and the rights group
// its workstation names. Blank fields take the office's own when it has exactly one.
struct OfficeLogin {
    QString database;  // blank: the place's only office database, else KORU
    QString group;     // a rights group of the reference group (the workstation's GroupID)
    QString refGroup;  // the workstation's RefGroup
    QString branch;    // an issuing office of the office profile
    int passwordDays = 30;
    bool rowAdded = false;  // out: false for an office with no rights groups and no issuing offices yet
};
// The login and its office row together, or neither; office gets the values used.
AdminResult addOfficeUser(const QString& place, const QString& name, const QString& password, OfficeLogin& office);
AdminResult setPassword(const QString& place, const QString& name, const QString& password);
AdminResult suspendUser(const QString& place, const QString& name, bool suspended = true);
QStringList databases(const QString& place);

}  // namespace koru::engine
