/*
 * Does the arithmetic, rounding and text conversion for amounts and exchange rates, both held as
 * 64-bit counts of small units. Work that could leave 64 bits runs in 128-bit integers:
 * roundedQuotient makes the rounding decision, and checked brings a result back to a Currency or
 * throws CurrencyOverflow. Text comes in through Currency::parse, which returns no value for bad
 * input instead of throwing, and ExchangeRate reuses that parser by shifting the decimal point.
 */
#include "money/currency.h"

#include <QMetaType>

#include <limits>

namespace koru {

namespace {

using Wide = __int128;

// Indexed by 4 - decimals, this gives the size of one rounding step in ten-thousandths: two
// decimals give kPow10[2] = 100 units, or 0.01. The index must stay within 0 to 4, so callers
// clamp the decimals first.
constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000};

// The range is tested while the value is still 128 bits wide; after the cast an excess would
// already be lost.
Currency checked(Wide v) {
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min()) throw CurrencyOverflow();
    return Currency::fromUnits(qint64(v));
}

Wide absWide(Wide v) { return v < 0 ? -v : v; }

// num / den rounded to a whole number by the rule.
Wide roundedQuotient(Wide num, Wide den, Rounding rule) {
    // A zero divisor raises the same exception as a result out of range, so callers have one error
    // to catch.
    if (den == 0) throw CurrencyOverflow();
    Wide q = num / den;
    const Wide r = num % den;
    if (r == 0) return q;
    // Division truncates toward zero, so q can be 0 and carry no sign; the direction must come
    // from the operands. For -1 / 4, q is 0 and Up has to give -1.
    const Wide away = ((num < 0) != (den < 0)) ? -1 : 1;
    // Doubling the remainder finds a half without fractions. 26650 / 100 leaves q = 266 and r =
    // 50, so twice equals whole: a tie, which HalfToEven keeps at 266 and HalfAwayFromZero moves
    // to 267.
    const Wide twice = absWide(r) * 2;
    const Wide whole = absWide(den);
    switch (rule) {
    case Rounding::HalfAwayFromZero:
        if (twice >= whole) q += away;
        break;
    case Rounding::HalfToEven:
        if (twice > whole || (twice == whole && (q % 2) != 0)) q += away;
        break;
    case Rounding::Up: q += away; break;
    case Rounding::Down: break;
    }
    return q;
}

// The digits of a whole number, grouped by three with sep when it is not null.
QString groupedDigits(quint64 whole, QChar sep) {
    const QString digits = QString::number(whole);
    if (sep.isNull()) return digits;
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        // Counts from the right end: seven digits get a separator before indexes 1 and 4, as in
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

// Negating in unsigned arithmetic also works for the lowest qint64, whose positive counterpart
// does not fit in a qint64.
quint64 magnitude(qint64 units) { return units < 0 ? quint64(0) - quint64(units) : quint64(units); }

// A Currency held in a QVariant gives its shortest exact text, as a number there did.
const bool kTextConverter = QMetaType::registerConverter<Currency, QString>(&Currency::toShortText);

}  // namespace

Currency Currency::fromWhole(qint64 whole) { return checked(Wide(whole) * kScale); }

