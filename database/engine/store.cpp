#include "database/engine/sqlite_store.h"

#include "database/engine/decimal.h"
#include "database/engine/wire.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace koru::engine {

namespace {

constexpr std::chrono::milliseconds kDefaultLockTimeout{10000};
// VM steps between two looks at the clock while a deadline is set.
constexpr int kProgressSteps = 1000;
// RAISE text of the width triggers; recognised again when the error comes back.
constexpr char kTruncatedText[] = "String or binary data would be truncated.";
// Errors of koru_exact_decimal in the decimal triggers, recognised the same way; the overflow's
// text ends in the type it names.
constexpr char kOverflowText[] = "a number past its column's precision, data type ";
constexpr char kNotANumberText[] = "a text that is no number in a column of data type numeric";
constexpr char kWidthTriggerPrefix[] = "koru_width_";
constexpr char kDecimalTriggerPrefix[] = "koru_decimal_";

QString quoteIdent(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A width or decimal trigger's condition: its test called with the columns' numbers in one literal
// and their values (columns[i] are the arguments of column i). A function takes at most 127
// arguments, so a wide table's columns go to several calls, added rather than or-ed, so that a
// call answering "cut" or "rewrite" does not skip the next one's refusal.
QString triggerTest(const char* test, const QStringList& numbers, const QStringList& columns) {
    constexpr qsizetype kColumnsACall = 40;  // two arguments each at most
    QStringList calls;
    for (qsizetype i = 0; i < columns.size(); i += kColumnsACall)
        calls << QStringLiteral("%1('%2', %3)")
                     .arg(QLatin1String(test), numbers.mid(i, kColumnsACall).join(QLatin1Char(',')),
                          columns.mid(i, kColumnsACall).join(QStringLiteral(", ")));
    return calls.join(QStringLiteral(" + "));
}

// The first failing bind's code; SQLITE_OK when all went in.
int bind(sqlite3_stmt* st, const QVariantList& params) {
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
                case QMetaType::QString: {
                    // A short text of ASCII letters, as nearly every key and code is, is narrowed
                    // on the stack: SQLite copies it anyway.
                    const QString& t = *static_cast<const QString*>(v.constData());
                    char ascii[128];
                    qsizetype k = 0;
                    if (t.size() <= qsizetype(sizeof ascii))
                        for (; k < t.size() && t[k].unicode() < 0x80; ++k) ascii[k] = char(t[k].unicode());
                    if (k == t.size()) {
                        rc = sqlite3_bind_text64(st, n, ascii, sqlite3_uint64(k), SQLITE_TRANSIENT, SQLITE_UTF8);
                        break;
                    }
                    const QByteArray u = t.toUtf8();
                    rc = sqlite3_bind_text64(st, n, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                                             SQLITE_UTF8);
                    break;
                }
                default: {
                    const QByteArray u = v.toString().toUtf8();
                    rc = sqlite3_bind_text64(st, n, u.constData(), sqlite3_uint64(u.size()),
                                             SQLITE_TRANSIENT, SQLITE_UTF8);
                }
            }
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// A text or blob that a kept statement should not hold on to once it has run (a document's text).
bool isLargeValue(const QVariant& v) {
    constexpr qsizetype kLarge = 16384;
    if (v.typeId() == QMetaType::QString) return static_cast<const QString*>(v.constData())->size() > kLarge;
    if (v.typeId() == QMetaType::QByteArray) return static_cast<const QByteArray*>(v.constData())->size() > kLarge;
    return false;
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

// The wire text of a column of the current row, as wireText gives it for columnValue: a text in
// a text column (nearly every value a search reads) and NULL without a value between.
QString columnWireText(sqlite3_stmt* st, int c, const StoreColumn& column) {
    switch (sqlite3_column_type(st, c)) {
        case SQLITE_NULL: {
            static const QString null = wireText(QVariant(), ColumnType::Char);
            return null;
        }
        case SQLITE_TEXT:
            if (column.type == ColumnType::Char || column.type == ColumnType::Text)
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c));
            break;
        default: break;
    }
    return wireText(columnValue(st, c), column.type, column.scale);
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

constexpr char kDecimalCollation[] = "koru_decimal";

// The order of the exact decimal columns: numbers by value ("2.5" = "2.50" < "10"), then any
// text that is no number, byte by byte.
int compareDecimals(void*, int lenA, const void* a, int lenB, const void* b) {
    const auto da = Decimal::parse(QString::fromUtf8(static_cast<const char*>(a), lenA));
    const auto db = Decimal::parse(QString::fromUtf8(static_cast<const char*>(b), lenB));
    if (da && db) return da->compare(*db);
    if (da || db) return da ? -1 : 1;
    const int c = memcmp(a, b, size_t(std::min(lenA, lenB)));
    return c != 0 ? c : lenA - lenB;
}

// A stored number as koru_exact_decimal gives it: its shortest exact text, rounded to the decimals
// (scale < 0: all it has), or the value as it is (NULL, text that is no number), or the error a
// write of it meets. With a precision of 0 or more, as a write is checked, a text that is no number
// is an error, and so, with a precision above 0, is a number that numeric(precision, scale)
// cannot hold.
struct ExactDecimal {
    bool exact = false;  // text is the value's exact form
    QByteArray text;
    QByteArray error;  // not empty: refused
};
ExactDecimal exactDecimal(sqlite3_value* v, int scale, int precision) {
    std::optional<Decimal> d;
    bool number = false;  // a number, even one past what Decimal holds
    ExactDecimal r;
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: d = Decimal::fromInteger(sqlite3_value_int64(v)); break;
        case SQLITE_FLOAT:
            d = Decimal::fromDouble(sqlite3_value_double(v));
            number = true;
            break;
        case SQLITE_TEXT: {
            const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                                sqlite3_value_bytes(v));
            d = Decimal::parse(t);
            // "Inf" is SQLite's text of an infinite REAL kept in a text column.
            const QString trimmed = t.trimmed();
            number = d || readsAsNumber(t) || trimmed == QLatin1String("Inf") || trimmed == QLatin1String("-Inf");
            if (!number && precision >= 0) r.error = kNotANumberText;
            if (!number) return r;
            break;
        }
        default: break;
    }
    if ((!d && number && precision >= 0) || (d && precision > 0 && !d->fits(precision, std::max(scale, 0)))) {
        r.error = kOverflowText + overflowTypeName(precision, scale).toLatin1();
        return r;
    }
    if (!d) return r;
    r.exact = true;
    r.text = (scale >= 0 ? d->rounded(scale) : *d).toPlain().toUtf8();
    return r;
}

// koru_exact_decimal(value, scale[, precision[, checked]]): exactDecimal as a function. checked
// false (a value an update leaves as it was) takes the precision as -1.
void exactDecimalFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 2 || argc > 4) return sqlite3_result_null(ctx);
    const int precision = argc >= 3 && (argc < 4 || sqlite3_value_int(argv[3])) ? sqlite3_value_int(argv[2]) : -1;
    const ExactDecimal r = exactDecimal(argv[0], sqlite3_value_int(argv[1]), precision);
    if (!r.error.isEmpty()) return sqlite3_result_error(ctx, r.error.constData(), int(r.error.size()));
    if (!r.exact) return sqlite3_result_value(ctx, argv[0]);
    sqlite3_result_text(ctx, r.text.constData(), int(r.text.size()), SQLITE_TRANSIENT);
}

// The width triggers' tests of a text, done here so that their own text stays short (every
// connection parses every trigger when it opens). They read a value as SQLite's length(),
// rtrim(value, ' ') and substr() read it: characters are a lead byte with its continuation
// bytes, a text's length stops at its first NUL, a blob's length is its bytes.
struct WidthValue {
    const unsigned char* bytes = nullptr;
    int size = 0;
    bool null = true;
    bool blob = false;
};

WidthValue widthValue(sqlite3_value* v) {
    WidthValue w;
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL) return w;
    w.null = false;
    w.blob = type == SQLITE_BLOB;
    w.bytes = w.blob ? static_cast<const unsigned char*>(sqlite3_value_blob(v)) : sqlite3_value_text(v);
    w.size = w.bytes ? sqlite3_value_bytes(v) : 0;
    return w;
}

