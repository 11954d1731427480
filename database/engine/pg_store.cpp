#include "database/engine/pg_store.h"

#include "database/engine/decimal.h"
#include "database/engine/wire.h"

#include <QRegularExpression>

#include <libpq-fe.h>

#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

namespace koru::engine::pg {

namespace {

// Type OIDs of pg_type that come back from the tables the schema makes.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kBpchar = 1042, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

constexpr char kRowId[] = "koru_rowid";
// The prepared read of the security count, one a connection.
constexpr char kProbeName[] = "koru_security_probe";

struct Result {
    PGresult* r = nullptr;
    explicit Result(PGresult* p) : r(p) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
};

// koru_convert(value, style, length): convert(char(n), value, style) of the old server, as the
// SQLite store's C function does it.
constexpr char kConvertFunction[] = R"SQL(
CREATE OR REPLACE FUNCTION %1.koru_convert(v text, style integer, len integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $f$
DECLARE
  d timestamp;
  t text := v;
  ampm text;
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  IF style >= 0 AND v ~ '^\s*\d{4}-\d{1,2}-\d{1,2}([T ]\d{1,2}:\d{2}(:\d{2}([.:]\d+)?)?)?\s*$' THEN
    d := replace(trim(v), 'T', ' ')::timestamp;
    ampm := lpad(to_char(d, 'FMHH12'), 2, ' ') || ':' || to_char(d, 'MI');
    t := CASE
      WHEN style IN (0, 100) THEN to_char(d, 'Mon') || ' ' || lpad(to_char(d, 'FMDD'), 2, ' ') || ' ' ||
                                  to_char(d, 'YYYY') || ' ' || ampm || to_char(d, 'AM')
      WHEN style IN (9, 109) THEN to_char(d, 'Mon') || ' ' || lpad(to_char(d, 'FMDD'), 2, ' ') || ' ' ||
                                  to_char(d, 'YYYY') || ' ' || ampm || ':' || to_char(d, 'SS') || ':' ||
                                  to_char(d, 'MS') || to_char(d, 'AM')
      WHEN style = 1 THEN to_char(d, 'MM/DD/YY')       WHEN style = 101 THEN to_char(d, 'MM/DD/YYYY')
      WHEN style = 2 THEN to_char(d, 'YY.MM.DD')       WHEN style = 102 THEN to_char(d, 'YYYY.MM.DD')
      WHEN style = 3 THEN to_char(d, 'DD/MM/YY')       WHEN style = 103 THEN to_char(d, 'DD/MM/YYYY')
      WHEN style = 4 THEN to_char(d, 'DD.MM.YY')       WHEN style = 104 THEN to_char(d, 'DD.MM.YYYY')
      WHEN style = 5 THEN to_char(d, 'DD-MM-YY')       WHEN style = 105 THEN to_char(d, 'DD-MM-YYYY')
      WHEN style = 106 THEN to_char(d, 'DD Mon YYYY')  WHEN style = 107 THEN to_char(d, 'Mon DD, YYYY')
      WHEN style IN (8, 108) THEN to_char(d, 'HH24:MI:SS')
      WHEN style = 10 THEN to_char(d, 'MM-DD-YY')      WHEN style = 110 THEN to_char(d, 'MM-DD-YYYY')
      WHEN style = 11 THEN to_char(d, 'YY/MM/DD')      WHEN style = 111 THEN to_char(d, 'YYYY/MM/DD')
      WHEN style = 12 THEN to_char(d, 'YYMMDD')        WHEN style = 112 THEN to_char(d, 'YYYYMMDD')
      WHEN style = 120 THEN to_char(d, 'YYYY-MM-DD HH24:MI:SS')
      WHEN style = 121 THEN to_char(d, 'YYYY-MM-DD HH24:MI:SS.MS')
      ELSE v END;
  END IF;
  IF len > 0 THEN t := left(t, len); END IF;
  RETURN t;
END $f$)SQL";

// Any other value goes through its text: a date column reads as ISO text first.
constexpr char kConvertAnyFunction[] = R"SQL(
CREATE OR REPLACE FUNCTION %1.koru_convert(v anyelement, style integer, len integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $f$ SELECT %1.koru_convert(v::text, style, len) $f$)SQL";

QString message(PGconn* c, PGresult* r) {
    const char* m = r ? PQresultErrorMessage(r) : nullptr;
    if (!m || !*m) m = PQerrorMessage(c);
    return QString::fromUtf8(m).trimmed();
}

// The old server's name of a PostgreSQL type that an error names.
QString oldTypeName(const QString& type) {
    if (type == QLatin1String("integer")) return QStringLiteral("int");
    if (type == QLatin1String("double precision")) return QStringLiteral("float");
    return type;
}

StoreError pgStoreClassify(PGconn* c, PGresult* r) {
    using K = StoreError::Kind;
    const QString what = message(c, r);
    const std::string w = what.toStdString();
    const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const QString state = s ? QString::fromLatin1(s) : QString();
    const QString primary = r && PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)
                                ? QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY))
                                : what;
    auto quoted = [&](const QString& pattern) {
        const auto m = QRegularExpression(pattern).match(primary);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    if (state == QLatin1String("40P01") || state == QLatin1String("40001") || state == QLatin1String("55P03"))
        return StoreError(K::Busy, w);
    if (state == QLatin1String("57014")) return StoreError(K::TimedOut, "the statement ran past its time-out");
    if (state == QLatin1String("22001")) return StoreError(K::Truncated, w);
    if (state == QLatin1String("42601"))
        return StoreError(K::Syntax, w, quoted(QStringLiteral("at or near \"(.*)\"$")));
    if (state == QLatin1String("42P01"))
        return StoreError(K::NoTable, w, quoted(QStringLiteral("relation \"(?:[^\"]*\\.)?([^\"]*)\" does not exist")));
    if (state == QLatin1String("42703")) {
        QString col = quoted(QStringLiteral("column \"?([^\" ]*)\"? (?:of relation .* )?does not exist"));
        return StoreError(K::NoColumn, w, col.section(QLatin1Char('.'), -1));
    }
    const auto field = [&](int code) {
        const char* f = r ? PQresultErrorField(r, code) : nullptr;
        return f ? QString::fromUtf8(f) : QString();
    };
    const QString table = field(PG_DIAG_TABLE_NAME), constraint = field(PG_DIAG_CONSTRAINT_NAME);
    const QString detail = field(PG_DIAG_MESSAGE_DETAIL);
    const auto withNames = [&](StoreError e, const QString& onTable) {
        e.table = onTable;
        e.constraint = constraint;
        return e;
    };
    if (state == QLatin1String("23505")) {
        const auto m = QRegularExpression(QStringLiteral("^Key \\(([^)]*)\\)")).match(detail);
        QStringList cols;
        if (m.hasMatch())
            for (const QString& col : m.captured(1).split(QLatin1Char(',')))
                cols << (table.isEmpty() ? QString() : table + QLatin1Char('.')) + col.trimmed();
        StoreError e = withNames(StoreError(K::Duplicate, w, cols.join(QStringLiteral(", "))), table);
        // By PostgreSQL's own names: "<table>_pkey" a primary key, "<table>_<columns>_key" a UNIQUE
        // constraint; a unique index keeps the name it was made with.
        e.key = constraint.endsWith(QLatin1String("_pkey"))  ? StoreError::Key::Primary
                : constraint.endsWith(QLatin1String("_key")) ? StoreError::Key::Unique
                                                             : StoreError::Key::Index;
        return e;
    }
    if (state == QLatin1String("23502"))
        return withNames(StoreError(K::NotNull, w, field(PG_DIAG_COLUMN_NAME)), table);
    if (state == QLatin1String("23503")) {
        // The child's side names the parent's table in its detail; the parent's side is on the child's.
        if (primary.startsWith(QLatin1String("update or delete")))
            return withNames(StoreError(K::Referenced, w), table);
        const auto m = QRegularExpression(QStringLiteral("table \"([^\"]*)\"")).match(detail);
        return withNames(StoreError(K::ForeignKey, w), m.hasMatch() ? m.captured(1) : QString());
    }
    if (state == QLatin1String("23514")) return withNames(StoreError(K::Check, w), table);
    if (state.startsWith(QLatin1String("23"))) return StoreError(K::Constraint, w);
    if (state == QLatin1String("22003")) {
        // "A field with precision 19, scale 4 must round to ...", or "integer out of range",
        // "value "..." is out of range for type smallint".
        const auto p = QRegularExpression(QStringLiteral("precision (\\d+), scale (-?\\d+)")).match(detail);
        if (p.hasMatch())
            return StoreError(K::Overflow, w, overflowTypeName(p.captured(1).toInt(), p.captured(2).toInt()));
        const auto t = QRegularExpression(QStringLiteral("(smallint|integer|bigint)")).match(primary);
        if (t.hasMatch()) return StoreError(K::Overflow, w, oldTypeName(t.captured(1)));
        return StoreError(K::Overflow, w, QStringLiteral("numeric"));
    }
    if (state == QLatin1String("22P02")) {
        const auto t = QRegularExpression(QStringLiteral("for type ([a-z ]+):")).match(primary);
        return StoreError(K::NotANumber, w, t.hasMatch() ? oldTypeName(t.captured(1)) : QStringLiteral("numeric"));
    }
    if (state == QLatin1String("22007") || state == QLatin1String("22008")) return StoreError(K::BadDate, w);
    if (state == QLatin1String("22012")) return StoreError(K::DivideByZero, w);
    // disk_full: the server's own log is pg_wal, anything else it could not extend is data.
    if (state == QLatin1String("53100"))
        return StoreError(K::NoSpace, w, what.contains(QLatin1String("pg_wal")) ? QStringLiteral("log") : QString());
    if (state == QLatin1String("25006")) return StoreError(K::ReadOnly, w);
    return StoreError(K::Failed, w);
}

