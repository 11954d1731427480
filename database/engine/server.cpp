/*
 * Administers logins and office databases on two kinds of place: a directory of SQLite files with
 * the logins in master.db, or a PostgreSQL database with office schemas and the logins in
 * public.syslogins. An operation finds out the kind through pg::isPlace, opens what it needs and
 * turns a StoreError into a refusal in its AdminResult. Work on an existing office's rights,
 * products, submissions and restrictions runs as a function handed to inOffice, which settles the
 * database and reference group and owns the transaction. A directory must have gone through
 * initServer before a login can be added to it.
 */
#include "database/engine/server.h"

#include "database/engine/decimal.h"
#include "database/engine/master.h"
#include "database/engine/pg_store.h"
#include "database/engine/rights.h"
#include "database/engine/seed_loader.h"
#include "database/engine/store.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <mutex>

namespace koru::engine {

namespace master {

namespace {

// Concurrent first callers wait here for one sodium_init. If it throws, the once_flag stays unset
// and the next caller tries again.
void ensureSodium() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0) throw StoreError(StoreError::Kind::Failed, "libsodium could not start");
    });
}

}  // namespace

// The logins lie beside the office files in the same directory, which is why initServer refuses an
// office named master and officeDatabase leaves that name out.
QString masterPath(const QString& dir) { return QDir(dir).filePath(QStringLiteral("master.db")); }

// Can run on each open, since an existing table is left as it is. The key ignores ASCII case, so
// Anna and ANNA cannot both exist. A row may lack a password hash, as the DEMO login does, which
// is known by its local_uid instead.
void ensureSchema(Store& m) {
    m.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS syslogins ("
        " name VARCHAR(30) NOT NULL PRIMARY KEY COLLATE NOCASE,"
        " password_hash VARCHAR(255),"
        " local_uid INTEGER,"
        " suspended INTEGER NOT NULL DEFAULT 0,"
        " default_database VARCHAR(30))"));
}

// The name is trimmed and compared without regard to case, while the returned Login carries the
// spelling stored in the table. A null password_hash becomes an empty string, which verifyPassword
// refuses.
std::optional<Login> find(Store& m, const QString& name) {
    const auto r = m.query(QStringLiteral("SELECT name, password_hash, local_uid, suspended, default_database "
                                          "FROM syslogins WHERE name = ? COLLATE NOCASE"),
                           {name.trimmed()});
    if (r.rows.isEmpty()) return std::nullopt;
    const QVariantList& row = r.rows.front();
    Login l;
    l.name = row[0].toString();
    l.passwordHash = row[1].toString();
    // A null must not be read as 0, because user id 0 is root.
    if (!row[2].isNull()) l.localUid = row[2].toLongLong();
    l.suspended = row[3].toLongLong() != 0;
    l.defaultDatabase = row[4].toString();
    return l;
}

// Returns libsodium's self-describing string: algorithm, salt and cost settings are part of it. A
// hash made with the cheap settings of KORU_FAST_HASH=1 therefore still verifies when the variable
// is not set, and the other way round. Two calls with the same password give different strings
// because the salt is random.
QString hashPassword(const QString& password) {
    ensureSodium();
    const bool fast = qEnvironmentVariable("KORU_FAST_HASH") == QLatin1String("1");
    QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str(out, pw.constData(), quint64(pw.size()),
                                     fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // The UTF-8 copy is wiped before the result is looked at, so it is cleared on the failing path
    // too. The caller's QString is not touched.
    sodium_memzero(pw.data(), size_t(pw.size()));
    if (rc != 0) throw StoreError(StoreError::Kind::Failed, "out of memory while hashing a password");
    return QString::fromLatin1(out);
}

// A login without a hash never matches, whatever password is given. Otherwise the cost and salt
// come out of the stored string, so the time taken depends on the settings it was made with.
bool verifyPassword(const QString& hash, const QString& password) {
    if (hash.isEmpty()) return false;
    ensureSodium();
    QByteArray pw = password.toUtf8();
    const QByteArray h = hash.toLatin1();
    const bool ok = crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
    sodium_memzero(pw.data(), size_t(pw.size()));
    return ok;
}

// The name becomes a file name in databaseFile, and the pattern admits neither a slash nor a dot,
// so it cannot lead out of the server directory. It starts with a letter or underscore and has at
// most 64 characters.
bool validDatabaseName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return re.match(name).hasMatch();
}

// Finds the existing file of a database whatever the case of the name: koru finds KORU.db even
// where the file system tells the two apart. Returns an empty string both for an unusable name and
// for a file that is not there, so a caller that creates databases must check the name itself
// first.
QString databaseFile(const QString& dir, const QString& name) {
    if (!validDatabaseName(name)) return {};
    const QDir d(dir);
    for (const QString& f : d.entryList({QStringLiteral("*.db")}, QDir::Files))
        if (QFileInfo(f).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return {};
}

QString databaseName(const QString& file) { return QFileInfo(file).completeBaseName(); }

// A local login counts only when three things agree: this process runs as that user, the user owns
// the server directory, and nobody else has a permission on it. A directory that cannot be
// examined gives false.
bool trustedLocal(const QString& dir, qint64 localUid) {
    if (qint64(::getuid()) != localUid) return false;
    struct stat st {};
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0) return false;
    // The mask 077 covers the group and other bits: mode 0700 leaves 0 and passes, mode 0750
    // leaves 050 and fails.
    return qint64(st.st_uid) == localUid && (st.st_mode & 077) == 0;
}

}  // namespace master

namespace {

// The limit of 30 is the width of the name column in syslogins.
bool validLoginName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_.@-]{1,30}$"));
    return re.match(name).hasMatch();
}

AdminResult failed(const QString& why) { return AdminResult{false, why}; }

// "sqlite:DIR" or a bare DIR: the directory.
QString dirOf(const QString& place) {
    // The prefix has 7 characters, so "sqlite:/srv/koru" gives "/srv/koru"; its case does not
    // matter, and blanks on either side of the directory are dropped.
    const QString p = place.trimmed();
    return p.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive) ? p.mid(7).trimmed() : p;
}

// The administrator's connection: the operating-system user, or what the place or the
// PostgreSQL environment names.
std::shared_ptr<pg::Connection> adminConnection(const QString& place) {
    pg::Opened o = pg::open(place, QString(), QString(), QStringLiteral("koru-admin"));
    if (!o.connection) throw StoreError(StoreError::Kind::Failed, ("cannot connect: " + o.why).toStdString());
    // A member of koru_admins has its CREATEROLE and its rights on the logins' table only as
    // that role: role attributes are not inherited.
    auto s = pg::schemaStore(std::shared_ptr<pg::Connection>(o.connection.get(), [](pg::Connection*) {}),
                             QStringLiteral("public"));
    // The CASE order matters: pg_has_role raises an error for a role that does not exist, so the
    // missing koru_admins of a cluster before its first init is sorted out first. A superuser or a
    // role that may create roles keeps its own identity and gets 0. Only a plain member of
    // koru_admins gets 1 and switches role below.
    const auto r = s->query(QStringLiteral(
        "SELECT CASE WHEN r.rolsuper OR r.rolcreaterole THEN 0 "
        "WHEN NOT EXISTS (SELECT 1 FROM pg_roles a WHERE a.rolname = 'koru_admins') THEN 0 "
        "WHEN pg_has_role(current_user, 'koru_admins', 'MEMBER') THEN 1 ELSE 0 END "
        "FROM pg_roles r WHERE r.rolname = current_user"));
    if (!r.rows.isEmpty() && r.rows[0].value(0).toInt() == 1)
        pg::administer(*o.connection, QStringLiteral("SET ROLE %1"), {QStringLiteral("koru_admins")});
    return o.connection;
}

