/*
 * Reads, rounds, prints and compares exact decimals held as a sign, a string of ASCII digits and a
 * power of ten, so no value goes through binary arithmetic here. Texts and integers fill those
 * three fields directly; doubles, stored values and amounts get there through them. Parsing,
 * integer input and rounding end in normalise(), and the rest counts on its form: zero has no
 * digits, and a negative exponent means a real fraction. Printing and comparing ask digitAt() for
 * one power of ten at a time, which supplies the zeros the digits leave out.
 */
#include "database/engine/decimal.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace koru::engine {

namespace {

// Far past any amount or rate, short enough that no text of a value grows without bound.
constexpr int kMaxPower = 400;

}  // namespace

// A point only lowers the exponent: "1.5e+06" gathers the digits 15, one of them a fraction, and
// becomes 15 x 10^(6 - 1).
std::optional<Decimal> Decimal::parse(QStringView text) {
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    Decimal d;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) d.negative_ = t[i++] == u'-';
    int fraction = 0;
    bool anyDigit = false, point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            d.digits_ += char(c.unicode());
            anyDigit = true;
            if (point) ++fraction;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    qint64 exponent = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool minus = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) minus = t[i++] == u'-';
        const qsizetype start = i;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            exponent = exponent * 10 + (t[i].unicode() - '0');
            // Stops the sum long before it could overflow; the real limit is tested at the end,
            // with the fraction counted in.
            if (exponent > 100000) return std::nullopt;
        }
        if (i == start) return std::nullopt;
        if (minus) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;
    d.exponent_ = int(exponent) - fraction;
    d.normalise();
    // Both ends are bounded because toPlain() writes out every zero up to the point: 1e399 passes,
    // 1e400 does not. Zero is exempt, normalise() having cleared its exponent.
    if (!d.isZero() && (d.exponent_ + d.digits_.size() > kMaxPower || d.exponent_ < -kMaxPower)) return std::nullopt;
    return d;
}

Decimal Decimal::fromInteger(qint64 n) {
    Decimal d;
    d.negative_ = n < 0;
    // Through the unsigned magnitude, so the smallest qint64 has its digits too.
    const quint64 magnitude = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    d.digits_ = QByteArray::number(magnitude);
    d.normalise();
    return d;
}

std::optional<Decimal> Decimal::fromDouble(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // Every finite double lies within kMaxPower, the largest being near 1.8e308.
    return parse(QString::number(v, 'e', QLocale::FloatingPointShortest));
}

std::optional<Decimal> Decimal::fromStored(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
            return fromInteger(v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return fromDouble(v.toDouble());
        case QMetaType::QString:
            return parse(v.toString());
        case QMetaType::QByteArray:
            return parse(QString::fromLatin1(v.toByteArray()));
        default:
            return std::nullopt;
    }
}

Decimal Decimal::fromCurrency(Currency c) { return *parse(c.toWire()); }

// Leading zeros go without changing the value, but each trailing one dropped raises the exponent:
// 00300 x 10^0 becomes 3 x 10^2. When nothing is left the sign goes too, so "-0.00" is plain zero.
void Decimal::normalise() {
    qsizetype lead = 0;
    while (lead < digits_.size() && digits_[lead] == '0') ++lead;
    digits_.remove(0, lead);
    qsizetype trail = 0;
    while (trail < digits_.size() && digits_[digits_.size() - 1 - trail] == '0') ++trail;
    digits_.chop(trail);
    exponent_ += int(trail);
    if (digits_.isEmpty()) {
        negative_ = false;
        exponent_ = 0;
    }
}

int Decimal::digitAt(int power) const {
    // Counted from the right end: in 12.34, kept as 1234 x 10^-2, power 0 gives position 2, the
    // digit 2.
    const int pos = power - exponent_;
    if (pos < 0 || pos >= digits_.size()) return 0;
    return digits_[digits_.size() - 1 - pos] - '0';
}

Decimal Decimal::rounded(int scale) const {
    if (isZero() || exponent_ >= -scale) return *this;
    const int drop = -scale - exponent_;  // digits right of the kept decimals
    Decimal out;
    out.negative_ = negative_;
    out.exponent_ = -scale;
    // Empty when every digit lies right of the kept decimals; the carry below can still make it 1,
    // as 0.006 to two decimals gives 0.01.
    out.digits_ = drop < digits_.size() ? digits_.left(digits_.size() - drop) : QByteArray();
    // The first dropped digit alone decides, since the sign is kept apart: 2.675 and -2.675 become
    // 2.68 and -2.68.
    if (digitAt(-scale - 1) >= 5) {
        qsizetype i = out.digits_.size() - 1;
        for (; i >= 0 && out.digits_[i] == '9'; --i) out.digits_[i] = '0';
        // All nines: 9.995 is cut to 999, turns to 000 and needs a new leading 1 to be 10.00.
        if (i < 0) out.digits_.prepend('1');
        else out.digits_[i] = char(out.digits_[i] + 1);
    }
    out.normalise();
    return out;
}

