#pragma once
// The stores the engine runs on, for tests that run once per store: a fresh server of each kind,
// its place, unique login names, plain SQL behind the engine, and the rule that skips the
// PostgreSQL stores when there is no cluster. The third store is PostgreSQL through an office
// server (koru-server's own code, on threads of the test program): the test's sessions reach it
// over TLS as a workstation does, while administration and plain SQL go to its database.

#include "database/engine/server.h"
#include "database/engine/store.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>
#include <ostream>
#include <string>

namespace koru::engine::pg {
class Connection;
}
namespace koru::remote {
class OfficeServer;
}

namespace koru::test {

enum class TestStore { SQLite, PostgreSQL, Server };

// PostgreSQL holds the data: in this process, or behind the office server.
inline bool onPostgreSQL(TestStore store) { return store != TestStore::SQLite; }

// How a test's parameter prints.
void PrintTo(TestStore store, std::ostream* os);

// For INSTANTIATE_TEST_SUITE_P: ".../SQLite", ".../PostgreSQL", ".../Server".
std::string storeName(const ::testing::TestParamInfo<TestStore>& info);

// Why this store cannot be tested here; empty when it can. PostgreSQL needs KORU_TEST_PG_PLACE
// (a database of a cluster where this OS user is a superuser by peer) and an engine that
// accepts that place.
QString storeSkipReason(TestStore store);

// True when every store must be tested (CI, or KORU_TEST_EVERY_STORE set): a store that cannot be
// tested is then a failure, not a skip, so a broken cluster cannot pass unseen.
bool everyStoreRequired();

// Skips the running test unless its store can be tested here (fails instead where every store
// is required).
#define KORU_SKIP_UNLESS_STORE(store)                                                  \
    do {                                                                               \
        const QString koruWhyNot = ::koru::test::storeSkipReason(store);               \
        if (!koruWhyNot.isEmpty()) {                                                   \
            if (::koru::test::everyStoreRequired()) FAIL() << koruWhyNot.toStdString(); \
            GTEST_SKIP() << koruWhyNot.toStdString();                                  \
        }                                                                              \
    } while (false)

#define KORU_INSTANTIATE_STORES(suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Stores, suite,                                                               \
                             ::testing::Values(::koru::test::TestStore::SQLite,                           \
                                               ::koru::test::TestStore::PostgreSQL,                       \
                                               ::koru::test::TestStore::Server),                          \
                             ::koru::test::storeName)

// KORU_LOCK_TIMEOUT_MS for the sessions opened while it lives.
class LockTimeout {
public:
    explicit LockTimeout(int ms) { qputenv("KORU_LOCK_TIMEOUT_MS", QByteArray::number(ms)); }
    ~LockTimeout() { qunsetenv("KORU_LOCK_TIMEOUT_MS"); }
    LockTimeout(const LockTimeout&) = delete;
    LockTimeout& operator=(const LockTimeout&) = delete;
};

// A fixture base that asks store() which store it runs on, run on each store (TEST_P) or on
// SQLite alone (TEST_F) for what only SQLite has.
template <class Base>
class OnEachStore : public Base, public ::testing::WithParamInterface<TestStore> {
protected:
    TestStore store() const override { return this->GetParam(); }
};
template <class Base>
class OnSQLite : public Base {
protected:
    TestStore store() const override { return TestStore::SQLite; }
};

// A fresh server. On SQLite a temporary directory; on PostgreSQL a database of its own in the
// test cluster, dropped with the logins made through it when the server goes.
class TestServer {
public:
    enum class Content {
        Demo,       // database KORU with schema, seed and demo data
        Koru,       // database KORU with schema and seed, no demo data
        EmptyKoru,  // an empty business database "koru" beside the logins
        Nothing,    // nothing yet: the test initialises it (koru-admin init)
    };
    // tempTemplate: where the SQLite directory goes (a QTemporaryDir template); when empty, in
    // memory where there is room, else the temporary directory.
    TestServer(TestStore store, Content content, const QString& tempTemplate = QString());
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    bool ok() const { return ok_; }
    QString error() const { return error_; }
    TestStore store() const { return store_; }
    // Where the test's sessions sign on: the directory, the database, or the office server.
    QString place() const { return store_ == TestStore::Server ? servedAt_ : place_; }
    // What administration takes: the directory on SQLite, the database on PostgreSQL.
    QString adminPlace() const { return store_ == TestStore::SQLite ? dir_ : place_; }
    // The server directory (SQLite only).
    QString dir() const { return dir_; }

    // A login name for this test: base itself on SQLite; on PostgreSQL base with this server's
    // suffix, so that a name never stands for a login of another test's database.
    QString loginName(const QString& base);
    // Adds a password login named loginName(base).
    engine::AdminResult addLogin(const QString& base, const QString& password,
                                 const QString& defaultDatabase = QString());
    // Gives loginName(base) its row of the demo office's users (reference group CHN001, branch
    // 001) in a rights group; DEMO holds every item, DBA too (an administrator).
    void addProfile(const QString& base, const QString& group = QStringLiteral("DEMO"),
                    const QString& refGroup = QStringLiteral("CHN001"));
    // Makes loginName(base) an administrator: a user of the demo office's DEMO group (in place of
    // any profile it had), whose DBA decides on every store.
    void makeAdministrator(const QString& base);
    // The demo documents' templates beside the program (templates/CODE.docx) stored for the
    // office's documents, as koru-admin init --demo stores them; false, with why, when one fails.
    bool storeDemoTemplates(QString* why);

    // Plain SQL straight on a database of the server, behind the engine. Throws StoreError.
    engine::StoreResult sql(const QString& database, const QString& text, const QVariantList& params = {});
    // Several statements in order on one connection (a file of seed rows): much quicker than one
    // sql() each, which opens the store every time.
    void script(const QString& database, const QStringList& statements);

private:
    // A store of a database of a SQLite server, for one sql() or script().
    std::unique_ptr<engine::Store> sqliteDatabase(const QString& database);
    // The store sql() and script() use on a database of a PostgreSQL server, on the connection
    // they keep.
    engine::Store& pgDatabase(const QString& database);
    engine::pg::Connection& pgConnection();
    struct OpenDatabases;
    struct Maintenance;

    TestStore store_;
    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<OpenDatabases> open_;
    std::unique_ptr<Maintenance> maintenance_;
    std::unique_ptr<remote::OfficeServer> office_;
    QString servedAt_;
    QString dir_;
    QString place_;
    QString pgDatabase_;
    QString suffix_;
    bool ok_ = false;
    QString error_;
};

}  // namespace koru::test