// The shared_ptr around the borrowed connection has a deleter that does nothing, because the
// caller still owns it; the store made from it must not outlive this call. No row reads as false.
bool isSuperuser(pg::Connection& c) {
    auto s = pg::schemaStore(std::shared_ptr<pg::Connection>(&c, [](pg::Connection*) {}), QStringLiteral("public"));
    return s->query(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).rows.value(0).value(0).toBool();
}

bool roleExists(pg::Connection& c, const QString& role) {
    auto s = pg::schemaStore(std::shared_ptr<pg::Connection>(&c, [](pg::Connection*) {}), QStringLiteral("public"));
    return !s->query(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {role}).rows.isEmpty();
}

// Roles belong to the whole cluster, so two inits may race to make them: the loser finds
// the role there and goes on.
void ensureRole(pg::Connection& c, const QString& sql, const QStringList& names) {
    // The first name is the role to be made; further names only fill the statement. A creation
    // that loses the race fails, and the next round finds the role and returns.
    for (int attempt = 0;; ++attempt) {
        if (roleExists(c, names.front())) return;
        try {
            pg::administer(c, sql, names);
            return;
        } catch (const StoreError&) {
            // Attempts count from 0, so the fourth failure is the one passed on. A failure with
            // another cause, such as a missing right, comes out here as well.
            if (attempt >= 3) throw;
        }
    }
}

// GRANTs on shared roles may meet another session's update of the same catalog row.
void administerRetrying(pg::Connection& c, const QString& sql, const QStringList& names) {
    // Up to four tries without a pause between them. Any StoreError is retried, so the statements
    // given here must be ones that may be repeated, as GRANT and REVOKE are.
    for (int attempt = 0;; ++attempt) {
        try {
            pg::administer(c, sql, names);
            return;
        } catch (const StoreError&) {
            if (attempt >= 3) throw;
        }
    }
}

// The logins' table: the server's role reads it and keeps the passwords, administrators keep the
// rest; nobody else reaches it.
void prepareLoginTable(pg::Connection& c) {
    // The table must exist before rights on it can be changed, and the roles koru_users,
    // koru_server and koru_admins must exist too, or the statements below fail.
    pg::prepareLogins(c);
    administerRetrying(c, QStringLiteral("REVOKE ALL ON public.syslogins FROM PUBLIC, %1"), {QStringLiteral("koru_users")});
    // The server's role gets no DELETE: removing a login is left to the administrators.
    administerRetrying(c, QStringLiteral("GRANT SELECT, INSERT, UPDATE ON public.syslogins TO %1"),
                       {QStringLiteral("koru_server")});
    administerRetrying(c, QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON public.syslogins TO %1"),
                       {QStringLiteral("koru_admins")});
}

