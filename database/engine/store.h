#pragma once
// The store behind a database: SQLite now, PostgreSQL later. SQL given here is portable
// standard SQL with "?" placeholders; values are always bound, never pasted.

#include "database/engine/engine.h"

#include <QVariant>
#include <QVariantList>

#include <stdexcept>

namespace koru::engine {

struct StoreError : std::runtime_error {
    enum class Kind { Busy, Failed };
    Kind kind;
    StoreError(Kind k, const std::string& what) : std::runtime_error(what), kind(k) {}
};

struct StoreColumn {
    QString name;
    ColumnType type = ColumnType::Char;  // from the declared type where the column has one
    int scale = -1;                      // decimals of numeric(p,s); -1 when not declared
};

struct StoreResult {
    QVector<StoreColumn> columns;
    QVector<QVariantList> rows;  // QVariant() for NULL; dates as ISO 8601 text
    qint64 changes = 0;          // rows written by an insert, update or delete
};

class Store {
public:
    virtual ~Store();
    // Throws StoreError.
    virtual StoreResult query(const QString& sql, const QVariantList& params = {}) = 0;
    virtual qint64 exec(const QString& sql, const QVariantList& params = {}) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
    // Declared columns of a table (empty when there is no such table).
    virtual QVector<StoreColumn> tableColumns(const QString& table) = 0;
};

// Maps a declared SQL type ("datetime", "money", "varchar(10)" ...) to a column type.
ColumnType columnTypeFromDeclared(const QString& declared);

}  // namespace koru::engine
