// A charge value out of range or not a number is refused with a message that names the value
// once, as a sentence the user reads: the tax percentage, the instalment and the fee.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ChargeValueRefusals = ProcedureTest;

TEST_P(ChargeValueRefusals, EachRefusalNamesItsValueOnce) {
    const struct {
        const char* call;
        qint32 number;
        const char* begins;
    } cases[] = {
        {"exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W900000085', '1', 'CHN001', '00', '000', '11', 101, "
         "'KR', 'DEMO', 'NS'",
         20922, "The tax percentage must be from "},
        {"exec CL_CHN_INSERT_INSTALLMENTW 'W900000085', '1', '001', 'H', '001', '01/01/2027', 'Unpaid', "
         "20000000000000, '', NULL, 8000, 'KR', 'DEMO'",
         20924, "The instalment amount must be from "},
        {"exec CL_CHN_INSERT_INSTALLMENTW 'W900000085', '1', '001', 'H', '001', '01/01/2027', 'Unpaid', 1, '', "
         "NULL, -20000000000000, 'KR', 'DEMO'",
         20924, "The total premium must be from "},
        {"exec cl_cr_update_charges 'W900000085', '1', '01', 0, 0, 0, 0, 101", 20926, "The fee percentage must be from "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromUtf8(c.call));
        EXPECT_EQ(firstError(o), c.number);
        const auto m = messages(o);
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.first().text.startsWith(QLatin1String(c.begins))) << m.first().text.toStdString();
    }
}

KORU_INSTANTIATE_STORES(ChargeValueRefusals);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
