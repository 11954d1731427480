#include "database/engine/sqlite_store.h"

#include "database/engine/wire.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace koru::engine {

namespace {

constexpr int kBusyTimeoutMs = 200;  // short: a lock that long is treated as a deadlock

[[noreturn]] void fail(sqlite3* db, int rc, const QString& context) {
    const int primary = rc & 0xff;
    const auto kind = (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) ? StoreError::Kind::Busy
                                                                           : StoreError::Kind::Failed;
    QString what = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (!context.isEmpty()) what = context + QStringLiteral(": ") + what;
    throw StoreError(kind, what.toStdString());
}

void bind(sqlite3* db, sqlite3_stmt* st, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, n);
        } else {
            switch (v.typeId()) {
                case QMetaType::Bool:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Short:
                case QMetaType::UShort:
                    rc = sqlite3_bind_int64(st, n, v.toLongLong());
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    rc = sqlite3_bind_double(st, n, v.toDouble());
                    break;
                case QMetaType::QByteArray: {
                    const QByteArray b = v.toByteArray();
                    rc = sqlite3_bind_blob64(st, n, b.constData(), sqlite3_uint64(b.size()),
                                             SQLITE_TRANSIENT);
                    break;
                }
                case QMetaType::QDateTime:
                    rc = sqlite3_bind_text(st, n, isoText(v.toDateTime()).toUtf8().constData(), -1,
                                           SQLITE_TRANSIENT);
                    break;
                case QMetaType::QDate:
                    rc = sqlite3_bind_text(st, n,
                                           isoText(v.toDate().startOfDay()).toUtf8().constData(),
                                           -1, SQLITE_TRANSIENT);
                    break;
                default: {
                    const QByteArray u = v.toString().toUtf8();
                    rc = sqlite3_bind_text64(st, n, u.constData(), sqlite3_uint64(u.size()),
                                             SQLITE_TRANSIENT, SQLITE_UTF8);
                }
            }
        }
        if (rc != SQLITE_OK) fail(db, rc, QStringLiteral("bind"));
    }
}

QVariant columnValue(sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
        case SQLITE_NULL: return QVariant();
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, c)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
        case SQLITE_BLOB: {
            const void* p = sqlite3_column_blob(st, c);
            return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, c)));
        }
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                              sqlite3_column_bytes(st, c)));
    }
}

// koru_convert(value, style, length): convert(char(n), value, style) of the old server.
// A value that reads as a date is written in the style; anything else as text. length 0: no cut.
void convertFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 3 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int style = sqlite3_value_int(argv[1]);
    const int length = sqlite3_value_int(argv[2]);
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    if (style >= 0) {
        if (auto dt = parseDateText(text, DateOrder::YMD)) {
            const QString styled = styledDateText(*dt, style);
            if (!styled.isEmpty()) text = styled;
        }
    }
    if (length > 0) text = text.left(length);
    const QByteArray u = text.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

}  // namespace

Store::~Store() = default;

ColumnType columnTypeFromDeclared(const QString& declared) {
    const QString d = declared.trimmed().toLower();
    if (d.isEmpty()) return ColumnType::Char;
    if (d.contains(QLatin1String("date")) || d.contains(QLatin1String("time")))
        return ColumnType::DateTime;
    if (d.contains(QLatin1String("money"))) return ColumnType::Money;
    if (d == QLatin1String("bit") || d.startsWith(QLatin1String("bool"))) return ColumnType::Bit;
    if (d.contains(QLatin1String("int"))) return ColumnType::Int;
    if (d.startsWith(QLatin1String("numeric")) || d.startsWith(QLatin1String("decimal")) ||
        d.startsWith(QLatin1String("real")) || d.startsWith(QLatin1String("float")) ||
        d.startsWith(QLatin1String("double")))
        return ColumnType::Numeric;
    if (d == QLatin1String("image") || d.startsWith(QLatin1String("blob")) ||
        d.contains(QLatin1String("binary")) || d == QLatin1String("bytea"))
        return ColumnType::Image;
    if (d == QLatin1String("text") || d == QLatin1String("ntext") || d == QLatin1String("clob"))
        return ColumnType::Text;
    return ColumnType::Char;
}

