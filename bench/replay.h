/*
 * Captures the SQL a thread's stores run and replays it on a bare connection, so the engine's cost
 * can be set beside the database's. A recorder fills a list of statements; either replay class
 * turns that list into a plan when it is built, and each run() then walks the plan in the recorded
 * order. Preparing happens once, outside run(). Both run() methods return how many statements
 * failed and carry on past a failure.
 */
#pragma once
// The raw baselines' replay of what the engine ran: every statement the store was sent (its
// transactions' BEGIN, COMMIT and ROLLBACK included), each text prepared once on the raw
// connection, the recorded values bound, every row read.
#include "bench/raw_pg.h"
#include "bench/raw_sqlite.h"
#include "database/engine/store.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QVariantList>

#include <map>
#include <vector>

namespace koru::bench {

struct Statement {
    QString sql;
    QVariantList params;
};

// Records the statements the stores run on this thread while it lives.
class StatementRecorder {
public:
    // The observer keeps the bare pointer, so the vector must outlive the recorder.
    explicit StatementRecorder(std::vector<Statement>* into) {
        engine::setStatementObserver([into](const QString& sql, const QVariantList& params) {
            into->push_back({sql, params});
        });
    }
    // Clears the observer instead of putting an earlier one back, so recorders on one thread must
    // not overlap.
    ~StatementRecorder() { engine::setStatementObserver({}); }
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;
};

class SqliteReplay {
public:
    // The plan points into the caller's parameter lists, so the statements must stay alive and
    // unchanged as long as the replay. Texts A, B, A give two prepared statements and a plan of
    // three steps.
    SqliteReplay(RawSqlite& db, const std::vector<Statement>& statements) {
        for (const Statement& s : statements) {
            auto it = prepared_.find(s.sql);
            // A text that does not prepare is kept as a null statement, and run() counts each of
            // its steps as failed.
            if (it == prepared_.end()) it = prepared_.emplace(s.sql, db.prepare(s.sql.toUtf8())).first;
            plan_.emplace_back(it->second, &s.params);
        }
    }
    ~SqliteReplay() {
        // Must happen before the connection closes, so the RawSqlite has to outlive this object.
        // Finalizing a null statement does nothing.
        for (auto& [sql, st] : prepared_) sqlite3_finalize(st);
    }
    SqliteReplay(const SqliteReplay&) = delete;
    SqliteReplay& operator=(const SqliteReplay&) = delete;

    size_t size() const { return plan_.size(); }
    // Runs the plan once; the statements that failed.
    int run() {
        int failed = 0;
        for (auto& [st, params] : plan_) {
            if (!st) {
                ++failed;
                continue;
            }
            texts_.clear();
            texts_.reserve(size_t(params->size()));
            for (int i = 0; i < params->size(); ++i) {
                const QVariant& v = params->at(i);
                // Null is tested first, since a null integer would otherwise be bound as 0. SQLite
                // numbers its parameters from 1.
                if (v.isNull()) sqlite3_bind_null(st, i + 1);
                else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                    sqlite3_bind_int64(st, i + 1, v.toLongLong());
                else if (v.typeId() == QMetaType::Double) sqlite3_bind_double(st, i + 1, v.toDouble());
                else {
                    texts_.push_back(v.toString().toUtf8());
                    // SQLITE_STATIC makes SQLite use these bytes without copying them; texts_
                    // holds them until the bindings are cleared below.
                    sqlite3_bind_text(st, i + 1, texts_.back().constData(), int(texts_.back().size()), SQLITE_STATIC);
                }
            }
            int rc;
            const int columns = sqlite3_column_count(st);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            // The loop ends on the first code that is not a row: SQLITE_DONE is success, anything
            // else a failure.
            if (rc != SQLITE_DONE) ++failed;
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        return failed;
    }

private:
    std::map<QString, sqlite3_stmt*> prepared_;
    std::vector<std::pair<sqlite3_stmt*, const QVariantList*>> plan_;
    std::vector<QByteArray> texts_;
};

class PgReplay {
public:
    // Copies names and values into its own steps, so the statements may go afterwards; the
    // connection must stay.
    PgReplay(RawPg& db, const std::vector<Statement>& statements) : db_(db) {
        // Names of its own: several replays may prepare on one connection.
        static int replays = 0;
        const QByteArray prefix = "r" + QByteArray::number(++replays) + "_";
        std::map<QString, QByteArray> names;
        for (const Statement& s : statements) {
            auto it = names.find(s.sql);
            if (it == names.end()) {
                // The first replay names its texts r1_0, r1_1 and so on, the second r2_0.
                const QByteArray name = prefix + QByteArray::number(qulonglong(names.size()));
                db.prepare(name.constData(), pgText(s.sql));
                it = names.emplace(s.sql, name).first;
            }
            Step step{it->second, {}, {}};
            for (const QVariant& v : s.params) {
                // Kept beside the value because a null QByteArray still gives a non-null pointer,
                // which would send an empty text.
                step.nulls.push_back(v.isNull());
                step.values.push_back(v.isNull() ? QByteArray() : v.toString().toUtf8());
            }
            plan_.push_back(std::move(step));
        }
    }

    size_t size() const { return plan_.size(); }
    int run() {
        int failed = 0;
        for (const Step& s : plan_) {
            values_.clear();
            // libpq takes a null pointer as SQL NULL. The other pointers lead into plan_, which
            // does not change during a run.
            for (size_t i = 0; i < s.values.size(); ++i) values_.push_back(s.nulls[i] ? nullptr : s.values[i].constData());
            PGresult* r = db_.run(s.name.constData(), int(values_.size()), values_.data());
            if (!r) {
                ++failed;
                continue;
            }
            for (int row = 0; row < PQntuples(r); ++row)
                for (int c = 0; c < PQnfields(r); ++c) benchmark::DoNotOptimize(PQgetvalue(r, row, c));
            PQclear(r);
        }
        return failed;
    }

private:
    struct Step {
        QByteArray name;
        std::vector<QByteArray> values;
        std::vector<bool> nulls;
    };
    RawPg& db_;
    std::vector<Step> plan_;
    std::vector<const char*> values_;
};

}  // namespace koru::bench
