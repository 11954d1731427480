#pragma once
// The SQLite store: one connection to one database file.

#include "database/engine/store.h"

#include <QHash>

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace koru::engine {

// The functions and the collation the schema's triggers and indexes call, added to a connection;
// every store connection has them, and so must any other connection that writes the same file.
void addStoreFunctions(sqlite3* db);

// A store's connection is kept when the store closes, for the next store of the same file (a
// few at most, of files with a large schema). This closes them, for work that needs the files to
// itself, such as making them read-only.
void closeKeptConnections();

class SqliteStore final : public Store {
public:
    // Opens (creating when missing) the file in WAL mode; the lock time-out is
    // defaultLockTimeout(). Throws StoreError.
    explicit SqliteStore(const QString& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoreResult query(const QString& sql, const QVariantList& params = {}) override;
    StoreResult queryTexts(const QString& sql, const QVariantList& params = {}) override;
    qint64 exec(const QString& sql, const QVariantList& params = {}) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    void rollbackAll() override;
    int depth() const override { return depth_; }
    bool defersCalls() const override { return true; }
    void startDeferred() override;
    void finishDeferred() override;
    bool undoDeferred() override;
    void beginCall() override;
    QVector<StoreColumn> tableColumns(const QString& table) override;
    QVector<StoreColumn> knownColumns(const QString& table) override;
    QString rowIdColumn() const override;
    void setDeadline(std::optional<Deadline> deadline) override;
    void setLockTimeout(std::chrono::milliseconds timeout) override { lockTimeout_ = timeout; }
    void setLockWaitCheck(std::function<bool()> hopeless) override { hopeless_ = std::move(hopeless); }
    void setReadsOnly(bool on) override { readsOnly_ = on; }
    void enforceColumnWidths() override;
    void widenTextColumn(const QString& table, const QString& column, int width) override;
    void keepDecimalsExact() override;
    void setPageLimit(qint64 pages) override;
    void countSecurityChanges() override;
    std::optional<qint64> securityChanges() override;
    void endBatch() override;

    QString path() const { return path_; }

private:
    // A prepared statement kept for its text, with its result columns decoded once (again only
    // after SQLite re-prepared it for a changed schema).
    struct Prepared {
        sqlite3_stmt* st = nullptr;
        QVector<StoreColumn> columns;
        int reprepared = -1;  // SQLite's re-prepare count when the columns were decoded
        bool changesSchema = false;
    };
    Prepared* prepared(const QString& sql);
    // query and queryTexts: the rows as values or as wire texts.
    StoreResult read(const QString& statement, const QVariantList& params, bool asTexts);
    void forgetStatements();
    void run(const char* sql);
    // Throws the failure of the last call; sql is the statement that failed, where there is one.
    [[noreturn]] void fail(int rc, const QString& context = QString(), const QString& sql = QString());
    // Names the key a Duplicate ran into and its sort, as PostgreSQL names it: the primary key
    // "<table>_pkey", a UNIQUE constraint "<table>_<columns>_key", a unique index by its own name.
    void nameDuplicateKey(StoreError& e);
    void syncDepth();
    void roundDecimalsToTheirScale();
    // Drops the triggers whose names start with prefix, before they are made anew.
    void dropTriggers(const QString& prefix);
    void watchDeadline(bool on);
    static int busyWait(void* self, int count);
    static int progress(void* self);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* securityRead_ = nullptr;  // the count, read past the statement cache and its observer
    // The count's read, left on its row, holds the batch's reads in one snapshot (one read lock,
    // where each statement would take and give back its own); it ends before anything writes.
    bool batchRead_ = false;
    std::optional<qint64> heldSecurityCount_;
    void endBatchRead();
    // A statement of the store's own bookkeeping, prepared once (false when it cannot be), and
    // stepped to its end (false when it failed).
    bool prepareOwn(sqlite3_stmt** st, const char* sql);
    bool stepOwn(sqlite3_stmt** st, const char* sql);
    QString path_;
    int depth_ = 0;
    // Levels begun on the connection: the transaction and the savepoints written so far, the
    // outer ones first (opened_ <= depth_).
    int opened_ = 0;
    std::vector<std::pair<sqlite3_stmt*, sqlite3_stmt*>> levelStatements_;  // SAVEPOINT, RELEASE of each
    void openLevels();
    // Calls deferred (Store::startDeferred): the depth under the batch's level. The levels above
    // it are counted, never written; one undone by itself spoils the batch, which is then undone
    // whole and run again a call at a time.
    std::optional<int> deferredBase_;
    bool deferredSpoiled_ = false;
    // Steps the SAVEPOINT (or RELEASE) of savepoint koru_n, prepared once; throws its failure.
    void stepLevel(int n, bool release);
    std::chrono::milliseconds lockTimeout_;
    std::function<bool()> hopeless_;
    std::optional<Deadline> deadline_;
    Deadline busySince_{};
    bool stopped_ = false;  // the deadline stopped the last statement (or its lock wait)
    bool readsOnly_ = false;
    qint64 pageLimit_ = 0;
    // Found by the statement's text for every statement run: a plain byte hash, cheaper than
    // QHash's seeded one over a long text.
    struct TextHash {
        size_t operator()(const QString& sql) const {
            return std::hash<std::u16string_view>()(std::u16string_view(reinterpret_cast<const char16_t*>(sql.constData()), size_t(sql.size())));
        }
    };
    std::unordered_map<QString, Prepared, TextHash> statements_;
    // The same statements by the buffer of their kept text: a caller's text made once (nearly every
    // procedure's) shares that buffer, which the kept text holds, so the same buffer and size are
    // the same text, found without hashing it.
    struct KeptText {
        qsizetype size = 0;
        Prepared* prepared = nullptr;
    };
    std::unordered_map<const QChar*, KeptText> keptTexts_;
    // Table columns as last read, with the schema version they were read at.
    QHash<QString, QVector<StoreColumn>> tableColumns_;
    qint64 tableColumnsSchema_ = -1;
};

// Column type and decimals of a declared SQL type ("numeric(12,2)" gives Numeric and 2).
StoreColumn columnFromDeclared(const QString& name, const QString& declared);

// SQLite has no exact decimal type: a CREATE or ALTER TABLE keeps money and numeric(p,s) columns
// as exact text compared by value ("money" becomes "money text COLLATE koru_decimal"), so that
// no amount becomes a REAL and WHERE, ORDER BY, MIN and MAX still compare numbers. The declared
// type keeps its name and decimals. Any other statement comes back as it was.
QString withExactDecimals(const QString& sql);

}  // namespace koru::engine