// The characters of the first size bytes, up to a NUL.
qint64 textLength(const unsigned char* z, int size) {
    qint64 length = 0;
    for (int i = 0; i < size && z[i];) {
        if (z[i++] >= 0xc0)
            while (i < size && (z[i] & 0xc0) == 0x80) ++i;
        ++length;
    }
    return length;
}

// length(rtrim(value, ' ')).
qint64 trimmedLength(const WidthValue& w) {
    int size = w.size;
    while (size > 0 && w.bytes[size - 1] == ' ') --size;
    return textLength(w.bytes, size);
}

// Longer than the width even without its trailing blanks: refused.
bool tooLong(const WidthValue& w, qint64 width) { return !w.null && trimmedLength(w) > width; }

// Longer than the width by trailing blanks only: cut.
bool overWidthByBlanks(const WidthValue& w, qint64 width) {
    return !w.null && (w.blob ? w.size : textLength(w.bytes, w.size)) > width && trimmedLength(w) <= width;
}

// Whether test holds for any column of the arguments: step arguments a column, its width
// first and its value second.
template <class Test>
void anyColumn(sqlite3_context* ctx, int argc, sqlite3_value** argv, int step, Test test) {
    bool any = false;
    for (int i = 0; i + step <= argc && !any; i += step)
        any = test(sqlite3_value_int64(argv[i]), widthValue(argv[i + 1]), argv + i);
    sqlite3_result_int(ctx, any);
}

// koru_too_long(width, value, ...): whether any value is too long for the width before it.
void tooLongFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    anyColumn(ctx, argc, argv, 2, [](qint64 width, const WidthValue& w, sqlite3_value**) { return tooLong(w, width); });
}

// koru_changed_too_long(width, value, changed, ...): the same for the values an update changes.
void changedTooLongFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    anyColumn(ctx, argc, argv, 3, [](qint64 width, const WidthValue& w, sqlite3_value** column) {
        return sqlite3_value_int(column[2]) && tooLong(w, width);
    });
}

// Whether an update leaves the column's value as it was (as "IS" compares two stored values).
bool sameValue(sqlite3_value* a, sqlite3_value* b) {
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) return ta == tb;
    const bool na = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT, nb = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
    if (na || nb) {
        if (!(na && nb)) return false;
        if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) return sqlite3_value_int64(a) == sqlite3_value_int64(b);
        return sqlite3_value_double(a) == sqlite3_value_double(b);
    }
    if (ta != tb) return false;
    const void* pa = ta == SQLITE_BLOB ? sqlite3_value_blob(a) : static_cast<const void*>(sqlite3_value_text(a));
    const void* pb = tb == SQLITE_BLOB ? sqlite3_value_blob(b) : static_cast<const void*>(sqlite3_value_text(b));
    const int size = sqlite3_value_bytes(a);
    return size == sqlite3_value_bytes(b) && (size == 0 || memcmp(pa, pb, size_t(size)) == 0);
}

// koru_too_long_update(width, new value, old value, ...): whether any value an update changes is
// too long for the width before it.
void tooLongUpdateFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    anyColumn(ctx, argc, argv, 3, [](qint64 width, const WidthValue& w, sqlite3_value** column) {
        return tooLong(w, width) && !sameValue(column[1], column[2]);
    });
}

// The numbers a trigger gives its test for its columns (their widths, their decimals), written
// once in its text as "6,30,40": one token to parse when a connection opens, in place of one a
// column. Read in place, one after the other, as the test reaches each column.
class NumberList {
public:
    explicit NumberList(sqlite3_value* text) : p_(reinterpret_cast<const char*>(sqlite3_value_text(text))) {}
    // The next number; false when the list has no more.
    bool next(qint64& n) {
        if (!p_ || !*p_) return false;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        n = 0;
        for (; *p_ >= '0' && *p_ <= '9'; ++p_) n = n * 10 + (*p_ - '0');
        if (negative) n = -n;
        if (*p_ == ',') ++p_;
        return true;
    }

private:
    const char* p_;
};

// A too-long value refuses the statement with the text the old server gave; as a trigger's
// constraint error, so the statement's own changes are undone and the transaction goes on.
void refuseTooLong(sqlite3_context* ctx) {
    sqlite3_result_error(ctx, kTruncatedText, -1);
    sqlite3_result_error_code(ctx, SQLITE_CONSTRAINT_TRIGGER);
}

// koru_width(widths, value, ...): refuses a value too long for its width; 1 when a value has
// blanks beyond it (the trigger then cuts them), else 0. step is 1 for an insert; 2 for an update,
// whose old value follows each new one: an unchanged value is not refused, so an old row that is
// too long does not stop the update of another column.
void widthCheck(sqlite3_context* ctx, int argc, sqlite3_value** argv, int step) {
    if (argc < 1) return sqlite3_result_int(ctx, 0);
    NumberList widths(argv[0]);
    bool cut = false;
    qint64 width = 0;
    for (int i = 1; i + step <= argc && widths.next(width); i += step) {
        const WidthValue w = widthValue(argv[i]);
        if (tooLong(w, width) && (step == 1 || !sameValue(argv[i], argv[i + 1]))) return refuseTooLong(ctx);
        cut = cut || overWidthByBlanks(w, width);
    }
    sqlite3_result_int(ctx, cut);
}

void widthFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { widthCheck(ctx, argc, argv, 1); }
void widthUpdateFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { widthCheck(ctx, argc, argv, 2); }

// Whether two stored decimals are the same as "IS" compares them in their column, whose collation
// reads texts as numbers ("2.5" is "2.50").
bool sameDecimal(sqlite3_value* a, sqlite3_value* b) {
    if (sameValue(a, b)) return true;
    if (sqlite3_value_type(a) != SQLITE_TEXT || sqlite3_value_type(b) != SQLITE_TEXT) return false;
    return compareDecimals(nullptr, sqlite3_value_bytes(a), sqlite3_value_text(a), sqlite3_value_bytes(b),
                           sqlite3_value_text(b)) == 0;
}

// Whether a stored text reads as the exact text by value; the same bytes are, without reading.
bool sameDecimalText(sqlite3_value* v, const QByteArray& exact) {
    const int size = sqlite3_value_bytes(v);
    const unsigned char* text = sqlite3_value_text(v);
    if (size == exact.size() && memcmp(text, exact.constData(), size_t(size)) == 0) return true;
    return compareDecimals(nullptr, size, text, int(exact.size()), exact.constData()) == 0;
}

// Whether a stored text already is the exact form exactDecimal gives it for the scale (no leading
// zero, no trailing zero after the point, no more decimals than the scale, no "-0") and, with a
// precision above 0, fits numeric(precision, scale): read on its bytes, since nearly every value a
// write stores is so. False sends the value to exactDecimal.
bool alreadyExact(sqlite3_value* v, int scale, int precision) {
    if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
    const unsigned char* p = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    // Longer ones go the long way, which also bounds the powers a Decimal holds.
    if (!p || n == 0 || n > 40) return false;
    const auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    int i = p[0] == '-' ? 1 : 0;
    const int whole = i;
    while (i < n && digit(p[i])) ++i;
    const int wholeDigits = i - whole;
    if (wholeDigits == 0 || (wholeDigits > 1 && p[whole] == '0')) return false;
    int decimals = 0;
    if (i < n && p[i] == '.') {
        const int from = ++i;
        while (i < n && digit(p[i])) ++i;
        decimals = i - from;
        if (decimals == 0 || p[i - 1] == '0') return false;
    }
    if (i != n || (scale >= 0 && decimals > scale)) return false;
    const bool zeroWhole = wholeDigits == 1 && p[whole] == '0';
    if (zeroWhole && decimals == 0 && whole == 1) return false;  // "-0"
    return precision <= 0 || (zeroWhole ? 0 : wholeDigits) <= precision - std::max(scale, 0);
}

