#pragma once
// The store behind a database: SQLite (sqlite_store.h) or PostgreSQL (pg_store.h). SQL given here is portable
// standard SQL with "?" placeholders; values are always bound, never pasted. The session uses
// only this interface, so a second store comes in without touching the session.

#include "database/engine/engine.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace koru::engine {

struct StoreError : std::runtime_error {
    enum class Kind {
        Busy,          // the wait for another session's lock ended without the lock
        TimedOut,      // the statement ran past its deadline and was stopped
        Truncated,     // a text longer than its char(n) or varchar(n) column
        Overflow,      // a number past its column's precision; detail: the type ("money", "numeric", "int" ...)
        NotANumber,    // a text where a number goes; detail: the type
        BadDate,       // a text where a date goes that is no date
        DivideByZero,  // a division by zero the store refuses
        Syntax,        // detail: the text the error is near (may be empty)
        NoTable,       // detail: the table
        NoColumn,      // detail: the column
        Duplicate,     // a unique key; detail: the key's columns
        NotNull,       // a NULL in a NOT NULL column; detail: the column
        ForeignKey,    // a row names a parent row that is not there
        Referenced,    // a parent row that child rows still name
        Check,         // a CHECK constraint
        Constraint,    // any other constraint
        NoSpace,       // the disk (or the database's size limit) is full; detail: "log" for the log, else the data
        ReadOnly,      // the database or its directory may only be read
        Failed,        // anything else; what() says why
    };
    // The sort of key a Duplicate ran into.
    enum class Key { Unknown, Primary, Unique, Index };
    Kind kind;
    QString detail;
    // Where the store can tell (empty where not): the table and the constraint or index the error
    // is about, and the verb (INSERT, UPDATE, DELETE) of the statement that failed.
    QString table, constraint, statement;
    Key key = Key::Unknown;
    StoreError(Kind k, const std::string& what, const QString& d = QString())
        : std::runtime_error(what), kind(k), detail(d) {}
};

struct StoreColumn {
    QString name;
    ColumnType type = ColumnType::Char;  // from the declared type where the column has one
    int scale = -1;                      // decimals of numeric(p,s); -1 when not declared
};

struct StoreResult {
    // Names as the old server gave them: the alias or the column's name, blank for an
    // expression without an alias.
    QVector<StoreColumn> columns;
    QVector<QVariantList> rows;  // QVariant() for NULL; dates as ISO 8601 text
    // From Store::queryTexts, in place of rows: each value as its wire text in its column's type.
    QVector<QStringList> texts;
    qint64 changes = 0;  // rows written by an insert, update or delete
};

using Deadline = std::chrono::steady_clock::time_point;

// Thrown from a statement whose store found the security count moved on with it (see
// Store::securityStillAt): the caller undoes the statement's level, reads the profile again and
// runs the statement again. No std::exception, so that no handler takes it for a failure.
struct SecurityChanged {};

class Store {
public:
    virtual ~Store();
    // Throws StoreError.
    virtual StoreResult query(const QString& sql, const QVariantList& params = {}) = 0;
    virtual qint64 exec(const QString& sql, const QVariantList& params = {}) = 0;
    // A write whose count the caller does not read. While setFailureUndoneByCaller is on, a store
    // may send it without waiting for its answer: its failure, the same StoreError exec would have
    // thrown, comes from the next statement that waits, or from settle(); the statements after it
    // do not run. Otherwise it is exec.
    virtual void send(const QString& sql, const QVariantList& params = {}) { exec(sql, params); }
    // Waits for the writes sent; throws the first failure among them.
    virtual void settle() {}
    // A write that is to change a row: the rows it changed, as exec counts them; or, while calls
    // are deferred (below), nothing yet: it is sent as send() sends it, and should it change no
    // row the deferred batch fails and runs again a call at a time, where the count comes.
    virtual std::optional<qint64> sendChanging(const QString& sql, const QVariantList& params = {}) {
        return exec(sql, params);
    }

    // Calls deferred: a batch of procedure calls inside an open transaction runs under one level
    // of its own, its calls' own levels not sent and their writes sent together (settle() waits
    // for none of them until finishDeferred), where the store gains by it (a round trip a call, or a
    // savepoint's two statements).
    // Whatever fails meanwhile, the caller undoes the whole batch (undoDeferred) and runs it again
    // a call at a time, so that each failure stands where it happened.
    virtual bool defersCalls() const { return false; }
    virtual void startDeferred() {}
    // Sends what waits and ends the batch's level; throws the first failure (the batch is then
    // still to be undone).
    virtual void finishDeferred() {}
    // Back to where startDeferred began; false when the open transaction could not be kept.
    virtual bool undoDeferred() { return true; }
    // A procedure call's own level (begin(), or nothing sent while calls are deferred).
    virtual void beginCall() { begin(); }

    // The same as query, the rows given as texts (wireText of each value): a store that can reads
    // them so straight, without the values between.
    virtual StoreResult queryTexts(const QString& sql, const QVariantList& params = {});

    // The outermost begin() starts a write transaction: it waits for the write lock (up to the
    // lock time-out, then Busy) and holds it to the end, so a read-then-write never has to
    // upgrade. Inside an open transaction begin() sets a savepoint, and the matching commit()
    // or rollback() releases or undoes only that level.
    virtual void begin() = 0;
    // A failing outermost commit rolls the transaction back (depth 0) and throws.
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Undoes every open level at once (deadlock victim, rollback transaction).
    virtual void rollbackAll() = 0;
    // Open levels; 0 also after an error that ended the transaction by itself.
    virtual int depth() const = 0;
    bool inTransaction() const { return depth() > 0; }