std::optional<Currency> Currency::parse(const QString& text, QChar decimalSep, QChar thousandSep) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
        while (i < t.size() && t[i] == u' ') ++i;
    }
    Wide whole = 0;
    int digits = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            whole = whole * 10 + (c.unicode() - u'0');
            // Stopping here keeps an endless run of digits from overflowing even 128 bits. The + 1
            // makes this a coarse bound; the test on units at the end decides the exact limit.
            if (whole > Wide(std::numeric_limits<qint64>::max()) / kScale + 1) return std::nullopt;
            ++digits;
        } else if (!thousandSep.isNull() && c == thousandSep && c != decimalSep && digits > 0) {
            // Separators are skipped anywhere after the first digit without checking group sizes,
            // so "12,34" reads as 1234.
            continue;
        } else {
            break;
        }
    }
    Wide fraction = 0;
    int decimals = 0;
    bool beyondHalf = false, exactHalf = false;
    if (i < t.size() && t[i] == decimalSep) {
        ++i;
        bool sawBeyond = false;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            const int d = t[i].unicode() - u'0';
            ++digits;
            if (decimals < 4) {
                fraction = fraction * 10 + d;
                ++decimals;
            } else if (!sawBeyond) {
                // The fifth decimal settles the rounding unless it is 5, which stays a tie until a
                // later digit other than 0 breaks it. 1.00005 stays at 10000 units (even), 1.00015
                // goes from 10001 to 10002, and 1.000050001 goes to 10001.
                sawBeyond = true;
                beyondHalf = d > 5;
                exactHalf = d == 5;
            } else if (d != 0 && exactHalf) {
                exactHalf = false;
                beyondHalf = true;
            }
        }
    }
    // Digits are counted on both sides of the separator, so ".5" and "5." are numbers while "-"
    // alone is not. Characters left over refuse the whole text.
    if (i != t.size() || digits == 0) return std::nullopt;
    Wide units = whole * kScale + fraction * kPow10[4 - decimals];
    // Decimals past the fourth: halves to even, as the old type converted a text.
    if (beyondHalf || (exactHalf && (units % 2) != 0)) units += 1;
    // The sign comes after the rounding, so a negative text mirrors the positive one, and before
    // the range test, so the lowest qint64 can still be read.
    if (negative) units = -units;
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min()) return std::nullopt;
    return Currency::fromUnits(qint64(units));
}

QString Currency::toWire() const { return toText(4, u'.', QChar(), false); }

QString Currency::toText(int decimals, QChar decimalSep, QChar thousandSep, bool grouped) const {
    decimals = qBound(0, decimals, 4);
    // Near the limits this rounding can itself throw: max() shown with no decimals rounds up past
    // the range.
    const Currency shown = round(decimals, Rounding::HalfAwayFromZero);
    const quint64 m = magnitude(shown.units_);
    // The sign is that of the rounded value, so -0.004 with two decimals gives "0.00" and not
    // "-0.00".
    QString out = shown.units_ < 0 ? QStringLiteral("-") : QString();
    out += groupedDigits(m / quint64(kScale), grouped ? thousandSep : QChar());
    if (decimals > 0) {
        const quint64 frac = (m % quint64(kScale)) / quint64(kPow10[4 - decimals]);
        out += decimalSep + QString::number(frac).rightJustified(decimals, u'0');
    }
    return out;
}

QString Currency::toShortText() const {
    // Written from the back into one buffer: every amount a save sends is this text.
    const quint64 m = magnitude(units_);
    // The longest text takes 21 characters: sign, 15 whole digits, point and four decimals.
    char16_t buf[32];
    int at = 32;
    quint64 frac = m % quint64(kScale);
    if (frac != 0) {
        int digits = 4;
        // digits keeps the count of places left, so inner zeros survive: 500 units reduce to frac
        // = 5 with digits = 2, written as "05".
        while (frac % 10 == 0) {
            frac /= 10;
            --digits;
        }
        for (; digits > 0; --digits, frac /= 10) buf[--at] = char16_t(u'0' + frac % 10);
        buf[--at] = u'.';
    }
    quint64 whole = m / quint64(kScale);
    do {
        buf[--at] = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (units_ < 0) buf[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(buf + at), 32 - at);
}

Currency Currency::round(int decimals, Rounding rule) const {
    decimals = qBound(0, decimals, 4);
    const qint64 step = kPow10[4 - decimals];
    return checked(roundedQuotient(units_, step, rule) * step);
}

// Widened first, so negating min() throws instead of overflowing.
Currency Currency::operator-() const { return checked(-Wide(units_)); }
void Currency::overflow() { throw CurrencyOverflow(); }

Currency Currency::operator*(Currency factor) const {
    return checked(roundedQuotient(Wide(units_) * factor.units_, kScale, Rounding::HalfToEven));
}

Currency Currency::operator*(qint64 factor) const { return checked(Wide(units_) * factor); }

Currency Currency::operator/(Currency divisor) const {
    // Scaling the dividend first keeps four decimals in the quotient: 1 / 3 is 100000000 / 30000,
    // giving 3333 units or 0.3333.
    return checked(roundedQuotient(Wide(units_) * kScale, divisor.units_, Rounding::HalfToEven));
}

Currency Currency::operator/(qint64 divisor) const {
    return checked(roundedQuotient(Wide(units_), divisor, Rounding::HalfToEven));
}

std::optional<ExchangeRate> ExchangeRate::fromWire(const QString& text) {
    // Read as Currency of the digits shifted four places, so the one parser does the work.
    const QString t = text.trimmed();
    // Without this test an empty text would become "0000" below and read as a rate of 0.
    if (t.isEmpty()) return std::nullopt;
    const qsizetype point = t.indexOf(u'.');
    QString shifted = t;
    if (point < 0) {
        shifted += QStringLiteral("0000");
    } else {
        QString decimals = t.mid(point + 1);
        while (decimals.size() < 4) decimals += u'0';
        // "7.25" is padded to "2500" and becomes "72500.", which parse reads as 725000000 units,
        // the same count an ExchangeRate holds for 7.25.
        shifted = t.left(point) + decimals.left(4) + u'.' + decimals.mid(4);
    }
    const std::optional<Currency> read = Currency::fromWire(shifted);
    if (!read) return std::nullopt;
    return ExchangeRate(read->units());
}

ExchangeRate ExchangeRate::cross(ExchangeRate from, ExchangeRate to) {
    const Wide q = roundedQuotient(Wide(from.units_) * kScale, to.units_, Rounding::HalfToEven);
    // The range is tested here because checked would return a Currency.
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min()) throw CurrencyOverflow();
    return ExchangeRate(qint64(q));
}

