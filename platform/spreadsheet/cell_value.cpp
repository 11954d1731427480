/*
 * Turns a cell's text into a typed value and back into the text shown under a number format.
 * ReadCellValue tries a number first, then a date, and falls back to text, keeping the given
 * string beside the result so that formatting can return it unchanged where no known format
 * applies. The readers use the C locale, so the same text gives the same kind on every machine.
 */
#include "platform/spreadsheet/cell_value.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace koru::spreadsheet {

namespace {

// More significant digits than a double keeps stay text, as long reference numbers must.
constexpr int kMostDigits = 15;

// Commas must group by three: 1,234.5 is a number, 1,23 is not. Leading zeros don't count as
// digits, so 007 is the number 7, while a text with sixteen significant digits is refused.
bool readNumber(const QString& text, double* number) {
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?(\d{1,3}(,\d{3})+|\d+)?(\.\d+)?$)"));
    if (!pattern.match(text).hasMatch()) return false;
    QString plain = text;
    plain.remove(u',');
    int digits = 0;
    bool anyDigit = false, leading = true;
    for (const QChar c : plain) {
        if (!c.isDigit()) continue;
        anyDigit = true;
        if (leading && c == u'0') continue;
        leading = false;
        ++digits;
    }
    // The pattern also matches an empty text or a lone sign, so a digit is asked for here.
    if (digits > kMostDigits || !anyDigit) return false;
    bool ok = false;
    *number = QLocale::c().toDouble(plain, &ok);
    return ok;
}

// Each format must fit the whole text, so 1/5/2026 2:30 PM passes over the first format, which
// wants seconds, and is read by the second. A day alone gets midnight, and hasTime tells it from a
// midnight that was written out.
bool readDate(const QString& text, QDateTime* date, bool* hasTime) {
    static const char* const withTime[] = {"M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm:ss",
                                           "M/d/yyyy H:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"};
    static const char* const dayOnly[] = {"M/d/yyyy", "yyyy-MM-dd"};
    const QLocale c = QLocale::c();
    for (const char* f : withTime) {
        const QDateTime d = c.toDateTime(text, QString::fromLatin1(f));
        if (d.isValid()) return *date = d, *hasTime = true, true;
    }
    for (const char* f : dayOnly) {
        const QDate d = c.toDate(text, QString::fromLatin1(f));
        if (d.isValid()) return *date = QDateTime(d, QTime(0, 0)), *hasTime = false, true;
    }
    return false;
}

}  // namespace

CellValue ReadCellValue(const QString& text) {
    CellValue v;
    v.text = text;
    const QString t = text.trimmed();
    // The untrimmed text is tested: a cell of spaces is Text, not Blank.
    if (text.isEmpty()) return v;
    if (readNumber(t, &v.number)) {
        v.kind = CellValue::Number;
    } else if (readDate(t, &v.date, &v.hasTime)) {
        v.kind = CellValue::Date;
    } else {
        v.kind = CellValue::Text;
    }
    return v;
}

// These are the spreadsheet's codes, not Qt's, in which a small m means minutes.
QString DefaultDateFormat(const CellValue& value) {
    return value.hasTime ? QStringLiteral("m/d/yyyy h:mm") : QStringLiteral("m/d/yyyy");
}

QString FormatCellValue(const CellValue& value, const QString& format) {
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    if (value.kind == CellValue::Number) {
        // A format of zeros pads to its length: 123 under 00000 shows 00123. Longer numbers are
        // not cut, and -0.4 shows 00000 without a sign because it rounds to zero.
        if (zeros.match(format).hasMatch()) {
            const double n = std::round(std::fabs(value.number));
            const QString digits = QString::number(n, 'f', 0).rightJustified(format.size(), u'0');
            return value.number < 0 && n > 0 ? u'-' + digits : digits;
        }
        if (format == QLatin1String("#,##0.00")) return QLocale(QLocale::English).toString(value.number, 'f', 2);
        return value.text.trimmed();
    }
    if (value.kind == CellValue::Date) {
        const QLocale c = QLocale::c();
        if (format.compare(QLatin1String("MM/DD/YYYY hh:mm:ss AM/PM"), Qt::CaseInsensitive) == 0)
            return c.toString(value.date, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        if (format.isEmpty())
            return c.toString(value.date, value.hasTime ? QStringLiteral("M/d/yyyy h:mm") : QStringLiteral("M/d/yyyy"));
    }
    return value.text;
}

// 4:2 gives 2 and 4. A text that doesn't match leaves both outputs alone; a row number of 0, or
// one too large for an int, writes them and then returns false.
bool ReadRowAddress(const QString& address, int* first, int* last) {
    static const QRegularExpression pattern(QStringLiteral(R"(^\$?(\d+):\$?(\d+)$)"));
    const auto m = pattern.match(address.trimmed());
    if (!m.hasMatch()) return false;
    *first = m.captured(1).toInt();
    *last = m.captured(2).toInt();
    if (*first > *last) std::swap(*first, *last);
    return *first >= 1;
}

}  // namespace koru::spreadsheet