// koru_decimals(decimals, value, ...): refuses a value its column cannot hold; 1 when a value is
// not yet its exact text (the trigger then writes it so), else 0. decimals holds a scale and a
// precision a column. step is 1 for an insert; 2 for an update, whose old value follows each new
// one: a value the update leaves as it was is not refused.
void decimalCheck(sqlite3_context* ctx, int argc, sqlite3_value** argv, int step) {
    if (argc < 1) return sqlite3_result_int(ctx, 0);
    NumberList decimals(argv[0]);
    bool rewrite = false;
    qint64 scale = 0, precision = 0;
    for (int i = 1; i + step <= argc && decimals.next(scale) && decimals.next(precision); i += step) {
        if (alreadyExact(argv[i], int(scale), int(precision))) continue;
        const bool checked = step == 1 || !sameDecimal(argv[i], argv[i + 1]);
        const ExactDecimal r = exactDecimal(argv[i], int(scale), checked ? int(precision) : -1);
        if (!r.error.isEmpty()) return sqlite3_result_error(ctx, r.error.constData(), int(r.error.size()));
        if (!r.exact || rewrite) continue;
        rewrite = sqlite3_value_type(argv[i]) != SQLITE_TEXT || !sameDecimalText(argv[i], r.text);
    }
    sqlite3_result_int(ctx, rewrite);
}

void decimalsFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { decimalCheck(ctx, argc, argv, 1); }
void decimalsUpdateFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { decimalCheck(ctx, argc, argv, 2); }

// koru_over_width(width, value, ...): whether any value has blanks beyond the width before it.
void overWidthFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    anyColumn(ctx, argc, argv, 2,
              [](qint64 width, const WidthValue& w, sqlite3_value**) { return overWidthByBlanks(w, width); });
}

// koru_cut(value, width): the value without the blanks beyond the width (substr(value, 1,
// width)); any other value as it is.
void cutFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 2) return sqlite3_result_null(ctx);
    const WidthValue w = widthValue(argv[0]);
    const qint64 width = sqlite3_value_int64(argv[1]);
    if (!overWidthByBlanks(w, width)) return sqlite3_result_value(ctx, argv[0]);
    if (w.blob) return sqlite3_result_blob(ctx, w.bytes, int(width), SQLITE_TRANSIENT);
    int end = 0;
    for (qint64 n = 0; n < width && end < w.size && w.bytes[end]; ++n)
        if (w.bytes[end++] >= 0xc0)
            while (end < w.size && (w.bytes[end] & 0xc0) == 0x80) ++end;
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(w.bytes), end, SQLITE_TRANSIENT);
}

// The columns of a table that have a text width, with it, in the table's order: what the width
// triggers check and what koru_cut_row cuts. Raw calls, since koru_cut_row runs inside a
// statement of the store. None when the table cannot be read.
struct WidthColumn {
    QString name;
    int width = 0;
};
std::optional<QVector<WidthColumn>> widthColumns(sqlite3* db, const QString& table) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type FROM main.pragma_table_info(?1)", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    QVector<WidthColumn> columns;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto text = [&](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
        if (const int width = declaredTextWidth(text(1)); width > 0) columns.push_back({text(0), width});
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return std::nullopt;
    return columns;
}

// koru_cut_row(table, rowid): the row's texts without the blanks beyond their columns' widths.
// The widths are the table's own, read here, so a call can cut no more than a write would.
void cutRowFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 2 || sqlite3_value_type(argv[0]) != SQLITE_TEXT) return sqlite3_result_null(ctx);
    sqlite3* db = sqlite3_context_db_handle(ctx);
    const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    const auto failed = [&](sqlite3_stmt* st) {
        const QByteArray why = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        sqlite3_result_error(ctx, why.constData(), int(why.size()));
    };
    const auto columns = widthColumns(db, table);
    if (!columns) return failed(nullptr);
    QStringList cuts;
    for (const WidthColumn& c : *columns)
        cuts << QStringLiteral("%1 = koru_cut(%1, %2)").arg(quoteIdent(c.name)).arg(c.width);
    if (cuts.isEmpty()) return sqlite3_result_null(ctx);
    const QByteArray update = QStringLiteral("UPDATE main.%1 SET %2 WHERE rowid = ?1")
                                  .arg(quoteIdent(table), cuts.join(QStringLiteral(", ")))
                                  .toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, update.constData(), int(update.size()), &st, nullptr) != SQLITE_OK) return failed(st);
    sqlite3_bind_value(st, 1, argv[1]);
    if (sqlite3_step(st) != SQLITE_DONE) return failed(st);
    sqlite3_finalize(st);
    sqlite3_result_null(ctx);
}

// The decimals a declared decimal type keeps: money 4, numeric(p,s) s, numeric(p) 0, bare -1.
int declaredDecimals(const QString& declared) {
    const StoreColumn c = columnFromDeclared(QString(), declared);
    return c.type == ColumnType::Money ? 4 : c.scale;
}

// The digits a declared decimal type holds: money 19, numeric(p,s) and numeric(p) p, bare 0 (any).
int declaredPrecision(const QString& declared) {
    if (columnTypeFromDeclared(declared) == ColumnType::Money) return 19;
    static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = re.match(declared);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool isExactDecimal(const QString& declared) {
    static const QRegularExpression re(QStringLiteral("^\\s*(money|numeric|decimal)\\s+text\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(declared).hasMatch();
}

bool isDecimal(const QString& declared) {
    const ColumnType t = columnTypeFromDeclared(declared);
    if (t == ColumnType::Money) return true;
    static const QRegularExpression re(QStringLiteral("^\\s*(numeric|decimal)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return t == ColumnType::Numeric && re.match(declared).hasMatch();
}

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

// Statements kept per connection; past this many the cache starts again.
constexpr int kMaxStatements = 256;

bool changesSchema(const QString& sql) {
    return startsWithWord(sql, "create") || startsWithWord(sql, "alter") || startsWithWord(sql, "drop");
}

// The kind of a failure from its code and SQLite's message, with the table, column and constraint
// where the message names them.
// sysErrno is the operating system's error of the last failing file call; limited says whether the
// database has a size limit of its own.
StoreError storeError(int rc, const QString& message, bool stopped, int sysErrno = 0, bool limited = false) {
    const int primary = rc & 0xff;
    const std::string what = message.toStdString();
    using K = StoreError::Kind;
    if (primary == SQLITE_INTERRUPT || (stopped && primary == SQLITE_BUSY)) return StoreError(K::TimedOut, what);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return StoreError(K::Busy, what);
    // In WAL mode a write goes to the log (and its index) first; only a database that reached its
    // own size limit is full in its data.
    const bool noSpace = sysErrno == ENOSPC || sysErrno == EDQUOT;
    if (primary == SQLITE_FULL) return StoreError(K::NoSpace, what, limited ? QString() : QStringLiteral("log"));
    if (rc == SQLITE_IOERR_SHMSIZE || rc == SQLITE_IOERR_SHMMAP || (primary == SQLITE_IOERR && noSpace))
        return StoreError(K::NoSpace, what, rc == SQLITE_IOERR_SHMSIZE || rc == SQLITE_IOERR_SHMMAP || !limited
                                                ? QStringLiteral("log") : QString());
    if (primary == SQLITE_CANTOPEN && noSpace) return StoreError(K::NoSpace, what, QStringLiteral("log"));
    if (primary == SQLITE_READONLY ||
        (primary == SQLITE_CANTOPEN && (sysErrno == EACCES || sysErrno == EROFS || sysErrno == EPERM)))
        return StoreError(K::ReadOnly, what);
    if (rc == SQLITE_CONSTRAINT_TRIGGER && message.endsWith(QLatin1String(kTruncatedText)))
        return StoreError(K::Truncated, what);
    if (message.startsWith(QLatin1String(kOverflowText)))
        return StoreError(K::Overflow, what, message.mid(qsizetype(strlen(kOverflowText))));
    if (message == QLatin1String(kNotANumberText)) return StoreError(K::NotANumber, what, QStringLiteral("numeric"));
    static const QRegularExpression near(QStringLiteral("near \"([^\"]*)\": syntax error"));
    if (auto m = near.match(message); m.hasMatch()) return StoreError(K::Syntax, what, m.captured(1));
    if (message.contains(QLatin1String("syntax error"))) return StoreError(K::Syntax, what);
    static const QRegularExpression table(QStringLiteral("no such table: (\\S+)"));
    if (auto m = table.match(message); m.hasMatch()) return StoreError(K::NoTable, what, m.captured(1));
    static const QRegularExpression column(QStringLiteral("no such column: (\\S+)"));
    if (auto m = column.match(message); m.hasMatch()) return StoreError(K::NoColumn, what, m.captured(1));
    // "... constraint failed: t.a, t.b" names the table and columns, "CHECK constraint failed: name"
    // the constraint.
    const QString named = message.section(QLatin1String("failed: "), 1);
    if (message.contains(QLatin1String("UNIQUE constraint failed"))) {
        StoreError e(K::Duplicate, what, named);
        e.table = named.section(QLatin1Char('.'), 0, 0);
        if (rc == SQLITE_CONSTRAINT_PRIMARYKEY) e.key = StoreError::Key::Primary;
        return e;
    }
    if (rc == SQLITE_CONSTRAINT_NOTNULL) {
        StoreError e(K::NotNull, what, named.section(QLatin1Char('.'), 1));
        e.table = named.section(QLatin1Char('.'), 0, 0);
        return e;
    }
    if (rc == SQLITE_CONSTRAINT_FOREIGNKEY) return StoreError(K::ForeignKey, what);
    if (rc == SQLITE_CONSTRAINT_CHECK) {
        StoreError e(K::Check, what);
        e.constraint = named;
        return e;
    }
    if (primary == SQLITE_CONSTRAINT || message.contains(QLatin1String("constraint"), Qt::CaseInsensitive))
        return StoreError(K::Constraint, what);
    return StoreError(K::Failed, what);
}

// A file SQLite could not open (the database, its log or the log's index): a directory that is
// gone or may only be read says so; anything else stays as it was.
StoreError unopenable(const QString& path, StoreError e) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!QFileInfo(dir).isDir())
        return StoreError(StoreError::Kind::Failed,
                          QStringLiteral("the server directory %1 does not exist").arg(dir).toStdString());
    if (e.kind == StoreError::Kind::Failed && ::access(QFile::encodeName(dir).constData(), W_OK) != 0)
        return StoreError(StoreError::Kind::ReadOnly, e.what());
    return e;
}

// A result column's name as the old server gave it: an expression without an alias (no
// declared type, and a name that is its text: "count ( * )", "?") has none.
QString resultColumnName(sqlite3_stmt* st, int c) {
    const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
    if (sqlite3_column_decltype(st, c)) return name;
    bool plain = !name.isEmpty() && (name[0].isLetter() || name[0] == QLatin1Char('_'));
    for (QChar ch : name) plain = plain && (ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char(' '));
    return plain ? name : QString();
}

}  // namespace

Store::~Store() = default;

void Store::widenTextColumn(const QString& table, const QString& column, int width) {
    // A new column in place of the old one: the statements every store understands.
    const QString wide = column + QStringLiteral("_widened");
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 varchar(%3)").arg(table, wide).arg(width));
    exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, wide, column));
    exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
    exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(table, wide, column));
}