// "?" placeholders become $1..$n; a "?" in a quoted text, a quoted name or a comment stays.
QByteArray numbered(const QString& sql, int* count) {
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(ch, i + 1);  // a doubled quote is two quoted runs
            const qsizetype stop = end < 0 ? sql.size() - 1 : end;
            out += sql.mid(i, stop - i + 1);
            i = stop;
        } else if (ch == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? sql.size() - 1 : end;
            out += sql.mid(i, stop - i + 1);
            i = stop;
        } else if (ch == QLatin1Char('/') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? sql.size() - 1 : end + 1;
            out += sql.mid(i, stop - i + 1);
            i = stop;
        } else if (ch == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
        } else {
            out += ch;
        }
    }
    *count = n;
    return out.toUtf8();
}

QVariant value(PGresult* r, int row, int c) {
    if (PQgetisnull(r, row, c)) return QVariant();
    const char* v = PQgetvalue(r, row, c);
    const int len = PQgetlength(r, row, c);
    const QByteArray raw(v, len);
    switch (PQftype(r, c)) {
        case kBool: return QVariant(qlonglong(raw == "t" ? 1 : 0));
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid: return QVariant(raw.toLongLong());
        case kFloat4:
        case kFloat8: return QVariant(raw.toDouble());
        case kNumeric: {
            // Whole numbers as integers, as SQLite keeps them; any other value as its exact text
            // ("2.6750"), never through a double.
            bool whole = false;
            const qlonglong i = raw.toLongLong(&whole);
            if (whole) return QVariant(i);
            // All the digits without the scale's trailing zeros ("2.675" of "2.6750"), as an
            // expression's value read before.
            if (const auto d = Decimal::parse(QString::fromLatin1(raw))) {
                if (const auto n = d->toInteger()) return QVariant(qlonglong(*n));  // "12.0000"
                return QVariant(d->toPlain());
            }
            return QVariant(QString::fromLatin1(raw));
        }
        case kDate:
        case kTimestamp:
        case kTimestampTz:
            if (auto dt = parseDateText(QString::fromLatin1(raw.left(23)), DateOrder::YMD)) return isoText(*dt);
            return QString::fromLatin1(raw);
        case kBytea: {
            size_t n = 0;
            unsigned char* b = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &n);
            QByteArray out(reinterpret_cast<const char*>(b), qsizetype(n));
            PQfreemem(b);
            return QVariant(out);
        }
        case kBpchar: {
            // char(n) pads with blanks that SQLite never adds.
            qsizetype n = raw.size();
            while (n > 0 && raw[n - 1] == ' ') --n;
            return QVariant(QString::fromUtf8(raw.left(n)));
        }
        default: return QVariant(QString::fromUtf8(raw));
    }
}

}  // namespace

class Connection {
public:
    explicit Connection(PGconn* c) : conn(c) {}
    ~Connection() { PQfinish(conn); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    PGconn* conn;
    QString schema;  // of search_path now
    int depth = 0;
    int statementTimeoutMs = 0;  // as set on the server
    int lockTimeoutMs = -1;
    bool password = false;
    std::map<Oid, std::map<int, StoreColumn>> declared;  // result columns' declared types by table
    // Tables' columns as last read, by schema and lower-case name (Store::knownColumns).
    QHash<QString, QVector<StoreColumn>> known;
    static constexpr size_t kMaxPrepared = 256;
    std::unordered_map<QByteArray, QByteArray> prepared;  // text and kinds of values -> statement name
    qint64 preparedCount = 0;

    // The security count a session expects (Store::securityStillAt): read in the next pipeline, in
    // front of its statement; found moved on, it is noted for the store to act on.
    std::optional<qint64> probe;
    bool probeMoved = false;
    // The read is prepared on the connection the first time it goes: the server then plans it once
    // rather than with every batch.
    bool probePrepared = false;

    // Calls deferred (Store::startDeferred): the depth the batch's level stands on, the levels
    // pending before it (sent with it or not at all), the calls' levels not sent, and whether
    // something failed that undoing the batch must mend.
    struct Deferred {
        int base = 0;
        QList<QByteArray> pendingBefore;
        std::vector<int> unsent;
        bool spoiled = false;
    };
    std::optional<Deferred> deferred;
    void spoilDeferred() {
        if (deferred) deferred->spoiled = true;
    }

    bool lost = false;  // a statement failed because the server went away
    bool alive() const { return !lost && PQstatus(conn) == CONNECTION_OK; }
    // libpq may hand back the server's last words ("terminating connection ...") or its own
    // "server closed the connection" before it has taken the connection for broken: such a
    // failure ends the connection here and now.
    void noteLoss(PGresult* r) {
        const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        const QByteArray state(s ? s : "");
        if (state.startsWith("08") || state == "57P01" || state == "57P02" || state == "57P03") lost = true;
        if (state.isEmpty() && PQstatus(conn) == CONNECTION_OK) {
            static const QRegularExpression gone(
                QStringLiteral("server closed the connection|no connection to the server|could not (send|receive) "
                               "data|connection to server .* lost|terminating connection"),
                QRegularExpression::CaseInsensitiveOption);
            if (gone.match(message(conn, r)).hasMatch()) lost = true;
        }
    }

    // Values as libpq takes them: texts (bytes for bytea), NULL as a null pointer.
    struct Bound {
        std::vector<QByteArray> texts;
        std::vector<const char*> values;
        std::vector<int> lengths, formats;
        std::vector<Oid> types;
    };
    static Bound bind(const QVariantList& params) {
        Bound b;
        const size_t n = size_t(params.size());
        b.texts.resize(n);
        b.values.resize(n);
        b.lengths.resize(n);
        b.formats.resize(n);
        b.types.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const QVariant& p = params[int(i)];
            if (p.isNull()) continue;
            QByteArray& t = b.texts[i];
            switch (p.typeId()) {
                case QMetaType::Bool: t = p.toBool() ? "1" : "0"; break;
                case QMetaType::Double:
                case QMetaType::Float: t = QString::number(p.toDouble(), 'g', QLocale::FloatingPointShortest).toUtf8(); break;
                case QMetaType::QByteArray:
                    t = p.toByteArray();
                    b.formats[i] = 1;
                    b.types[i] = kBytea;
                    break;
                case QMetaType::QDateTime: t = isoText(p.toDateTime()).toUtf8(); break;
                case QMetaType::QDate: t = isoText(p.toDate().startOfDay()).toUtf8(); break;
                default: t = p.toString().toUtf8();
            }
            b.values[i] = t.constData();
            b.lengths[i] = int(t.size());
        }
        return b;
    }
    [[noreturn]] void failWith(PGresult* r) {
        spoilDeferred();
        StoreError e = pgStoreClassify(conn, r);
        noteLoss(r);
        if (!alive()) depth = 0;
        throw e;
    }
    static bool ok(PGresult* r) {
        const ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    }

    // Transaction levels begun or ended since the last statement, not sent yet: the next
    // statement carries them in its own round trip, and a level that ends with no statement in
    // it is never sent at all (a call that wrote nothing).
    QList<QByteArray> pending;

