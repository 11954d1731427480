// The previous-claims indicator, the producers' end action and the work grid's policy row of
// the general information's save, on the demo office of each store.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace {

class GenInfoSaveProcedures : public ProcedureTest {
protected:
    QStringList endActions(const char* wip) {
        const auto o = run(QStringLiteral("select end_act_cd from tpolprdrw where wip_no = '%1' order by producer_type_cd")
                               .arg(QLatin1String(wip)));
        return column(firstResult(o), 0);
    }
    qint64 policyRows(const char* wip) {
        const auto o = run(QStringLiteral("select count(*) from twrkgrid where wip_no = '%1' and level_cd = 'P' and "
                                          "loc_no = 0 and sect_no = 0 and risk_no = 0 and cov_no = 0")
                               .arg(QLatin1String(wip)));
        return value(o).toLongLong();
    }
};

TEST_P(GenInfoSaveProcedures, PreviousClaimsIndicatorByWip) {
    ASSERT_TRUE(run("insert into tprevclmw (wip_no, wip_iteration_no, prev_insurer_nm, loss_claim_ct) "
                    "values ('W000000001', '1', 'Old Mutual', 2)")
                    .ok);
    const struct {
        const char* call;
        const char* indicator;
    } cases[] = {
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000001', '1', ' ', '001', 0, 0, '000000'", "Y"},
        {"Exec CL_CHN_PREVCLAIM_PRS ' W000000001 ', '1 ', ' ', '001', 0, 0, '000000'", "Y"},  // padded key
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000001', '2', ' ', '001', 0, 0, '000000'", "N"},
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000002', '1'", "N"},
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000001'' or ''1''=''1', '1'", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(column(firstResult(o), 0), QStringList{c.indicator});
    }
    for (const char* call : {"Exec CL_CHN_PREVCLAIM_PRS ' ', '1'", "Exec CL_CHN_PREVCLAIM_PRS 'W000000001', ''"})
        EXPECT_TRUE(expectRefused(call).contains("WIP number"));
}

TEST_P(GenInfoSaveProcedures, EndActionMarksOnlyThatWipsProducersNew) {
    for (const char* values : {"('W000000001', '1', 1, 1, 'P001', 'C')", "('W000000001', '2', 2, 1, 'P002', 'D')",
                               "('W000000002', '1', 1, 1, 'P001', 'C')"})
        ASSERT_TRUE(run(QStringLiteral("insert into tpolprdrw (wip_no, wip_iteration_no, producer_type_cd, "
                                       "producer_grp_no, producer_cd, end_act_cd) values ") +
                        QLatin1String(values))
                        .ok);
    // A WIP number that tries to widen the update only names a WIP that is not there.
    const auto widened = run("exec cl_chn_tpolprdrw_endact_pru 'W000000002'' or ''1''=''1'");
    EXPECT_EQ(returnStatus(widened), 0);
    EXPECT_EQ(endActions("W000000002"), QStringList{"C"});

    const auto o = run("exec cl_chn_tpolprdrw_endact_pru 'W000000001'");
    EXPECT_EQ(returnStatus(o), 0);
    EXPECT_EQ(endActions("W000000001"), (QStringList{"N", "N"}));
    EXPECT_EQ(endActions("W000000002"), QStringList{"C"});

    EXPECT_TRUE(expectRefused("exec cl_chn_tpolprdrw_endact_pru '  '").contains("WIP number"));
    EXPECT_EQ(endActions("W000000002"), QStringList{"C"});
}

TEST_P(GenInfoSaveProcedures, PolicyRowOfTheWorkGridIsWrittenOnceAndAnswered) {
    const char* call =
        "exec cl_cra_twrkgrid_policy_pri 'W000000001','1','PRP01','NS','tester',0,' ',0,' ',0,'01/01/2020'";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const auto o = run(QString::fromLatin1(call));
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(column(firstResult(o), 0), QStringList{"W000000001"});
        EXPECT_EQ(policyRows("W000000001"), 1);
    }
    // A blank product date is taken as none.
    const auto blank = run("exec cl_cra_twrkgrid_policy_pri 'W000000003','1','PRP01','NS','tester',0,' ',0,' ',0,' '");
    EXPECT_EQ(column(firstResult(blank), 0), QStringList{"W000000003"});
    EXPECT_TRUE(expectRefused("exec cl_cra_twrkgrid_policy_pri ' ','1','PRP01','NS','tester',0,' ',0,' ',0,' '")
                    .contains("WIP number"));
    EXPECT_EQ(policyRows(" "), 0);
}

}  // namespace

KORU_INSTANTIATE_STORES(GenInfoSaveProcedures);

}  // namespace koru::test