    // Declared columns of a table (empty when there is no such table).
    virtual QVector<StoreColumn> tableColumns(const QString& table) = 0;
    // The same as this connection last read them, where reading them costs the store more than
    // a look-up: another connection may have changed the table since (tableColumns reads anew).
    virtual QVector<StoreColumn> knownColumns(const QString& table) { return tableColumns(table); }
    // The hidden column that locates a row of a plain table (text pointers carry it).
    virtual QString rowIdColumn() const = 0;
    // What ends a select whose rows of the tables given (their names or aliases in the select) are
    // to stay as read until the transaction ends, another session's write to them waiting for its
    // end (a reader does not wait). Empty where a write transaction keeps every other writer out
    // by itself.
    virtual QString lockedRowsClause(const QStringList& tables) const {
        (void)tables;
        return QString();
    }

    // Statements stop with TimedOut once the deadline has passed (nullopt: no deadline); a
    // stopped statement is undone, the open transaction stays where the store can keep it
    // (depth() says when it could not).
    virtual void setDeadline(std::optional<Deadline> deadline) = 0;
    // How long a statement waits for another session's lock before Busy.
    virtual void setLockTimeout(std::chrono::milliseconds timeout) = 0;
    // Asked while a statement waits for a lock: true ends the wait at once (Busy), for a lock
    // that cannot be let go while this wait goes on.
    virtual void setLockWaitCheck(std::function<bool()> hopeless) = 0;

    // While on, a statement that would write is refused (Failed) before it runs: a procedure
    // declared to read only runs outside any transaction, and must not write there.
    virtual void setReadsOnly(bool on) = 0;

    // While on, a failing statement ends the work of the caller, who undoes the open level by
    // itself (the engine does so for a procedure call's own level): a store that otherwise keeps
    // a failing statement from spoiling its transaction may leave that out. A caller that goes on
    // after a store error must not have it on.
    virtual void setFailureUndoneByCaller(bool on) { (void)on; }

    // Makes the store refuse (Truncated) a text longer than its char(n) or varchar(n) column,
    // for the tables there are now. A store that checks widths by itself does nothing.
    virtual void enforceColumnWidths() = 0;
    // Widens a text column of a table there is now to varchar(width), its values kept. Call
    // enforceColumnWidths afterwards, so that the new width is the one checked.
    virtual void widenTextColumn(const QString& table, const QString& column, int width);

    // Brings the money and numeric columns of the tables there are now to exact storage, each
    // value kept to its column's decimals (an older SQLite file kept them as REAL), and keeps
    // every later write to those decimals. A store whose decimal columns are exact and scaled by
    // themselves does nothing.
    virtual void keepDecimalsExact() = 0;

    // The most pages the database may grow to (0: as large as the disk allows); past it a write
    // fails with NoSpace as on a full disk. A store without such a limit does nothing.
    virtual void setPageLimit(qint64 pages) { (void)pages; }
    // The security tables (the profiles tuserid and the rights taccess) are kept counted: every
    // change to them, by whatever writes them, moves the store's count on. Made anew each time.
    virtual void countSecurityChanges() {}
    // That count as this session can know it now, without a round trip of its own where the store
    // allows; nullopt when it cannot be known (what was read of the profiles is then read again).
    virtual std::optional<qint64> securityChanges() { return std::nullopt; }
    // Whether that count still stands at seen, as a batch begins. A store that reads it with the
    // batch's first statement answers yes on trust and throws SecurityChanged from that statement
    // when it had moved on (its level is the caller's to undo).
    virtual bool securityStillAt(qint64 seen) { return securityChanges() == seen; }
    // After a batch begun with securityStillAt: whether the count stood where no statement since
    // carried it (read now, where the store reads it with statements).
    virtual bool securityConfirmed() { return true; }
    // The end of a client's batch: what the store kept open for the batch's reads (the embedded
    // store reads a batch in one snapshot, from its read of that count) ends.
    virtual void endBatch() {}
};

// Tests and benchmarks: each statement a store runs on the calling thread, as the store was given
// it, and the outermost transaction's begin, commit and rollback, go to the observer too (an empty
// one: nothing is done).
using StatementObserver = std::function<void(const QString& sql, const QVariantList& params)>;
void setStatementObserver(StatementObserver observer);
// What the stores call with each statement.
void observeStatement(const QString& sql, const QVariantList& params);

// Opens (creating when missing) the database file of a place.
// Throws StoreError.
std::unique_ptr<Store> openStore(const QString& file);

// The lock time-out of new stores: KORU_LOCK_TIMEOUT_MS, else 10 seconds.
std::chrono::milliseconds defaultLockTimeout();

// Maps a declared SQL type ("datetime", "money", "varchar(10)" ...) to a column type.
ColumnType columnTypeFromDeclared(const QString& declared);
// The n of char(n) and varchar(n); 0 for any other type.
int declaredTextWidth(const QString& declared);
// INSERT, UPDATE or DELETE: the verb of a statement that writes rows; empty for any other.
QString statementVerb(const QString& sql);
// The table an INSERT INTO or UPDATE writes; empty for any other statement.
QString statementTable(const QString& sql);
// Whether the statement's first word is the one given, in any case (asked of every statement).
bool startsWithWord(const QString& sql, const char* word);
// The type an overflow of numeric(precision, scale) names, alike on both stores: "money" for
// numeric(19,4), which money is on PostgreSQL, "numeric" for any other.
QString overflowTypeName(int precision, int scale);

}  // namespace koru::engine