    // The pending commands and then sql, as one text of the simple protocol; pending is empty
    // after. Throws StoreError for the first that failed.
    std::unique_ptr<Result> execAfterPending(const QByteArray& sql) {
        drainAhead();
        if (!queued.empty()) flushQueued();
        QByteArray all = pending.join(';');
        pending.clear();
        if (!sql.isEmpty()) all += (all.isEmpty() ? "" : ";") + sql;
        auto r = std::make_unique<Result>(PQexec(conn, all.constData()));
        if (!ok(r->r)) failWith(r->r);
        return r;
    }
    void flushPending() {
        if (!queued.empty()) flushQueued();
        else if (!pending.isEmpty()) execAfterPending(QByteArray());
    }
    // Ends the transaction on the server, whatever its levels: nothing of it stays.
    void abandonTransaction() {
        try {
            drainAhead();
        } catch (const StoreError&) {
        }
        depth = 0;
        forgetUnprepared(queued);
        queued.clear();
        pending.clear();
        if (alive() && PQtransactionStatus(conn) != PQTRANS_IDLE) Result r(PQexec(conn, "ROLLBACK"));
    }

    // Runs one statement; throws StoreError.
    std::unique_ptr<Result> run(const QByteArray& sql, const QVariantList& params = {}) {
        drainAhead();
        flushPending();
        const Bound b = bind(params);
        auto r = std::make_unique<Result>(PQexecParams(conn, sql.constData(), int(params.size()), b.types.data(),
                                                       b.values.data(), b.lengths.data(), b.formats.data(), 0));
        if (!ok(r->r)) failWith(r->r);
        return r;
    }

    // Where a pipeline stopped: the first of its commands that failed (the later ones were not
    // run), or none.
    enum class Stage { None, Queued, Before, Prepare, Statement, After };
    struct Piped {
        Stage failed = Stage::None;
        int queuedAt = -1;                  // Stage::Queued: which of the queued commands
        std::unique_ptr<Result> failure;    // null with a broken connection: its message says why
        std::unique_ptr<Result> statement;  // when the statement ran
        bool prepared = false;
        bool unchanged = false;  // Stage::Queued: that write changed no row (Queued::mustChange)
    };

    // A write sent without waiting for its answer (Store::send), or the command of a transaction
    // level begun or ended among such writes (no name: text is the command).
    struct Queued {
        QByteArray name, key;  // the prepared statement, and where `prepared` keeps its name
        QByteArray text;       // a statement's text when it is prepared in the same round trip
        Bound bound;
        QString verb;      // what the write's failure names
        bool ran = false;  // its prepare ran
        bool mustChange = false;  // a write that changes no row fails the deferred calls
    };
    // Sent writes not answered yet, in order with the levels among them: the next round trip
    // carries them first, and its first failure is theirs.
    std::vector<Queued> queued;

    // Queues a write of a prepared statement's text (numbered placeholders) after the levels
    // pending now.
    void queueWrite(const QByteArray& sql, const QVariantList& params, const QString& verb, bool mustChange = false) {
        Queued q;
        q.bound = bind(params);
        q.key = preparedKey(sql, q.bound);
        auto it = prepared.find(q.key);
        if (it == prepared.end()) {
            if (prepared.size() >= kMaxPrepared) forgetPrepared();
            q.name = "koru_p" + QByteArray::number(++preparedCount);
            q.text = sql;
            // Taken for prepared from now on; dropped again should the prepare not run.
            prepared.emplace(q.key, q.name);
        } else {
            q.name = it->second;
        }
        q.verb = verb;
        q.mustChange = mustChange;
        for (QByteArray& level : pending) {
            Queued l;
            l.text = std::move(level);
            queued.push_back(std::move(l));
        }
        pending.clear();
        queued.push_back(std::move(q));
        sendAhead();
    }
    // The statements prepared fresh with queued writes whose prepare did not run are not there.
    void forgetUnprepared(const std::vector<Queued>& done) {
        for (const Queued& q : done)
            if (!q.name.isEmpty() && !q.text.isEmpty() && !q.ran) {
                const auto it = prepared.find(q.key);
                if (it != prepared.end() && it->second == q.name) prepared.erase(it);
            }
    }
    static QByteArray preparedKey(const QByteArray& sql, const Bound& b) {
        QByteArray key = sql;
        key += '\0';
        for (Oid t : b.types) key += t == kBytea ? 'b' : 't';
        return key;
    }