QString Decimal::toFixed(int scale) const {
    scale = std::max(scale, 0);
    const Decimal r = rounded(scale);
    // Starts no lower than the units, so that a value below one gets its "0" before the point.
    const int high = std::max(r.exponent_ + int(r.digits_.size()) - 1, 0);
    QString out;
    out.reserve(high + scale + 3);
    if (r.negative_) out += u'-';
    for (int p = high; p >= -scale; --p) {
        if (p == -1) out += u'.';
        out += QChar(u'0' + r.digitAt(p));
    }
    return out;
}

QString Decimal::toPlain() const {
    if (isZero()) return QStringLiteral("0");
    // The scale is exactly the decimals the value has, so toFixed() rounds nothing away.
    return toFixed(std::max(-exponent_, 0));
}

// The full digits are handed over, so that halves are settled once, by Currency's rule and not by
// rounded()'s.
std::optional<Currency> Decimal::toCurrency() const { return Currency::parse(toPlain(), u'.', QChar()); }

std::optional<qint64> Decimal::toInteger() const {
    if (isZero()) return 0;
    // Trailing zeros are stripped, so a negative exponent proves a fraction. Nineteen digits can
    // still pass the largest qint64; the conversion's ok flag catches those.
    if (exponent_ < 0 || exponent_ + digits_.size() > 19) return std::nullopt;
    bool ok = false;
    const qint64 n = QString(toPlain()).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

bool Decimal::fits(int precision, int scale) const {
    // Rounding comes first because a carry can add a digit: 99.995 becomes 100.00, which
    // numeric(4, 2) cannot hold.
    const Decimal r = rounded(scale);
    return r.isZero() || r.exponent_ + int(r.digits_.size()) <= precision - scale;
}

int Decimal::compare(const Decimal& other) const {
    const int sa = isZero() ? 0 : (negative_ ? -1 : 1);
    const int sb = other.isZero() ? 0 : (other.negative_ ? -1 : 1);
    if (sa != sb) return sa < sb ? -1 : 1;
    if (sa == 0) return 0;
    const int highA = exponent_ + int(digits_.size()) - 1;
    const int highB = other.exponent_ + int(other.digits_.size()) - 1;
    int magnitude = 0;
    // With equal signs, the higher leading power wins without a look at the digits.
    if (highA != highB) {
        magnitude = highA < highB ? -1 : 1;
    } else {
        // Down to the lower of the two last places, the shorter number reading as zeros there:
        // 12.5 against 12.34 is decided at the tenths, 5 over 3.
        const int low = std::min(exponent_, other.exponent_);
        for (int p = highA; p >= low && magnitude == 0; --p) {
            const int a = digitAt(p), b = other.digitAt(p);
            if (a != b) magnitude = a < b ? -1 : 1;
        }
    }
    // Between two negatives the larger magnitude is the smaller value.
    return sa * magnitude;
}

// Sign, digits with at most one point (at least one digit), then an exponent: every argument and
// every money value a write stores is read through here, so it is a plain scan.
bool readsAsNumber(QStringView text) {
    const QStringView t = text.trimmed();
    const auto digit = [&](qsizetype i) { return i < t.size() && t[i] >= u'0' && t[i] <= u'9'; };
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool any = false;
    while (digit(i)) ++i, any = true;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (digit(i)) ++i, any = true;
    }
    if (!any) return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
        // An exponent mark needs a digit after it: "1e" and "1e+" are refused, as in parse().
        if (!digit(i)) return false;
        while (digit(i)) ++i;
    }
    return i == t.size();
}

QVariant boundAmount(std::optional<Currency> amount) { return amount ? QVariant(amount->toShortText()) : QVariant(); }

QVariant boundDecimal(const std::optional<Decimal>& d) { return d ? QVariant(d->toPlain()) : QVariant(); }

std::optional<Currency> storedAmount(const QVariant& v) {
    const auto d = Decimal::fromStored(v);
    return d ? d->toCurrency() : std::nullopt;
}

}  // namespace koru::engine
