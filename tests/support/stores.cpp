#include "tests/support/stores.h"

#include "database/engine/engine.h"
#include "database/engine/master.h"
#include "database/engine/sqlite_store.h"
#include "database/remote/certificate.h"
#include "database/remote/client.h"
#include "database/remote/office_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <libpq-fe.h>

#include "database/engine/pg_store.h"

#include <atomic>
#include <variant>
#include <map>
#include <mutex>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace koru::test {
namespace {

QString pgBasePlace() { return qEnvironmentVariable("KORU_TEST_PG_PLACE"); }

// The place of another database of the test cluster.
QString pgPlaceOf(const QString& database) {
    QString base = pgBasePlace();
    return base.left(base.lastIndexOf(QLatin1Char('/')) + 1) + database;
}

// One libpq connection, as this OS user (a superuser by peer), for what the engine does not do.
class Pg {
public:
    explicit Pg(const QString& database) : conn_(PQconnectdb(pgPlaceOf(database).toUtf8().constData())) {
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);  // "does not exist, skipping"
    }
    ~Pg() { PQfinish(conn_); }
    Pg(const Pg&) = delete;
    Pg& operator=(const Pg&) = delete;

    bool ok() const { return PQstatus(conn_) == CONNECTION_OK; }
    QString error() const { return QString::fromUtf8(PQerrorMessage(conn_)).trimmed(); }

    // Runs a command; false with the SQLSTATE in *state when it failed.
    bool command(const QString& text, QString* state = nullptr, QString* why = nullptr) {
        PGresult* r = PQexec(conn_, text.toUtf8().constData());
        const ExecStatusType st = PQresultStatus(r);
        const bool good = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
        if (!good) {
            if (state) *state = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
            if (why) *why = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        }
        PQclear(r);
        return good;
    }

    // The first value of a one-row query with text parameters; null when there is no row.
    QVariant scalar(const QString& text, const QStringList& params = {}) {
        QVector<QByteArray> values;
        QVector<const char*> ptrs;
        for (const QString& p : params) values << p.toUtf8();
        for (const QByteArray& v : values) ptrs << v.constData();
        PGresult* r =
            PQexecParams(conn_, text.toUtf8().constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
        QVariant out;
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
            out = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return out;
    }

    PGconn* conn() const { return conn_; }

private:
    PGconn* conn_;
};

}  // namespace

// The maintenance database's connection a PostgreSQL server is made and dropped on.
struct TestServer::Maintenance {
    Pg pg{QStringLiteral("koru")};
};

