// Number texts typed in the workstation's locale, in the fixed form of command texts.
#include "common/text/numtext.h"

#include "common/globals.h"
#include "tests/common/db/db_fixture.h"

namespace koru::test {
namespace {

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
    EXPECT_EQ(NormalizeNumberText(1234.5), "1234.5");
}

TEST_F(Literals, StripCommasAndDollarsChangesItsArgument) {
    QString s = "$1,234,567.$";
    EXPECT_EQ(StripCommasAndDollars(s), "1234567.");
    EXPECT_EQ(s, "1234567.");
}

}  // namespace
}  // namespace koru::test
