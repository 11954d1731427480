#pragma once
// Batches: the strict tokeniser, the split into statements, procedure-call arguments and the
// rebuild of a plain statement into store SQL with every literal bound.

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <functional>

namespace koru::engine::batch {

struct Token {
    enum class Kind { Word, QuotedName, String, Number, Op, LParen, RParen, Comma, Dot, Semicolon };
    Kind kind = Kind::Word;
    QString text;  // String: unquoted text; QuotedName: the name inside [ ]
    int pos = 0;
};

enum class StmtKind { Exec, Begin, Commit, Rollback, Select, Insert, Update, Delete, Set, Use };

struct Statement {
    StmtKind kind = StmtKind::Exec;
    QVector<Token> tokens;  // the whole statement
    QString procedure;      // Exec: the name without owner
    QVector<Value> args;    // Exec
    QString option;         // Set: option name, lower case; Use: the database
    QString optionValue;    // Set: first value, lower case
};

struct Parsed {
    bool ok = true;
    QString near;  // for "Incorrect syntax near '...'."
    QVector<Statement> statements;
};

// Tokenises and splits a whole batch; nothing of it may run when ok is false.
Parsed parseBatch(const QString& text);
namespace detail {
// The same by the tokens for every batch: the quick reading of a single call must give what
// this gives (its statement's tokens aside).
Parsed parseBatchByTokens(const QString& text);
}  // namespace detail

struct Translated {
    bool ok = true;
    int errorNumber = 0;  // 102 syntax, 241 bad date
    QString errorText;
    QString sql;
    QVariantList params;
    // Plain single-table select: the same SQL with the row id fetched as the last column
    // (only when the store names its row id column).
    QString sqlWithRowid;
    QString table;
    // A name the translation asked about (beside a literal, in an insert's column list, in a
    // convert) is no column of the tables it was given, or an insert names no columns and so
    // takes them all in order: columns read earlier may be out of date.
    bool unknownName = false;
};

using ColumnsOf = std::function<QVector<StoreColumn>(const QString& table)>;

// Rebuilds a select, insert, update or delete for the store; rowIdColumn is the store's
// (Store::rowIdColumn). A statement of a shape translated before on this thread (the same text,
// its literals aside) takes that translation with its own literals bound, while its tables have
// the columns columnsOf gave then.
Translated translate(const Statement& st, const ColumnsOf& columnsOf, DateOrder order,
                     const QString& rowIdColumn = QString());
namespace detail {
// The same, rebuilt every time: what a kept translation must give.
Translated translateAnew(const Statement& st, const ColumnsOf& columnsOf, DateOrder order,
                         const QString& rowIdColumn = QString());
}  // namespace detail

QString syntaxErrorText(const QString& near);
// The old server's text of a text that is no date where a date goes (message 241).
QString dateConversionErrorText();

}  // namespace koru::engine::batch