StoreResult Store::queryTexts(const QString& sql, const QVariantList& params) {
    StoreResult r = query(sql, params);
    r.texts.reserve(r.rows.size());
    for (const QVariantList& row : r.rows) {
        QStringList texts;
        texts.reserve(row.size());
        for (qsizetype c = 0; c < row.size(); ++c)
            texts << wireText(row[c], r.columns.value(c).type, r.columns.value(c).scale);
        r.texts.push_back(std::move(texts));
    }
    r.rows.clear();
    return r;
}

void addStoreFunctions(sqlite3* db) {
    sqlite3_create_function_v2(db, "koru_convert", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, convertFunction,
                               nullptr, nullptr, nullptr);
    for (int args : {2, 3, 4})
        sqlite3_create_function_v2(db, "koru_exact_decimal", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   nullptr, exactDecimalFunction, nullptr, nullptr, nullptr);
    const struct {
        const char* name;
        int args;
        void (*function)(sqlite3_context*, int, sqlite3_value**);
    } widths[] = {{"koru_width", -1, widthFunction},
                  {"koru_width_update", -1, widthUpdateFunction},
                  {"koru_decimals", -1, decimalsFunction},
                  {"koru_decimals_update", -1, decimalsUpdateFunction},
                  {"koru_cut", 2, cutFunction},
                  // What the triggers of a file made before koru_width call, until the file is set
                  // up again.
                  {"koru_too_long", -1, tooLongFunction},
                  {"koru_too_long_update", -1, tooLongUpdateFunction},
                  {"koru_over_width", -1, overWidthFunction},
                  {"koru_changed_too_long", -1, changedTooLongFunction}};
    for (const auto& f : widths)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   f.function, nullptr, nullptr, nullptr);
    // It writes, so it is not deterministic; it is harmless wherever it is called, since it cuts
    // only what a write of the row would cut.
    sqlite3_create_function_v2(db, "koru_cut_row", 2, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, cutRowFunction, nullptr,
                               nullptr, nullptr);
    sqlite3_create_collation_v2(db, kDecimalCollation, SQLITE_UTF8, nullptr, compareDecimals, nullptr);
}

std::unique_ptr<Store> openStore(const QString& file) { return std::make_unique<SqliteStore>(file); }

std::chrono::milliseconds defaultLockTimeout() {
    bool ok = false;
    const int ms = qEnvironmentVariable("KORU_LOCK_TIMEOUT_MS").trimmed().toInt(&ok);
    return ok && ms >= 0 ? std::chrono::milliseconds(ms) : kDefaultLockTimeout;
}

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

int declaredTextWidth(const QString& declared) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:n?(?:var)?char|character(?:\\s+varying)?)\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(declared);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool startsWithWord(const QString& sql, const char* word) {
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace()) ++i;
    const QLatin1String w(word);
    const QStringView rest = QStringView(sql).mid(i);
    return rest.startsWith(w, Qt::CaseInsensitive) &&
           (rest.size() == w.size() || !(rest[w.size()].isLetterOrNumber() || rest[w.size()] == u'_'));
}

namespace {
thread_local StatementObserver tStatementObserver;

// Connections that stores closed, kept for the next store of the same file: a connection parses
// the whole schema (its triggers among it) when it opens, which takes longer than most of what a
// login or a call does with it; the main session, for one, opens just as the login's connection
// closes. A kept connection holds no transaction, statement, handler or limit of its last store.
struct ParkedConnection {
    sqlite3* db = nullptr;
    QString file;
    dev_t device = 0;
    ino_t inode = 0;
};
struct ParkedConnections {
    std::mutex mutex;
    std::deque<ParkedConnection> kept;  // the oldest first
    bool closed = false;                // the program is ending: nothing more is kept
};
constexpr size_t kParkedConnections = 4;

void closeParked();

// Never destroyed, so that a store a static object ends after the program's end still finds it.
ParkedConnections& parked() {
    static ParkedConnections* connections = [] {
        auto* c = new ParkedConnections;
        // Closed at the end, so the write-ahead log is checkpointed into the file as it would be.
        std::atexit(closeParked);
        return c;
    }();
    return *connections;
}

void closeAllParked(bool ending) {
    ParkedConnections& p = parked();
    const std::lock_guard<std::mutex> lock(p.mutex);
    p.closed = p.closed || ending;
    for (const ParkedConnection& c : p.kept) sqlite3_close_v2(c.db);
    p.kept.clear();
}

void closeParked() { closeAllParked(true); }

// The file as the operating system knows it: a file replaced since has another identity.
bool fileIdentity(const QString& file, dev_t* device, ino_t* inode) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return false;
    *device = st.st_dev;
    *inode = st.st_ino;
    return true;
}

