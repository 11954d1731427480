// Number texts typed in the workstation's locale, in the fixed form of command texts.
#include "common/text/numtext.h"

#include "common/globals.h"
#include "platform/forms/runtime_error.h"
#include "tests/common/db/db_fixture.h"
#include "tests/worksheet/money.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(Literals, NormalizeNumberText) {
    struct Case {
        const char* dec;
        const char* thou;
        const char* in;
        const char* out;
    } cases[] = {
        {".", ",", "1,234.5?", "1,234.5?"},   // the fixed form already: unchanged
        {",", ".", "1.234,56", "1,234.56"},
        {",", ".", "1?5", "1.5"},
        {",", " ", "1 234,5", "1,234.5"},     // a blank thousands mark trims to nothing
        {",", "", "1\u00a0234,5", "1,234.5"},
        {",", ",", "1,5", "1.5"},             // the same mark twice: taken as decimal, and it ends
        {".", ".", "1.5", "1.5"},
        {"", "", "12", "12"},
        {"'", ",", "1,234'5", "1,234.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dec) + "|" + c.thou + "|" + c.in);
        gstrDecimalSep = c.dec;
        gstrThousandSep = c.thou;
        EXPECT_EQ(NormalizeNumberText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
    gstrDecimalSep = ",";
    gstrThousandSep = ".";
    EXPECT_EQ(NormalizeNumberText(Money("1234.5")), "1234.5");
}

TEST_F(Literals, TheWorkstationsMarksFallBackWhenBlank) {
    const struct {
        const char *dec, *thou, *decMark, *thouMark;
    } cases[] = {
        {", ", ". ", ",", "."}, {". ", ", ", ".", ","}, {"  ", "  ", ".", ","},
        {"", "", ".", ","},     {" ;", "'", ";", "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dec) + "|" + c.thou);
        gstrDecimalSep = c.dec;
        gstrThousandSep = c.thou;
        EXPECT_EQ(DecimalMark(), QChar::fromLatin1(*c.decMark));
        EXPECT_EQ(ThousandsMark(), QChar::fromLatin1(*c.thouMark));
    }
    gstrDecimalSep.clear();
    gstrThousandSep.clear();
}

// Val's reading, exact: what a double reads wrong reads as written, and too large is an error.
TEST_F(Literals, ValCurrencyReadsAmountsExactly) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"2.675", "2.675"},
        {"1.005", "1.005"},
        {" -2.675", "-2.675"},
        {"100000000000000.0001", "100000000000000.0001"},
        {"922337203685477.5807", "922337203685477.5807"},
        {"-922337203685477.5808", "-922337203685477.5808"},
        {"0.00005", "0"},  // past four decimals: halves to even
        {"0.00015", "0.0002"},
        {"-0.00015", "-0.0002"},
        {"12.5 %", "12.5"},  // stops where the number stops
        {"1,234.5", "1"},
        {"1e3", "1"},  // no exponent in an amount
        {"+.5", "0.5"},
        {"", "0"},
        {"abc", "0"},
        {"-", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ValCurrency(QString::fromLatin1(c.text)), Money(c.value));
    }
    EXPECT_EQ(ValCurrency("0.1") + ValCurrency("0.2"), ValCurrency("0.3"));
    EXPECT_THROW(ValCurrency("922337203685477.5808"), CurrencyOverflow);
    EXPECT_THROW(ValCurrency("1000000000000000.0001"), CurrencyOverflow);
}

// An amount typed in a box in the workstation's marks, or a figure with "," and "$" in it; a
// text that is no amount reads as none, and where a box shows one it is a type mismatch.
TEST_F(Literals, AmountsReadFromBoxesAndFigures) {
    const struct {
        const char* dec;
        const char* thou;
        const char* text;
        const char* amount;  // nullptr: no amount
    } cases[] = {
        {".", ",", " $1,234.50 ", "1234.5"},
        {".", ",", "-0.0001", "-0.0001"},
        {".", ",", "12.5 %", nullptr},  // no trailing text, unlike Val
        {".", ",", "abc", nullptr},
        {".", ",", "", nullptr},
        {",", ".", "1.234,5", "1234.5"},
        {",", ".", "$1.234.567,25", "1234567.25"},
        {",", " ", "1 234,5", "1234.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dec) + "|" + c.thou + "|" + c.text);
        gstrDecimalSep = c.dec;
        gstrThousandSep = c.thou;
        const std::optional<Currency> read = AmountOf(QString::fromUtf8(c.text));
        if (c.amount) {
            ASSERT_TRUE(read);
            EXPECT_EQ(*read, Money(c.amount));
            EXPECT_EQ(ShownAmountOf(QString::fromUtf8(c.text)), Money(c.amount));
        } else {
            EXPECT_FALSE(read);
        }
    }
    gstrDecimalSep = ".";
    gstrThousandSep = ",";
    EXPECT_EQ(ShownAmountOf("   "), Currency());  // a blank box reads 0
    try {
        ShownAmountOf("12.5 %");
        ADD_FAILURE() << "no type mismatch";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

// A result column keeps the server's point on a workstation with a decimal comma.
TEST_F(Literals, ServerAmountsReadTheServersFormOnEveryWorkstation) {
    const struct {
        const char* dec;
        const char* thou;
        const char* text;
        const char* amount;  // nullptr: no amount
    } cases[] = {
        {",", ".", "1234.5000", "1234.5"},  // AmountOf reads 12345000 here
        {",", ".", " -0.0600 ", "-0.06"},
        {",", ".", "1.234,5", "1234.5"},    // not the server's form: as the workstation writes it
        {",", ".", "NULL", nullptr},
        {".", ",", "1234.5000", "1234.5"},
        {".", ",", "$1,234.50", "1234.5"},
        {".", ",", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dec) + "|" + c.thou + "|" + c.text);
        gstrDecimalSep = c.dec;
        gstrThousandSep = c.thou;
        const std::optional<Currency> read = ServerAmountOf(QString::fromUtf8(c.text));
        if (c.amount) {
            ASSERT_TRUE(read);
            EXPECT_EQ(*read, Money(c.amount));
        } else {
            EXPECT_FALSE(read);
        }
    }
    gstrDecimalSep = ".";
    gstrThousandSep = ",";
}

TEST_F(Literals, StripCommasAndDollarsChangesItsArgument) {
    QString s = "$1,234,567.$";
    EXPECT_EQ(StripCommasAndDollars(s), "1234567.");
    EXPECT_EQ(s, "1234567.");
}

}  // namespace
}  // namespace koru::test
