/*
 * Turns date texts into QDateTime values, and stored values into the texts a client gets.
 * parseDateText asks readQuickly first and goes on to the patterns only when that reader leaves a
 * text unhandled, so for a form both of them know the two must give the same answer. The patterns
 * only cut a text into parts; make and parseTime decide whether the parts are a real date and
 * time. The other way, wireText picks the form by column type, with parseStoredDate and
 * longDateText for dates and Decimal for money and numeric.
 */
#include "database/engine/wire.h"

#include "database/engine/decimal.h"

#include <QRegularExpression>


namespace koru::engine {

namespace {

// Used both ways: monthFromName searches it and the date writers index it with month() - 1, so its
// order and its three-letter spelling matter to both.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Only the first three letters count, in any case: "December" and "dec" both give 12. 0 means no
// such month, which the caller turns into no date.
int monthFromName(const QString& name) {
    const QString m = name.left(3).toLower();
    for (int i = 0; i < 12; ++i)
        if (m == QString::fromLatin1(kMonths[i]).toLower()) return i + 1;
    return 0;
}

// The number of digits decides, not the value: "49" is 2049 and "50" is 1950, while "0049" stays
// the year 49.
int fullYear(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() > 2) return y;
    return y < 50 ? 2000 + y : 1900 + y;  // the old two-digit year cut-off
}

// Reads the time after a date ("8:30PM", "12:00:00:000AM", "20:08:43.123"); empty is midnight.
std::optional<QTime> parseTime(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QTime(0, 0);
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})(?::(\\d{1,2})(?::(\\d{1,2})(?:([:.])(\\d{1,3})\\d*)?)?)?\\s*([AaPp][Mm])?$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return std::nullopt;
    if (m.captured(2).isEmpty() && m.captured(6).isEmpty()) return std::nullopt;  // "8" alone
    int h = m.captured(1).toInt();
    // A part the text leaves out is an empty capture, which toInt makes 0: "8PM" becomes 20:00:00.
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).toInt();
    // The pattern captures at most three digits of the fraction and drops the rest, so
    // "20:08:43.123456" has 123 milliseconds.
    int ms = 0;
    if (!m.captured(5).isEmpty()) {
        QString f = m.captured(5);
        // "12:00:00.5" is half a second; "12:00:00:5" is five milliseconds.
        if (m.captured(4) == QLatin1String(".")) f = f.leftJustified(3, QLatin1Char('0'));
        ms = f.toInt();
    }
    const QString ampm = m.captured(6).toUpper();
    if (!ampm.isEmpty()) {
        // On the twelve-hour clock 12AM is hour 0, 12PM stays 12 and 8PM becomes 20; "13PM" or
        // "0AM" is no time.
        if (h < 1 || h > 12) return std::nullopt;
        if (ampm == QLatin1String("AM") && h == 12) h = 0;
        if (ampm == QLatin1String("PM") && h != 12) h += 12;
    }
    QTime time(h, mi, s, ms);
    // The pattern checks only the shape. "24:00" and "8:60" get this far and are refused here.
    if (!time.isValid()) return std::nullopt;
    return time;
}

// An empty rest gives midnight, but a rest that is no time makes the whole text no date; the date
// part is not kept by itself.
std::optional<QDateTime> make(int y, int mo, int d, const QString& rest) {
    const QDate date(y, mo, d);
    if (!date.isValid()) return std::nullopt;
    const auto time = parseTime(rest);
    if (!time) return std::nullopt;
    return QDateTime(date, *time);
}

QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Hours 0 and 12 are both written 12, told apart by the ending. The hour is padded with a space,
// not a zero: 20:08 gives " 8:08PM".
QString ampmTime(const QTime& t, bool seconds) {
    int h = t.hour() % 12;
    if (h == 0) h = 12;
    QString s = QString::number(h).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(':') + two(t.minute());
    if (seconds)
        s += QLatin1Char(':') + two(t.second()) + QLatin1Char(':') +
             QString::number(t.msec()).rightJustified(3, QLatin1Char('0'));
    return s + (t.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

// The day is padded with a space to two places, as in "Jan  5 2026". The date must be valid, since
// its month indexes the table.
QString monDayYear(const QDate& d) {
    return QString::fromLatin1(kMonths[d.month() - 1]) + QLatin1Char(' ') +
           QString::number(d.day()).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(' ') +
           QString::number(d.year());
}

// ASCII digits from..to (exclusive) as a number; -1 when there are none or another character.
int digitsAt(QStringView t, qsizetype from, qsizetype to) {
    if (from >= to) return -1;
    int n = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (t[i] < u'0' || t[i] > u'9') return -1;
        n = n * 10 + (t[i].unicode() - '0');
    }
    return n;
}

// The end of the run of ASCII digits starting at from.
qsizetype digitsEnd(QStringView t, qsizetype from) {
    while (from < t.size() && t[from] >= u'0' && t[from] <= u'9') ++from;
    return from;
}

// What the quick reader makes of a text: not one of its forms (the patterns must look), no date,
// or the date.
struct Quick {
    bool handled = false;
    std::optional<QDateTime> date;
};

// Settles the text either way: parts that form no date or no time come back as handled with an
// empty date, so the patterns are not asked as well.
Quick quickDate(int y, int mo, int d, QTime time = QTime(0, 0)) {
    const QDate date(y, mo, d);
    if (!date.isValid() || !time.isValid()) return {true, std::nullopt};
    // A local time costs the system's time zone rules; the same date comes call after call (a save
    // sends its product date with each row), so the last one is kept.
    thread_local QDate lastDate;
    thread_local QTime lastTime;
    thread_local QDateTime last;
    // The first call on a thread builds its value, because a null lastDate differs from the valid
    // date checked above.
    if (date != lastDate || time != lastTime || !last.isValid()) {
        last = QDateTime(date, time);
        lastDate = date;
        lastTime = time;
    }
    return {true, last};
}

// The forms nearly every date comes in, read without the patterns: the store's own text
// ("2026-12-15T20:08:43.000", with seconds or minutes only, or the date alone), yyyymmdd, and the
// short form without a time ("12/15/2026"). Each gives what the patterns give for it.
Quick readQuickly(QStringView t, DateOrder order) {
    const qsizetype a = digitsEnd(t, 0);
    // Eight digits and nothing else: "20261215" splits into 2026, 12 and 15. With a time behind
    // them the text goes to the patterns.
    if (a == 8 && t.size() == 8)
        return quickDate(digitsAt(t, 0, 4), digitsAt(t, 4, 6), digitsAt(t, 6, 8));
    if (a < 1 || a > 4 || a >= t.size()) return {};
    const QChar sep = t[a];
    if (sep != u'/' && sep != u'.' && sep != u'-') return {};
    const qsizetype b = digitsEnd(t, a + 1);
    // Both separators must be the same character and something must follow the second;
    // "12/15-2026" is left to the patterns.
    if (b - a - 1 < 1 || b - a - 1 > 2 || b >= t.size() || t[b] != sep) return {};
    const qsizetype c = digitsEnd(t, b + 1);
    const int first = digitsAt(t, 0, a), second = digitsAt(t, a + 1, b), third = digitsAt(t, b + 1, c);
    // The same cut-off as fullYear. It goes by the length in the text, because the number has
    // already lost its leading zeros.
    const auto year = [&](qsizetype from, qsizetype to, int n) { return to - from > 2 ? n : n < 50 ? 2000 + n : 1900 + n; };
    // Four digits and a dash mean year, month, day, whatever order was asked for.
    if (a == 4 && sep == u'-') {
        // ISO: the day has one or two digits, then the end or a time.
        if (c - b - 1 < 1 || c - b - 1 > 2) return {};
        if (c == t.size()) return quickDate(first, second, third);
        if (t[c] != u'T' && t[c] != u' ') return {};
        // HH:MM, HH:MM:SS or HH:MM:SS.mmm, each part of exactly its digits.
        const QStringView time = t.mid(c + 1);
        const qsizetype n = time.size();
        // The length is tested first, which keeps each index inside the text. "8:30PM" and
        // "20:08:43.5" have other lengths and go to the patterns.
        if ((n != 5 && n != 8 && n != 12) || time[2] != u':' || (n >= 8 && time[5] != u':') ||
            (n == 12 && time[8] != u'.'))
            return {};
        const int h = digitsAt(time, 0, 2), mi = digitsAt(time, 3, 5);
        const int sec = n >= 8 ? digitsAt(time, 6, 8) : 0, ms = n == 12 ? digitsAt(time, 9, 12) : 0;
        if (h < 0 || mi < 0 || sec < 0 || ms < 0) return {};
        return quickDate(first, second, third, QTime(h, mi, sec, ms));
    }
    if (c - b - 1 < 1 || c - b - 1 > 4 || c != t.size()) return {};
    // "01/02/03" is 3 February 2001 as YMD, 1 February 2003 as DMY and 2 January 2003 otherwise.
    // Four leading digits are a year in any order.
    if (a == 4 || order == DateOrder::YMD) return quickDate(year(0, a, first), second, third);
    if (order == DateOrder::DMY) return quickDate(year(b + 1, c, third), second, first);
    return quickDate(year(b + 1, c, third), first, second);
}

}  // namespace