sqlite3* takeParked(const QString& file) {
    dev_t device = 0;
    ino_t inode = 0;
    if (!fileIdentity(file, &device, &inode)) return nullptr;
    ParkedConnections& p = parked();
    const std::lock_guard<std::mutex> lock(p.mutex);
    for (auto it = p.kept.end(); it != p.kept.begin();) {
        --it;
        if (it->file == file && it->device == device && it->inode == inode) {
            sqlite3* db = it->db;
            p.kept.erase(it);
            return db;
        }
    }
    return nullptr;
}

// Keeps the connection for the next store of the file; false when it is not kept.
bool park(sqlite3* db, const QString& file) {
    ParkedConnection c{db, file};
    if (!fileIdentity(file, &c.device, &c.inode)) return false;
    ParkedConnections& p = parked();
    const std::lock_guard<std::mutex> lock(p.mutex);
    if (p.closed) return false;
    if (p.kept.size() >= kParkedConnections) {
        sqlite3_close_v2(p.kept.front().db);
        p.kept.pop_front();
    }
    p.kept.push_back(std::move(c));
    return true;
}

// A schema of fewer objects is read again sooner than its connection would be kept: the master
// file of logins, which each sign-on opens for a moment, is not kept.
constexpr int kKeptSchemaObjects = 100;

// The first value of a one-value statement on the connection, or -1.
qint64 valueOf(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) value = sqlite3_column_int64(st, 0);
        else if (rc == SQLITE_DONE) value = 0;
    }
    sqlite3_finalize(st);
    return value;
}

// Whether a connection is worth keeping and holds nothing of the store that had it: no
// transaction, statement or temporary object.
bool keepable(sqlite3* db) {
    if (!sqlite3_get_autocommit(db) || sqlite3_next_stmt(db, nullptr)) return false;
    return valueOf(db, "SELECT count(*) FROM main.sqlite_master") >= kKeptSchemaObjects &&
           valueOf(db, "SELECT count(*) FROM temp.sqlite_master") == 0;
}
}  // namespace

void closeKeptConnections() { closeAllParked(false); }

void setStatementObserver(StatementObserver observer) { tStatementObserver = std::move(observer); }

void observeStatement(const QString& sql, const QVariantList& params) {
    if (tStatementObserver) tStatementObserver(sql, params);
}

QString statementVerb(const QString& sql) {
    for (const char* verb : {"insert", "update", "delete"})
        if (startsWithWord(sql, verb)) return QString::fromLatin1(verb).toUpper();
    return QString();
}

QString statementTable(const QString& sql) {
    static const QRegularExpression re(QStringLiteral("^\\s*(?:insert\\s+into|update)\\s+\"?([A-Za-z_][A-Za-z0-9_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString overflowTypeName(int precision, int scale) {
    return precision == 19 && scale == 4 ? QStringLiteral("money") : QStringLiteral("numeric");
}

QString withExactDecimals(const QString& sql) {
    static const QRegularExpression tableDdl(QStringLiteral("^\\s*(create|alter)\\s+table\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!tableDdl.match(sql).hasMatch()) return sql;
    static const QRegularExpression type(
        QStringLiteral("\\b(money|numeric|decimal)\\b(?!\\s+text\\b)(\\s*\\(\\s*\\d+\\s*(?:,\\s*\\d+\\s*)?\\))?"),
        QRegularExpression::CaseInsensitiveOption);
    // Only outside quoted texts and names: a default of 'money' stays a text.
    QString out;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar q = sql[i];
        if (q == u'\'' || q == u'"') {
            qsizetype end = sql.indexOf(q, i + 1);
            end = end < 0 ? sql.size() : end + 1;
            out += sql.mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype next = i;
        while (next < sql.size() && sql[next] != u'\'' && sql[next] != u'"') ++next;
        QString plain = sql.mid(i, next - i);
        plain.replace(type, QStringLiteral("\\1 text\\2 COLLATE %1").arg(QLatin1String(kDecimalCollation)));
        out += plain;
        i = next;
    }
    return out;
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

SqliteStore::SqliteStore(const QString& path) : path_(path), lockTimeout_(defaultLockTimeout()) {
    // A batch's savepoint journals every page its calls change: kept in memory up to 16 MB, not
    // spilled to a temporary file past SQLite's 64 KB. Taken only before SQLite's first use in
    // the process; without it the journal spills as before.
    static const bool journalsInMemory = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 16 << 20) == SQLITE_OK;
    (void)journalsInMemory;
    db_ = takeParked(QFileInfo(path).absoluteFilePath());
    const bool kept = db_ != nullptr;
    const int rc = kept ? SQLITE_OK
                        : sqlite3_open_v2(path.toUtf8().constData(), &db_,
                                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const int sysErrno = db_ ? sqlite3_system_errno(db_) : 0;
        const QString what = QStringLiteral("cannot open database: ") + QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        throw unopenable(path, storeError(rc, what, false, sysErrno));
    }
    sqlite3_extended_result_codes(db_, 1);
    // Client statements reach this connection; they may not rewrite the schema's own records.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_handler(db_, &SqliteStore::busyWait, this);
    if (!kept) addStoreFunctions(db_);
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
    forgetStatements();
    if (!db_) return;
    if (!sqlite3_get_autocommit(db_)) {
        observeStatement(QStringLiteral("ROLLBACK"), {});
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // The handlers name this store; a page limit is this store's own.
    sqlite3_busy_handler(db_, nullptr, nullptr);
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    if (pageLimit_ == 0 && keepable(db_)) {
        // What the log holds goes into the file and the log is emptied, as closing the last
        // connection would do: a copy of the file alone is whole, and the next write needs room
        // for its log as it would.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (park(db_, QFileInfo(path_).absoluteFilePath())) return;
    }
    sqlite3_close_v2(db_);
}

// Waits for another connection's lock in short naps, so the lock is taken soon after it is
// let go; gives up at the lock time-out (Busy) or at the statement's deadline (TimedOut).
int SqliteStore::busyWait(void* self, int count) {
    auto* s = static_cast<SqliteStore*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) s->busySince_ = now;
    if (s->hopeless_ && s->hopeless_()) return 0;
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(s->busySince_ + s->lockTimeout_ - now);
    if (s->deadline_) {
        const auto toDeadline = std::chrono::duration_cast<std::chrono::microseconds>(*s->deadline_ - now);
        if (toDeadline <= left) {
            if (toDeadline.count() <= 0) {
                s->stopped_ = true;
                return 0;
            }
            left = toDeadline;
        }
    }
    if (left.count() <= 0) return 0;
    static constexpr int kNapMicros[] = {50, 100, 200, 500, 1000, 2000, 5000};
    const int nap = count < int(std::size(kNapMicros)) ? kNapMicros[count] : 10000;
    std::this_thread::sleep_for(std::min(left, std::chrono::microseconds(nap)));
    return 1;
}

int SqliteStore::progress(void* self) {
    auto* s = static_cast<SqliteStore*>(self);
    if (!s->deadline_ || std::chrono::steady_clock::now() < *s->deadline_) return 0;
    s->stopped_ = true;
    return 1;
}

void SqliteStore::setPageLimit(qint64 pages) {
    pageLimit_ = std::max<qint64>(pages, 0);
    // SQLite keeps the limit per connection; without one it grows as far as its own largest size.
    const qint64 n = pageLimit_ > 0 ? pageLimit_ : qint64(4294967294LL);
    run(QStringLiteral("PRAGMA max_page_count = %1").arg(n).toUtf8().constData());
}

void SqliteStore::setDeadline(std::optional<Deadline> deadline) {
    deadline_ = deadline;
    watchDeadline(deadline_.has_value());
}

void SqliteStore::watchDeadline(bool on) {
    if (on) sqlite3_progress_handler(db_, kProgressSteps, &SqliteStore::progress, this);
    else sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

void SqliteStore::fail(int rc, const QString& context, const QString& sql) {
    QString what = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    if ((rc & 0xff) == SQLITE_INTERRUPT || (stopped_ && (rc & 0xff) == SQLITE_BUSY))
        what = QStringLiteral("the statement ran past its time-out");
    StoreError e = storeError(rc, what, stopped_, db_ ? sqlite3_system_errno(db_) : 0, pageLimit_ > 0);
    if ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY) e = unopenable(path_, e);
    if (rc == SQLITE_READONLY_DBMOVED && e.kind == StoreError::Kind::ReadOnly)
        e = StoreError(StoreError::Kind::Failed,
                       QStringLiteral("the database file %1 was moved or deleted").arg(path_).toStdString());
    e.statement = statementVerb(sql);
    if (e.kind == StoreError::Kind::NoSpace) e.table = statementTable(sql);
    if (e.kind == StoreError::Kind::Duplicate) nameDuplicateKey(e);
    // SQLite does not say which side of a foreign key failed: a delete can only fail on the parent's.
    if (e.kind == StoreError::Kind::ForeignKey && e.statement == QLatin1String("DELETE"))
        e.kind = StoreError::Kind::Referenced;
    syncDepth();
    if (!context.isEmpty())
        static_cast<std::runtime_error&>(e) = std::runtime_error((context + QStringLiteral(": ") + what).toStdString());
    throw e;
}

void SqliteStore::nameDuplicateKey(StoreError& e) {
    using Key = StoreError::Key;
    QStringList columns;  // of "t.a, t.b"
    for (const QString& c : e.detail.split(QStringLiteral(", "))) columns << c.section(QLatin1Char('.'), 1);
    // Its own statements, not the kept ones: the statement that failed is not reset yet.
    const auto rowsOf = [this](const char* sql, const QString& arg) {
        QVector<QStringList> rows;
        Statement s;
        if (sqlite3_prepare_v2(db_, sql, -1, &s.st, nullptr) != SQLITE_OK) return rows;
        const QByteArray u = arg.toUtf8();
        sqlite3_bind_text(s.st, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(s.st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(s.st); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, c)));
            rows << row;
        }
        return rows;
    };
    if (e.key != Key::Primary) {
        for (const QStringList& index :
             rowsOf("SELECT name, origin FROM pragma_index_list(?) WHERE \"unique\" = 1", e.table)) {
            QStringList indexColumns;
            for (const QStringList& c : rowsOf("SELECT name FROM pragma_index_info(?) ORDER BY seqno", index[0]))
                indexColumns << c[0];
            if (indexColumns != columns) continue;
            e.key = index[1] == QLatin1String("pk") ? Key::Primary
                    : index[1] == QLatin1String("u") ? Key::Unique
                                                      : Key::Index;
            if (e.key == Key::Index) e.constraint = index[0];
            break;
        }
    }
    if (e.key == Key::Primary) e.constraint = e.table + QStringLiteral("_pkey");
    if (e.key == Key::Unique)
        e.constraint = e.table + QLatin1Char('_') + columns.join(QLatin1Char('_')) + QStringLiteral("_key");
}

void SqliteStore::run(const char* sql) { query(QString::fromLatin1(sql)); }

void SqliteStore::forgetStatements() {
    for (auto& [sql, p] : statements_) sqlite3_finalize(p.st);
    keptTexts_.clear();
    statements_.clear();
    tableColumns_.clear();
    batchRead_ = false;
    sqlite3_finalize(securityRead_);
    securityRead_ = nullptr;
    for (auto& [savepoint, release] : levelStatements_) {
        sqlite3_finalize(savepoint);
        sqlite3_finalize(release);
    }
    levelStatements_.clear();
}

void SqliteStore::dropTriggers(const QString& prefix) {
    const auto old = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND "
                                          "substr(name, 1, ?) = ?"),
                           {prefix.size(), prefix});
    for (const auto& row : old.rows) exec(QStringLiteral("DROP TRIGGER ") + quoteIdent(row[0].toString()));
}

