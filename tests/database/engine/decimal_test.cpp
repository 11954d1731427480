// Exact decimals of the stores: texts and old REAL values read digit for digit, rounded to a
// column's decimals halves away from zero, ordered by value.
#include "database/engine/decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace koru::test {
namespace KORU_FILE_NS {

using engine::Decimal;

// Reads decimals from texts, doubles, integers and stored values, and checks how they print,
// round, convert and compare. The readers give an empty result for what is no number, so a result
// has to be tested before it is dereferenced. toFixed rounds to a scale, toPlain gives the value
// with no exponent and no spare zeros, and storedAmount goes on to a whole count of
// ten-thousandths, which has a limit that Decimal itself does not share.
TEST(EngineDecimal, ReadsAndRoundsDigitForDigit) {
    const struct {
        const char* text;
        int scale;
        const char* fixed;
        const char* plain;
    } cases[] = {
        {"2.675", 2, "2.68", "2.675"},
        {"-2.675", 2, "-2.68", "-2.675"},
        {"1.005", 2, "1.01", "1.005"},
        {"-0.005", 2, "-0.01", "-0.005"},
        {"-0.004", 2, "0.00", "-0.004"},  // no "-0.00"
        {"9.995", 2, "10.00", "9.995"},
        {"1000000000000000.0001", 4, "1000000000000000.0001", "1000000000000000.0001"},
        {"922337203685477.5807", 4, "922337203685477.5807", "922337203685477.5807"},
        {"-922337203685477.5808", 2, "-922337203685477.58", "-922337203685477.5808"},
        {"1.0e+15", 2, "1000000000000000.00", "1000000000000000"},
        {"1.5e-3", 4, "0.0015", "0.0015"},
        {"  +.5 ", 0, "1", "0.5"},
        {"0012.5000", 1, "12.5", "12.5"},
        {"0.0000", 4, "0.0000", "0"},
        {"99999999999999999999.99995", 4, "100000000000000000000.0000", "99999999999999999999.99995"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = Decimal::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->toFixed(c.scale), QString::fromLatin1(c.fixed));
        EXPECT_EQ(d->toPlain(), QString::fromLatin1(c.plain));
    }
    // Two of these look like numbers but are refused: 1e999999 for the size of its exponent, and
    // 1,5 because a comma is no decimal point.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e", "12a", "1e999999", "0x10", "1,5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(bad)));
    }
}

TEST(EngineDecimal, StoredValuesOfEveryKind) {
    // In binary this sum is slightly more than 0.3, and 2.675 below has no exact double either.
    EXPECT_EQ(Decimal::fromStored(QVariant(0.1 + 0.2))->toFixed(4), "0.3000");
    EXPECT_EQ(Decimal::fromStored(QVariant(2.675))->toPlain(), "2.675");
    // The smallest qint64 has no positive counterpart, so a reading that negates it first would
    // overflow.
    EXPECT_EQ(Decimal::fromStored(QVariant(std::numeric_limits<qint64>::min()))->toPlain(), "-9223372036854775808");
    EXPECT_EQ(Decimal::fromStored(QVariant(QStringLiteral("12.3400")))->toPlain(), "12.34");
    EXPECT_FALSE(Decimal::fromStored(QVariant()));
    EXPECT_FALSE(Decimal::fromStored(QVariant(QStringLiteral("n/a"))));
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::infinity()));

    // Units are ten-thousandths: 100000000000000.0001 times 10000 is 1000000000000000001. Ten
    // times the amount passes the qint64 limit of about 9.22e18.
    EXPECT_EQ(engine::storedAmount(QVariant(QStringLiteral("100000000000000.0001")))->units(),
              qint64(1000000000000000001LL));
    EXPECT_FALSE(engine::storedAmount(QVariant(QStringLiteral("1000000000000000.0001"))));  // past Currency
    // Half a unit goes to the even 0 and, below, one and a half go to 2; toFixed rounds halves
    // away from zero instead.
    EXPECT_EQ(engine::storedAmount(QVariant(QStringLiteral("0.00005")))->units(), 0);  // halves to even
    EXPECT_EQ(engine::storedAmount(QVariant(QStringLiteral("0.00015")))->units(), 2);
    EXPECT_FALSE(engine::storedAmount(QVariant(QStringLiteral("922337203685478"))));  // past Currency
    EXPECT_EQ(Decimal::parse(u"12.0000")->toInteger(), 12);
    EXPECT_FALSE(Decimal::parse(u"12.5")->toInteger());
    EXPECT_FALSE(Decimal::parse(u"99999999999999999999")->toInteger());
}

TEST(EngineDecimal, OrderIsByValue) {
    // Neighbours are compared both ways. The last two differ by 0.0001, which doubles of that size
    // cannot tell apart.
    const char* ascending[] = {"-922337203685477.5808", "-10", "-2.5", "-0.0001", "0", "0.0001",
                               "0.1", "2.5", "10", "1e15", "1000000000000000.0001"};
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(ascending[i]);
        const auto a = Decimal::parse(QString::fromLatin1(ascending[i]));
        const auto b = Decimal::parse(QString::fromLatin1(ascending[i + 1]));
        EXPECT_LT(a->compare(*b), 0);
        EXPECT_GT(b->compare(*a), 0);
    }
    EXPECT_EQ(Decimal::parse(u"2.50")->compare(*Decimal::parse(u"2.5")), 0);
    EXPECT_EQ(Decimal::parse(u"-0.000")->compare(*Decimal::parse(u"0")), 0);
}

}  // namespace
}  // namespace koru::test
