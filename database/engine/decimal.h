#pragma once
// Exact decimal numbers of any scale, as the stores hand them over: the text of a numeric column
// ("2.6750", "1.0e+15"), an integer, or an old REAL value read by its shortest digits. The wire,
// the SQLite decimal columns and the procedures' rate arguments use it; money with four decimals
// is a Currency (money/currency.h).

#include "money/currency.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace koru::engine {

class Decimal {
public:
    Decimal() = default;
    // Sign, digits, point, exponent ("-12.50", ".5", "1.5e+06", "1.0e+15"), blanks around;
    // nullopt for anything else or an exponent past any amount.
    static std::optional<Decimal> parse(QStringView text);
    static Decimal fromInteger(qint64 n);
    // The shortest decimal digits that read back as the same double: 2.675 is 2.675.
    static std::optional<Decimal> fromDouble(double d);
    // A stored value: integer, double or numeric text; nullopt for NULL or another text.
    static std::optional<Decimal> fromStored(const QVariant& v);
    static Decimal fromCurrency(Currency c);

    bool isZero() const { return digits_.isEmpty(); }
    bool isNegative() const { return negative_; }

    // Rounded to the decimals, halves away from zero, as the old server's conversions did.
    Decimal rounded(int scale) const;
    // Fixed decimals, rounded as above; no "-" on a value that rounds to zero: "2.68", "0.00".
    QString toFixed(int scale) const;
    // All its digits and no more: "12.5", "-0.0001", "300".
    QString toPlain() const;
    // To four decimals, halves to even, as Currency reads a text; nullopt when too large.
    std::optional<Currency> toCurrency() const;
    // The value when it is a whole number a qint64 holds.
    std::optional<qint64> toInteger() const;
    // Whether numeric(precision, scale) holds the value: rounded to the decimals, it has no more
    // than precision - scale digits before the point.
    bool fits(int precision, int scale) const;

    // <0, 0, >0 as this is below, equal to or above the other.
    int compare(const Decimal& other) const;
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.compare(b) == 0; }

private:
    void normalise();
    // The digit at the given power of ten (0 beyond the digits).
    int digitAt(int power) const;

    bool negative_ = false;
    QByteArray digits_;  // no leading or trailing zeros; empty for zero
    int exponent_ = 0;   // the value is digits_ x 10^exponent_
};

// Sign, digits, point and exponent, blanks around, of any size: a number as the old server read
// one from a text (Decimal::parse also refuses an exponent past any amount).
bool readsAsNumber(QStringView text);

// An amount as a statement binds it: its exact shortest text ("1200.5"), which both stores keep
// as it is in a money or numeric column (and SQLite's expressions give back as a REAL's text
// read before); nullopt binds NULL.
QVariant boundAmount(std::optional<Currency> amount);
// A decimal as a statement binds it: its exact digits ("0.123456"); nullopt binds NULL.
QVariant boundDecimal(const std::optional<Decimal>& d);

// A stored decimal read exactly, as an amount (four decimals, halves to even); nullopt for NULL,
// a non-number or an amount past Currency's range.
std::optional<Currency> storedAmount(const QVariant& v);

}  // namespace koru::engine