void SqliteStore::countSecurityChanges() {
    const QString prefix = QStringLiteral("koru_security_");
    dropTriggers(prefix);
    if (query(QStringLiteral("SELECT 1 FROM tsecurity_change")).rows.isEmpty())
        exec(QStringLiteral("INSERT INTO tsecurity_change (change_no) VALUES (0)"));
    for (const char* table : {"tuserid", "taccess"})
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            exec(QStringLiteral("CREATE TRIGGER %1%2_%3 AFTER %4 ON %2 BEGIN UPDATE tsecurity_change SET change_no = "
                                "change_no + 1; END")
                     .arg(prefix, QLatin1String(table), QString::fromLatin1(event).toLower(), QLatin1String(event)));
}

bool SqliteStore::prepareOwn(sqlite3_stmt** st, const char* sql) {
    if (*st) return true;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) == SQLITE_OK) return true;
    *st = nullptr;
    return false;
}

bool SqliteStore::stepOwn(sqlite3_stmt** st, const char* sql) {
    if (!prepareOwn(st, sql)) return false;
    const int rc = sqlite3_step(*st);
    sqlite3_reset(*st);
    return rc == SQLITE_DONE;
}

void SqliteStore::endBatchRead() {
    if (!batchRead_) return;
    batchRead_ = false;
    sqlite3_reset(securityRead_);
}

void SqliteStore::endBatch() { endBatchRead(); }

std::optional<qint64> SqliteStore::securityChanges() {
    if (batchRead_) return heldSecurityCount_;
    // No such table yet: nothing is known.
    if (!prepareOwn(&securityRead_, "SELECT change_no FROM tsecurity_change")) return std::nullopt;
    std::optional<qint64> count;
    const int rc = sqlite3_step(securityRead_);
    if (rc == SQLITE_ROW) count = sqlite3_column_int64(securityRead_, 0);
    // Outside any transaction the read stays on its row: the batch's reads from here on share its
    // snapshot, without a transaction of their own to begin and end.
    if (rc == SQLITE_ROW && depth_ == 0 && sqlite3_get_autocommit(db_)) {
        batchRead_ = true;
        heldSecurityCount_ = count;
    } else {
        sqlite3_reset(securityRead_);
    }
    return count;
}

SqliteStore::Prepared* SqliteStore::prepared(const QString& sql) {
    if (auto it = statements_.find(sql); it != statements_.end()) return &it->second;
    Statement s;
    const QByteArray u = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &s.st, &tail);
    if (rc != SQLITE_OK) fail(rc);
    if (!s.st) return nullptr;  // only blanks
    // One statement per call: a second one hidden in the text never runs.
    for (const char* p = tail; p && *p; ++p)
        if (!QChar::isSpace(uchar(*p)) && *p != ';')
            throw StoreError(StoreError::Kind::Failed, "more than one statement in one call");
    if (statements_.size() >= kMaxStatements) forgetStatements();
    Prepared& p = statements_[sql];
    p.st = std::exchange(s.st, nullptr);
    return &p;
}

void SqliteStore::syncDepth() {
    // SQLite ends the transaction by itself after some errors (an interrupted write, I/O).
    if (db_ && sqlite3_get_autocommit(db_)) depth_ = opened_ = 0;
}

StoreResult SqliteStore::query(const QString& statement, const QVariantList& params) {
    return read(statement, params, false);
}

StoreResult SqliteStore::queryTexts(const QString& statement, const QVariantList& params) {
    return read(statement, params, true);
}

