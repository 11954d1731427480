#pragma once
// The SQLite store: one connection to one database file.

#include "database/engine/store.h"

struct sqlite3;

namespace koru::engine {

class SqliteStore final : public Store {
public:
    // Opens (creating when missing) the file in WAL mode with a short busy timeout.
    // Throws StoreError.
    explicit SqliteStore(const QString& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoreResult query(const QString& sql, const QVariantList& params = {}) override;
    qint64 exec(const QString& sql, const QVariantList& params = {}) override;
    // begin() nests: inside an open transaction it sets a savepoint, and the matching
    // commit() or rollback() releases or undoes only that level.
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QVector<StoreColumn> tableColumns(const QString& table) override;

    // Undoes every open level at once (deadlock victim, rollback transaction).
    void rollbackAll();
    int depth() const { return depth_; }
    QString path() const { return path_; }

private:
    void run(const char* sql);
    void syncDepth();

    sqlite3* db_ = nullptr;
    QString path_;
    int depth_ = 0;
};

// Column type and decimals of a declared SQL type ("numeric(12,2)" gives Numeric and 2).
StoreColumn columnFromDeclared(const QString& name, const QString& declared);

}  // namespace koru::engine