    bool sendSimple(const QByteArray& c) {
        return PQsendQueryParams(conn, c.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
    }
    // Sends queued commands into the pipeline; each query sent is noted in queries (the command it
    // is of, whether it is a prepare).
    bool sendQueued(const std::vector<Queued>& first, std::vector<std::pair<int, bool>>& queries) {
        bool sent = true;
        for (size_t i = 0; sent && i < first.size(); ++i) {
            const Queued& q = first[i];
            if (q.name.isEmpty()) {
                sent = sendSimple(q.text);
                queries.emplace_back(int(i), false);
                continue;
            }
            const int n = int(q.bound.values.size());
            if (!q.text.isEmpty()) {
                sent = PQsendPrepare(conn, q.name.constData(), q.text.constData(), n, q.bound.types.data()) != 0;
                queries.emplace_back(int(i), true);
            }
            sent = sent && PQsendQueryPrepared(conn, q.name.constData(), n, q.bound.values.data(),
                                               q.bound.lengths.data(), q.bound.formats.data(), 0);
            queries.emplace_back(int(i), false);
        }
        return sent;
    }
    // Reads the answers up to a pipeline's sync point.
    void readToSync() {
        while (PGresult* r = PQgetResult(conn)) {
            const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (sync) break;
        }
    }
    void leavePipeline() {
        if (PQpipelineStatus(conn) == PQ_PIPELINE_OFF) return;
        if (!PQexitPipelineMode(conn)) {
            while (PGresult* r = PQgetResult(conn)) PQclear(r);
            PQexitPipelineMode(conn);
        }
    }

    // While calls are deferred, their writes go to the server in parts as they come, each ended
    // by a sync, and the server runs them while the calls go on; the answers are read before
    // anything else is sent. A failure spoils the deferred calls (the parts after it fail in the
    // spoilt transaction and write nothing).
    struct Ahead {
        std::vector<Queued> sent;
        std::vector<std::pair<int, bool>> queries;
    };
    std::deque<Ahead> ahead;
    static constexpr size_t kSendAhead = 64;
    void sendAhead() {
        if (!deferred || deferred->spoiled || queued.size() < kSendAhead) return;
        if (PQpipelineStatus(conn) == PQ_PIPELINE_OFF && !PQenterPipelineMode(conn)) return;  // sent later, as ever
        Ahead a;
        a.sent = std::exchange(queued, {});
        if (!sendQueued(a.sent, a.queries) || !PQpipelineSync(conn)) deferred->spoiled = true;
        ahead.push_back(std::move(a));
    }
    void drainAhead() {
        if (ahead.empty()) return;
        std::optional<StoreError> failure;
        while (!ahead.empty()) {
            Ahead a = std::move(ahead.front());
            ahead.pop_front();
            bool gone = false;
            for (size_t q = 0; q < a.queries.size() && !gone; ++q) {
                PGresult* r = PQgetResult(conn);
                if (r)
                    while (PGresult* more = PQgetResult(conn)) PQclear(more);
                Queued& sent = a.sent[size_t(a.queries[q].first)];
                if (ok(r) && changedNone(sent, a.queries[q].second, r)) {
                    if (!failure) failure = unchangedFailure();
                } else if (ok(r)) {
                    if (a.queries[q].second) sent.ran = true;
                } else if (!failure) {
                    failure = queuedFailure(r, &sent);
                }
                gone = !r;
                PQclear(r);
            }
            if (!gone) readToSync();
            forgetUnprepared(a.sent);
        }
        leavePipeline();
        if (!failure) return;
        if (!alive()) depth = 0;
        spoilDeferred();
        throw *failure;
    }

    // The queued commands, the commands before, the statement (prepared first when prepareSql is
    // given; none without a name) and the commands after, sent in one round trip.
    Piped pipeline(std::vector<Queued>& first, const QList<QByteArray>& before, const QByteArray* prepareSql,
                   const QByteArray* name, const Bound* b, const QList<QByteArray>& after) {
        Piped p;
        if (!PQenterPipelineMode(conn)) {
            p.failed = first.empty() ? Stage::Before : Stage::Queued;
            p.queuedAt = first.empty() ? -1 : 0;
            return p;
        }
        // Each query sent: the queued command it is of (-1: none), and whether it is a prepare.
        std::vector<std::pair<int, bool>> queries;
        bool sent = sendQueued(first, queries);
        for (const QByteArray& c : before) sent = sent && sendSimple(c);
        const std::optional<qint64> expected = std::exchange(probe, std::nullopt);
        const bool prepareProbe = expected && !probePrepared;
        if (prepareProbe)
            sent = sent && PQsendPrepare(conn, kProbeName, "SELECT change_no FROM tsecurity_change", 0, nullptr) != 0;
        if (expected) sent = sent && PQsendQueryPrepared(conn, kProbeName, 0, nullptr, nullptr, nullptr, 0) != 0;
        const int beforeEnd = int(queries.size()) + int(before.size()) + (expected ? 1 : 0) + (prepareProbe ? 1 : 0);
        const int probeAt = expected ? beforeEnd - 1 : -1;
        const int prepareAt = name && prepareSql ? beforeEnd : -1;
        const int statementAt = name ? beforeEnd + (prepareSql ? 1 : 0) : -1;
        if (name) {
            const int n = int(b->values.size());
            if (prepareSql)
                sent = sent && PQsendPrepare(conn, name->constData(), prepareSql->constData(), n, b->types.data());
            sent = sent && PQsendQueryPrepared(conn, name->constData(), n, b->values.data(), b->lengths.data(),
                                               b->formats.data(), 0);
        }
        for (const QByteArray& c : after) sent = sent && sendSimple(c);
        sent = sent && PQpipelineSync(conn);
        const int total = (name ? statementAt + 1 : beforeEnd) + int(after.size());
        for (int q = 0; sent && q < total; ++q) {
            PGresult* r = PQgetResult(conn);
            if (r)
                while (PGresult* more = PQgetResult(conn)) PQclear(more);  // each query's results end with a null
            const bool isQueued = q < int(queries.size());
            const Stage stage = isQueued           ? Stage::Queued
                                : q < beforeEnd    ? Stage::Before
                                : q == prepareAt   ? Stage::Prepare
                                : q == statementAt ? Stage::Statement
                                                   : Stage::After;
            if (ok(r) && isQueued &&
                changedNone(first[size_t(queries[size_t(q)].first)], queries[size_t(q)].second, r)) {
                if (p.failed == Stage::None) {
                    p.failed = Stage::Queued;
                    p.queuedAt = queries[size_t(q)].first;
                    p.unchanged = true;
                }
                PQclear(r);
                continue;
            }
            if (ok(r)) {
                if (q == probeAt && (PQntuples(r) != 1 || QByteArray(PQgetvalue(r, 0, 0)).toLongLong() != *expected))
                    probeMoved = true;
                if (prepareProbe && q == probeAt - 1) probePrepared = true;
                if (stage == Stage::Statement) p.statement = std::make_unique<Result>(r);
                else PQclear(r);
                if (stage == Stage::Prepare) p.prepared = true;
                if (isQueued && queries[size_t(q)].second) first[size_t(queries[size_t(q)].first)].ran = true;
                continue;
            }
            if (p.failed == Stage::None) {
                p.failed = stage;
                if (isQueued) p.queuedAt = queries[size_t(q)].first;
                p.failure = std::make_unique<Result>(r);
            } else {
                PQclear(r);  // not run: the pipeline stopped at the first failure
            }
            if (!r) break;  // the connection went
        }
        if (!sent && p.failed == Stage::None) {
            p.failed = first.empty() ? Stage::Before : Stage::Queued;
            p.queuedAt = first.empty() ? -1 : 0;
        }
        // The sync point ends the pipeline; what is left is read away.
        readToSync();
        leavePipeline();
        return p;
    }

    // The failure of a queued write, as its own statement would have thrown it.
    static bool changedNone(const Queued& q, bool prepare, PGresult* r) {
        return q.mustChange && !prepare && qstrcmp(PQcmdTuples(r), "0") == 0;
    }
    static StoreError unchangedFailure() {
        return StoreError(StoreError::Kind::Failed, "a deferred write changed no row");
    }
    // What a queued write's failure throws (q: the write, where known).
    StoreError queuedFailure(PGresult* failure, const Queued* q) {
        StoreError e = pgStoreClassify(conn, failure);
        noteLoss(failure);
        if (!alive()) depth = 0;
        if (q) {
            e.statement = q->verb;
            // Another connection changed a table's columns since: the kept statement is of no use.
            const char* state = failure ? PQresultErrorField(failure, PG_DIAG_SQLSTATE) : nullptr;
            if (state && qstrcmp(state, "0A000") == 0 && !q->name.isEmpty()) {
                known.clear();
                const auto it = prepared.find(q->key);
                if (it != prepared.end() && it->second == q->name) prepared.erase(it);
            }
        }
        spoilDeferred();
        return e;
    }
    [[noreturn]] void failQueued(const Piped& p, const std::vector<Queued>& done) {
        spoilDeferred();
        if (p.unchanged) throw unchangedFailure();
        const bool located = p.queuedAt >= 0 && size_t(p.queuedAt) < done.size();
        throw queuedFailure(p.failure ? p.failure->r : nullptr, located ? &done[size_t(p.queuedAt)] : nullptr);
    }

    // Sends what is queued, with the levels pending after it, and waits for the answers.
    void flushQueued() {
        drainAhead();
        std::vector<Queued> done = std::exchange(queued, {});
        const QList<QByteArray> before = std::exchange(pending, {});
        Piped p = pipeline(done, before, nullptr, nullptr, nullptr, {});
        forgetUnprepared(done);
        if (p.failed == Stage::Queued) failQueued(p, done);
        if (p.failed != Stage::None) failWith(p.failure ? p.failure->r : nullptr);
    }

    // Runs one statement prepared on the server the first time its text comes (per kind of
    // values: bytes or text), so later runs skip parsing and planning; the transaction levels
    // still pending go in the same round trip. A guarded statement runs inside a savepoint of its
    // own, so that its failure leaves the transaction as it was. Throws StoreError.
    std::unique_ptr<Result> runPrepared(const QByteArray& sql, const QVariantList& params, bool guarded = false) {
        drainAhead();
        const Bound b = bind(params);
        const QByteArray key = preparedKey(sql, b);
        auto it = prepared.find(key);
        for (int attempt = 0;; ++attempt) {
            const bool fresh = it == prepared.end();
            if (fresh && prepared.size() >= kMaxPrepared) forgetPrepared();
            const QByteArray name = fresh ? "koru_p" + QByteArray::number(++preparedCount) : it->second;
            std::vector<Queued> first = std::exchange(queued, {});
            QList<QByteArray> before = std::exchange(pending, {});
            QList<QByteArray> after;
            if (guarded) {
                before << QByteArrayLiteral("SAVEPOINT koru_stmt");
                after << QByteArrayLiteral("RELEASE SAVEPOINT koru_stmt");
            }
            Piped p = pipeline(first, before, fresh ? &sql : nullptr, &name, &b, after);
            forgetUnprepared(first);
            if (p.prepared) it = prepared.emplace(key, name).first;
            if (p.failed == Stage::None) return std::move(p.statement);
            if (p.failed == Stage::Queued) {
                if (guarded) abandonTransaction();  // a level the transaction stood on did not run
                failQueued(p, first);
            }
            PGresult* failure = p.failure ? p.failure->r : nullptr;
            if (p.failed == Stage::Statement || p.failed == Stage::After) {
                // The statement's own savepoint is there: undoing to it keeps the transaction.
                if (guarded && alive()) {
                    Result undo(PQexec(conn, "ROLLBACK TO SAVEPOINT koru_stmt; RELEASE SAVEPOINT koru_stmt"));
                    if (!ok(undo.r)) abandonTransaction();
                }
            } else if (guarded) {
                abandonTransaction();  // a level the transaction stood on could not be made
            }
            // Another connection changed a table's columns since: the kept statement is of no use.
            const char* state = failure ? PQresultErrorField(failure, PG_DIAG_SQLSTATE) : nullptr;
            if (p.failed != Stage::Statement || !state || qstrcmp(state, "0A000") != 0) failWith(failure);
            known.clear();  // and the columns read before the change
            const QByteArray stale = it->second;
            prepared.erase(it);
            it = prepared.end();
            if (attempt > 0 || depth > 0) failWith(failure);  // inside a transaction the error stands
            run("DEALLOCATE " + stale);
        }
    }
    void forgetPrepared() {
        if (prepared.empty() && !probePrepared) return;
        prepared.clear();
        probePrepared = false;
        run("DEALLOCATE ALL");
    }

    void command(const char* sql) { run(QByteArray(sql)); }

    // The schema, lock time-out and deadline of the next statement.
    void prepare(const QString& forSchema, int lockMs, const std::optional<Deadline>& deadline) {
        if (deferred && deferred->spoiled)
            throw StoreError(StoreError::Kind::Failed, "the batch's deferred calls are to be run again");
        QByteArray set;
        if (forSchema != schema && !forSchema.isEmpty()) {
            char* id = PQescapeIdentifier(conn, forSchema.toUtf8().constData(), size_t(forSchema.toUtf8().size()));
            if (!id) throw StoreError(StoreError::Kind::Failed, PQerrorMessage(conn));
            set += "SET search_path TO " + QByteArray(id) + ", pg_catalog;";
            PQfreemem(id);
        }
        if (lockMs != lockTimeoutMs) set += "SET lock_timeout = " + QByteArray::number(lockMs) + ";";
        int stmtMs = 0;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline -
                                                                                    std::chrono::steady_clock::now());
            if (left.count() <= 0) throw StoreError(StoreError::Kind::TimedOut, "the statement ran past its time-out");
            stmtMs = int(std::min<qint64>(left.count(), 1 << 30));
        }
        if (stmtMs != statementTimeoutMs) set += "SET statement_timeout = " + QByteArray::number(stmtMs) + ";";
        if (set.isEmpty()) return;
        // A setting changed inside the batch's level would go back with it, unseen here.
        if (deferred) {
            deferred->spoiled = true;
            throw StoreError(StoreError::Kind::Failed, "a deferred call changes a setting of the connection");
        }
        if (!queued.empty()) flushQueued();  // the writes sent run as they were sent: schema, time-outs
        Result r(PQexec(conn, set.constData()));
        if (PQresultStatus(r.r) != PGRES_COMMAND_OK) {
            StoreError e = pgStoreClassify(conn, r.r);
            noteLoss(r.r);
            if (!alive()) depth = 0;
            throw e;
        }
        if (!forSchema.isEmpty()) schema = forSchema;
        lockTimeoutMs = lockMs;
        statementTimeoutMs = stmtMs;
    }

    const StoreColumn* declaredColumn(Oid table, int column) {
        auto it = declared.find(table);
        // A column this connection has not seen yet was added since (by another connection).
        if (it != declared.end() && !it->second.count(column)) {
            declared.erase(it);
            it = declared.end();
        }
        if (it == declared.end()) {
            std::map<int, StoreColumn> cols;
            const auto r = run("SELECT attnum, attname, format_type(atttypid, atttypmod) FROM pg_attribute "
                               "WHERE attrelid = $1 AND attnum > 0 AND NOT attisdropped",
                               {QString::number(table)});
            for (int i = 0; i < PQntuples(r->r); ++i)
                cols[QByteArray(PQgetvalue(r->r, i, 0)).toInt()] =
                    columnFromFormatted(QString::fromUtf8(PQgetvalue(r->r, i, 1)),
                                        QString::fromUtf8(PQgetvalue(r->r, i, 2)));
            it = declared.emplace(table, std::move(cols)).first;
        }
        const auto c = it->second.find(column);
        return c == it->second.end() ? nullptr : &c->second;
    }
};