StoreResult SqliteStore::read(const QString& statement, const QVariantList& params, bool asTexts) {
    observeStatement(statement, params);
    stopped_ = false;
    StoreResult result;
    // Whether it changes the schema is asked once a text, when it is prepared.
    Prepared* p = nullptr;
    bool ddl = false;
    if (const auto same = keptTexts_.find(statement.constData());
        same != keptTexts_.end() && same->second.size == statement.size()) {
        p = same->second.prepared;
        ddl = p->changesSchema;
    } else if (const auto kept = statements_.find(statement); kept != statements_.end()) {
        p = &kept->second;
        ddl = p->changesSchema;
        if (kept->first.constData() == statement.constData()) keptTexts_[statement.constData()] = {statement.size(), p};
    } else {
        ddl = changesSchema(statement);
        p = prepared(ddl ? withExactDecimals(statement) : statement);
        if (p) p->changesSchema = ddl;
    }
    if (!p) return result;
    sqlite3_stmt* st = p->st;
    // Back to its start whatever happens, so a kept statement holds no read lock. Its values stay
    // bound until the next run binds its own, unless they are large (a document's text).
    struct Rewind {
        sqlite3_stmt* st;
        bool large = false;
        ~Rewind() {
            if (!st) return;
            sqlite3_reset(st);
            if (large) sqlite3_clear_bindings(st);
        }
    } rewind{st, std::any_of(params.begin(), params.end(), isLargeValue)};
    if (readsOnly_ && !sqlite3_stmt_readonly(st))
        throw StoreError(StoreError::Kind::Failed, "a procedure that only reads tried to write");
    // A write outside a transaction never upgrades the batch's read: that is refused at once
    // when another connection wrote since.
    if (!sqlite3_stmt_readonly(st)) {
        if (batchRead_) endBatchRead();
        if (opened_ < depth_) openLevels();
    }
    // A run given fewer values than the last binds no value of that run's.
    if (params.size() < sqlite3_bind_parameter_count(st)) sqlite3_clear_bindings(st);
    int rc = bind(st, params);
    if (rc != SQLITE_OK) fail(rc, QStringLiteral("bind"));

    rc = sqlite3_step(st);
    const int reprepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (p->reprepared != reprepared) {
        p->columns.clear();
        const int ncols = sqlite3_column_count(st);
        for (int c = 0; c < ncols; ++c) {
            const char* decl = sqlite3_column_decltype(st, c);
            p->columns.push_back(columnFromDeclared(resultColumnName(st, c), decl ? QString::fromUtf8(decl) : QString()));
        }
        p->reprepared = reprepared;
    }
    result.columns = p->columns;
    const int ncols = int(result.columns.size());
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (asTexts) {
            QStringList row;
            row.reserve(ncols);
            for (int c = 0; c < ncols; ++c) row.push_back(columnWireText(st, c, std::as_const(result.columns)[c]));
            result.texts.push_back(std::move(row));
            continue;
        }
        QVariantList row;
        row.reserve(ncols);
        for (int c = 0; c < ncols; ++c) row.push_back(columnValue(st, c));
        result.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail(rc, QString(), statement);
    const bool writes = !sqlite3_stmt_readonly(st);
    result.changes = writes ? sqlite3_changes64(db_) : 0;
    syncDepth();
    if (writes && ddl) {
        sqlite3_reset(st);
        forgetStatements();  // finalizes st; the rewind below then has nothing to do
        rewind.st = nullptr;
    }
    return result;
}

qint64 SqliteStore::exec(const QString& sql, const QVariantList& params) {
    return query(sql, params).changes;
}

void SqliteStore::begin() {
    // IMMEDIATE: the write lock is waited for here, where waiting is safe, and never asked for
    // later from inside a read (SQLite refuses such an upgrade at once when another wrote).
    if (depth_ == 0) {
        endBatchRead();
        run("BEGIN IMMEDIATE");
        opened_ = 1;
    }
    // An inner level's savepoint is written before its first write (openLevels): a call that
    // only reads, or writes nothing after all, costs no statement to begin and end.
    ++depth_;
}

void SqliteStore::openLevels() {
    const int top = deferredBase_ ? std::min(depth_, *deferredBase_ + 1) : depth_;
    for (; opened_ < top; ++opened_) stepLevel(opened_, false);
}

// A savepoint costs two statements a call: a batch of many calls saves them all but its own.
void SqliteStore::startDeferred() {
    const int base = depth_;
    begin();
    deferredBase_ = base;
    deferredSpoiled_ = false;
}

void SqliteStore::beginCall() {
    if (!deferredBase_) return begin();
    ++depth_;
}

void SqliteStore::finishDeferred() {
    if (!deferredBase_) return;
    const int base = *std::exchange(deferredBase_, std::nullopt);
    if (deferredSpoiled_ || depth_ != base + 1) {
        deferredBase_ = base;  // still to be undone
        throw StoreError(StoreError::Kind::Failed, "the batch's deferred calls are to be run again");
    }
    commit();
}

bool SqliteStore::undoDeferred() {
    if (!deferredBase_) return true;
    const int base = *std::exchange(deferredBase_, std::nullopt);
    if (base <= 0 || depth_ <= base || sqlite3_get_autocommit(db_)) {
        rollbackAll();
        return false;
    }
    depth_ = base + 1;
    opened_ = std::min(opened_, depth_);
    rollback();
    return depth_ == base;
}

void SqliteStore::stepLevel(int n, bool release) {
    if (levelStatements_.size() <= size_t(n)) levelStatements_.resize(size_t(n) + 1);
    const QByteArray sql = (release ? "RELEASE koru_" : "SAVEPOINT koru_") + QByteArray::number(n);
    observeStatement(QString::fromLatin1(sql), {});
    auto& [savepoint, releaseStatement] = levelStatements_[size_t(n)];
    if (!stepOwn(release ? &releaseStatement : &savepoint, sql.constData()))
        fail(sqlite3_extended_errcode(db_), QString(), QString::fromLatin1(sql));
}

void SqliteStore::commit() {
    if (depth_ <= 0) throw StoreError(StoreError::Kind::Failed, "no transaction is open");
    if (depth_ == 1) {
        try {
            run("COMMIT");
        } catch (const StoreError&) {
            // A transaction that could not be committed is not left half open.
            rollbackAll();
            throw;
        }
        depth_ = opened_ = 0;
        return;
    }
    if (opened_ == depth_) {
        try {
            stepLevel(depth_ - 1, true);
        } catch (const StoreError&) {
            rollback();
            throw;
        }
        --opened_;
    }
    --depth_;
}

