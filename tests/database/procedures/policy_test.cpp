#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using PolicyProcedures = ProcedureTest;

TEST_P(PolicyProcedures, FreeWipReleasesOnlyThatWipAndAnswersWithARow) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_userid_cd) "
                        "values ('001', '12345', '1', '%1')\n"
                        "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_userid_cd) "
                        "values ('001', '12345', '2', 'ANNA')").arg(tester()))
                    .ok);
    // As the client sends it: WIP number padded to 10, iteration to 2.
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_free_wip '12345     ', '1 ', 'NS', '001'")));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].last(), QStringLiteral("1"));

    // Another user's WIP stays held for a login that is no administrator: no row, a refusal.
    EXPECT_TRUE(expectRefused("exec cl_cr_free_wip '12345     ', '2 ', 'NS', '001'").contains("ANNA"));

    const auto held = firstResult(run(QStringLiteral(
        "select wip_iteration_no, wip_userid_cd from tpolkeyw where wip_no = '12345' order by wip_iteration_no")));
    EXPECT_EQ(held.rows, (QVector<QStringList>{{"1", "NULL"}, {"2", "ANNA"}}));
}

TEST_P(PolicyProcedures, FreeWipOfAnUnsavedWipStillAnswers) {
    // A new WIP that was never written must not keep its screen from closing.
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_free_wip '99999     ', '1 ', 'NS', '001'")));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].last(), QStringLiteral("0"));
}

KORU_INSTANTIATE_STORES(PolicyProcedures);

}  // namespace
}  // namespace koru::test