namespace {

QString quotedIdent(Connection& c, const QString& name) {
    const QByteArray u = name.toUtf8();
    char* id = PQescapeIdentifier(c.conn, u.constData(), size_t(u.size()));
    if (!id) throw StoreError(StoreError::Kind::Failed, PQerrorMessage(c.conn));
    const QString out = QString::fromUtf8(id);
    PQfreemem(id);
    return out;
}

class PgStore final : public Store {
public:
    PgStore(std::shared_ptr<Connection> c, QString schema)
        : c_(std::move(c)), schema_(std::move(schema)), lockTimeout_(defaultLockTimeout()) {}

    StoreResult query(const QString& sql, const QVariantList& params) override {
        observeStatement(sql, params);
        const Text& t = textOf(sql);
        const bool isDdl = t.ddl;
        if (readsOnly_ && !t.select)
            throw StoreError(StoreError::Kind::Failed, "a procedure that only reads tried to write");
        const QByteArray text = t.numbered;
        const int count = t.placeholders;
        if (count != params.size())
            throw StoreError(StoreError::Kind::Failed, "the statement's placeholders and values do not match");
        c_->prepare(schema_, lockWaitMs(), deadline_);
        // Inside a transaction a failing statement is undone alone, as SQLite does, instead of
        // spoiling the whole transaction; unless the caller undoes its level by itself then.
        const bool guarded = c_->depth > 0 && !failureUndoneByCaller_ && !c_->deferred;
        // The batch's level would not undo what a change of the tables does to what is kept here.
        if (isDdl && c_->deferred) {
            c_->spoilDeferred();
            throw StoreError(StoreError::Kind::Failed, "a deferred call changes the tables");
        }
        std::unique_ptr<Result> r;
        try {
            r = c_->runPrepared(text, params, guarded);
        } catch (StoreError& e) {
            if (e.statement.isEmpty()) e.statement = statementVerb(sql);  // a sent write's failure names its own
            throw;
        }

        // The profile changed since the session read it: what this did is undone by its level and
        // it runs again (a plain write outside any transaction is known to stand before it runs).
        throwIfSecurityMoved(t.select);
        if (isDdl) {
            c_->declared.clear();
            c_->forgetPrepared();
            addRowIdWhereNeeded(sql);
            texts_.clear();  // the texts read with the old columns
            c_->known.clear();
            return result(textOf(sql), r->r);
        }
        return result(t, r->r);
    }
    qint64 exec(const QString& sql, const QVariantList& params) override { return query(sql, params).changes; }
    // Inside a level whose failure the caller undoes, a write goes with the next round trip.
    void send(const QString& sql, const QVariantList& params) override {
        if (!queueWithoutWaiting(sql, params, false)) exec(sql, params);
    }
    std::optional<qint64> sendChanging(const QString& sql, const QVariantList& params) override {
        if (!c_->deferred || !queueWithoutWaiting(sql, params, true)) return exec(sql, params);
        return std::nullopt;
    }
    void countSecurityChanges() override {
        c_->prepare(schema_, lockWaitMs(), deadline_);
        const QString s = quotedIdent(*c_, schema_);
        if (PQntuples(c_->run(QStringLiteral("SELECT 1 FROM %1.tsecurity_change").arg(s).toUtf8())->r) == 0)
            c_->run(QStringLiteral("INSERT INTO %1.tsecurity_change (change_no) VALUES (0)").arg(s).toUtf8());
        c_->run(QStringLiteral("CREATE OR REPLACE FUNCTION %1.koru_security_changed() RETURNS trigger LANGUAGE plpgsql "
                               "AS $f$ BEGIN UPDATE %1.tsecurity_change SET change_no = change_no + 1; RETURN NULL; "
                               "END $f$")
                    .arg(s)
                    .toUtf8());
        for (const char* table : {"tuserid", "taccess"}) {
            c_->run(QStringLiteral("DROP TRIGGER IF EXISTS koru_security_changed ON %1.%2").arg(s, QLatin1String(table)).toUtf8());
            c_->run(QStringLiteral("CREATE TRIGGER koru_security_changed AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "
                                   "%1.%2 FOR EACH STATEMENT EXECUTE FUNCTION %1.koru_security_changed()")
                        .arg(s, QLatin1String(table))
                        .toUtf8());
        }
    }
    void throwIfSecurityMoved(bool select) {
        if (!c_->probeMoved || (c_->depth == 0 && !select)) return;
        c_->probeMoved = false;
        throw SecurityChanged{};
    }
    // Taken on trust: the next pipeline reads the count in front of its statement, and a count
    // moved on undoes and repeats that statement (SecurityChanged).
    bool securityStillAt(qint64 seen) override {
        if (std::exchange(c_->probeMoved, false)) return false;
        c_->probe = seen;
        return true;
    }
    // Where nothing carried the count it is read now; a connection gone confirms nothing to undo.
    bool securityConfirmed() override {
        if (std::exchange(c_->probeMoved, false)) return false;
        const std::optional<qint64> expected = std::exchange(c_->probe, std::nullopt);
        if (!expected || !c_->alive()) return true;
        return securityChanges() == expected;
    }
    void endBatch() override {
        c_->probe.reset();
        c_->probeMoved = false;
    }
    // Read on its own (past the statement observer), outside any transaction: one round trip,
    // where the profile and each right asked for would take one each.
    std::optional<qint64> securityChanges() override {
        // Never inside a transaction: a failed read there would spoil it.
        if (!c_->alive() || c_->depth > 0 || !c_->queued.empty()) return std::nullopt;
        try {
            c_->prepare(schema_, lockWaitMs(), deadline_);
            const auto r = c_->run("SELECT change_no FROM tsecurity_change");
            if (PQntuples(r->r) == 1) return QByteArray(PQgetvalue(r->r, 0, 0)).toLongLong();
        } catch (const StoreError&) {
        }
        return std::nullopt;
    }
    // Only what was sent: levels still pending wait for a statement, as ever.
    void settle() override {
        if (c_->deferred) return;
        if (!c_->queued.empty()) c_->flushQueued();
        throwIfSecurityMoved(false);
    }