QString ExchangeRate::toShortText() const {
    // The same digits as a Currency four places smaller, the point moved back.
    const quint64 m = magnitude(units_);
    QString digits = QString::number(m % quint64(kScale)).rightJustified(8, u'0');
    while (digits.endsWith(u'0')) digits.chop(1);
    QString out = units_ < 0 ? QStringLiteral("-") : QString();
    out += QString::number(m / quint64(kScale));
    if (!digits.isEmpty()) out += u'.' + digits;
    return out;
}

// Worked through for 100.00 from rate 1 to rate 7.25 at two decimals: 10^14 / (725000000 x 100)
// rounds to 1379 steps, and 1379 x 100 units is 13.79.
Currency ConvertedAmount(Currency amount, ExchangeRate from, ExchangeRate to, int decimals, Rounding rule) {
    decimals = qBound(0, decimals, 4);
    const Wide step = kPow10[4 - decimals];
    // In ten-thousandths: amount x from / to, then to the step of the decimals; both in one division.
    const Wide num = Wide(amount.units()) * from.units();
    if (to.units() == 0) throw CurrencyOverflow();
    const Wide quotient = roundedQuotient(num, Wide(to.units()) * step, rule);
    if (absWide(quotient) > Wide(std::numeric_limits<qint64>::max()) / step) throw CurrencyOverflow();
    return checked(quotient * step);
}

// For 2000.00 at 1.25 percent and two decimals, 20000000 x 12500 divided by 100 x 10000 x 100 is
// 2500 steps, or 25.00.
Currency PercentOf(Currency amount, Currency percent, int decimals, Rounding rule) {
    decimals = qBound(0, decimals, 4);
    const Wide step = kPow10[4 - decimals];
    // amount.units x percent.units is in 1e-8; / 100 / 1e4 brings it to ten-thousandths, then to the step.
    const Wide quotient = roundedQuotient(Wide(amount.units()) * percent.units(), Wide(100) * Currency::kScale * step, rule);
    if (absWide(quotient) > Wide(std::numeric_limits<qint64>::max()) / step) throw CurrencyOverflow();
    return checked(quotient * step);
}

// Numerator and denominator must be in the same unit. 1000.00 for 100 days of 365 at two decimals
// is 10^9 / 36500, rounded to 27397 steps, or 273.97.
Currency RatioOf(Currency amount, qint64 numerator, qint64 denominator, int decimals, Rounding rule) {
    decimals = qBound(0, decimals, 4);
    const Wide step = kPow10[4 - decimals];
    const Wide quotient = roundedQuotient(Wide(amount.units()) * numerator, Wide(denominator) * step, rule);
    if (absWide(quotient) > Wide(std::numeric_limits<qint64>::max()) / step) throw CurrencyOverflow();
    return checked(quotient * step);
}

}  // namespace koru