QString isoText(const QDateTime& dt) {
    const QDate d = dt.date();
    // The code below has room for exactly four digits of year, so other years, and invalid values,
    // are left to Qt.
    if (!dt.isValid() || d.year() < 1 || d.year() > 9999) return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Every date a procedure reads or a value the store keeps is written so: built by hand.
    const QTime t = dt.time();
    char buf[24];
    // Fills from the right and pads with zeros: put(20, 7, 3) writes "007".
    const auto put = [&](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10) buf[at + i] = char('0' + value % 10);
    };
    put(0, d.year(), 4), buf[4] = '-', put(5, d.month(), 2), buf[7] = '-', put(8, d.day(), 2), buf[10] = 'T';
    put(11, t.hour(), 2), buf[13] = ':', put(14, t.minute(), 2), buf[16] = ':', put(17, t.second(), 2);
    buf[19] = '.', put(20, t.msec(), 3);
    // buf gets no closing zero, so the length must be given: positions 0 to 22.
    return QString::fromLatin1(buf, 23);
}

QString nowIsoText() { return isoText(QDateTime::currentDateTime()); }

std::optional<QDateTime> parseDateText(const QString& text, DateOrder order) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // A handled text without a date ends here too: "2026-02-30" returns nullopt without a look at
    // the patterns.
    if (Quick q = readQuickly(trimmed, order); q.handled) return q.date;
    return detail::parseDateTextByPattern(text, order);
}

// The first pattern whose shape fits decides. "2026-13-01" fits the ISO one and fails in make, and
// no later pattern gets to try it.
std::optional<QDateTime> detail::parseDateTextByPattern(const QString& text, DateOrder order) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;

    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ](.*))?$"));
    if (auto m = iso.match(t); m.hasMatch())
        return make(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                    m.captured(4));

    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(?:\\s+(.*))?$"));
    if (auto m = compact.match(t); m.hasMatch())
        return make(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                    m.captured(4));

    // This also reads back what longDateText writes, such as "Dec 15 2026  8:08:43:123PM"; \s+
    // takes the padding spaces.
    static const QRegularExpression named(
        QStringLiteral("^([A-Za-z]{3})[A-Za-z]*\\.?\\s+(\\d{1,2}),?\\s+(\\d{2,4})(?:\\s+(.*))?$"));
    if (auto m = named.match(t); m.hasMatch()) {
        const int mo = monthFromName(m.captured(1));
        if (mo == 0) return std::nullopt;
        return make(fullYear(m.captured(3)), mo, m.captured(2).toInt(), m.captured(4));
    }

    // \2 asks for the first separator again, as readQuickly does.
    static const QRegularExpression shortForm(
        QStringLiteral("^(\\d{1,4})([/.-])(\\d{1,2})\\2(\\d{1,4})(?:\\s+(.*))?$"));
    if (auto m = shortForm.match(t); m.hasMatch()) {
        const QString a = m.captured(1), b = m.captured(3), c = m.captured(4);
        if (a.size() == 4 || order == DateOrder::YMD)
            return make(fullYear(a), b.toInt(), c.toInt(), m.captured(5));
        if (order == DateOrder::DMY)
            return make(fullYear(c), b.toInt(), a.toInt(), m.captured(5));
        return make(fullYear(c), a.toInt(), b.toInt(), m.captured(5));
    }
    return std::nullopt;
}

std::optional<QDateTime> parseStoredDate(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return parseDateText(v.toString(), DateOrder::YMD);
}

QString longDateText(const QDateTime& dt) {
    return monDayYear(dt.date()) + QLatin1Char(' ') + ampmTime(dt.time(), true);
}