    // A level is begun and ended on the server only with the statements it holds: its SAVEPOINT
    // (or BEGIN) and RELEASE wait for the next statement, which carries them.
    void begin() override {
        c_->prepare(schema_, lockWaitMs(), std::nullopt);
        if (c_->depth == 0) observeStatement(QStringLiteral("BEGIN"), {});
        c_->pending << (c_->depth == 0 ? QByteArrayLiteral("BEGIN ISOLATION LEVEL READ COMMITTED")
                                       : "SAVEPOINT koru_" + QByteArray::number(c_->depth));
        ++c_->depth;
    }
    bool defersCalls() const override { return true; }
    void startDeferred() override {
        c_->prepare(schema_, lockWaitMs(), std::nullopt);
        if (!c_->queued.empty()) c_->flushQueued();
        Connection::Deferred d;
        d.base = c_->depth;
        d.pendingBefore = c_->pending;
        begin();
        c_->deferred = std::move(d);
    }
    void finishDeferred() override {
        if (!c_->deferred) return;
        if (c_->deferred->spoiled || c_->depth != c_->deferred->base + 1)
            throw StoreError(StoreError::Kind::Failed, "the batch's deferred calls are to be run again");
        c_->drainAhead();
        if (!c_->queued.empty()) c_->flushQueued();
        c_->deferred.reset();
        commit();
    }
    bool undoDeferred() override {
        if (!c_->deferred) return true;
        try {
            c_->drainAhead();
        } catch (const StoreError&) {
        }
        const Connection::Deferred d = std::move(*c_->deferred);
        c_->deferred.reset();
        if (!c_->alive() || c_->depth <= d.base || d.base <= 0) {
            rollbackAll();
            return false;
        }
        // The batch's level goes to the server with the first statement of the batch; whatever was
        // pending before it went along.
        const QByteArray level = "SAVEPOINT koru_" + QByteArray::number(d.base);
        bool sent = !c_->pending.contains(level);
        for (const Connection::Queued& q : c_->queued)
            if (q.name.isEmpty() && q.text == level) sent = false;
        c_->forgetUnprepared(c_->queued);
        c_->queued.clear();
        c_->depth = d.base;
        if (!sent) {
            c_->pending = d.pendingBefore;
            return true;
        }
        c_->pending.clear();
        try {
            c_->execAfterPending("ROLLBACK TO SAVEPOINT koru_" + QByteArray::number(d.base) +
                                 "; RELEASE SAVEPOINT koru_" + QByteArray::number(d.base));
            return true;
        } catch (const StoreError&) {
            rollbackAll();
            return false;
        }
    }
    void beginCall() override {
        if (!c_->deferred) {
            begin();
            return;
        }
        c_->prepare(schema_, lockWaitMs(), std::nullopt);
        c_->deferred->unsent.push_back(++c_->depth);
    }
    void commit() override {
        if (c_->depth <= 0) throw StoreError(StoreError::Kind::Failed, "no transaction is open");
        if (c_->deferred && !c_->deferred->unsent.empty() && c_->deferred->unsent.back() == c_->depth) {
            c_->deferred->unsent.pop_back();
            --c_->depth;
            return;
        }
        if (c_->depth == 1) {
            c_->depth = 0;
            observeStatement(QStringLiteral("COMMIT"), {});
            if (c_->pending.size() == 1 && c_->pending.first().startsWith("BEGIN")) {
                c_->pending.clear();  // nothing ran in it
                return;
            }
            try {
                const auto r = c_->execAfterPending("COMMIT");
                // An aborted transaction "commits" as a rollback.
                if (QByteArray(PQcmdStatus(r->r)) == "ROLLBACK")
                    throw StoreError(StoreError::Kind::Failed, "the transaction was rolled back");
            } catch (const StoreError&) {
                rollbackAll();
                throw;
            }
            return;
        }
        const QByteArray level = "koru_" + QByteArray::number(c_->depth - 1);
        if (!c_->pending.isEmpty() && c_->pending.last() == "SAVEPOINT " + level) c_->pending.removeLast();
        else c_->pending << "RELEASE SAVEPOINT " + level;
        --c_->depth;
    }
    void rollback() override {
        if (c_->depth <= 0) return;
        // Undone with the batch's level: nothing goes to the server until then.
        if (c_->deferred && c_->depth > c_->deferred->base) {
            if (!c_->deferred->unsent.empty() && c_->deferred->unsent.back() == c_->depth)
                c_->deferred->unsent.pop_back();
            --c_->depth;
            c_->deferred->spoiled = true;
            return;
        }
        if (c_->depth == 1) {
            rollbackAll();
            return;
        }
        // What was sent before the level ends runs first; a failure of it is undone with the level.
        if (!c_->queued.empty()) {
            try {
                c_->flushQueued();
            } catch (const StoreError&) {
            }
        }
        const QByteArray level = "koru_" + QByteArray::number(--c_->depth);
        if (!c_->pending.isEmpty() && c_->pending.last() == "SAVEPOINT " + level) {
            c_->pending.removeLast();  // never sent: nothing to undo
            return;
        }
        try {
            c_->execAfterPending("ROLLBACK TO SAVEPOINT " + level + "; RELEASE SAVEPOINT " + level);
        } catch (const StoreError&) {
            rollbackAll();
        }
    }
    void rollbackAll() override {
        if (c_->depth > 0) observeStatement(QStringLiteral("ROLLBACK"), {});
        c_->abandonTransaction();
    }
    int depth() const override { return c_->alive() ? c_->depth : 0; }

    QVector<StoreColumn> knownColumns(const QString& table) override {
        if (auto it = c_->known.constFind(knownKey(table)); it != c_->known.constEnd()) return *it;
        return tableColumns(table);
    }
    QVector<StoreColumn> tableColumns(const QString& table) override {
        const auto r = query(QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod) "
                                            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                                            "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                            "WHERE n.nspname = ? AND c.relname = lower(?) AND a.attnum > 0 "
                                            "AND NOT a.attisdropped AND a.attname <> ? ORDER BY a.attnum"),
                             {schema_, table, QString::fromLatin1(kRowId)});
        QVector<StoreColumn> cols;
        for (const auto& row : r.rows) cols.push_back(columnFromFormatted(row[0].toString(), row[1].toString()));
        // Each read asks the server: kept for knownColumns, a table that is not there yet aside.
        if (cols.isEmpty()) c_->known.remove(knownKey(table));
        else c_->known.insert(knownKey(table), cols);
        return cols;
    }
    QString rowIdColumn() const override { return QString::fromLatin1(kRowId); }
    // A shared row lock: other readers of the rows, locking or not, go on.
    QString lockedRowsClause(const QStringList& tables) const override {
        return QStringLiteral(" FOR SHARE OF ") + tables.join(QStringLiteral(", "));
    }
    void setDeadline(std::optional<Deadline> deadline) override { deadline_ = deadline; }
    void setLockTimeout(std::chrono::milliseconds timeout) override { lockTimeout_ = timeout; }
    // Waits end at lock_timeout; PostgreSQL finds true deadlocks by itself.
    void setLockWaitCheck(std::function<bool()> hopeless) override { hopeless_ = std::move(hopeless); }
    void setReadsOnly(bool on) override { readsOnly_ = on; }
    void setFailureUndoneByCaller(bool on) override { failureUndoneByCaller_ = on; }
    void enforceColumnWidths() override {}
    // In place: the column keeps its position and its values.
    void widenTextColumn(const QString& table, const QString& column, int width) override {
        exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE varchar(%3)").arg(table, column).arg(width), {});
        c_->known.remove(knownKey(table));
        c_->declared.clear();
    }
    void keepDecimalsExact() override {}  // numeric(19,4) and numeric(p,s) are exact here

