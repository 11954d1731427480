#pragma once
// Money as the old currency type held it: a 64-bit count of ten-thousandths, exact for sums and
// differences. A product or quotient is rounded to four decimals, halves to even, as that type
// did; a business rounding names its rule. Overflow is an error (CurrencyOverflow), never a wrap.
// Rates and percentages are Currency values too: exact to four decimals. An exchange rate alone
// is an ExchangeRate: exact to eight decimals, as the rate table keeps it.

#include <QChar>
#include <QString>

#include <compare>
#include <limits>
#include <optional>
#include <stdexcept>

namespace koru {

enum class Rounding {
    HalfAwayFromZero,  // 2.675 -> 2.68, -2.675 -> -2.68
    HalfToEven,        // 2.665 -> 2.66, 2.675 -> 2.68
    Up,                // away from zero: 2.671 -> 2.68
    Down,              // toward zero: 2.679 -> 2.67
};

class CurrencyOverflow : public std::overflow_error {
public:
    CurrencyOverflow() : std::overflow_error("currency overflow") {}
};

class Currency {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(qint64 tenThousandths) { return Currency(tenThousandths); }
    static Currency fromWhole(qint64 whole);
    constexpr qint64 units() const { return units_; }

    static Currency max() { return Currency(std::numeric_limits<qint64>::max()); }
    static Currency min() { return Currency(std::numeric_limits<qint64>::min()); }

    // A number text as the user or the screen writes it: optional blanks and sign, digits that
    // the thousands separator may group, the decimal separator and any number of decimals
    // (past the fourth, rounded halves to even). Empty when it is no number or too large.
    static std::optional<Currency> parse(const QString& text, QChar decimalSep = u'.', QChar thousandSep = u',');
    // The server's money text ("1234.5000", "-0.25", "NULL" is no value).
    static std::optional<Currency> fromWire(const QString& text) { return parse(text, u'.', QChar()); }
    // Four decimals, "." and no grouping: what the wire and the stores carry.
    QString toWire() const;
    // With the given decimals (rounded halves away from zero), separators and grouping.
    QString toText(int decimals, QChar decimalSep = u'.', QChar thousandSep = u',', bool grouped = false) const;
    // The shortest exact form: "12.5", "-0.0001", "3".
    QString toShortText() const;

    Currency round(int decimals, Rounding rule) const;
    bool isZero() const { return units_ == 0; }

    Currency operator-() const;
    // Inline: sums are what the worksheet does most, row by row.
    Currency operator+(Currency other) const {
        qint64 r;
        if (__builtin_add_overflow(units_, other.units_, &r)) overflow();
        return Currency(r);
    }
    Currency operator-(Currency other) const {
        qint64 r;
        if (__builtin_sub_overflow(units_, other.units_, &r)) overflow();
        return Currency(r);
    }
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    // By a factor held as Currency (a rate, a share): four decimals, halves to even.
    Currency operator*(Currency factor) const;
    Currency operator*(qint64 factor) const;
    // Division by zero is an error too.
    Currency operator/(Currency divisor) const;
    Currency operator/(qint64 divisor) const;

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 units) : units_(units) {}
    [[noreturn]] static void overflow();
    qint64 units_ = 0;
};

// What one unit of a currency is worth in another, exact to eight decimals.
class ExchangeRate {
public:
    static constexpr qint64 kScale = 100000000;

    constexpr ExchangeRate() = default;
    static constexpr ExchangeRate fromUnits(qint64 hundredMillionths) { return ExchangeRate(hundredMillionths); }
    static constexpr ExchangeRate one() { return ExchangeRate(kScale); }
    constexpr qint64 units() const { return units_; }

    // The rate table's text ("7.25", "0.05000000"); past the eighth decimal, halves to even.
    // Empty when it is no number or too large.
    static std::optional<ExchangeRate> fromWire(const QString& text);
    // The rate from one currency to another through their rates to the base currency
    // (from / to), eight decimals, halves to even. Division by zero is a CurrencyOverflow.
    static ExchangeRate cross(ExchangeRate from, ExchangeRate to);
    // The shortest exact form: "7.25", "0.13793103".
    QString toShortText() const;

    friend constexpr auto operator<=>(ExchangeRate, ExchangeRate) = default;
    friend constexpr bool operator==(ExchangeRate, ExchangeRate) = default;

private:
    constexpr explicit ExchangeRate(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

// amount x from / to, rounded once at the end to the decimals (0 to 4) by the rule, so that no
// rounding of the cross rate reaches the amount. CurrencyOverflow when the result is too large.
Currency ConvertedAmount(Currency amount, ExchangeRate from, ExchangeRate to, int decimals, Rounding rule);

// amount x percent / 100, rounded once at the end to the decimals (0 to 4) by the rule: a premium
// of a limit at a rate in percent, with no rounding of the product on the way.
Currency PercentOf(Currency amount, Currency percent, int decimals, Rounding rule);

// amount x numerator / denominator, rounded once at the end to the decimals (0 to 4) by the rule:
// a premium times a factor in millionths, or for a term of days in a year. A denominator of 0, or
// a result too large, is a CurrencyOverflow.
Currency RatioOf(Currency amount, qint64 numerator, qint64 denominator, int decimals, Rounding rule);

// The exact sum of a range of amounts.
template <class Range>
Currency SumOf(const Range& amounts) {
    Currency total;
    for (const Currency& a : amounts) total += a;
    return total;
}

}  // namespace koru