// Where a style has a partner 100 higher, the lower one mostly differs by its two-digit year: for
// 15 December 2026, 1 gives 12/15/26 and 101 gives 12/15/2026. An unlisted style gives a null
// string.
QString styledDateText(const QDateTime& dt, int style) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    const QString yy = two(d.year() % 100), yyyy = QString::number(d.year());
    switch (style) {
        case 0: case 100: return monDayYear(d) + QLatin1Char(' ') + ampmTime(t, false);
        case 9: case 109: return longDateText(dt);
        case 1: return two(d.month()) + '/' + two(d.day()) + '/' + yy;
        case 101: return two(d.month()) + '/' + two(d.day()) + '/' + yyyy;
        case 2: return yy + '.' + two(d.month()) + '.' + two(d.day());
        case 102: return yyyy + '.' + two(d.month()) + '.' + two(d.day());
        case 3: return two(d.day()) + '/' + two(d.month()) + '/' + yy;
        case 103: return two(d.day()) + '/' + two(d.month()) + '/' + yyyy;
        case 4: return two(d.day()) + '.' + two(d.month()) + '.' + yy;
        case 104: return two(d.day()) + '.' + two(d.month()) + '.' + yyyy;
        case 5: return two(d.day()) + '-' + two(d.month()) + '-' + yy;
        case 105: return two(d.day()) + '-' + two(d.month()) + '-' + yyyy;
        case 106: return two(d.day()) + ' ' + QString::fromLatin1(kMonths[d.month() - 1]) + ' ' + yyyy;
        case 107: return QString::fromLatin1(kMonths[d.month() - 1]) + ' ' + two(d.day()) + ", " + yyyy;
        case 8: case 108: return t.toString(QStringLiteral("HH:mm:ss"));
        case 10: return two(d.month()) + '-' + two(d.day()) + '-' + yy;
        case 110: return two(d.month()) + '-' + two(d.day()) + '-' + yyyy;
        case 11: return yy + '/' + two(d.month()) + '/' + two(d.day());
        case 111: return yyyy + '/' + two(d.month()) + '/' + two(d.day());
        case 12: return yy + two(d.month()) + two(d.day());
        case 112: return yyyy + two(d.month()) + two(d.day());
        case 120: return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case 121: return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        default: return {};
    }
}

QString wireText(const QVariant& v, ColumnType type, int scale) {
    if (v.isNull()) return QStringLiteral("NULL");
    // Most values of a result are texts of text columns, shared as they are.
    if ((type == ColumnType::Char || type == ColumnType::Text) && v.typeId() == QMetaType::QString) return v.toString();
    const bool isNumber = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
                          v.typeId() == QMetaType::Int;
    switch (type) {
        case ColumnType::DateTime:
            // A value that cannot be read as a date goes out as it is stored, not as an error or
            // NULL.
            if (auto dt = parseStoredDate(v)) return longDateText(*dt);
            return v.toString();
        case ColumnType::Money:
            // Overrides the caller's scale, so money goes out with two decimals even from a column
            // declared with four.
            scale = 2;
            [[fallthrough]];
        case ColumnType::Numeric: {
            // Exactly from what the store holds: numeric text, an integer, or an old REAL by its
            // shortest digits (1.005 gives 1.01 and 0.125 gives 0.13, as exact money did).
            const auto d = Decimal::fromStored(v);
            if (!d) return v.toString();
            if (scale >= 0) return d->toFixed(scale);
            // With no declared scale, fifteen significant digits hide binary noise: a stored 0.1 +
            // 0.2 goes out as 0.3.
            if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
            return d->toPlain();
        }
        case ColumnType::Int: {
            // Kept away from the double below, which cannot hold every integer past 2^53:
            // 9007199254740993 would lose its last digit.
            if (v.typeId() == QMetaType::LongLong) return QString::number(v.toLongLong());
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok) return v.toString();
            // The cast cuts toward zero: 12.9 gives 12 and -12.9 gives -12.
            return QString::number(static_cast<qint64>(d));
        }
        case ColumnType::Bit: {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // Any number but zero counts as set, so 2 goes out as "1".
            if (ok) return d != 0 ? QStringLiteral("1") : QStringLiteral("0");
            return v.toString();
        }
        case ColumnType::Image:
            // Bytes travel one character per byte, so the client gets them back unchanged.
            if (v.typeId() == QMetaType::QByteArray) return QString::fromLatin1(v.toByteArray());
            return v.toString();
        case ColumnType::Char:
        case ColumnType::Text:
            // Here bytes are UTF-8 text, so several may make one character, unlike the Image case.
            if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
            if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
            // Doubles have returned above, so only the integer types are left and toLongLong loses
            // nothing.
            if (isNumber) return QString::number(v.toLongLong());
            return v.toString();
    }
    return v.toString();
}

}  // namespace koru::engine
