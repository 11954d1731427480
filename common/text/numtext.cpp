/*
 * Reads number texts into Currency, double or 32-bit values, and trims blanks for the callers. A
 * typed or shown amount first has the workstation's marks rewritten to point and comma, then loses
 * its commas and dollar signs, and is parsed last; a server amount tries the wire form before
 * taking that path. The separators are read from the globals at each call, so a change to them
 * counts from the next call on. The Val readers scan the text themselves and ignore those
 * separators: a point is their only decimal mark.
 */
#include "common/text/numtext.h"

#include "common/globals.h"
#include "platform/forms/runtime_error.h"

#include <cmath>

namespace koru {

namespace {

// Space, no-break space and narrow no-break space, which some locales put between digit groups.
// With a decimal comma and a blank thousands separator, 1 234,5 becomes 1,234.5.
bool isBlankSeparator(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

}  // namespace

QString NormalizeNumberText(const QString& value) {
    const QString dec = gstrDecimalSep.trimmed();
    const QString thou = gstrThousandSep.trimmed();
    // With these marks the text is returned untouched, so a question mark turns into a point only
    // under other separators.
    if (dec == "." && thou == ",") return value;

    // One pass, each character looked at once, so a separator that maps onto itself (thousands
    // "," with a decimal mark other than ".") cannot loop. A blank thousands separator trims to
    // nothing: blanks inside the number are then its thousands marks. Where both separators
    // are the same character it is taken as the decimal mark.
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size();) {
        if (!dec.isEmpty() && QStringView(value).mid(i).startsWith(dec)) {
            out += u'.';
            out += QStringView(value).mid(i + 1, dec.size() - 1);
            i += dec.size();
        } else if (!thou.isEmpty() && QStringView(value).mid(i).startsWith(thou)) {
            out += u',';
            out += QStringView(value).mid(i + 1, thou.size() - 1);
            i += thou.size();
        } else if (thou.isEmpty() && isBlankSeparator(value.at(i))) {
            out += u',';
            ++i;
        } else if (value.at(i) == u'?') {
            out += u'.';
            ++i;
        } else {
            out += value.at(i++);
        }
    }
    return out;
}

QString NormalizeNumberText(Currency value) { return value.toShortText(); }

QChar DecimalMark() {
    const QString t = gstrDecimalSep.trimmed();
    return t.isEmpty() ? QChar(u'.') : t[0];
}

QChar ThousandsMark() {
    const QString t = gstrThousandSep.trimmed();
    return t.isEmpty() ? QChar(u',') : t[0];
}

QString StandardText(Currency amount) { return amount.toText(2, DecimalMark(), ThousandsMark(), true); }

QString StripCommasAndDollars(QString& text) {
    text.remove(u',');
    text.remove(u'$');
    return text;
}

// The marks must be rewritten before the commas go: with a decimal comma and a thousands point,
// 1.234,50 becomes 1,234.50 and then 1234.50. Stripping first would delete the decimal mark.
std::optional<Currency> AmountOf(const QString& text) {
    QString fixed = NormalizeNumberText(text.trimmed());
    StripCommasAndDollars(fixed);
    return Currency::parse(fixed, u'.', QChar());
}

std::optional<Currency> ServerAmountOf(const QString& text) {
    // On a workstation with a decimal comma, AmountOf would take the server's point for a
    // thousands mark: 1234.5 would read 12345.
    if (const std::optional<Currency> wire = Currency::fromWire(text.trimmed())) return wire;
    return AmountOf(text);
}

Currency ShownAmountOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    const std::optional<Currency> a = AmountOf(t);
    if (!a) throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return *a;
}

// The front index moves first and bounds the back one, so a text of blanks alone ends with both
// equal and gives an empty text.
QString TrimBlanks(const QString& text) {
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text.at(a) == u' ') ++a;
    while (b > a && text.at(b - 1) == u' ') --b;
    return text.mid(a, b - a);
}

QString LTrimBlanks(const QString& text) {
    qsizetype a = 0;
    while (a < text.size() && text.at(a) == u' ') ++a;
    return text.mid(a);
}

QString RTrimBlanks(const QString& text) {
    qsizetype b = text.size();
    while (b > 0 && text.at(b - 1) == u' ') --b;
    return text.left(b);
}

double ValText(const QString& text) {
    int i = 0;
    while (i < text.size() && text.at(i) == u' ') ++i;
    const int start = i;
    auto digits = [&] {
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') ++i;
    };
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    digits();
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        digits();
    }
    // The exponent is taken only when a digit follows it, so 12e and 12e+ both read 12 instead of
    // failing as a whole.
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        int j = i + 1;
        if (j < text.size() && (text.at(j) == u'+' || text.at(j) == u'-')) ++j;
        if (j < text.size() && text.at(j) >= u'0' && text.at(j) <= u'9') {
            i = j;
            digits();
        }
    }
    bool ok = false;
    const double v = QStringView(text).mid(start, i - start).toDouble(&ok);
    // A lone sign or point does not convert and gives 0, and so does a number beyond the range of
    // a double; callers never see an infinity or NaN.
    return ok && std::isfinite(v) ? v : 0.0;
}

Currency ValCurrency(const QString& text) {
    int i = 0;
    while (i < text.size() && text.at(i) == u' ') ++i;
    const int start = i;
    const auto digits = [&] {
        int n = 0;
        for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) ++n;
        return n;
    };
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    int count = digits();
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        count += digits();
    }
    // A text without digits leaves here as 0, so that the overflow error below is raised only for
    // a text that has some.
    if (count == 0) return Currency();
    const std::optional<Currency> value = Currency::fromWire(text.mid(start, i - start));
    if (!value) throw CurrencyOverflow();
    return *value;
}

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
// The limits are compared as doubles before the cast, because casting a double outside the 32-bit
// range is undefined.
qint32 ValInt32(const QString& text) {
    const double r = std::nearbyint(ValText(text));
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return qint32(r);
}

}  // namespace koru
