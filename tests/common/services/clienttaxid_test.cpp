// Client tax ids: their right-aligned form and the lookups by client and by tax id.
#include "common/services/clienttaxid.h"

#include "tests/common/services/services_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST(SvcTaxId, RightAlign) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"1234567890", "1234567890"}, {"  123456789 ", " 123456789"}, {"123 456-7", "  123456-7"},
        {"", "          "},           {" 12345678901 ", " 12345678901 "},
    };
    for (const Case& c : cases) EXPECT_EQ(RightAlignRUT(c.in), QString(c.out)) << c.in;
}

TEST_F(SvcClient, TaxIdLookupsBothWays) {
    client("C0001", "  12345678");
    client("C0002", "9876543-K");
    EXPECT_EQ(GetClientRUTNo(" C0001 "), "  12345678");
    EXPECT_EQ(GetClientRUTNo("C0002"), " 9876543-K");
    EXPECT_EQ(GetClientRUTNo("C9999"), "");
    EXPECT_EQ(GetClientRUTNo("C0001' or '1'='1"), "");

    EXPECT_EQ(GetClientNoByRUT("12345678"), "C0001");
    EXPECT_EQ(GetClientNoByRUT(" 9876 543-K "), "C0002");  // typed with inner blanks
    EXPECT_EQ(GetClientNoByRUT("11111111"), "");
    EXPECT_EQ(GetClientNoByRUT("   "), "");
}

}  // namespace
}  // namespace koru::test
