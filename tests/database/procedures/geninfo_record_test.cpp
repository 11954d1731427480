// The general-information record's save and the product facts it reads, on the demo office of
// each store.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace {

class GenInfoRecordProcedures : public ProcedureTest {};

TEST_P(GenInfoRecordProcedures, ProductTypeAndLocationFlagByProductAndGroup) {
    ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, product_type_cd, loc_data_fg) "
                    "values ('CHN001', 'CBU01', 'cbu', 'Y')")
                    .ok);
    const struct {
        const char* call;
        QStringList row;  // empty: no row
    } cases[] = {
        {"exec CL_CHN_GET_PRODUCT_TYPE 'PRP01', 'CHN001', 1", {"PROP", "N"}},
        {"exec CL_CHN_GET_PRODUCT_TYPE ' CBU01 ', 'CHN001 ', 2", {"CBU", "Y"}},  // padded, upper-cased
        {"exec CL_CHN_GET_PRODUCT_TYPE 'CBU01', 'CHN001'", {"CBU", "Y"}},       // language left out
        {"exec CL_CHN_GET_PRODUCT_TYPE 'PRP01', 'OTHER', 1", {}},
        {"exec CL_CHN_GET_PRODUCT_TYPE 'PRP01'' or ''1''=''1', 'CHN001', 1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        ASSERT_TRUE(o.ok);
        const auto rs = firstResult(o);
        if (c.row.isEmpty()) {
            EXPECT_TRUE(rs.rows.isEmpty());
        } else {
            ASSERT_EQ(rs.rows.size(), 1);
            EXPECT_EQ(rs.rows[0], c.row);
        }
    }
    EXPECT_TRUE(expectRefused("exec CL_CHN_GET_PRODUCT_TYPE ' ', 'CHN001', 1").contains("product code"));
}

}  // namespace

KORU_INSTANTIATE_STORES(GenInfoRecordProcedures);

}  // namespace koru::test