StoreColumn columnFromDeclared(const QString& name, const QString& declared) {
    StoreColumn c{name, columnTypeFromDeclared(declared)};
    if (c.type == ColumnType::Numeric) {
        static const QRegularExpression re(QStringLiteral("\\(\\s*\\d+\\s*,\\s*(\\d+)\\s*\\)"));
        const auto m = re.match(declared);
        if (m.hasMatch()) c.scale = m.captured(1).toInt();
        else if (declared.contains(QLatin1Char('('))) c.scale = 0;  // numeric(p) has no decimals
    }
    return c;
}

SqliteStore::SqliteStore(const QString& path) : path_(path) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const std::string what = "cannot open database: " + std::string(sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError(StoreError::Kind::Failed, what);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Client statements reach this connection; they may not rewrite the schema's own records.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_create_function_v2(db_, "koru_convert", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               convertFunction, nullptr, nullptr, nullptr);
    try {
        query(QStringLiteral("PRAGMA journal_mode=WAL"));
        run("PRAGMA foreign_keys=ON");
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteStore::~SqliteStore() {
    if (db_) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
}

void SqliteStore::run(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const int primary = rc & 0xff;
        const std::string what = sqlite3_errmsg(db_);
        syncDepth();
        throw StoreError(primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? StoreError::Kind::Busy
                                                                            : StoreError::Kind::Failed,
                         what);
    }
}

void SqliteStore::syncDepth() {
    // SQLite ends the transaction by itself after some errors.
    if (db_ && sqlite3_get_autocommit(db_)) depth_ = 0;
}

StoreResult SqliteStore::query(const QString& sql, const QVariantList& params) {
    StoreResult result;
    Statement s;
    const QByteArray u = sql.toUtf8();
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &s.st, &tail);
    if (rc != SQLITE_OK) fail(db_, rc, QString());
    if (!s.st) return result;  // only blanks
    // One statement per call: a second one hidden in the text never runs.
    for (const char* p = tail; p && *p; ++p)
        if (!QChar::isSpace(uchar(*p)) && *p != ';')
            throw StoreError(StoreError::Kind::Failed, "more than one statement in one call");
    bind(db_, s.st, params);

    const int ncols = sqlite3_column_count(s.st);
    for (int c = 0; c < ncols; ++c) {
        const char* decl = sqlite3_column_decltype(s.st, c);
        result.columns.push_back(columnFromDeclared(QString::fromUtf8(sqlite3_column_name(s.st, c)),
                                                    decl ? QString::fromUtf8(decl) : QString()));
    }
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(ncols);
        for (int c = 0; c < ncols; ++c) row.push_back(columnValue(s.st, c));
        result.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        const int code = rc;
        const std::string what = sqlite3_errmsg(db_);
        syncDepth();
        const int primary = code & 0xff;
        throw StoreError(primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? StoreError::Kind::Busy
                                                                            : StoreError::Kind::Failed,
                         what);
    }
    result.changes = sqlite3_stmt_readonly(s.st) ? 0 : sqlite3_changes64(db_);
    syncDepth();
    return result;
}

qint64 SqliteStore::exec(const QString& sql, const QVariantList& params) {
    return query(sql, params).changes;
}

void SqliteStore::begin() {
    if (depth_ == 0) run("BEGIN");
    else run(QStringLiteral("SAVEPOINT koru_%1").arg(depth_).toUtf8().constData());
    ++depth_;
}

void SqliteStore::commit() {
    if (depth_ <= 0) throw StoreError(StoreError::Kind::Failed, "no transaction is open");
    if (depth_ == 1) run("COMMIT");
    else run(QStringLiteral("RELEASE koru_%1").arg(depth_ - 1).toUtf8().constData());
    --depth_;
}

void SqliteStore::rollback() {
    if (depth_ <= 0) return;
    if (depth_ == 1) {
        depth_ = 0;
        if (!sqlite3_get_autocommit(db_)) run("ROLLBACK");
        return;
    }
    const QByteArray n = QByteArray::number(depth_ - 1);
    --depth_;
    run(("ROLLBACK TO koru_" + n).constData());
    run(("RELEASE koru_" + n).constData());
}

void SqliteStore::rollbackAll() {
    depth_ = 0;
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteStore::inTransaction() const { return depth_ > 0; }

QVector<StoreColumn> SqliteStore::tableColumns(const QString& table) {
    QVector<StoreColumn> cols;
    const auto r = query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    for (const auto& row : r.rows) cols.push_back(columnFromDeclared(row[0].toString(), row[1].toString()));
    return cols;
}

}  // namespace koru::engine
