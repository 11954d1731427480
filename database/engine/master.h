#pragma once
// Logins and database files of a server directory (DIR/master.db, DIR/NAME.db).

#include "database/engine/store.h"

#include <optional>

namespace koru::engine::master {

struct Login {
    QString name;
    QString passwordHash;           // empty for a local login without a password
    std::optional<qint64> localUid;  // the operating-system user of a local login
    bool suspended = false;
    QString defaultDatabase;
};

QString masterPath(const QString& dir);
void ensureSchema(Store& master);
std::optional<Login> find(Store& master, const QString& name);

// Argon2id hash of a password (interactive limits; the minimum when KORU_FAST_HASH=1, for tests).
QString hashPassword(const QString& password);
bool verifyPassword(const QString& hash, const QString& password);

// A database name is a plain word; it becomes a file name, so nothing else gets through.
bool validDatabaseName(const QString& name);
// The file of a database (names compare case-insensitively); empty when there is none.
QString databaseFile(const QString& dir, const QString& name);
// The database's name as its file spells it.
QString databaseName(const QString& file);

// A local login is trusted only for its own user, in a directory that user owns and that
// nobody else may read or write.
bool trustedLocal(const QString& dir, qint64 localUid);

}  // namespace koru::engine::master