// The office's tables are the server's: its role (koru_server, or the owner that ran init) and the
// administrators read and write them, and no user holds a right on any of them, so a user who
// reaches PostgreSQL past the server finds nothing. koru_users, which held the users' roles of an
// office made before the server, keeps nothing.
void keepTablesForTheServer(pg::Connection& c, const QString& schema) {
    // The statements number their names: %1 is the schema and %2 the role, so the order within
    // these lists matters.
    const QStringList server{schema, QStringLiteral("koru_server")};
    const QStringList users{schema, QStringLiteral("koru_users")};
    administerRetrying(c, QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM PUBLIC, %2"), users);
    administerRetrying(c, QStringLiteral("REVOKE ALL ON ALL SEQUENCES IN SCHEMA %1 FROM PUBLIC, %2"), users);
    administerRetrying(c, QStringLiteral("REVOKE ALL ON SCHEMA %1 FROM PUBLIC, %2"), users);
    // ALL TABLES reaches only the tables that exist now. The default privileges cover those made
    // later by the role running this, so a table added by an upgrade comes out with the same
    // rights. PUBLIC is not named here because PostgreSQL gives it no rights on new tables or
    // sequences.
    administerRetrying(c, QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 REVOKE ALL ON TABLES FROM %2"), users);
    administerRetrying(c, QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 REVOKE ALL ON SEQUENCES FROM %2"), users);
    // Rights on a table are of no use without USAGE on its schema, so the server's role needs
    // both. The administrators get theirs by being members of koru_server.
    administerRetrying(c, QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2"), server);
    administerRetrying(c, QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2"), server);
    administerRetrying(c, QStringLiteral("GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %1 TO %2"), server);
    administerRetrying(c, QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 GRANT SELECT, INSERT, UPDATE, DELETE ON "
                                         "TABLES TO %2"),
                       server);
    administerRetrying(c, QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 GRANT USAGE, SELECT, UPDATE ON "
                                         "SEQUENCES TO %2"),
                       server);
}

// Makes or upgrades an office as a schema of a PostgreSQL database. The order is fixed by what
// needs what: the collation check comes before anything is created, the tables before the rights
// on them, and koru_server before koru_admins, which is created as its member. The steps tolerate
// what an earlier run made, so init can be repeated. They do not share one transaction here, so a
// failure may leave the earlier steps done.
AdminResult initPg(const QString& place, const QString& database, bool demo) {
    try {
        const auto c = adminConnection(place);
        // Names compare and sort character by character, as on the embedded store: a name
        // search by prefix is a range of the index, which a language's collation would bend.
        {
            auto s = pg::schemaStore(std::shared_ptr<pg::Connection>(c.get(), [](pg::Connection*) {}),
                                     QStringLiteral("public"));
            // With no row the list is empty, the collation reads as an empty string and the
            // database is refused below.
            const QVariantList row =
                s->query(QStringLiteral("SELECT datcollate, datlocprovider FROM pg_database "
                                        "WHERE datname = current_database()"))
                    .rows.value(0);
            const QString collation = row.value(0).toString();
            static const QStringList plain{QStringLiteral("C"), QStringLiteral("POSIX"), QStringLiteral("C.UTF-8"),
                                           QStringLiteral("C.utf8")};
            // Both columns count: the name must be one of the plain ones and the provider must be
            // "c", the C library. Under another provider the name alone does not tell how text is
            // sorted.
            if (!plain.contains(collation) || row.value(1).toString() != QLatin1String("c"))
                return failed(QStringLiteral("The database sorts text by the collation %1; KORU needs one made with "
                                             "createdb --locale=C.UTF-8 --template=template0.")
                                  .arg(collation));
        }
        const QString schema = pg::schemaName(database);
        // The schema has to be there before a store can be opened on it and the seed put into it.
        pg::prepareSchema(*c, schema);
        {
            const auto db = pg::schemaStore(c, schema);
            applySchemaAndSeed(*db, demo);
        }
        ensureRole(*c, QStringLiteral("CREATE ROLE %1 NOLOGIN"), {QStringLiteral("koru_users")});
        ensureRole(*c, QStringLiteral("CREATE ROLE %1 NOLOGIN"), {QStringLiteral("koru_server")});
        ensureRole(*c, QStringLiteral("CREATE ROLE %1 NOLOGIN CREATEROLE IN ROLE %2"),
                   {QStringLiteral("koru_admins"), QStringLiteral("koru_server")});
        // An office made before the server had its administrators among the users.
        administerRetrying(*c, QStringLiteral("GRANT %1 TO %2"), {QStringLiteral("koru_server"), QStringLiteral("koru_admins")});
        // The role that made the office administers it (a superuser is every role already).
        if (!isSuperuser(*c))
            administerRetrying(*c, QStringLiteral("GRANT %1 TO %2"), {QStringLiteral("koru_admins"), pg::currentRole(*c)});
        // This comes after the roles, which its statements name, and also runs for a cluster that
        // already has the table, so the rights are set anew on each init.
        prepareLoginTable(*c);
        // Runs last because its ALL TABLES and ALL SEQUENCES statements reach just what the seed
        // has created by then.
        keepTablesForTheServer(*c, schema);
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

// Null means that the directory holds no master.db. The test comes before openStore because
// initServer relies on that same call to make a new file: a mistyped directory is reported instead
// of becoming a server. The table is ensured on each open, so the callers can query it at once.
std::unique_ptr<Store> openMaster(const QString& dir) {
    if (!QFileInfo::exists(master::masterPath(dir))) return nullptr;
    auto m = openStore(master::masterPath(dir));
    master::ensureSchema(*m);
    return m;
}

}  // namespace

// Copies a server directory file by file, hidden ones included but no subdirectories. The target's
// permissions are narrowed before the first copy, so the files never lie in a directory open to
// others. It stops at the first file that fails and leaves those already copied in place.
AdminResult copyServerFiles(const QString& fromDir, const QString& toDir) {
    // The owner's login is trusted only in a directory nobody else may enter.
    if (!QDir().mkpath(toDir) ||
        !QFile::setPermissions(toDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return failed(QStringLiteral("cannot create %1").arg(toDir));
    const QDir source(fromDir);
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        // SQLite rebuilds the -shm index from the -wal file. The -wal file itself is copied,
        // because it can hold committed changes that the .db file does not have yet.
        if (name.endsWith(QLatin1String("-shm"))) continue;
        const QString target = QDir(toDir).filePath(name);
        // QFile::copy refuses to overwrite, so an older copy has to go first.
        QFile::remove(target);
        if (!QFile::copy(source.filePath(name), target))
            return failed(QStringLiteral("cannot copy %1 to %2").arg(source.filePath(name), toDir));
    }
    return {};
}

// Makes a new server or upgrades an existing one. The name is checked before the two kinds of
// place part ways, so master is refused on PostgreSQL as well. On a directory the order is
// permissions, logins' table, office, DEMO login.
AdminResult initServer(const QString& place, const QString& database, bool demo) {
    if (!master::validDatabaseName(database) ||
        database.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0)
        return failed(QStringLiteral("'%1' is not a usable database name.").arg(database));
    if (pg::isPlace(place)) return initPg(place, database, demo);
    // From here on the place is a directory. It is created when missing, and its mode is set even
    // when it was already there.
    const QString dir = dirOf(place);
    if (!QDir().mkpath(dir)) return failed(QStringLiteral("Cannot create directory %1.").arg(dir));
    // Only the owner may see the server's files; that is also what makes a local login trusted.
    if (::chmod(QFile::encodeName(dir).constData(), 0700) != 0)
        return failed(QStringLiteral("Cannot restrict the permissions of %1.").arg(dir));
    try {
        const auto m = openStore(master::masterPath(dir));
        master::ensureSchema(*m);
        // An existing file wins over the spelling given: init with koru upgrades KORU.db instead
        // of starting a second file. Only when none matches does the given spelling name a new
        // one.
        QString file = master::databaseFile(dir, database);
        if (file.isEmpty()) file = QDir(dir).filePath(database + QStringLiteral(".db"));
        {
            const auto db = openStore(file);
            applySchemaAndSeed(*db, demo);
        }
        // The DEMO login has no password. It carries the user id of the directory's owner, the
        // value that trustedLocal compares. One that exists is left alone, so a repeated init does
        // not undo a suspension or a password given since.
        if (demo) {
            struct stat st {};
            if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
                return failed(QStringLiteral("Cannot read the owner of %1.").arg(dir));
            if (!master::find(*m, QStringLiteral("DEMO")))
                m->exec(QStringLiteral("INSERT INTO syslogins (name, local_uid, suspended, default_database) "
                                      "VALUES (?, ?, 0, ?)"),
                       {QStringLiteral("DEMO"), qlonglong(st.st_uid), master::databaseName(file)});
        }
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

// Adds the login alone; a row in an office's user table is the work of addOfficeUser. Only the
// form of the default database's name is checked here, not whether there is such a database. The
// name is tested before anything is opened, as it ends up in either kind of login table.
AdminResult addUser(const QString& place, const QString& name, const QString& password,
                    const QString& defaultDatabase) {
    if (!validLoginName(name)) return failed(QStringLiteral("'%1' is not a usable login name.").arg(name));
    if (!defaultDatabase.isEmpty() && !master::validDatabaseName(defaultDatabase))
        return failed(QStringLiteral("'%1' is not a usable database name.").arg(defaultDatabase));
    if (pg::isPlace(place)) {
        // The login is known by pg::roleName of the name, and that form has to pass its own test
        // on top of the one above.
        if (!pg::validRoleName(pg::roleName(name))) return failed(QStringLiteral("'%1' is not a usable login name.").arg(name));
        if (password.isEmpty()) return failed(QStringLiteral("A login on a shared server needs a password."));
        try {
            const auto c = adminConnection(place);
            if (!pg::hasLoginTable(*c)) prepareLoginTable(*c);  // an office made before the table was
            // The password is hashed before addLogin can tell that the name is taken. A false
            // result means that such a login exists, and nothing is changed.
            if (!pg::addLogin(*c, name, master::hashPassword(password), defaultDatabase))
                return failed(QStringLiteral("Login '%1' already exists.").arg(name));
        } catch (const StoreError& e) {
            return failed(QString::fromStdString(e.what()));
        }
        return {};
    }
    const QString dir = dirOf(place);
    try {
        auto m = openMaster(dir);
        if (!m) return failed(QStringLiteral("%1 is not a server directory.").arg(dir));
        if (master::find(*m, name)) return failed(QStringLiteral("Login '%1' already exists.").arg(name));
        // An absent default database is stored as null, not as an empty string.
        m->exec(QStringLiteral("INSERT INTO syslogins (name, password_hash, suspended, default_database) "
                               "VALUES (?, ?, 0, ?)"),
                {name, master::hashPassword(password),
                 defaultDatabase.isEmpty() ? QVariant() : QVariant(defaultDatabase)});
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

namespace {

// The office database of a place, for the administrator's own writes.
std::unique_ptr<Store> openOffice(const QString& place, const QString& database) {
    // The store is given the shared connection itself, not a borrowed one, because nothing else
    // here keeps it open once this function returns.
    if (pg::isPlace(place)) return pg::schemaStore(adminConnection(place), pg::schemaName(database));
    const QString file = master::databaseFile(dirOf(place), database);
    // Null tells the callers that the directory has no such database; openStore is not reached, so
    // no file is created under a wrong name.
    if (file.isEmpty()) return nullptr;
    return openStore(file);
}

// The one value a column holds (blank ones left out), for a default; empty when there is none or
// more than one, with the choices in *choices.
QString onlyValue(Store& db, const QString& sql, const QVariantList& params, QStringList* choices) {
    // Values are trimmed before they are compared, so "ABC" and "ABC " count as one choice. The
    // list is added to, not cleared: a caller that wants just this query's values hands in an
    // empty one. Several callers use the function only to fill that list.
    for (const QVariantList& row : db.query(sql, params).rows) {
        const QString v = row.value(0).toString().trimmed();
        if (!v.isEmpty() && !choices->contains(v)) *choices << v;
    }
    return choices->size() == 1 ? choices->first() : QString();
}

QString listed(const QStringList& choices) {
    return choices.isEmpty() ? QStringLiteral("none") : choices.join(QStringLiteral(", "));
}

// A blank value takes the only choice the office has; a value it does not have is refused by
// name ("what": "reference group", the option "--ref-group"), with the choices there are.
AdminResult chooseValue(Store& db, const QString& sql, const QVariantList& params, QString& value, const QString& what,
                        const QString& option, const QString& of) {
    QStringList choices;
    const QString only = onlyValue(db, sql, params, &choices);
    // With the one choice ABC a blank value becomes ABC. With ABC and XYZ it is refused and both
    // are listed, and with no choice at all the message says none. A value that was given is
    // compared exactly, case included, with the trimmed choices.
    if (value.isEmpty()) {
        value = only;
        if (value.isEmpty())
            return failed(QStringLiteral("Give %1: the %2s%3 are: %4.").arg(option, what, of, listed(choices)));
    } else if (!choices.contains(value)) {
        return failed(QStringLiteral("There is no %1 %2%3 (there are: %4).").arg(what, value, of, listed(choices)));
    }
    return {};
}

// Fills the blanks of an office login from the office's own tables and refuses values the office
// does not have. The reference group has to be settled first, because the rights groups offered
// are those of that reference group. The results are written into office, so the caller sees what
// was chosen.
AdminResult officeDefaults(Store& db, OfficeLogin& office) {
    if (AdminResult r = chooseValue(db, QStringLiteral("SELECT DISTINCT ref_group_cd FROM taccess"), {},
                                    office.refGroup, QStringLiteral("reference group"), QStringLiteral("--ref-group"),
                                    QStringLiteral(" of the office"));
        !r.ok)
        return r;
    if (AdminResult r = chooseValue(db, QStringLiteral("SELECT DISTINCT group_id FROM taccess WHERE ref_group_cd = ?"),
                                    {office.refGroup}, office.group, QStringLiteral("rights group"),
                                    QStringLiteral("--group"), " of reference group " + office.refGroup);
        !r.ok)
        return r;
    if (AdminResult r =
            chooseValue(db, QStringLiteral("SELECT pol_iss_off_cd FROM toffprof"), {}, office.branch,
                        QStringLiteral("issuing office"), QStringLiteral("--branch"), QStringLiteral(" of the office"));
        !r.ok)
        return r;
    // toffprof may hold a longer code than the branch code of the user's row takes; it is refused
    // here instead of being cut short.
    if (office.branch.size() > 3)
        return failed(QStringLiteral("The issuing office %1 is longer than a branch code (3).").arg(office.branch));
    return {};
}

// The place's only office database, else KORU.
QString officeDatabase(const QString& place) {
    // databases() lists master too, since its file also ends in .db, so it is taken out before
    // counting. When the place cannot be read the list is empty and KORU is tried; opening that
    // database then reports the actual error.
    QStringList offices = databases(place);
    offices.removeIf([](const QString& d) { return d.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0; });
    return offices.size() == 1 ? offices.first() : QStringLiteral("KORU");
}

}  // namespace

namespace {

// The restrictions of a login are spread over two tables: a head row of kind 1 in tuserrestrict,
// and one row for each branch or product in tuserrestrlist. Without the head row kept is false and
// the other fields stay as the caller had them. The tables have no reference group in these
// queries, so a login has one set for the whole office.
void readRestrictionsOf(Store& db, const QString& login, DataRestrictions* r) {
    const StoreResult head = db.query(QStringLiteral("SELECT company_cd, pol_iss_off_sub_cd, any_sub_office_fg, "
                                                     "product_restrict_fg FROM tuserrestrict WHERE UPPER(userid_cd) = "
                                                     "UPPER(?) AND restrict_kind_cd = '1'"),
                                      {login});
    r->kept = !head.rows.isEmpty();
    if (!r->kept) return;
    const QVariantList& row = head.rows.first();
    r->company = row.value(0).toString().trimmed();
    r->subOffice = row.value(1).toString().trimmed();
    r->anySubOffice = row.value(2).toString().trimmed() == u"Y";
    // The flag on the head row decides whether product rows count. Where it is blank, product rows
    // in the list are passed over; writeRestrictionsOf sets it whenever it writes products.
    const bool byProduct = !row.value(3).toString().trimmed().isEmpty();
    r->branches.clear();
    r->products.clear();
    for (const QVariantList& l : db.query(QStringLiteral("SELECT restrict_kind_cd, restrict_value FROM tuserrestrlist "
                                                         "WHERE UPPER(userid_cd) = UPPER(?) ORDER BY restrict_kind_cd, "
                                                         "restrict_value"),
                                          {login})
                                     .rows) {
        // Kind 0 is a branch and kind 2 a product. Rows of another kind are ignored, though
        // writeRestrictionsOf deletes them along with the rest.
        const QString kind = l.value(0).toString().trimmed(), value = l.value(1).toString().trimmed();
        if (kind == u"0") r->branches << value;
        else if (kind == u"2" && byProduct) r->products << value;
    }
}

// Replaces what the login has, the office's users' row named as it is spelt there.
void writeRestrictionsOf(Store& db, const QString& login, const DataRestrictions& r) {
    // Both deletes ignore case, so rows stored under another spelling of the login go as well and
    // cannot add to the new ones. Between them and the inserts the login has no restrictions at
    // all; setRestrictions runs this inside the transaction of inOffice, so others do not see that
    // state.
    db.exec(QStringLiteral("DELETE FROM tuserrestrlist WHERE UPPER(userid_cd) = UPPER(?)"), {login});
    db.exec(QStringLiteral("DELETE FROM tuserrestrict WHERE UPPER(userid_cd) = UPPER(?)"), {login});
    // The product flag must agree with the list written below: Y with at least one product, null
    // with none. Without the Y, the products would be stored but not read back.
    db.exec(QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, pol_iss_off_sub_cd, any_sub_office_fg, "
                           "company_cd, product_restrict_fg) VALUES (?, '1', ?, ?, ?, ?)"),
            {login, r.subOffice.isEmpty() ? QVariant() : QVariant(r.subOffice),
             r.anySubOffice ? QStringLiteral("Y") : QStringLiteral("N"), r.company,
             r.products.isEmpty() ? QVariant() : QVariant(QStringLiteral("Y"))});
    for (const QString& b : r.branches)
        db.exec(QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) VALUES (?, '0', ?)"),
                {login, b});
    for (const QString& p : r.products)
        db.exec(QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) VALUES (?, '2', ?)"),
                {login, p});
}

// Works out restrictions that take in the whole office and writes nothing. The branches are the
// given one, those in tsubbranch and those of users in the reference group. The product list stays
// empty, which means no restriction by product.
DataRestrictions officeDefault(Store& db, const QString& refGroup, const QString& branch) {
    DataRestrictions r;
    // The company is the start of the reference group: ABCDEF gives ABC. A group shorter than
    // three letters is taken whole, and checkRestrictions would then refuse it.
    r.company = refGroup.left(3);
    QStringList branches;
    const auto add = [&](const QString& b) {
        const QString v = b.trimmed();
        if (!v.isEmpty() && !branches.contains(v)) branches << v;
    };
    add(branch);
    for (const QVariantList& row : db.query(QStringLiteral("SELECT branch_cd FROM tsubbranch")).rows) add(row.value(0).toString());
    for (const QVariantList& row :
         db.query(QStringLiteral("SELECT DISTINCT branch_cd FROM tuserid WHERE ref_group_cd = ?"), {refGroup}).rows)
        add(row.value(0).toString());
    // Sorted because the branches come from three sources, so the same office gives the same list
    // whatever order its rows come in.
    branches.sort();
    r.branches = branches;
    return r;
}

}  // namespace

// Gives a person both halves of an account: a row in the office's user table with its
// restrictions, then the login that opens the server. On PostgreSQL or in a directory the two are
// written separately, so a refused login is made good by deleting the office row again. The blanks
// of office are filled in on the way, for the caller to report.
AdminResult addOfficeUser(const QString& place, const QString& name, const QString& password, OfficeLogin& office) {
    if (!validLoginName(name)) return failed(QStringLiteral("'%1' is not a usable login name.").arg(name));
    if (office.database.isEmpty()) office.database = officeDatabase(place);
    std::unique_ptr<Store> db;
    // Lives outside the try block because the clean-up at the end has to know whether the
    // restrictions were there before this call.
    bool keptBefore = false;
    try {
        db = openOffice(place, office.database);
        if (!db) return failed(QStringLiteral("%1 has no database %2.").arg(place, office.database));
        office.rowAdded = false;
        // Only when both tables are empty and nothing was asked for is the office row left out;
        // rowAdded stays false to tell the caller. If one table has rows, or a group, reference
        // group or branch was named, officeDefaults decides and refuses what it cannot find.
        const bool empty =
            db->query(QStringLiteral("SELECT 1 FROM taccess")).rows.isEmpty() &&
            db->query(QStringLiteral("SELECT 1 FROM toffprof")).rows.isEmpty();
        // An office not set up yet has nothing a user row could name: the login alone.
        if (empty && office.group.isEmpty() && office.refGroup.isEmpty() && office.branch.isEmpty())
            return addUser(place, name, password, office.database);
        if (AdminResult r = officeDefaults(*db, office); !r.ok) return r;
        // The check comes after officeDefaults because it needs the reference group chosen there.
        // It ignores case, so anna is refused where ANNA exists, but the same name in another
        // reference group is allowed.
        if (!db->query(QStringLiteral("SELECT 1 FROM tuserid WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?)"),
                       {office.refGroup, name})
                 .rows.isEmpty())
            return failed(QStringLiteral("User '%1' already exists in reference group %2.").arg(name, office.refGroup));
        // The password expires at the start of the day: with passwordDays 90, a user added on 1
        // March gets 30 May at 00:00.
        const QDateTime expiry(QDate::currentDate().addDays(office.passwordDays), QTime(0, 0));
        // The rights group goes on the profile: the server decides the user's rights by it.
        db->exec(QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, "
                                "branch_cd, user_group_cd) VALUES (?, ?, ?, 'N', ?, ?)"),
                 {office.refGroup, name, expiry, office.branch, office.group});
        // Its searches list the office's policies, as koru-admin user restrict shows and changes.
        DataRestrictions kept;
        // Restrictions go by login alone, so a user of the same name in another reference group
        // may already have some. Those are kept as they are; only a login without any gets the
        // default of the office.
        readRestrictionsOf(*db, name, &kept);
        keptBefore = kept.kept;
        if (!kept.kept) writeRestrictionsOf(*db, name, officeDefault(*db, office.refGroup, office.branch));
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    office.rowAdded = true;
    // addUser can still refuse here, for instance when the login exists already, and reports
    // errors as a result instead of throwing. That is why the undo below is a plain branch and not
    // a catch.
    const AdminResult login = addUser(place, name, password, office.database);
    if (!login.ok) {
        office.rowAdded = false;
        // No office row without its login.
        try {
            // An exact comparison is enough, since the row was written above with this very
            // spelling.
            db->exec(QStringLiteral("DELETE FROM tuserid WHERE ref_group_cd = ? AND userid_cd = ?"),
                     {office.refGroup, name});
            // Restrictions found at the start belong to an earlier user of that name and must
            // survive; only those written by this call are taken back.
            if (!keptBefore) {
                db->exec(QStringLiteral("DELETE FROM tuserrestrlist WHERE userid_cd = ?"), {name});
                db->exec(QStringLiteral("DELETE FROM tuserrestrict WHERE userid_cd = ?"), {name});
            }
        } catch (const StoreError&) {
        }
    }
    return login;
}

namespace {

// Runs fn on an existing login of a shared server (false from fn: there is none). The user's role
// of an office made before the server, when there is one, may no longer log in: its password then
// opens nothing.
AdminResult onExistingLogin(const QString& place, const QString& name,
                            const std::function<bool(pg::Connection&, const QString&)>& fn) {
    try {
        const auto c = adminConnection(place);
        const QString login = pg::roleName(name);
        // The three tests run in this order and stop at the first that fails: fn is not called for
        // an impossible name or without a login table. The caller gets the same message in all
        // three cases.
        if (!pg::validRoleName(login) || !pg::hasLoginTable(*c) || !fn(*c, login))
            return failed(QStringLiteral("Login '%1' does not exist.").arg(name));
        // Reached only after fn has changed the login, so a refused request leaves the old role as
        // it was.
        if (pg::isLegacyRole(*c, login)) pg::administer(*c, QStringLiteral("ALTER ROLE %1 NOLOGIN"), {login});
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

}  // namespace

// Replaces the hash of an existing login and never creates one. The old password is not asked for,
// as this is an administrator's operation.
AdminResult setPassword(const QString& place, const QString& name, const QString& password) {
    if (pg::isPlace(place)) {
        // Hashed before the connection is opened, so the slow work does not hold one.
        const QString hash = master::hashPassword(password);
        return onExistingLogin(place, name,
                               [&](pg::Connection& c, const QString& login) { return pg::setLoginPassword(c, login, hash); });
    }
    const QString dir = dirOf(place);
    try {
        auto m = openMaster(dir);
        if (!m) return failed(QStringLiteral("%1 is not a server directory.").arg(dir));
        // exec gives the number of rows changed, and 0 means that no name matched. The comparison
        // ignores case, as in master::find.
        if (m->exec(QStringLiteral("UPDATE syslogins SET password_hash = ? WHERE name = ? COLLATE NOCASE"),
                    {master::hashPassword(password), name}) == 0)
            return failed(QStringLiteral("Login '%1' does not exist.").arg(name));
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

// Sets or clears the flag, leaving password and default database alone. Setting the value it
// already has still matches the row, so repeating the call is no error.
AdminResult suspendUser(const QString& place, const QString& name, bool suspended) {
    if (pg::isPlace(place)) {
        return onExistingLogin(place, name, [&](pg::Connection& c, const QString& login) {
            return pg::setLoginSuspended(c, login, suspended);
        });
    }
    const QString dir = dirOf(place);
    try {
        auto m = openMaster(dir);
        if (!m) return failed(QStringLiteral("%1 is not a server directory.").arg(dir));
        if (m->exec(QStringLiteral("UPDATE syslogins SET suspended = ? WHERE name = ? COLLATE NOCASE"),
                    {suspended ? 1 : 0, name}) == 0)
            return failed(QStringLiteral("Login '%1' does not exist.").arg(name));
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

// Lists database names without opening the files. In a directory master is among them, and a
// caller that wants offices only has to leave it out, as officeDatabase does. A PostgreSQL place
// that cannot be reached looks like one with no databases.
QStringList databases(const QString& place) {
    if (pg::isPlace(place)) {
        try {
            return pg::databaseSchemas(*adminConnection(place));
        } catch (const StoreError&) {
            return {};
        }
    }
    const QString dir = dirOf(place);
    QStringList out;
    // A .db file whose base name would not pass as a database name is left out, since databaseFile
    // could not open it by that name either.
    for (const QString& f : QDir(dir).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
        if (master::validDatabaseName(QFileInfo(f).completeBaseName())) out << QFileInfo(f).completeBaseName();
    return out;
}

namespace {

// The app_name under which the rights rows are stored and looked for; rows of another app_name are
// neither shown nor changed by groupItems and the functions built on it.
const QString kProgram = QStringLiteral("KORU");

// Runs fn on the office database of the scope in one transaction: a refusal or a failure leaves
// nothing written. The scope's reference group must be one the office has (rights or products).
AdminResult inOffice(const QString& place, OfficeScope& scope, const std::function<AdminResult(Store&)>& fn) {
    // The choice is written back into scope, so the caller can tell which database was used.
    if (scope.database.isEmpty()) scope.database = officeDatabase(place);
    try {
        const std::unique_ptr<Store> db = openOffice(place, scope.database);
        if (!db) return failed(QStringLiteral("%1 has no database %2.").arg(place, scope.database));
        // Comes before fn because the functions passed in hold scope by reference and read its
        // refGroup only when they run. The products count as well as the rights, so a reference
        // group that has products but no rights group yet can be worked on.
        if (AdminResult r = chooseValue(*db,
                                        QStringLiteral("SELECT ref_group_cd FROM taccess UNION "
                                                       "SELECT ref_group_cd FROM tproduct"),
                                        {}, scope.refGroup, QStringLiteral("reference group"),
                                        QStringLiteral("--ref-group"), QStringLiteral(" of the office"));
            !r.ok)
            return r;
        db->begin();
        try {
            // fn reports a refusal through its result, and what it wrote before refusing is undone
            // here. It can therefore check and write in turns without cleaning up, and it must not
            // commit by itself.
            AdminResult r = fn(*db);
            if (r.ok) db->commit();
            else db->rollback();
            return r;
        } catch (...) {
            // Also reached when the commit throws. The exception goes on to the outer handler,
            // which makes a StoreError into a refusal; another kind leaves the function.
            db->rollbackAll();
            throw;
        }
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
}

bool exists(Store& db, const QString& sql, const QVariantList& params) { return !db.query(sql, params).rows.isEmpty(); }

// The items a group holds for this program, in order of name. An empty list is how the callers
// recognise a group that does not exist, since a group has no row of its own.
QStringList groupItems(Store& db, const QString& refGroup, const QString& group) {
    QStringList items;
    for (const QVariantList& row :
         db.query(QStringLiteral("SELECT item_name FROM taccess WHERE ref_group_cd = ? AND group_id = ? AND "
                                 "app_name = ? ORDER BY item_name"),
                  {refGroup, group, kProgram})
             .rows)
        items << row.value(0).toString();
    return items;
}

// Builds the refusal with the groups there are. onlyValue is called just for the list it fills,
// and its result is dropped.
AdminResult unknownGroup(Store& db, const QString& refGroup, const QString& group) {
    QStringList choices;
    onlyValue(db, QStringLiteral("SELECT DISTINCT group_id FROM taccess WHERE ref_group_cd = ?"), {refGroup}, &choices);
    return failed(QStringLiteral("There is no rights group %1 of reference group %2 (there are: %3).")
                      .arg(group, refGroup, listed(choices)));
}

// Items compare exactly, as the rights tables hold them; a blank or over-long one is a mistake.
// A group is given only items the program's menu knows: a misspelt one would hold nothing and say
// nothing. One an older office holds may still be taken away.
AdminResult checkItems(const QStringList& items, bool given = true) {
    if (items.isEmpty()) return failed(QStringLiteral("Name at least one menu item."));
    for (const QString& item : items) {
        // A known item needs no further test, whether it is given or taken.
        if (rights::menuItems().contains(item)) continue;
        // An unknown item passes only when it is being taken away, is not blank and has at most 40
        // characters. changeGroupItems still refuses it if the group does not hold it.
        if (!given && !item.trimmed().isEmpty() && item.size() <= 40) continue;
        const QString nearest = rights::nearestMenuItem(item);
        return failed(nearest.isEmpty()
                          ? QStringLiteral("There is no menu item '%1' (koru-admin group items lists them).").arg(item)
                          : QStringLiteral("There is no menu item '%1'; did you mean %2?").arg(item, nearest));
    }
    return {};
}

}  // namespace

// A rights group exists through its rows in taccess, so it is created by giving it its first
// items, and an empty list is refused. The checks that need no database come first. The name must
// have no blanks around it, because names are trimmed when choices are compared and a padded one
// would not be found again.
AdminResult addRightsGroup(const QString& place, OfficeScope& scope, const QString& group, const QStringList& items) {
    if (group.trimmed().isEmpty() || group.size() > 30 || group != group.trimmed())
        return failed(QStringLiteral("'%1' is not a rights group name (1 to 30 characters).").arg(group));
    if (AdminResult r = checkItems(items); !r.ok) return r;
    return inOffice(place, scope, [&](Store& db) {
        // This looks at rows of any app_name, so a group name used by another program counts as
        // taken.
        if (exists(db, QStringLiteral("SELECT 1 FROM taccess WHERE ref_group_cd = ? AND group_id = ?"),
                   {scope.refGroup, group}))
            return failed(
                QStringLiteral("Rights group %1 of reference group %2 already exists.").arg(group, scope.refGroup));
        // The test for each item lets the same one appear twice in the list: the second time its
        // row is there and it is skipped.
        for (const QString& item : items)
            if (!exists(db,
                        QStringLiteral("SELECT 1 FROM taccess WHERE ref_group_cd = ? AND group_id = ? AND "
                                       "app_name = ? AND item_name = ?"),
                        {scope.refGroup, group, kProgram, item}))
                db.exec(QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) "
                                       "VALUES (?, ?, ?, ?)"),
                        {scope.refGroup, group, kProgram, item});
        return AdminResult{};
    });
}

// Gives or takes menu items of an existing group, all of them or none. Giving an item the group
// holds already is no error, while taking one it does not hold refuses the whole call, and
// inOffice undoes the deletes made before it.
AdminResult changeGroupItems(const QString& place, OfficeScope& scope, const QString& group, const QStringList& items,
                             bool give) {
    if (AdminResult r = checkItems(items, give); !r.ok) return r;
    return inOffice(place, scope, [&](Store& db) {
        const QStringList held = groupItems(db, scope.refGroup, group);
        if (held.isEmpty()) return unknownGroup(db, scope.refGroup, group);
        // held stays what the group had at the start, for the tests in the loop; left follows the
        // deletes, to see at the end whether something remains. When giving, left is not changed
        // and so cannot be empty.
        QStringList left = held;
        for (const QString& item : items) {
            if (give) {
                if (held.contains(item)) continue;
                db.exec(QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) "
                                       "VALUES (?, ?, ?, ?)"),
                        {scope.refGroup, group, kProgram, item});
            } else {
                if (!held.contains(item))
                    return failed(QStringLiteral("Rights group %1 does not hold the item '%2'.").arg(group, item));
                db.exec(QStringLiteral("DELETE FROM taccess WHERE ref_group_cd = ? AND group_id = ? AND app_name = ? "
                                       "AND item_name = ?"),
                        {scope.refGroup, group, kProgram, item});
                left.removeAll(item);
            }
        }
        // A group is its items: with none left it would be gone under its users.
        if (left.isEmpty())
            return failed(QStringLiteral("Rights group %1 would hold no item; a group keeps at least one.").arg(group));
        return AdminResult{};
    });
}

// Adds an entry for each group of the reference group to the caller's list, which is not cleared
// first. A group whose rows all belong to another app_name appears with no items.
AdminResult listRightsGroups(const QString& place, OfficeScope& scope, RightsGroups* groups) {
    return inOffice(place, scope, [&](Store& db) {
        QStringList names;
        onlyValue(db, QStringLiteral("SELECT DISTINCT group_id FROM taccess WHERE ref_group_cd = ? ORDER BY group_id"),
                  {scope.refGroup}, &names);
        for (const QString& g : names) groups->append({g, groupItems(db, scope.refGroup, g)});
        return AdminResult{};
    });
}

namespace {

// The users the authority is for (their ids as the office's users hold them), or why there are none.
AdminResult authorityUsers(Store& db, const OfficeScope& scope, ProductAuthority& a) {
    // The two sides are equal when both are blank or both are given, and either case is refused.
    // After this exactly one of them is set, which the rest relies on.
    if (a.login.isEmpty() == a.group.isEmpty()) return failed(QStringLiteral("Give either --user or --group."));
    if (!exists(db, QStringLiteral("SELECT 1 FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                {scope.refGroup, a.product}))
        return failed(QStringLiteral("There is no product %1 in reference group %2.").arg(a.product, scope.refGroup));
    // The list is rebuilt on each call, so names the caller left in it do not receive or lose
    // anything.
    a.users.clear();
    const QString sql = a.login.isEmpty()
                            ? QStringLiteral(
                                  "SELECT userid_cd FROM tuserid WHERE ref_group_cd = ? AND user_group_cd = ? "
                                  "ORDER BY userid_cd")
                            : QStringLiteral(
                                  "SELECT userid_cd FROM tuserid WHERE ref_group_cd = ? AND "
                                  "UPPER(userid_cd) = UPPER(?)");
    // The ids are taken as stored, untrimmed and in their own spelling, because the writes that
    // follow compare them exactly.
    for (const QVariantList& row : db.query(sql, {scope.refGroup, a.login.isEmpty() ? a.group : a.login}).rows)
        a.users << row.value(0).toString();
    // A single login must exist, but a group without users is accepted: then only the group's own
    // product row is written or removed.
    if (!a.login.isEmpty() && a.users.isEmpty())
        return failed(QStringLiteral("There is no user %1 in reference group %2.").arg(a.login, scope.refGroup));
    if (!a.group.isEmpty() && groupItems(db, scope.refGroup, a.group).isEmpty())
        return unknownGroup(db, scope.refGroup, a.group);
    return {};
}

}  // namespace

// Lets a user, or a rights group and its present users, work with a product up to a limit. A limit
// of zero is allowed, a negative one is not. Users who join the group later get no row from this
// call, since the users are looked up once, now.
AdminResult giveProductAuthority(const QString& place, OfficeScope& scope, ProductAuthority& a) {
    if (a.permission.trimmed().isEmpty() || a.permission.size() > 10)
        return failed(QStringLiteral("'%1' is not a permission code (1 to 10 characters).").arg(a.permission));
    if (a.limit < Currency())
        return failed(QStringLiteral("An authority limit is not negative: %1.").arg(a.limit.toWire()));
    return inOffice(place, scope, [&](Store& db) {
        if (AdminResult r = authorityUsers(db, scope, a); !r.ok) return r;
        // The group's product row is added only when missing, so giving the authority again with a
        // new limit changes the users' rows alone.
        if (!a.group.isEmpty() &&
            !exists(db,
                    QStringLiteral("SELECT 1 FROM tgrpprod WHERE ref_group_cd = ? AND group_id = ? AND product_cd = ?"),
                    {scope.refGroup, a.group, a.product}))
            db.exec(QStringLiteral("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES (?, ?, ?)"),
                    {scope.refGroup, a.group, a.product});
        for (const QString& user : a.users) {
            const QVariantList key{scope.refGroup, user, a.product};
            // Delete and insert together replace what the user had for the product, whatever its
            // permission code, so one row with one limit remains. Both run in the transaction of
            // inOffice, and a failed insert brings the old row back.
            db.exec(QStringLiteral("DELETE FROM tproduqt WHERE ref_group_cd = ? AND userid_cd = ? AND product_cd = ?"),
                    key);
            db.exec(QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                                   "autho_limit) VALUES (?, ?, ?, ?, ?)"),
                    key + QVariantList{a.permission, boundAmount(a.limit)});
        }
        return AdminResult{};
    });
}

// Undoes giveProductAuthority for a user or a group. The permission and the limit in the request
// are not looked at. Authority that was not there is no error, as a delete may match no row.
AdminResult takeProductAuthority(const QString& place, OfficeScope& scope, ProductAuthority& a) {
    return inOffice(place, scope, [&](Store& db) {
        if (AdminResult r = authorityUsers(db, scope, a); !r.ok) return r;
        if (!a.group.isEmpty())
            db.exec(QStringLiteral("DELETE FROM tgrpprod WHERE ref_group_cd = ? AND group_id = ? AND product_cd = ?"),
                    {scope.refGroup, a.group, a.product});
        // The rows do not tell how they came about: taking a product from a group also removes
        // authority that one of its users was given by name.
        for (const QString& user : a.users)
            db.exec(QStringLiteral("DELETE FROM tproduqt WHERE ref_group_cd = ? AND userid_cd = ? AND product_cd = ?"),
                    {scope.refGroup, user, a.product});
        return AdminResult{};
    });
}

// Records a submission received today for an existing client and product. The number must be free
// of blanks around it and at most 12 characters long; this is checked before the database is
// opened.
AdminResult addSubmission(const QString& place, OfficeScope& scope, const SubmissionIn& in) {
    if (in.number.trimmed().isEmpty() || in.number.size() > 12 || in.number != in.number.trimmed())
        return failed(QStringLiteral("'%1' is not a submission number (1 to 12 characters).").arg(in.number));
    return inOffice(place, scope, [&](Store& db) {
        // The query serves twice: it proves that the client exists, and its last_name is copied
        // into the submission below. A later change of the client's name does not reach that copy.
        const StoreResult client =
            db.query(QStringLiteral("SELECT last_name FROM tclient WHERE ref_group_cd = ? AND client_no = ?"),
                     {scope.refGroup, in.client});
        if (client.rows.isEmpty())
            return failed(
                QStringLiteral("There is no client %1 in reference group %2.").arg(in.client, scope.refGroup));
        if (!exists(db, QStringLiteral("SELECT 1 FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                    {scope.refGroup, in.product}))
            return failed(
                QStringLiteral("There is no product %1 in reference group %2.").arg(in.product, scope.refGroup));
        // The number is looked up without the reference group, so it must be new in the whole
        // database.
        if (exists(db, QStringLiteral("SELECT 1 FROM tsubmission WHERE submission_no = ?"), {in.number}))
            return failed(QStringLiteral("Submission %1 already exists.").arg(in.number));
        db.exec(QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, client_nm) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {in.number, in.client, in.product, QDateTime(QDate::currentDate(), QTime(0, 0)),
                 client.rows.first().value(0)});
        return AdminResult{};
    });
}

namespace {

// The user's row of the office's users, spelt as it is there; empty when there is none.
QString officeUser(Store& db, const QString& refGroup, const QString& login) {
    // value() on a missing row gives empty defaults all the way down, so an unknown login ends as
    // an empty string without a test for it.
    return db.query(QStringLiteral("SELECT userid_cd FROM tuserid WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?)"),
                    {refGroup, login})
        .rows.value(0)
        .value(0)
        .toString()
        .trimmed();
}

// Checks only what can be told before writing; the first thing found wrong is the one reported.
// The branches are tested for length alone, while the products must exist, in whichever reference
// group.
AdminResult checkRestrictions(Store& db, const DataRestrictions& r) {
    if (r.company.size() != 3) return failed(QStringLiteral("The company is the first three letters of a reference group, not '%1'.").arg(r.company));
    if (r.subOffice.size() > 2) return failed(QStringLiteral("'%1' is not a sub-office code (2 characters).").arg(r.subOffice));
    for (const QString& b : r.branches)
        if (b.isEmpty() || b.size() > 3) return failed(QStringLiteral("'%1' is not a branch code (3 characters).").arg(b));
    for (const QString& p : r.products)
        if (!exists(db, QStringLiteral("SELECT 1 FROM tproduct WHERE product_cd = ?"), {p}))
            return failed(QStringLiteral("There is no product %1 in the office.").arg(p));
    // At least one of the two lists must have an entry.
    if (r.branches.isEmpty() && r.products.isEmpty())
        return failed(QStringLiteral("Give the branches (or the products) whose policies the login sees."));
    return {};
}

}  // namespace

// Shows what a new user of this branch would get, the same set that addOfficeUser writes. Nothing
// is stored; a caller that wants to keep it passes it to setRestrictions.
AdminResult defaultRestrictions(const QString& place, OfficeScope& scope, const QString& branch,
                                DataRestrictions* restrictions) {
    return inOffice(place, scope, [&](Store& db) {
        *restrictions = officeDefault(db, scope.refGroup, branch);
        return AdminResult{};
    });
}

// A user without restrictions is no failure: the call succeeds and kept is false. An unknown user
// is refused.
AdminResult readRestrictions(const QString& place, OfficeScope& scope, const QString& login,
                             DataRestrictions* restrictions) {
    return inOffice(place, scope, [&](Store& db) {
        if (officeUser(db, scope.refGroup, login).isEmpty())
            return failed(QStringLiteral("%1 is no user of reference group %2.").arg(login, scope.refGroup));
        readRestrictionsOf(db, login, restrictions);
        return AdminResult{};
    });
}

AdminResult setRestrictions(const QString& place, OfficeScope& scope, const QString& login,
                            const DataRestrictions& restrictions) {
    return inOffice(place, scope, [&](Store& db) {
        // The stored spelling is used for writing, so the restriction rows carry the same id as
        // the user's row even when the login was typed in another case.
        const QString user = officeUser(db, scope.refGroup, login);
        if (user.isEmpty()) return failed(QStringLiteral("%1 is no user of reference group %2.").arg(login, scope.refGroup));
        if (AdminResult r = checkRestrictions(db, restrictions); !r.ok) return r;
        // Replaces the whole set. To change one branch, a caller reads the restrictions, alters
        // them and passes all of them back.
        writeRestrictionsOf(db, user, restrictions);
        return AdminResult{};
    });
}

// Adds an issuing office with its sub-office and, where the reference group is new, that group's
// languages. It does not go through inOffice, which would refuse a reference group the office does
// not have yet, so it opens the database and runs its transaction itself. The request is filled in
// with the code, sub-office and reference group used.
AdminResult addIssuingOffice(const QString& place, OfficeScope& scope, IssuingOffice& office) {
    office.code = office.code.trimmed();
    if (office.code.isEmpty() || office.code.size() > 3)
        return failed(QStringLiteral("'%1' is not an issuing office code (1 to 3 characters).").arg(office.code));
    if (office.name.trimmed().isEmpty() || office.name.size() > 60)
        return failed(QStringLiteral("Name the issuing office (--name, up to 60 characters)."));
    // The default sub-office is the last two characters of the code, padded on the left: LON gives
    // ON and 7 gives 07.
    if (office.subOffice.isEmpty()) office.subOffice = office.code.right(2).rightJustified(2, u'0');
    if (office.subOffice.size() != 2)
        return failed(QStringLiteral("'%1' is not a sub-office code (2 characters).").arg(office.subOffice));
    // A reference group the office does not have yet is made here: the scope must not pick one.
    OfficeScope db = scope;
    // The reference group is read from the request, not from scope. The choices made here go into
    // the copy, so scope itself stays unchanged.
    const QString wanted = office.refGroup.trimmed();
    db.refGroup.clear();
    if (scope.database.isEmpty()) db.database = officeDatabase(place);
    try {
        const std::unique_ptr<Store> store = openOffice(place, db.database);
        if (!store) return failed(QStringLiteral("%1 has no database %2.").arg(place, db.database));
        Store& d = *store;
        QStringList groups;
        // A group counts as known when it has a language or a right. That is how one added here,
        // which has only languages so far, is found the next time.
        onlyValue(d, QStringLiteral("SELECT ref_group_cd FROM tlanguage UNION SELECT ref_group_cd FROM taccess"), {},
                  &groups);
        // Without a name there must be exactly one group to take, which also makes groups.first()
        // below valid.
        if (wanted.isEmpty() && groups.size() != 1)
            return failed(QStringLiteral("Give --ref-group: the reference groups of the office are: %1.").arg(listed(groups)));
        office.refGroup = wanted.isEmpty() ? groups.first() : wanted;
        if (office.refGroup.size() > 6) return failed(QStringLiteral("'%1' is not a reference group (up to 6 characters).").arg(office.refGroup));
        if (exists(d, QStringLiteral("SELECT 1 FROM toffprof WHERE pol_iss_off_cd = ?"), {office.code}))
            return failed(QStringLiteral("The issuing office %1 is there already.").arg(office.code));
        // A sub-office leads to one branch in tsubbranch. The default made from the code can
        // collide too: LON and BON both give ON, and the second has to name another.
        if (exists(d, QStringLiteral("SELECT 1 FROM tsubbranch WHERE pol_iss_off_sub_cd = ?"), {office.subOffice}))
            return failed(QStringLiteral("The sub-office %1 belongs to another branch already.").arg(office.subOffice));
        // Company, currency, manager, country and language are copied from an office that is there
        // already, the first by code among the rows found. A place without an issuing office has
        // nothing to copy from and is refused.
        const StoreResult like = d.query(
            QStringLiteral("SELECT iss_comp_cd, currency_cd, manager_cd, manager_type_cd, country_cd, language_id FROM "
                           "toffprof WHERE (? = '' OR pol_iss_off_cd = ?) ORDER BY pol_iss_off_cd"),
            {office.like, office.like});
        if (like.rows.isEmpty())
            return failed(office.like.isEmpty() ? QStringLiteral("The office has no issuing office to take settings from.")
                                                : QStringLiteral("There is no issuing office %1.").arg(office.like));
        const QVariantList& from = like.rows.first();
        d.begin();
        try {
            // The new office is entered as its own repl_iss_off_cd. The row has no reference
            // group; the group chosen above is recorded only through the language rows below.
            d.exec(QStringLiteral("INSERT INTO toffprof (pol_iss_off_cd, pol_iss_off_sub_cd, repl_iss_off_cd, iss_comp_cd, "
                                  "currency_cd, manager_cd, manager_type_cd, country_cd, language_id, pol_iss_off_name) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {office.code, office.subOffice, office.code, from.value(0), from.value(1), from.value(2), from.value(3),
                    from.value(4), from.value(5), office.name.trimmed()});
            d.exec(QStringLiteral("INSERT INTO tsubbranch (pol_iss_off_sub_cd, branch_cd) VALUES (?, ?)"),
                   {office.subOffice, office.code});
            // A new reference group speaks the languages of the office's first one.
            if (!groups.contains(office.refGroup) && !groups.isEmpty())
                d.exec(QStringLiteral("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) SELECT ?, "
                                      "language_id, language_name FROM tlanguage WHERE ref_group_cd = ?"),
                       {office.refGroup, groups.first()});
            // The three inserts stand or fall together: an office without its tsubbranch row would
            // have a sub-office that leads to no branch.
            d.commit();
        } catch (...) {
            d.rollbackAll();
            throw;
        }
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

// Reads the issuing offices in order of code, and the reference groups. Both lists are added to,
// not cleared, so the caller passes empty ones. No reference group has to be chosen, which is why
// this does not use inOffice.
AdminResult listIssuingOffices(const QString& place, OfficeScope& scope, QList<OfficeListing>* offices,
                               QStringList* refGroups) {
    if (scope.database.isEmpty()) scope.database = officeDatabase(place);
    try {
        const std::unique_ptr<Store> d = openOffice(place, scope.database);
        if (!d) return failed(QStringLiteral("%1 has no database %2.").arg(place, scope.database));
        onlyValue(*d, QStringLiteral("SELECT ref_group_cd FROM tlanguage UNION SELECT ref_group_cd FROM taccess"), {},
                  refGroups);
        refGroups->sort();
        // The left join keeps an office whose sub-office has no row in tsubbranch; it is listed
        // with an empty branch.
        for (const QVariantList& r :
             d->query(QStringLiteral("SELECT o.pol_iss_off_cd, o.pol_iss_off_name, o.pol_iss_off_sub_cd, s.branch_cd FROM "
                                     "toffprof o LEFT JOIN tsubbranch s ON s.pol_iss_off_sub_cd = o.pol_iss_off_sub_cd "
                                     "ORDER BY o.pol_iss_off_cd"))
                 .rows)
            offices->append({r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
                             r.value(2).toString().trimmed(), r.value(3).toString().trimmed()});
    } catch (const StoreError& e) {
        return failed(QString::fromStdString(e.what()));
    }
    return {};
}

}  // namespace koru::engine