private:
    QString knownKey(const QString& table) const { return schema_ + QLatin1Char('.') + table.toLower(); }
    // A table with a text or image column gets a hidden row id, which its text pointers carry.
    void addRowIdWhereNeeded(const QString& sql) {
        static const QRegularExpression create(
            QStringLiteral("^\\s*create\\s+table\\s+(?:if\\s+not\\s+exists\\s+)?\"?([A-Za-z_][A-Za-z0-9_]*)"),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = create.match(sql);
        if (!m.hasMatch()) return;
        bool blobs = false;
        for (const StoreColumn& c : tableColumns(m.captured(1)))
            blobs = blobs || c.type == ColumnType::Text || c.type == ColumnType::Image;
        if (blobs)
            query(QStringLiteral("ALTER TABLE %1 ADD COLUMN IF NOT EXISTS %2 bigserial")
                      .arg(quotedIdent(*c_, m.captured(1).toLower()), QLatin1String(kRowId)),
                  {});
    }

    // What a statement's text gives every run of it, worked out on its first: its placeholders
    // numbered for libpq, its kind, and the names its expression columns take.
    struct Text {
        QByteArray numbered;
        int placeholders = 0;
        bool ddl = false, select = false, wantsRowId = false;
        QString sql;
        QHash<QString, QString> aliases;  // expression column -> the name the statement gives it
        // The columns of its last result and what each was found from (table, column, type, type
        // modifier, name): a result of the same shape, as the next run's is, takes them as they are.
        struct Shape {
            Oid table;
            int column;
            Oid type;
            int modifier;
            QByteArray name;
        };
        mutable std::vector<Shape> shape;
        mutable QVector<StoreColumn> columns;
        mutable std::vector<int> kept;
    };
    const Text& textOf(const QString& sql) {
        if (auto it = texts_.find(sql); it != texts_.end()) return it->second;
        if (texts_.size() >= 512) texts_.clear();
        Text t;
        t.ddl = startsWithWord(sql, "create") || startsWithWord(sql, "alter") || startsWithWord(sql, "drop");
        t.select = startsWithWord(sql, "select");
        t.numbered = numbered(t.ddl ? withOwnTypes(sql) : sql, &t.placeholders);
        t.wantsRowId = sql.contains(QStringLiteral("AS ") + QLatin1String(kRowId), Qt::CaseInsensitive);
        t.sql = sql;
        return texts_.emplace(sql, std::move(t)).first->second;
    }
    QString aliasOf(const Text& t, const QString& name) {
        auto& aliases = const_cast<Text&>(t).aliases;
        if (auto it = aliases.constFind(name); it != aliases.constEnd()) return *it;
        return aliases[name] = aliasIn(t.sql, name);
    }

    // Whether the result's columns are those the text's last result had (Text::shape).
    static bool sameShape(const Text& t, PGresult* r) {
        const int ncols = PQnfields(r);
        if (size_t(ncols) != t.shape.size()) return false;
        for (int c = 0; c < ncols; ++c) {
            const Text::Shape& k = t.shape[size_t(c)];
            if (PQftable(r, c) != k.table || PQftablecol(r, c) != k.column || PQftype(r, c) != k.type ||
                PQfmod(r, c) != k.modifier || k.name != PQfname(r, c))
                return false;
        }
        return true;
    }

    // The result's columns as the text keeps them: their shape, the columns kept and each one's
    // declared type.
    void describeColumns(const Text& t, PGresult* r) {
        t.shape.clear();
        t.columns.clear();
        t.kept.clear();
        const int ncols = PQnfields(r);
        for (int c = 0; c < ncols; ++c) {
            t.shape.push_back(
                {PQftable(r, c), PQftablecol(r, c), PQftype(r, c), PQfmod(r, c), QByteArray(PQfname(r, c))});
            const QString name = QString::fromUtf8(PQfname(r, c));
            if (name == QLatin1String(kRowId) && !(t.wantsRowId && c == ncols - 1)) continue;
            t.kept.push_back(c);
            const Oid table = PQftable(r, c);
            StoreColumn col;
            if (table != InvalidOid) {
                if (const StoreColumn* d = c_->declaredColumn(table, PQftablecol(r, c))) col = *d;
                col.name = name;
            } else {
                col.name = aliasOf(t, name);
                if (PQftype(r, c) == kBytea) col.type = ColumnType::Image;
            }
            t.columns.push_back(col);
        }
    }

    StoreResult result(const Text& t, PGresult* r) {
        StoreResult out;
        const char* changed = PQcmdTuples(r);
        if (changed && *changed && PQresultStatus(r) == PGRES_COMMAND_OK)
            out.changes = QByteArray(changed).toLongLong();
        else if (changed && *changed && !t.select)
            out.changes = QByteArray(changed).toLongLong();  // INSERT ... RETURNING
        if (!sameShape(t, r)) describeColumns(t, r);
        out.columns = t.columns;
        const int nrows = PQntuples(r);
        out.rows.reserve(nrows);
        for (int i = 0; i < nrows; ++i) {
            QVariantList row;
            row.reserve(qsizetype(t.kept.size()));
            for (int c : t.kept) row.push_back(value(r, i, c));
            out.rows.push_back(std::move(row));
        }
        return out;
    }

    // While another session of this thread holds a transaction, a wait for a lock could only
    // end at the time-out: the holder cannot go on until this statement returns. 1 ms, since 0
    // would mean no limit.
    int lockWaitMs() const { return hopeless_ && hopeless_() ? 1 : int(lockTimeout_.count()); }

    // BIT is a bit string to PostgreSQL's grammar, whatever the schema holds: a table's BIT
    // column is the schema's own koru_bit, the old server's 0/1.
    static QString withOwnTypes(const QString& sql) {
        static const QRegularExpression bit(QStringLiteral("(?<![\\w\".])bit(?![\\w\"(]|\\s+varying)"),
                                            QRegularExpression::CaseInsensitiveOption);
        QString out = sql;
        out.replace(bit, QStringLiteral("koru_bit"));
        return out;
    }

    // An expression's column has a name only where the statement gives it one (the old
    // server's blank for "count(*)"), spelled as the statement spells it: "AS n", or "n" alone
    // after the expression and before the next column or the FROM.
    static QString aliasIn(const QString& sql, const QString& name) {
        const QRegularExpression re(
            QStringLiteral("\\bAS\\s+\"?(%1)\"?(?![A-Za-z0-9_])|"
                           "(?<=[)\\w'\"\\]])\\s+\"?(%1)\"?(?=\\s*(?:,|\\bfrom\\b|\\binto\\b|\\bunion\\b|$))")
                .arg(QRegularExpression::escape(name)),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = re.match(sql);
        if (!m.hasMatch()) return QString();
        return m.hasCaptured(1) ? m.captured(1) : m.captured(2);
    }

    struct TextHash {
        size_t operator()(const QString& sql) const {
            return std::hash<std::u16string_view>()(
                std::u16string_view(reinterpret_cast<const char16_t*>(sql.constData()), size_t(sql.size())));
        }
    };
    std::unordered_map<QString, Text, TextHash> texts_;
    std::shared_ptr<Connection> c_;
    QString schema_;
    std::chrono::milliseconds lockTimeout_;
    std::function<bool()> hopeless_;
    bool readsOnly_ = false;
    bool failureUndoneByCaller_ = false;

    // Queues a write for the next round trip where a failure of it ends the caller's level (see
    // send); false where it is to run now.
    bool queueWithoutWaiting(const QString& sql, const QVariantList& params, bool mustChange) {
        const Text& t = textOf(sql);
        if (!failureUndoneByCaller_ || c_->depth == 0 || readsOnly_ || t.ddl || t.select) return false;
        observeStatement(sql, params);
        if (t.placeholders != params.size())
            throw StoreError(StoreError::Kind::Failed, "the statement's placeholders and values do not match");
        c_->prepare(schema_, lockWaitMs(), deadline_);
        c_->queueWrite(t.numbered, params, statementVerb(sql), mustChange);
        return true;
    }
    std::optional<Deadline> deadline_;
};

}  // namespace

bool isPlace(const QString& place) {
    const QString p = place.trimmed();
    return p.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           p.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive) ||
           p.startsWith(QLatin1String("pgservice:"), Qt::CaseInsensitive);
}

