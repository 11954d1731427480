#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace {

class WorksheetProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // WIP 0000000042/01: the policy row, a location, a section and a coverage under a risk;
        // the coverage is rated. Another WIP's row must not show.
        const char* rows[] = {
            "'0000000042', '01', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', 0, 0, 0, 0, 0, 0, 0, 12.5, 0, '', 'Y'",
            "'0000000042', '01', 1, 0, 0, 0, 0, 0, 0, 'L', 'Warehouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Y'",
            "'0000000042', '01', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', 1000000, 0, 0, 0, 0, 0, 0, 0, 0, '', 'N'",
            "'0000000042', '01', 1, 1, 1, 1, 1, 1, 2, 'C', 'Flood', 500000, 0, 0, 0.125, 0.5, 625.75, 0, -10, 0, "
            "'5,000.00', 'Y'",
            "'0000000043', '01', 1, 0, 0, 0, 0, 0, 0, 'L', 'Elsewhere', 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Y'",
        };
        for (const char* r : rows)
            server->sql(QStringLiteral("KORU"), QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "sect_cd, risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt, agg_limit_amt, "
                                       "other_limit_amt, rate, user_rate, premium_amt, user_premium_amt, "
                                       "endorse_premium_amt, addl_premium_amt, deductible_txt, rated_fg) VALUES (") +
                        QString::fromLatin1(r) + QStringLiteral(")"));
    }
};

TEST_P(WorksheetProcedures, RatedValuesComeBackWhereTheWorksheetReadsThem) {
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_twrkgrid_rbreturn '0000000042', '01'"))).toInt(), 3);

    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_twrkgrid_rateprem_prs '0000000042', '01'")));
    ASSERT_EQ(rs.columns.size(), 18);
    ASSERT_EQ(rs.rows.size(), 4);
    const QStringList& policy = rs.rows[0];
    EXPECT_EQ(policy[2].toInt(), 0);
    EXPECT_EQ(policy[9].toDouble(), 12.5) << "the policy's endorsement premium";
    const QStringList& flood = rs.rows[3];
    const int codes[] = {flood[2].toInt(), flood[3].toInt(), flood[4].toInt(), flood[5].toInt()};
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[1], 1);
    EXPECT_EQ(codes[2], 1);
    EXPECT_EQ(codes[3], 2);
    EXPECT_EQ(flood[7].toDouble(), 0.125);
    EXPECT_EQ(flood[8].toDouble(), 625.75);
    EXPECT_EQ(flood[9].toDouble(), -10.0);
    EXPECT_EQ(flood[10].toDouble(), 0.5);
    EXPECT_EQ(flood[17].trimmed(), QStringLiteral("5,000.00"));
}

TEST_P(WorksheetProcedures, AWorksheetNeedsItsWipAndIteration) {
    const char* calls[] = {
        "exec cl_cr_twrkgrid_rateprem_prs '', '01'",
        "exec cl_cr_twrkgrid_rateprem_prs '0000000042', ''",
        "exec cl_cr_twrkgrid_rbreturn '  ', '01'",
    };
    for (const char* call : calls) EXPECT_TRUE(expectRefused(call).contains(QStringLiteral("WIP number"))) << call;
    // A WIP of no rows answers an empty result, not an error.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_twrkgrid_rateprem_prs '0000000099', '01'"))).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(WorksheetProcedures);

}  // namespace
}  // namespace koru::test
