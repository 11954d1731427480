// Money held exactly: the values binary floating point gets wrong, each rounding rule, the
// texts of the screens and the wire, and overflow as an error.
#include "money/currency.h"

#include <gtest/gtest.h>

#include <QVector>

#include <limits>

namespace koru::test {
namespace KORU_FILE_NS {

// Uses EXPECT because a function that returns a value cannot contain ASSERT. A text that does not
// parse is reported and the test goes on with a default amount.
Currency money(const char* text) {
    const auto c = Currency::parse(QString::fromLatin1(text));
    EXPECT_TRUE(c.has_value()) << text;
    return c.value_or(Currency());
}

// Up moves away from zero and Down towards it, whatever the sign: -0.5 goes up to -1 and down to
// 0. Up also acts on the smallest remainder, so 0.0001 becomes 0.01. Halves to even look at the
// digit before the half: 2.675 gives 2.68 because 7 is odd, and 2.665 gives 2.66 because 6 is
// even. A result of zero carries no minus sign.
TEST(CurrencyTest, ValuesThatBinaryFloatingPointGetsWrongRoundByEachRule) {
    const struct {
        const char* value;
        int decimals;
        const char* away;  // halves away from zero
        const char* even;
        const char* up;
        const char* down;
    } cases[] = {
        {"2.675", 2, "2.68", "2.68", "2.68", "2.67"},
        {"1.005", 2, "1.01", "1.00", "1.01", "1.00"},
        {"2.665", 2, "2.67", "2.66", "2.67", "2.66"},
        {"-2.675", 2, "-2.68", "-2.68", "-2.68", "-2.67"},
        {"-0.5", 0, "-1", "0", "-1", "0"},
        {"1.5", 0, "2", "2", "2", "1"},
        {"2.5", 0, "3", "2", "3", "2"},
        {"0.0001", 2, "0.00", "0.00", "0.01", "0.00"},
        {"12.3456", 4, "12.3456", "12.3456", "12.3456", "12.3456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.decimals));
        const Currency v = money(c.value);
        // The value is rounded to the same number of decimals that is then printed, so toText has
        // nothing left to round and the result shows the rule under test.
        EXPECT_EQ(v.round(c.decimals, Rounding::HalfAwayFromZero).toText(c.decimals), c.away);
        EXPECT_EQ(v.round(c.decimals, Rounding::HalfToEven).toText(c.decimals), c.even);
        EXPECT_EQ(v.round(c.decimals, Rounding::Up).toText(c.decimals), c.up);
        EXPECT_EQ(v.round(c.decimals, Rounding::Down).toText(c.decimals), c.down);
    }
}

TEST(CurrencyTest, SumsAreExact) {
    EXPECT_EQ(money("0.1") + money("0.2"), money("0.3"));
    // Near the top of the range (about 9.2e14), where a double has no ten-thousandths left.
    EXPECT_EQ((money("900000000000000") + money("0.0001")).toWire(), "900000000000000.0001");
    EXPECT_FALSE(Currency::parse("1000000000000000").has_value()) << "beyond the old type's range";
    // One unit is a ten-thousandth, so 5000 of them make 0.5 exactly.
    QVector<Currency> rows(5000, Currency::fromUnits(1));
    EXPECT_EQ(SumOf(rows), money("0.5"));
    // A third of a premium, three times, is the rounded third three times: never a drift.
    const Currency third = money("100") / 3;
    EXPECT_EQ(third.toWire(), "33.3333");
    // The lost ten-thousandth is not made up: 33.3333 times 3 is 99.9999, not 100.
    EXPECT_EQ((third * 3).toWire(), "99.9999");
}

TEST(CurrencyTest, ProductsAndQuotientsRoundToFourDecimalsHalvesToEven) {
    EXPECT_EQ((money("10.00") * money("0.125")).toWire(), "1.2500");
    EXPECT_EQ((money("0.0001") * money("0.5")).toWire(), "0.0000");    // 0.00005: to even
    EXPECT_EQ((money("0.0003") * money("0.5")).toWire(), "0.0002");    // 0.00015: to even
    // The rule works alike on both sides of zero: -0.00015 goes to the even -0.0002.
    EXPECT_EQ((money("-0.0003") * money("0.5")).toWire(), "-0.0002");
    EXPECT_EQ((money("1") / money("8")).toWire(), "0.1250");
    EXPECT_EQ((money("2") / money("3")).toWire(), "0.6667");
    // As a premium is written: limit times rate per cent, to the cent.
    const Currency premium = (money("1234567.89") * money("0.375") / 100).round(2, Rounding::HalfAwayFromZero);
    // Traced: 1234567.89 x 0.375 is 462962.95875, which as a product goes to the even 462962.9588.
    // Divided by 100 that is 4629.629588, kept as 4629.6296, and the last rounding to cents gives
    // 4629.63.
    EXPECT_EQ(premium.toText(2), "4629.63");
}

TEST(CurrencyTest, TextsOfTheScreensAndTheWire) {
    // The expected value is in units of a ten-thousandth, so "1,234.5678" is 12345678. An empty
    // units field means that the text must be refused. The two longest amounts are the ends of the
    // 64-bit range, and one unit above the top is refused rather than wrapped.
    const struct {
        const char* text;
        QChar dec, thou;
        std::optional<qint64> units;
    } parsed[] = {
        {"1,234.5678", u'.', u',', 12345678},
        {" -12.5 ", u'.', u',', -125000},
        {"+3", u'.', u',', 30000},
        {"1.234,56", u',', u'.', 12345600},
        {"0.00005", u'.', u',', 0},    // past four decimals: halves to even
        {"0.00015", u'.', u',', 2},
        {"0.000151", u'.', u',', 2},
        {"0.00025", u'.', u',', 2},
        {"922337203685477.5807", u'.', u',', std::numeric_limits<qint64>::max()},
        {"-922337203685477.5808", u'.', u',', std::numeric_limits<qint64>::min()},
        {"922337203685477.5808", u'.', u',', std::nullopt},
        {"", u'.', u',', std::nullopt},
        {"-", u'.', u',', std::nullopt},
        {"12a", u'.', u',', std::nullopt},
        {"1.2.3", u'.', u',', std::nullopt},
        {"NULL", u'.', u',', std::nullopt},
    };
    for (const auto& c : parsed) {
        SCOPED_TRACE(c.text);
        const auto v = Currency::parse(QString::fromLatin1(c.text), c.dec, c.thou);
        // Fatal on purpose: the line that reads the expected units must not run when there are
        // none.
        ASSERT_EQ(v.has_value(), c.units.has_value());
        if (v) {
            EXPECT_EQ(v->units(), *c.units);
        }
    }
    EXPECT_EQ(money("1234567.891").toText(2, u',', u'.', true), "1.234.567,89");
    EXPECT_EQ(money("-1234.5").toText(2, u'.', u',', true), "-1,234.50");
    // -0.004 rounds to zero at two decimals, and the minus sign is dropped with it.
    EXPECT_EQ(money("-0.004").toText(2), "0.00");
    EXPECT_EQ(money("-12.5").toShortText(), "-12.5");
    EXPECT_EQ(money("7").toShortText(), "7");
    EXPECT_EQ(money("-0.0001").toShortText(), "-0.0001");
    // The short text is the four-decimal text without its trailing zeros, for any amount.
    const auto shortOf = [](Currency v) {
        // A slow but plain way to the short text, used as the measure for toShortText(). For 7 it
        // starts from "7.0000".
        QString t = v.toText(4, u'.', QChar(), false);
        while (t.endsWith(u'0')) t.chop(1);
        // The loop stops at the decimal point, so zeros of the whole part are never cut: "10.0000"
        // becomes "10." and then "10".
        if (t.endsWith(u'.')) t.chop(1);
        return t == u"-0" ? QStringLiteral("0") : t;
    };
    // The hand-picked amounts sit where the number of decimals or the sign changes, for example
    // 9999, 10000 and 10001 around one whole, together with both ends of the range.
    std::vector<qint64> units = {0,
                                 1,
                                 -1,
                                 9,
                                 10,
                                 -10,
                                 9999,
                                 10000,
                                 -10000,
                                 10001,
                                 12345678,
                                 -120000,
                                 5000000,
                                 std::numeric_limits<qint64>::max(),
                                 std::numeric_limits<qint64>::min()};
    // A fixed start value gives the same 2000 amounts on each run, so a failure can be repeated.
    // It must not be 0, since the shifts below would then yield nothing but 0.
    quint64 x = 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < 2000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        // The shift runs from 1 to 60, which spreads the amounts from very large to a few units.
        // Shifting by at least 1 clears the top bit, so the value fits the signed type and can be
        // negated without overflow.
        const qint64 v = qint64(x >> (1 + i % 60));
        units.push_back(i % 2 ? v : -v);
    }
    for (const qint64 u : units) EXPECT_EQ(Currency::fromUnits(u).toShortText(), shortOf(Currency::fromUnits(u))) << u;
    // The wire text reads back unchanged, the extremes too.
    for (const Currency v : {money("1234.5"), money("-0.0001"), Currency::max(), Currency::min()}) {
        SCOPED_TRACE(v.toWire().toStdString());
        // Compared as optional amounts, so a wire text that cannot be read back fails here as
        // well.
        EXPECT_EQ(Currency::fromWire(v.toWire()), v);
    }
    EXPECT_FALSE(Currency::fromWire("1,234.50").has_value()) << "the wire has no grouping";
}

TEST(CurrencyTest, OverflowIsAnErrorNeverAWrap) {
    EXPECT_THROW(Currency::max() + Currency::fromUnits(1), CurrencyOverflow);
    EXPECT_THROW(Currency::min() - Currency::fromUnits(1), CurrencyOverflow);
    // The lowest amount has no positive counterpart: the range ends one unit earlier on the upper
    // side, at .5807 against .5808.
    EXPECT_THROW(-Currency::min(), CurrencyOverflow);
    EXPECT_THROW(Currency::max() * 2, CurrencyOverflow);
    EXPECT_THROW(Currency::max() * money("1.5"), CurrencyOverflow);
    // Division by a zero amount is reported with the same exception as a result out of range.
    EXPECT_THROW(money("1") / Currency(), CurrencyOverflow);
    // A whole number is multiplied by 10000 to get units, so a thousandth of the 64-bit maximum is
    // still ten times too large.
    EXPECT_THROW(Currency::fromWhole(std::numeric_limits<qint64>::max() / 1000), CurrencyOverflow);
    // Rounding can overflow too: 922337203685477.5807 would go up to 922337203685478, which is
    // past the top.
    EXPECT_THROW(Currency::max().round(0, Rounding::Up), CurrencyOverflow);
    QVector<Currency> rows{Currency::max(), Currency::fromUnits(1)};
    EXPECT_THROW(SumOf(rows), CurrencyOverflow);
}

TEST(ExchangeRateTest, RatesOfTheTableReadExactlyToEightDecimals) {
    // The third and fourth decimals of a hundred-millionth show the tie rule: 0.000000015 is 1.5
    // units and goes to 2, and 0.000000025 is 2.5 units and also goes to 2. The short text drops
    // trailing zeros, so "0.05000000" comes back as "0.05".
    const struct {
        const char* wire;
        qint64 units;  // hundred-millionths
        const char* shortText;
    } cases[] = {
        {"7.25", 725000000, "7.25"},      {"0.05000000", 5000000, "0.05"}, {"0.91234567", 91234567, "0.91234567"},
        {"0.000000015", 2, "0.00000002"},  // past eight decimals, halves to even
        {"0.000000025", 2, "0.00000002"}, {"145", 14500000000, "145"},     {" 1.5 ", 150000000, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        const std::optional<ExchangeRate> rate = ExchangeRate::fromWire(QString::fromLatin1(c.wire));
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->units(), c.units);
        EXPECT_EQ(rate->toShortText(), c.shortText);
    }
    // The last text is one unit above the largest 64-bit value at eight decimals. "7,25" is
    // refused because the wire uses a point.
    for (const char* bad : {"", "NULL", "7,25", "x", "92233720368.54775808"})
        EXPECT_FALSE(ExchangeRate::fromWire(bad)) << bad;
}

TEST(ExchangeRateTest, ConversionRoundsOnceAtTheEnd) {
    const ExchangeRate usd = ExchangeRate::fromWire("7.25").value(), jpy = ExchangeRate::fromWire("0.05").value();
    // The cross rate is the first rate divided by the second: 1 / 7.25 is 0.13793103 to eight
    // decimals, and 7.25 / 0.05 is 145.
    EXPECT_EQ(ExchangeRate::cross(ExchangeRate::one(), usd).toShortText(), "0.13793103");
    EXPECT_EQ(ExchangeRate::cross(usd, jpy).toShortText(), "145");
    // An amount is multiplied by the from rate and divided by the to rate, so 0.0001 at 7.25 and
    // 0.05 gives 0.0145. The last case converts the largest amount at equal rates: the product on
    // the way may exceed the 64-bit range as long as the result fits.
    const struct {
        const char* amount;
        ExchangeRate from, to;
        int decimals;
        Rounding rule;
        const char* result;
    } cases[] = {
        // 1000000 / 7.25 = 137931.0344...; through the rounded cross rate 0.13793103 it would be 137931.03.
        {"1000000", ExchangeRate::one(), usd, 4, Rounding::HalfAwayFromZero, "137931.0345"},
        {"2.675", ExchangeRate::one(), ExchangeRate::one(), 2, Rounding::HalfAwayFromZero, "2.68"},
        {"-2.675", ExchangeRate::one(), ExchangeRate::one(), 2, Rounding::HalfAwayFromZero, "-2.68"},
        {"2.665", ExchangeRate::one(), ExchangeRate::one(), 2, Rounding::HalfToEven, "2.66"},
        {"0.0001", usd, jpy, 4, Rounding::HalfAwayFromZero, "0.0145"},
        {"922337203685477.5807", jpy, jpy, 4, Rounding::Down, "922337203685477.5807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ConvertedAmount(money(c.amount), c.from, c.to, c.decimals, c.rule), money(c.result));
    }
    // The rates multiply the amount by 145, so here the result itself is out of range.
    EXPECT_THROW(ConvertedAmount(money("922337203685477"), usd, jpy, 2, Rounding::HalfAwayFromZero), CurrencyOverflow);
    // A default rate as the divisor throws instead of giving an amount.
    EXPECT_THROW(ConvertedAmount(money("1"), usd, ExchangeRate(), 2, Rounding::HalfAwayFromZero), CurrencyOverflow);
}

// A premium of a limit at a percentage rate: one rounding at the end, never of the product first.
TEST(CurrencyTest, PercentOfRoundsOnceAtTheEnd) {
    // The last case takes 100 per cent of the largest amount and must return it unchanged,
    // although the product before the division by 100 is far beyond the range.
    const struct {
        const char *amount, *percent;
        int decimals;
        Rounding rule;
        const char* result;
    } cases[] = {
        {"1000000", "0.25", 2, Rounding::HalfAwayFromZero, "2500"},
        {"1", "0.5", 2, Rounding::HalfAwayFromZero, "0.01"},  // 0.005: a half goes away from zero
        {"1", "0.5", 2, Rounding::HalfToEven, "0"},
        {"-1", "0.5", 2, Rounding::HalfAwayFromZero, "-0.01"},
        // 0.9999 x 0.5 / 100 = 0.0049995: rounded first to four decimals it would be 0.0050 and then 0.01.
        {"0.9999", "0.5", 2, Rounding::HalfAwayFromZero, "0"},
        {"123456.7891", "0.1234", 4, Rounding::HalfAwayFromZero, "152.3457"},
        {"0", "12.5", 2, Rounding::HalfAwayFromZero, "0"},
        {"922337203685477.5807", "100", 4, Rounding::Down, "922337203685477.5807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " x " + c.percent);
        // Amounts are compared, not texts, so "2500" equals a result of 2500.0000.
        EXPECT_EQ(PercentOf(money(c.amount), money(c.percent), c.decimals, c.rule), money(c.result));
    }
    // Twice an amount this close to the top cannot be held.
    EXPECT_THROW(PercentOf(money("922337203685477"), money("200"), 2, Rounding::HalfAwayFromZero), CurrencyOverflow);
}

}  // namespace
}  // namespace koru::test
