/*
 * Helpers for rounding variant values, picking characters and fields out of delimited texts, and
 * sorting and aligning the rows of a list. The aligner finds its separators through the same
 * one-based character search that callers can use, and reports uneven rows with a numbered
 * message. Sorting and aligning both change the caller's items in place.
 */
#include "common/text/textutil.h"

#include "common/text/messages.h"
#include "money/currency.h"
#include "platform/forms/msgbox.h"

#include <QCollator>
#include <QFontMetrics>
#include <QWidget>

#include <cfenv>
#include <cmath>

namespace koru {

namespace {

// Gives nothing for null, for a Bool and for text that is no finite number, so the caller can tell
// these from a real 0. Text is read with a point as the decimal mark, whatever the workstation's
// locale.
std::optional<double> numericValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    switch (v.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::QString:
        case QMetaType::QByteArray:
            break;
        default:
            if (v.canConvert<double>()) return v.toDouble();
            return std::nullopt;
    }
    if (v.metaType().id() == QMetaType::Bool) return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

// Returns the value unchanged when it or the digit count is not numeric. An amount never passes
// through a double, and its digits are held to 0 to 4. For other numbers only the fraction is
// scaled: 2.125 to 2 digits gives 12.5, rounded to the even 12, so 2.12.
QVariant RoundToDecimals(const QVariant& value, const QVariant& digits) {
    const auto n = numericValue(digits);
    // An amount rounds exactly, by the same rule.
    if (value.metaType() == QMetaType::fromType<Currency>() && n)
        return QVariant::fromValue(
            value.value<Currency>().round(int(qBound(0.0, std::nearbyint(*n), 4.0)), Rounding::HalfToEven));
    const auto v = numericValue(value);
    if (!v || !n) return value;
    const double f = std::pow(10.0, std::nearbyint(*n));
    const double i = std::trunc(*v);  // no 32-bit limit on the integer part
    // nearbyint follows the current rounding mode, and this one sends halves to even. The mode
    // stays set after the return.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint((*v - i) * f);
    return QVariant(i + r / f);
}

// The position counts from 1, and 0 means there is no such occurrence or n is below 1. In a;b;c
// the second semicolon is at 4.
qint16 FindNthChar(const QString& text, qint16 n, qint16 charCode) {
    const QChar c{ushort(charCode)};
    qsizetype pos = -1;
    for (int k = 0; k < n; ++k) {
        pos = text.indexOf(c, pos + 1);
        if (pos < 0) return 0;
    }
    return n > 0 ? qint16(pos + 1) : 0;
}

QString CutAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// In a;b;c field 2 starts at index 2 and ends before the separator at 3, giving b; field 9 gives
// c. A text without the delimiter comes back whole for any field from 1.
QString GetDelimitedField(const QString& text, int field, const QString& delimiter) {
    if (field < 1) return {};
    qsizetype start = 0;
    for (int k = 1; k < field; ++k) {
        const qsizetype at = text.indexOf(delimiter, start);
        if (at < 0) break;  // beyond the last field: the last field
        start = at + delimiter.size();
    }
    const qsizetype end = text.indexOf(delimiter, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

void SwapSortItems(SortItem& a, SortItem& b) { std::swap(a, b); }

// A selection sort over first to last, both included, in the locale's collation order; a range
// outside the items changes nothing. Equal texts may change their order, since a swap can carry
// one past another.
void SortItemArray(qint16 first, qint16 last, QVector<SortItem>& items) {
    if (first < 0 || last >= items.size()) return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    for (int i = first; i <= last; ++i) {
        int m = i;
        for (int j = i; j <= last; ++j)
            if (collator.compare(items[j].Text, items[m].Text) < 0) m = j;
        if (m != i) SwapSortItems(items[i], items[m]);
    }
}

// Only the first character decides: é (233) gives true, while a Chinese character, with a code
// above 255, gives false.
bool StartsWithHighChar(const QString& text) {
    QString t = text;
    while (t.endsWith(' ')) t.chop(1);
    if (t.isEmpty()) return false;
    const ushort code = t[0].unicode();
    return code >= 128 && code <= 255;
}

void AlignListColumns(const QWidget* list, QVector<SortItem>& items, qint16 separatorCode) {
    if (items.isEmpty() || !list) return;
    const int count = int(items.size()) - 1;  // the last element is a spare
    if (count <= 0) return;
    const QChar sep{ushort(separatorCode)};
    // The first row sets the expected number of separators. All rows are checked before any is
    // padded, so a mismatch leaves the items as they were, and the search below finds a separator
    // in each row.
    const qsizetype columns = items[0].Text.count(sep);
    for (int i = 1; i < count; ++i) {
        if (items[i].Text.count(sep) != columns) {
            forms::MsgBox(GetMessageText(1377), forms::vbOKOnly);
            return;
        }
    }
    const QFontMetrics fm(list->font());
    auto width = [&fm](const QString& s) { return double(fm.horizontalAdvance(s)); };
    // Averaged over 1000 blanks, then rounded; the minimum of 1 keeps the division below from
    // dividing by zero.
    const double blank = std::max<double>(1.0, std::round(width(QString(1000, ' ')) / 1000.0));
    // Columns go left to right, and positions are searched again for each, because padding one
    // column moves the separators after it.
    for (int c = 1; c <= columns; ++c) {
        double max = 0;
        QVector<int> positions(count);
        for (int i = 0; i < count; ++i) {
            positions[i] = FindNthChar(items[i].Text, qint16(c), separatorCode);
            max = std::max(max, std::round(width(items[i].Text.left(positions[i] - 1))));
        }
        for (int i = 0; i < count; ++i) {
            const int p = positions[i];
            QString head = items[i].Text.left(p - 1);
            // The division gives a first estimate, and the loop adds what is still short. With a
            // widest head of 50, this one 20 and a blank of 4, 7 blanks reach 48 and the loop adds
            // one more.
            const int pad = int(std::round(max - width(head)) / blank);
            if (pad > 0) head += QString(pad, ' ');
            while (width(head) < max) head += ' ';
            items[i].Text = head + sep + items[i].Text.mid(p);
        }
    }
}

}  // namespace koru