namespace {

// A digest of the schema and seed built into the program.
QString schemaDigest() {
    static const QString digest = [] {
        QCryptographicHash h(QCryptographicHash::Sha1);
        QDirIterator it(QStringLiteral(":/database"), QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) files << it.next();
        files.sort();
        for (const QString& f : files) {
            QFile file(f);
            if (!file.open(QIODevice::ReadOnly)) continue;
            h.addData(f.toUtf8());
            h.addData(file.readAll());
        }
        return QString::fromLatin1(h.result().toHex().left(10));
    }();
    return digest;
}

// The template databases hold KORU with its schema and seed (the demo one also the demo data);
// the first process to need one makes it, the others wait until it is marked a template. Their
// names carry the schema digest, so a cluster that lives on across builds never hands out a
// database of an older schema.
QString templateName(bool demo) {
    // The demo's renewals fall due from the day its office was made: a demo template of another
    // day is not handed out.
    return demo ? QStringLiteral("koru_tmpl_demo_") + schemaDigest() + QDate::currentDate().toString("_yyyyMMdd")
                : QStringLiteral("koru_tmpl_plain_") + schemaDigest();
}

// pg: a connection to database koru, which the caller goes on with.
bool ensureTemplate(Pg& pg, const QString& name, bool demo, QString* why) {
    static std::mutex m;
    static QStringList made;
    std::lock_guard lock(m);
    if (made.contains(name)) return true;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 180000) {
        const QVariant ready =
            pg.scalar(QStringLiteral("SELECT datistemplate::text FROM pg_database WHERE datname = $1"), {name});
        if (ready.toString() == QLatin1String("true")) {
            made << name;
            return true;
        }
        if (ready.isNull()) {
            QString state;
            if (pg.command(QStringLiteral("CREATE DATABASE %1").arg(name), &state, why)) {
                const engine::AdminResult init = engine::initServer(pgPlaceOf(name), QStringLiteral("KORU"), demo);
                // A connection left on the template would stop every copy of it.
                pg.command(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                          "WHERE datname = '%1' AND pid <> pg_backend_pid()")
                               .arg(name));
                if (!init.ok) {
                    *why = QStringLiteral("initServer on the template: ") + init.error;
                    pg.command(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                    return false;
                }
                // An office's database has its statistics once autovacuum has seen the seed; a
                // copy made a moment after the seed has none, and the planner then scans the
                // labels once per caption it translates. The copies take the template's.
                {
                    Pg tmpl(name);
                    if (!tmpl.ok() || !tmpl.command(QStringLiteral("ANALYZE"), nullptr, why)) {
                        if (!tmpl.ok()) *why = tmpl.error();
                        pg.command(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                        return false;
                    }
                }
                if (!pg.command(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true").arg(name), nullptr, why))
                    return false;
                made << name;
                return true;
            }
            // Another process made it first (42P04, or 23505 when both were at it at once), or was
            // copying template1 just then (55006): wait for it; anything else is a real failure.
            if (state != QLatin1String("42P04") && state != QLatin1String("23505") && state != QLatin1String("55006"))
                return false;
        }
        QThread::msleep(50);
    }
    *why = QStringLiteral("the template database was not ready in time");
    return false;
}

// Where the SQLite test servers go. A store syncs its file at every commit, and the tests commit
// a great deal: in memory (/dev/shm, where it has room) a sync costs nothing, which halves the
// time a test takes; elsewhere the temporary directory.
QString serverTempRoot() {
    static const QString root = [] {
        struct statvfs fs {};
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        if (shm.isDir() && shm.isWritable() && ::statvfs("/dev/shm", &fs) == 0 &&
            quint64(fs.f_bavail) * fs.f_frsize >= (quint64(1) << 30))
            return shm.filePath();
        return QDir::tempPath();
    }();
    return root;
}

QString shortDigest(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

// A lock on a file, held while it lives: shared, or exclusive for the one that writes.
class FileLock {
public:
    explicit FileLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool lock(bool exclusive) {
        if (fd_ < 0) return false;
        while (::flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0)
            if (errno != EINTR) return false;
        return true;
    }

private:
    int fd_;
};

// A seeded SQLite server (database KORU; with the demo data or without) into dir, copied from
// the one this test program made on first use. Seeding takes most of a test's time, and CTest
// runs each test in a process of its own, so the seeded servers are kept beside the test servers
// (serverTempRoot), one folder per test program, and made again when the program (its schema and
// seed among it) is built again. Copies hold the folder's lock shared; the one that makes them holds it
// alone, so nobody copies a server half made.
bool copySeededSqlite(bool demo, const QString& dir, QString* why) {
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QString root = QDir(serverTempRoot())
                             .filePath(QStringLiteral("koru-test-templates/%1-%2")
                                           .arg(program.fileName(), shortDigest(program.filePath())));
    const QString stamp = shortDigest(QStringLiteral("%1 %2 %3")
                                          .arg(program.size())
                                          .arg(program.lastModified().toMSecsSinceEpoch())
                                          .arg(schemaDigest()));
    const QString made = QDir(root).filePath(
        stamp + (demo ? QStringLiteral("-demo") + QDate::currentDate().toString("-yyyyMMdd") : QStringLiteral("-plain")));
    const QString ready = QDir(made).filePath(QStringLiteral("ready"));
    const QString seeded = QDir(made).filePath(QStringLiteral("server"));
    if (!QDir().mkpath(root)) {
        *why = QStringLiteral("cannot create %1").arg(root);
        return false;
    }
    FileLock lock(QDir(root).filePath(QStringLiteral("lock")));
    if (!lock.lock(false)) {
        *why = QStringLiteral("cannot lock %1").arg(root);
        return false;
    }
    if (!QFileInfo::exists(ready)) {
        // Another process may make it between these two locks: look again once alone.
        if (!lock.lock(true)) {
            *why = QStringLiteral("cannot lock %1").arg(root);
            return false;
        }
        if (!QFileInfo::exists(ready)) {
            // What an older build of this program left.
            for (const QString& old : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (!old.startsWith(stamp)) QDir(QDir(root).filePath(old)).removeRecursively();
            QDir(made).removeRecursively();
            const engine::AdminResult init = engine::initServer(seeded, QStringLiteral("KORU"), demo);
            if (!init.ok) {
                *why = init.error;
                return false;
            }
            // This process would keep the seeded file open for its next store of it: the copies
            // of other processes must find it closed, its log in the file.
            engine::closeKeptConnections();
            QFile marker(ready);
            if (!marker.open(QIODevice::WriteOnly)) {
                *why = QStringLiteral("cannot write %1").arg(ready);
                return false;
            }
        }
        if (!lock.lock(false)) {
            *why = QStringLiteral("cannot lock %1").arg(root);
            return false;
        }
    }
    const engine::AdminResult copied = engine::copyServerFiles(seeded, dir);
    if (!copied.ok) *why = copied.error;
    return copied.ok;
}

std::atomic<int> serial{0};

}  // namespace

namespace {

const char* nameOf(TestStore store) {
    switch (store) {
        case TestStore::SQLite: return "SQLite";
        case TestStore::PostgreSQL: return "PostgreSQL";
        case TestStore::Server: return "Server";
    }
    return "?";
}

// The office servers' certificate, made once a test program.
const koru::remote::MadeCertificate& testCertificate() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/koru-test-cert-XXXXXX"));
    static const koru::remote::MadeCertificate made =
        koru::remote::makeServerCertificate(dir.path(), {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")});
    return made;
}

}  // namespace

void PrintTo(TestStore store, std::ostream* os) { *os << nameOf(store); }

std::string storeName(const ::testing::TestParamInfo<TestStore>& info) { return nameOf(info.param); }

bool everyStoreRequired() {
    return !qEnvironmentVariableIsEmpty("CI") || !qEnvironmentVariableIsEmpty("KORU_TEST_EVERY_STORE");
}

QString storeSkipReason(TestStore store) {
    if (store == TestStore::SQLite) return {};
    if (pgBasePlace().isEmpty())
        return QStringLiteral("KORU_TEST_PG_PLACE is not set: no PostgreSQL cluster to test on");
    // Every build has the PostgreSQL store; a place it does not take is not a cluster's.
    if (!engine::pg::isPlace(pgBasePlace()))
        return QStringLiteral("KORU_TEST_PG_PLACE is not a PostgreSQL place: %1").arg(pgBasePlace());
    return {};
}

TestServer::TestServer(TestStore store, Content content, const QString& tempTemplate) : store_(store) {
    // Hashing at full strength would make every test slow.
    qputenv("KORU_FAST_HASH", "1");
    if (store == TestStore::SQLite) {
        tmp_ = std::make_unique<QTemporaryDir>(
            tempTemplate.isEmpty() ? QDir(serverTempRoot()).filePath(QStringLiteral("koru-server-XXXXXX")) : tempTemplate);
        if (!tmp_->isValid()) {
            error_ = QStringLiteral("no temporary directory");
            return;
        }
        switch (content) {
            case Content::Demo:
            case Content::Koru:
                dir_ = tmp_->path();
                ::chmod(QFile::encodeName(dir_).constData(), 0700);
                ok_ = copySeededSqlite(content == Content::Demo, dir_, &error_);
                break;
            case Content::EmptyKoru: {
                dir_ = QDir(tmp_->path()).filePath(QStringLiteral("server"));
                QDir().mkpath(dir_);
                ::chmod(QFile::encodeName(dir_).constData(), 0700);
                {
                    engine::SqliteStore m(engine::master::masterPath(dir_));
                    engine::master::ensureSchema(m);
                }
                { engine::SqliteStore db(QDir(dir_).filePath(QStringLiteral("koru.db"))); }
                ok_ = true;
                break;
            }
            case Content::Nothing:
                dir_ = QDir(tmp_->path()).filePath(QStringLiteral("server"));
                ok_ = true;
                break;
        }
        place_ = QStringLiteral("sqlite:") + dir_;
        return;
    }

    suffix_ = QStringLiteral("_%1_%2").arg(::getpid()).arg(serial++);
    pgDatabase_ = QStringLiteral("koru_t") + suffix_;
    place_ = pgPlaceOf(pgDatabase_);
    // Also for an empty database: initServer made the cluster's group roles that logins join.
    const QString tmpl = templateName(content != Content::Koru);
    // Kept for the drop: a connection of its own would start one more server process a test.
    maintenance_ = std::make_unique<Maintenance>();
    Pg& pg = maintenance_->pg;
    if (!pg.ok()) {
        error_ = pg.error();
        return;
    }
    if (!ensureTemplate(pg, tmpl, content != Content::Koru, &error_)) return;
    QString create = content == Content::Demo || content == Content::Koru
                               ? QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(pgDatabase_, tmpl)
                               : QStringLiteral("CREATE DATABASE %1").arg(pgDatabase_);
    // Copying the template's files takes less of the server than logging each of its pages,
    // since the test cluster writes nothing through.
    if ((content == Content::Demo || content == Content::Koru) && PQserverVersion(pg.conn()) >= 150000)
        create += QStringLiteral(" STRATEGY FILE_COPY");
    // A test process that crashed left its database and its logins behind; one of its number
    // is no other's now.
    if (!pg.command(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(pgDatabase_), nullptr, &error_)) {
        pgDatabase_.clear();
        return;
    }
    const auto leftLogin = [&] {
        return pg.scalar(QStringLiteral("SELECT rolname FROM pg_roles WHERE right(rolname, length($1)) = $1"), {suffix_})
            .toString();
    };
    for (QString left = leftLogin(); !left.isEmpty(); left = leftLogin())
        if (!pg.command(QStringLiteral("DROP ROLE \"%1\"").arg(left.replace(QLatin1Char('"'), QStringLiteral("\"\""))),
                        nullptr, &error_))
            return;
    if (!pg.command(create, nullptr, &error_)) {
        pgDatabase_.clear();
        return;
    }
    if (store == TestStore::Server) {
        const koru::remote::MadeCertificate& cert = testCertificate();
        if (!cert.ok) {
            error_ = QStringLiteral("no certificate for the office server: ") + cert.error;
            return;
        }
        koru::remote::ServerSettings settings;
        settings.place = place_;
        settings.address = QHostAddress::LocalHost;
        settings.certificateFile = cert.certificateFile;
        settings.keyFile = cert.keyFile;
        settings.log = [](const QString& line) {
            if (!qEnvironmentVariableIsEmpty("KORU_TEST_SERVER_LOG")) qInfo("office server: %s", qPrintable(line));
        };
        office_ = std::make_unique<koru::remote::OfficeServer>(settings);
        if (!office_->start(&error_)) return;
        servedAt_ = QStringLiteral("koru://127.0.0.1:%1?fingerprint=%2").arg(office_->port()).arg(cert.fingerprint);
    }
    if (content == Content::EmptyKoru) {
        try {
            const engine::pg::Opened opened = engine::pg::open(place_, {}, {});
            if (!opened.connection) {
                error_ = opened.why;
                return;
            }
            engine::pg::prepareSchema(*opened.connection, QStringLiteral("koru"));
        } catch (const engine::StoreError& e) {
            error_ = QString::fromStdString(e.what());
            return;
        }
        // The rights initServer gives the logins' group on a business database.
        Pg db(pgDatabase_);
        for (const char* text :
             {"CREATE SCHEMA IF NOT EXISTS koru", "GRANT USAGE ON SCHEMA koru TO koru_server",
              "ALTER DEFAULT PRIVILEGES IN SCHEMA koru GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO koru_server",
              "ALTER DEFAULT PRIVILEGES IN SCHEMA koru GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO koru_server"})
            if (!db.ok() || !db.command(QString::fromLatin1(text), nullptr, &error_)) {
                if (!db.ok()) error_ = db.error();
                return;
            }
    }
    ok_ = true;
}

// On PostgreSQL one connection, kept as long as it stays connected and the lock time-out as it
// was: a connection costs more than most statements a test runs behind the engine.
struct TestServer::OpenDatabases {
    std::shared_ptr<engine::pg::Connection> pg;
    QByteArray pgLockTimeout;
    std::map<QString, std::unique_ptr<engine::Store>> schemas;
};

engine::pg::Connection& TestServer::pgConnection() {
    if (!open_) open_ = std::make_unique<OpenDatabases>();
    const QByteArray lockTimeout = qgetenv("KORU_LOCK_TIMEOUT_MS");
    if (open_->pg && (!engine::pg::connected(*open_->pg) || lockTimeout != open_->pgLockTimeout)) {
        open_->schemas.clear();
        open_->pg.reset();
    }
    if (!open_->pg) {
        const engine::pg::Opened opened = engine::pg::open(place_, {}, {});
        if (!opened.connection) throw engine::StoreError(engine::StoreError::Kind::Failed, opened.why.toStdString());
        open_->pg = opened.connection;
        open_->pgLockTimeout = lockTimeout;
    }
    return *open_->pg;
}

engine::Store& TestServer::pgDatabase(const QString& database) {
    pgConnection();
    auto& store = open_->schemas[database];
    if (!store) store = engine::pg::schemaStore(open_->pg, engine::pg::schemaName(database));
    return *store;
}

std::unique_ptr<engine::Store> TestServer::sqliteDatabase(const QString& database) {
    // A store a call: the engine keeps the connection it closes for the next store of the file,
    // the program's login among them, so the schema is not read again; a file replaced since or
    // a lock time-out set since is found as the program would find it.
    return engine::openStore(QDir(dir_).filePath(database + QStringLiteral(".db")));
}

TestServer::~TestServer() {
    // The office server's sessions end before their database goes.
    if (office_) office_->stop();
    office_.reset();
    open_.reset();
    if (store_ == TestStore::SQLite || pgBasePlace().isEmpty()) return;
    std::unique_ptr<Maintenance> kept = std::move(maintenance_);
    if (!kept || !kept->pg.ok()) kept = std::make_unique<Maintenance>();
    Pg& pg = kept->pg;
    if (!pg.ok()) return;
    if (!pgDatabase_.isEmpty()) pg.command(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgDatabase_));
}

QString TestServer::loginName(const QString& base) {
    if (store_ == TestStore::SQLite) return base;
    return base.toLower() + suffix_;
}

engine::AdminResult TestServer::addLogin(const QString& base, const QString& password, const QString& defaultDatabase) {
    return engine::addUser(adminPlace(), loginName(base), password, defaultDatabase);
}

void TestServer::addProfile(const QString& base, const QString& group, const QString& refGroup) {
    sql(QStringLiteral("KORU"),
        QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, "
                       "user_group_cd) VALUES (?, ?, '2099-12-31T00:00:00.000', 'N', '001', ?)"),
        {refGroup, loginName(base), group});
}

bool TestServer::storeDemoTemplates(QString* why) {
    auto session = engine::connectAsOwner(place(), QStringLiteral("TEMPLATES")).session;
    if (!session) return *why = QStringLiteral("no owner session"), false;
    session->use(QStringLiteral("KORU"));
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/templates"));
    for (const QString& file : dir.entryList({QStringLiteral("*.docx")}, QDir::Files)) {
        const QString code = QFileInfo(file).completeBaseName();
        const engine::BatchOutcome prepared =
            session->execute(QStringLiteral("exec koru_ml_prepare_template '%1'").arg(code));
        QByteArray pointer;
        for (const auto& item : prepared.items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item); rs && !rs->textPointers.isEmpty())
                pointer = rs->textPointers[0].value(0);
        if (pointer.isEmpty()) continue;  // not a document of this office
        QFile docx(dir.filePath(file));
        if (!docx.open(QIODevice::ReadOnly)) return *why = docx.fileName() + QStringLiteral(" cannot be read"), false;
        if (!session->writeText(QStringLiteral("ttextdoc.doc_text"), pointer, docx.readAll()).ok)
            return *why = QStringLiteral("the template of %1 was refused").arg(code), false;
    }
    return true;
}

void TestServer::makeAdministrator(const QString& base) {
    sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserid WHERE userid_cd = ?"), {loginName(base)});
    addProfile(base);
}

engine::StoreResult TestServer::sql(const QString& database, const QString& text, const QVariantList& params) {
    if (store_ == TestStore::SQLite) return sqliteDatabase(database)->query(text, params);
    // Behind the engine, through its own store. A connection the server dropped since (a test
    // that stopped it) is found by the statement that fails on it: that one runs again once, on
    // a new connection.
    for (int attempt = 0;; ++attempt) {
        engine::Store& db = pgDatabase(database);
        const auto closeTransaction = qScopeGuard([&db] {
            if (db.inTransaction()) db.rollbackAll();
        });
        try {
            return db.query(text, params);
        } catch (const engine::StoreError&) {
            if (attempt > 0 || engine::pg::connected(*open_->pg)) throw;
        }
    }
}

void TestServer::script(const QString& database, const QStringList& statements) {
    if (store_ == TestStore::SQLite) {
        const auto db = sqliteDatabase(database);
        for (const QString& s : statements) db->query(s, {});
        return;
    }
    engine::Store& db = pgDatabase(database);
    const auto closeTransaction = qScopeGuard([&db] {
        if (db.inTransaction()) db.rollbackAll();
    });
    for (const QString& s : statements) db.query(s, {});
}

}  // namespace koru::test
