#pragma once
// The raw baseline's own connection to a database file: plain sqlite3, statements prepared once.
#include "database/engine/sqlite_store.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <string>

namespace koru::bench {

class RawSqlite {
public:
    explicit RawSqlite(const QString& file) {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            error = sqlite3_errmsg(db_);
        else sqlite3_busy_timeout(db_, 10000);
        // The tables' triggers call the store's functions: writing the same tables needs them.
        if (db_) engine::addStoreFunctions(db_);
    }
    ~RawSqlite() { sqlite3_close(db_); }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    sqlite3_stmt* prepare(const QByteArray& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v3(db_, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
            error = sqlite3_errmsg(db_);
        return st;
    }
    bool exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        error = sqlite3_errmsg(db_);
        return false;
    }
    // Runs a prepared insert once per row inside one transaction; fill binds row n and says
    // whether there is one.
    template <class Fill>
    bool insertAll(sqlite3_stmt* ins, Fill fill) {
        if (!ins || !exec("BEGIN")) return false;
        bool ok = true;
        for (int n = 0; ok && fill(ins, n); ++n) {
            ok = sqlite3_step(ins) == SQLITE_DONE;
            if (!ok) error = sqlite3_errmsg(db_);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        return exec(ok ? "COMMIT" : "ROLLBACK") && ok;
    }

    // Rows of a prepared statement after binding, every column read as text; then reset.
    static int readAll(sqlite3_stmt* st, int columns) {
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        }
        sqlite3_reset(st);
        return rows;
    }

    std::string error;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace koru::bench