void SqliteStore::rollback() {
    if (depth_ <= 0) return;
    if (depth_ == 1) {
        rollbackAll();
        return;
    }
    const QByteArray n = QByteArray::number(depth_ - 1);
    --depth_;
    // A deferred call's level has nothing of its own to go back to: the batch's level is undone.
    if (deferredBase_ && depth_ > *deferredBase_) {
        deferredSpoiled_ = true;
        return;
    }
    // A level that wrote nothing has no savepoint to go back to.
    if (opened_ <= depth_) return;
    opened_ = depth_;
    watchDeadline(false);  // undoing is never cut short
    const QByteArray undo = "ROLLBACK TO koru_" + n + "; RELEASE koru_" + n;
    const bool undone = sqlite3_exec(db_, undo.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    watchDeadline(deadline_.has_value());
    // A level that cannot be undone takes the whole transaction with it.
    if (!undone) rollbackAll();
    syncDepth();
}

void SqliteStore::rollbackAll() {
    depth_ = opened_ = 0;
    if (deferredBase_) deferredSpoiled_ = true;
    watchDeadline(false);
    if (!sqlite3_get_autocommit(db_)) {
        observeStatement(QStringLiteral("ROLLBACK"), {});
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    watchDeadline(deadline_.has_value());
}

QVector<StoreColumn> SqliteStore::tableColumns(const QString& table) {
    // Another connection may have changed the schema: the version says when to read again.
    const qint64 schema = query(QStringLiteral("PRAGMA schema_version")).rows.value(0).value(0).toLongLong();
    if (schema != tableColumnsSchema_) {
        tableColumns_.clear();
        tableColumnsSchema_ = schema;
    }
    if (auto it = tableColumns_.constFind(table); it != tableColumns_.constEnd()) return *it;
    QVector<StoreColumn> cols;
    const auto r = query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    for (const auto& row : r.rows) cols.push_back(columnFromDeclared(row[0].toString(), row[1].toString()));
    tableColumns_.insert(table, cols);
    return cols;
}

QVector<StoreColumn> SqliteStore::knownColumns(const QString& table) {
    // Without asking the schema version, which is a statement of its own with its own lock.
    if (auto it = tableColumns_.constFind(table); it != tableColumns_.constEnd() && !it->isEmpty()) return *it;
    return tableColumns(table);
}

QString SqliteStore::rowIdColumn() const { return QStringLiteral("rowid"); }

void SqliteStore::widenTextColumn(const QString& table, const QString& column, int width) {
    // A column the schema already made that wide (or wider) is left as it is: rebuilding the
    // table and its width triggers would only cost time.
    if (const auto columns = widthColumns(db_, table))
        for (const WidthColumn& c : *columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0 && c.width >= width) return;
    // The width triggers name the old column, which they would keep from being dropped; the next
    // enforceColumnWidths makes them again.
    dropTriggers(QString::fromLatin1(kWidthTriggerPrefix));
    tableColumns_.remove(table);
    Store::widenTextColumn(table, column, width);
    tableColumns_.remove(table);
}

void SqliteStore::enforceColumnWidths() {
    // SQLite keeps any length in any column: triggers refuse what the old server refused.
    // Worked out anew each time, so a widened column gets its new limit; a trigger the file
    // already holds word for word stays, since dropping and making a thousand of them again
    // costs a start-up or an upgrade most of its time.
    const QString prefix = QString::fromLatin1(kWidthTriggerPrefix);
    QStringList wantedNames;
    QHash<QString, QString> wanted;
    const auto tables = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                             "substr(name, 1, 7) <> 'sqlite_' ORDER BY name"));
    for (const auto& t : tables.rows) {
        const QString table = t[0].toString();
        // Blanks beyond the width are cut, as the old server and the standard do; anything else
        // beyond it refuses the statement. One trigger after an insert and one after an update
        // do both: the test is the store's function (koru_width), which refuses a too-long value
        // and answers whether the row has blanks to cut, and the trigger names only the columns
        // and their widths, in one literal, since every connection parses every trigger when it
        // opens.
        QStringList widths, onInsert, onUpdate, names;
        const auto columns = widthColumns(db_, table);
        if (!columns) fail(sqlite3_errcode(db_), QStringLiteral("the columns of ") + table);
        for (const WidthColumn& c : *columns) {
            const QString name = quoteIdent(c.name);
            names << name;
            widths << QString::number(c.width);
            onInsert << QStringLiteral("NEW.") + name;
            onUpdate << QStringLiteral("NEW.%1, OLD.%1").arg(name);
        }
        if (names.isEmpty()) continue;
        const QString quoted = quoteIdent(table);
        QString literal = table;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        const QString cut = QStringLiteral(" BEGIN SELECT koru_cut_row('%1', NEW.rowid); END").arg(literal);
        const auto trigger = [&](const char* suffix, const QString& when, const char* test, const QStringList& args) {
            const QString name = quoteIdent(prefix + table + QLatin1String(suffix));
            wantedNames << name;
            wanted.insert(name, QStringLiteral("CREATE TRIGGER %1 %2 ON %3 WHEN %4")
                                    .arg(name, when, quoted, triggerTest(test, widths, args)) +
                                    cut);
        };
        trigger("_ins", QStringLiteral("AFTER INSERT"), "koru_width", onInsert);
        // An update that sets none of these columns (a limit, a premium) runs no check.
        trigger("_upd", QStringLiteral("AFTER UPDATE OF ") + names.join(QStringLiteral(", ")), "koru_width_update",
                onUpdate);
    }
    QHash<QString, QString> held;
    for (const auto& row : query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND "
                                                "substr(name, 1, ?) = ?"),
                                 {prefix.size(), prefix})
                               .rows) {
        const QString name = quoteIdent(row[0].toString());
        held.insert(name, row[1].toString());
        if (wanted.value(name) != row[1].toString()) exec(QStringLiteral("DROP TRIGGER ") + name);
    }
    for (const QString& name : wantedNames)
        if (held.value(name) != wanted.value(name)) exec(wanted.value(name));
}

void SqliteStore::keepDecimalsExact() {
    const auto tables = query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND "
                                             "substr(name, 1, 7) <> 'sqlite_' ORDER BY name"));
    for (const auto& t : tables.rows) {
        const QString table = t[0].toString();
        QStringList names, values;
        bool stale = false;
        const auto cols = query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
        for (const auto& c : cols.rows) {
            const QString name = quoteIdent(c[0].toString()), declared = c[1].toString();
            names << name;
            if (!isDecimal(declared)) {
                values << name;
                continue;
            }
            stale = stale || !isExactDecimal(declared);
            values << QStringLiteral("koru_exact_decimal(%1, %2)").arg(name).arg(declaredDecimals(declared));
        }
        if (!stale) continue;
        // SQLite changes no column's type in place: the table is made again with exact columns
        // and its rows copied over, each amount by its shortest digits to the column's decimals.
        const auto dependents = query(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ? "
                                                     "AND type IN ('index', 'trigger') AND sql IS NOT NULL"),
                                      {table});
        for (const auto& d : dependents.rows)
            exec(QStringLiteral("DROP %1 %2").arg(d[0].toString().toUpper(), quoteIdent(d[1].toString())));
        const QString quoted = quoteIdent(table);
        const QString old = quoteIdent(QStringLiteral("koru_upgrade_") + table);
        exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted, old));
        exec(t[1].toString());  // its own CREATE, which query() makes exact
        // Rows keep their row ids: text pointers carry them.
        if (!t[1].toString().contains(QLatin1String("without rowid"), Qt::CaseInsensitive)) {
            names.prepend(QStringLiteral("rowid"));
            values.prepend(QStringLiteral("rowid"));
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                 .arg(quoted, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), old));
        exec(QStringLiteral("DROP TABLE ") + old);
        for (const auto& d : dependents.rows) exec(d[2].toString());
    }
    roundDecimalsToTheirScale();
}

void SqliteStore::roundDecimalsToTheirScale() {
    // A value is kept to its column's decimals, rounded halves away from zero, as PostgreSQL's
    // numeric keeps it: both stores then hold and give back the same amount. A text that is no
    // number, or a number with more digits before the point than the column holds, refuses the
    // statement, as PostgreSQL refuses it; an update checks only the values it changes, so an old
    // row written before the check does not stop the update of another column. Made anew each time.
    const QString prefix = QString::fromLatin1(kDecimalTriggerPrefix);
    dropTriggers(prefix);
    const auto tables = query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND "
                                             "substr(name, 1, 7) <> 'sqlite_' ORDER BY name"));
    for (const auto& t : tables.rows) {
        if (t[1].toString().contains(QLatin1String("without rowid"), Qt::CaseInsensitive)) continue;
        const QString table = t[0].toString();
        // The condition's function checks every column's value and answers whether one is not yet
        // its exact text; the update then writes them all so, unchecked. The trigger names each
        // column, and its decimals in one literal, since every connection parses every trigger
        // when it opens.
        QStringList decimals, onInsert, onUpdate, set, names;
        const auto cols = query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
        for (const auto& c : cols.rows) {
            const QString declared = c[1].toString();
            if (!isExactDecimal(declared)) continue;
            const QString name = quoteIdent(c[0].toString());
            names << name;
            const int scale = declaredDecimals(declared);
            decimals << QStringLiteral("%1,%2").arg(scale).arg(declaredPrecision(declared));
            onInsert << QStringLiteral("NEW.") + name;
            onUpdate << QStringLiteral("NEW.%1, OLD.%1").arg(name);
            set << QStringLiteral("%1 = koru_exact_decimal(%1, %2)").arg(name).arg(scale);
        }
        if (names.isEmpty()) continue;
        const QString quoted = quoteIdent(table);
        const QString body = QStringLiteral(" BEGIN UPDATE %1 SET %2 WHERE rowid = NEW.rowid; END")
                                 .arg(quoted, set.join(QStringLiteral(", ")));
        const auto trigger = [&](const char* when, const QString& of, const char* test, const QStringList& args) {
            exec(QStringLiteral("CREATE TRIGGER %1 AFTER %2%3 ON %4 WHEN %5")
                     .arg(quoteIdent(prefix + table + QLatin1Char('_') + QString::fromLatin1(when).toLower()),
                          QLatin1String(when), of, quoted, triggerTest(test, decimals, args)) +
                 body);
        };
        trigger("INSERT", QString(), "koru_decimals", onInsert);
        // Only an update that sets one of these columns is checked.
        trigger("UPDATE", QStringLiteral(" OF ") + names.join(QStringLiteral(", ")), "koru_decimals_update", onUpdate);
    }
}

}  // namespace koru::engine