Opened open(const QString& place, const QString& user, const QString& password, const QString& application) {
    Opened out;
    const QString p = place.trimmed();
    QByteArray dbname = p.toUtf8(), service;
    if (p.startsWith(QLatin1String("pgservice:"), Qt::CaseInsensitive)) {
        service = p.mid(10).trimmed().toUtf8();
        dbname.clear();
    }
    const QByteArray u = user.toUtf8(), pw = password.toUtf8(), app = application.toUtf8();
    std::vector<const char*> keys, values;
    auto add = [&](const char* k, const QByteArray& v) {
        if (v.isEmpty()) return;
        keys.push_back(k);
        values.push_back(v.constData());
    };
    add("dbname", dbname);
    add("service", service);
    add("user", u);
    add("password", pw);
    add("application_name", app);
    add("client_encoding", QByteArrayLiteral("UTF8"));
    add("connect_timeout", QByteArrayLiteral("10"));
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* c = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!c || PQstatus(c) != CONNECTION_OK) {
        out.why = QString::fromUtf8(c ? PQerrorMessage(c) : "out of memory").trimmed();
        static const QRegularExpression refused(
            QStringLiteral("authentication failed|no password supplied|not permitted to log in|role \".*\" does "
                           "not exist|password is required|permission denied"),
            QRegularExpression::CaseInsensitiveOption);
        out.failure = refused.match(out.why).hasMatch() ? Opened::Failure::Refused : Opened::Failure::Unreachable;
        PQfinish(c);
        return out;
    }
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);  // "drop cascades to ..." is no news
    out.connection = std::make_shared<Connection>(c);
    out.connection->password = PQconnectionUsedPassword(c) != 0;
    try {
        out.connection->command("SET DateStyle = 'ISO, YMD'");
        out.connection->command("SET search_path TO public, pg_catalog");
        out.connection->schema = QStringLiteral("public");
    } catch (const StoreError& e) {
        out.connection.reset();
        out.failure = Opened::Failure::Unreachable;
        out.why = QString::fromStdString(e.what());
    }
    return out;
}

bool validRoleName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return re.match(name).hasMatch();
}

QString roleName(const QString& login) { return login.trimmed().toLower(); }
QString schemaName(const QString& database) { return database.trimmed().toLower(); }

std::optional<QString> findSchema(Connection& c, const QString& database) {
    if (!validRoleName(database)) return std::nullopt;
    if (database.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0) return QStringLiteral("public");
    const auto r = c.run("SELECT nspname FROM pg_namespace WHERE nspname = $1", {schemaName(database)});
    if (PQntuples(r->r) == 0) return std::nullopt;
    return QString::fromUtf8(PQgetvalue(r->r, 0, 0));
}

QStringList databaseSchemas(Connection& c) {
    const auto r = c.run("SELECT n.nspname FROM pg_namespace n JOIN pg_class t ON t.relnamespace = n.oid "
                         "WHERE t.relname = 'tschema_version' ORDER BY n.nspname");
    QStringList out;
    for (int i = 0; i < PQntuples(r->r); ++i) out << QString::fromUtf8(PQgetvalue(r->r, i, 0));
    return out;
}

std::unique_ptr<Store> schemaStore(std::shared_ptr<Connection> c, const QString& schema) {
    return std::make_unique<PgStore>(std::move(c), schema);
}

void prepareSchema(Connection& c, const QString& schema) {
    if (!validRoleName(schema)) throw StoreError(StoreError::Kind::Failed, "not a usable schema name");
    const QString s = quotedIdent(c, schema);
    auto run = [&](const QString& sql) { c.run(sql.toUtf8()); };
    run(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(s));
    // The old server's type names that the schema files and client statements use.
    const char* const domains[][2] = {
        {"datetime", "timestamp(3)"}, {"money", "numeric(19,4)"}, {"image", "bytea"},
        {"koru_bit", "smallint CHECK (VALUE IN (0, 1))"}};
    for (const auto& d : domains) {
        const auto r = c.run("SELECT 1 FROM pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace "
                             "WHERE n.nspname = $1 AND t.typname = $2",
                             {schema, QString::fromLatin1(d[0])});
        if (PQntuples(r->r) == 0)
            run(QStringLiteral("CREATE DOMAIN %1.%2 AS %3").arg(s, QLatin1String(d[0]), QLatin1String(d[1])));
    }
    run(QString::fromLatin1(kConvertFunction).arg(s));
    run(QString::fromLatin1(kConvertAnyFunction).arg(s));
}

void administer(Connection& c, const QString& sql, const QStringList& names) {
    QString text = sql;
    for (int i = 0; i < names.size(); ++i) {
        if (!validRoleName(names[i])) throw StoreError(StoreError::Kind::Failed, "not a usable name");
        text = text.arg(quotedIdent(c, names[i]));
    }
    c.run(text.toUtf8());
}

bool hasLoginTable(Connection& c) {
    const auto r = c.run("SELECT to_regclass('public.syslogins') IS NOT NULL");
    return QByteArray(PQgetvalue(r->r, 0, 0)) == "t";
}

void prepareLogins(Connection& c) {
    c.run("CREATE TABLE IF NOT EXISTS public.syslogins (name VARCHAR(63) PRIMARY KEY, default_database VARCHAR(30))");
    // An office made before the server checked the passwords kept only the default databases.
    c.run("ALTER TABLE public.syslogins ADD COLUMN IF NOT EXISTS password_hash VARCHAR(255)");
    c.run("ALTER TABLE public.syslogins ADD COLUMN IF NOT EXISTS suspended SMALLINT NOT NULL DEFAULT 0");
}

std::optional<master::Login> findLogin(Connection& c, const QString& name) {
    const auto r = c.run("SELECT name, coalesce(password_hash, ''), suspended, coalesce(default_database, '') "
                         "FROM public.syslogins WHERE name = $1",
                         {roleName(name)});
    if (PQntuples(r->r) == 0) return std::nullopt;
    master::Login l;
    l.name = QString::fromUtf8(PQgetvalue(r->r, 0, 0));
    l.passwordHash = QString::fromUtf8(PQgetvalue(r->r, 0, 1));
    l.suspended = QByteArray(PQgetvalue(r->r, 0, 2)) != "0";
    l.defaultDatabase = QString::fromUtf8(PQgetvalue(r->r, 0, 3));
    return l;
}

bool addLogin(Connection& c, const QString& name, const QString& passwordHash, const QString& database) {
    const auto r = c.run("INSERT INTO public.syslogins (name, password_hash, suspended, default_database) "
                         "VALUES ($1, $2, 0, $3) ON CONFLICT (name) DO NOTHING",
                         {roleName(name), passwordHash, database.isEmpty() ? QVariant() : QVariant(database)});
    return QByteArray(PQcmdTuples(r->r)) == "1";
}

bool setLoginPassword(Connection& c, const QString& name, const QString& passwordHash) {
    const auto r = c.run("UPDATE public.syslogins SET password_hash = $1 WHERE name = $2", {passwordHash, roleName(name)});
    return QByteArray(PQcmdTuples(r->r)) != "0";
}

bool setLoginSuspended(Connection& c, const QString& name, bool suspended) {
    const auto r = c.run("UPDATE public.syslogins SET suspended = $1 WHERE name = $2",
                         {suspended ? 1 : 0, roleName(name)});
    return QByteArray(PQcmdTuples(r->r)) != "0";
}

bool isLegacyRole(Connection& c, const QString& name) {
    const auto r = c.run("SELECT 1 FROM pg_roles r WHERE r.rolname = $1 AND r.rolcanlogin AND EXISTS (SELECT 1 "
                         "FROM pg_roles g WHERE g.rolname = 'koru_users') AND pg_has_role(r.rolname, 'koru_users', "
                         "'MEMBER')",
                         {roleName(name)});
    return PQntuples(r->r) > 0;
}

QString currentRole(Connection& c) {
    const auto r = c.run("SELECT current_user");
    return QString::fromUtf8(PQgetvalue(r->r, 0, 0));
}

bool usedPassword(Connection& c) { return c.password; }

bool connected(const Connection& c) { return c.alive(); }

StoreColumn columnFromFormatted(const QString& name, const QString& formatted) {
    QString d = formatted.section(QLatin1Char('.'), -1).trimmed();  // "koru.datetime"
    d.replace(QLatin1String("character varying"), QLatin1String("varchar"));
    d.replace(QLatin1String("character"), QLatin1String("char"));
    d.remove(QLatin1String(" without time zone"));
    d.remove(QLatin1String(" with time zone"));
    if (d == QLatin1String("double precision")) d = QStringLiteral("double");
    if (d == QLatin1String("koru_bit")) d = QStringLiteral("bit");
    StoreColumn c{name, columnTypeFromDeclared(d)};
    if (c.type == ColumnType::Numeric) {
        static const QRegularExpression re(QStringLiteral("\\(\\s*\\d+\\s*,\\s*(\\d+)\\s*\\)"));
        const auto m = re.match(d);
        if (m.hasMatch()) c.scale = m.captured(1).toInt();
        else if (d.contains(QLatin1Char('('))) c.scale = 0;
    }
    return c;
}

}  // namespace koru::engine::pg
