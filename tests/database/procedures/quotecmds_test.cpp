#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class QuoteCommandProcedures : public ProcedureTest {
protected:
    // A WIP in work at iteration 1 with its general information and a worksheet row.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (!session) return;
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                        "values ('001', 'Q1', '1', 'NS')\n"
                        "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) "
                        "values ('001', 'Q1', '1', 'CHN001')\n"
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
                        "values ('Q1', '01', 1, 1, 1, 1, 'C')")
                        .ok);
    }
    QString count(const QString& sql) { return value(run(sql)); }
};

TEST_P(QuoteCommandProcedures, QuickQuoteFieldsAreWrittenOnceAndKeepUnknownDatesUnknown) {
    ASSERT_TRUE(run("exec CL_CHN_TQQADDFLDS_PRIU 'Q1        ', '12/15/2026', ' ', 'ANNA', 'Q', 'QS', 'QS'").ok);
    ASSERT_TRUE(run("exec CL_CHN_TQQADDFLDS_PRIU 'Q1', ' ', ' ', 'ANNA', 'N', 'QC', 'NS'").ok);
    const auto rs = firstResult(run("select record_type_cd, qq_status, trans_cd, proposal_dt, inception_dt from "
                                    "tqqaddflds_chl"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].mid(0, 3), (QStringList{"N", "QC", "NS"}));
    EXPECT_EQ(rs.rows[0].value(4), "NULL");
    // A code longer than its column is refused, nothing written; the cover note reads back "HC".
    expectRefused("exec CL_CHN_TQQADDFLDS_PRIU 'Q1', ' ', ' ', 'ANNA', 'N', 'QCX', 'NS'");
    ASSERT_TRUE(run("exec CL_CHN_TQQADDFLDS_PRIU 'Q1', ' ', ' ', 'ANNA', 'N', 'QC', 'CS'").ok);
    EXPECT_EQ(firstResult(run("exec CL_CHN_GET_PREVTRANS 'Q1', '1'")).rows.value(0).value(2), "HC");
}

TEST_P(QuoteCommandProcedures, QuoteStatusAndValidityShareTheIterationsRow) {
    EXPECT_EQ(value(run("exec cl_cr_tquotstatw_pri 'Q1        ', '1 ', 'N', 'ANNA', 'CN'")), "0");
    EXPECT_EQ(value(run("exec CL_CHN_SAVE_VALIDITY_PERIOD 'Q1', '30', '1'")), "0");
    EXPECT_EQ(value(run("exec CL_CHN_SAVE_VALIDITY_PERIOD 'Q1', '-1', '1'")), "1");
    EXPECT_EQ(value(run("exec CL_CHN_SAVE_VALIDITY_PERIOD 'Q1', 'ten', '1'")), "1");
    const auto rs = firstResult(run("select quote_status_cd, validity_days from tquotevalidity"));
    EXPECT_EQ(rs.rows, (QVector<QStringList>{{"N", "30"}}));
    // A quote of a WIP not in work is refused.
    expectRefused("exec cl_cr_tquotstatw_pri 'Q9', '1', 'N', 'ANNA', 'CN'");
    EXPECT_EQ(value(run("exec CL_CHN_QUOTESUBMISSIONDTL_PRU 'P', 'Q1', '1'")), "0");
    EXPECT_EQ(value(run("exec CL_CHN_QUOTESUBMISSIONDTL_PRU 'P', 'Q9', '1'")), "1");
}

TEST_P(QuoteCommandProcedures, TheUndoDiscardsEveryWorkTableOfTheWip) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'Q2', '1')").ok);
    ASSERT_TRUE(run("exec cl_cr_m2w_undo 'Q1        ', '1 '").ok);
    EXPECT_EQ(count("select count(*) from tpolicyw where wip_no = 'Q1'"), "0");
    EXPECT_EQ(count("select count(*) from twrkgrid where wip_no = 'Q1'"), "0");
    EXPECT_EQ(count("select count(*) from tpolkeyw where wip_no in ('Q1', 'Q2')"), "1");
    // Another user's WIP is refused to a login that is no administrator.
    ASSERT_TRUE(run("update tpolkeyw set wip_userid_cd = 'ANNA' where wip_no = 'Q2'").ok);
    EXPECT_TRUE(expectRefused("exec cl_cr_m2w_undo 'Q2', '1'").contains("ANNA"));
    EXPECT_EQ(count("select count(*) from tpolkeyw where wip_no in ('Q1', 'Q2')"), "1");
}

TEST_P(QuoteCommandProcedures, DeleteCodeAndPaidFlag) {
    EXPECT_EQ(value(run("exec cl_cr_polstatus_pru 'Q1', '1', 'NX', 'ANNA'")), "0");
    EXPECT_EQ(count("select pol_status_cd from tpolkeyw where wip_no = 'Q1'"), "NX");
    EXPECT_EQ(value(run("exec cl_cr_polstatus_pru 'Q1', '1', '', 'ANNA'")), "0");
    EXPECT_EQ(count("select pol_status_cd from tpolkeyw where wip_no = 'Q1'"), "NULL");
    EXPECT_EQ(value(run("exec cl_cr_cbc_check 'Q1', '1', '001'")), "N");
    EXPECT_EQ(value(run("exec cl_cr_UpdatePolicyPaidFlag 'Q1', '1', 'ANNA', '001', '1'")), "0");
    EXPECT_EQ(value(run("exec cl_cr_cbc_check 'Q1', '01', '001'")), "Y");
    expectRefused("exec cl_cr_UpdatePolicyPaidFlag 'Q1', '1', 'ANNA', '001', 'Y'");
}

KORU_INSTANTIATE_STORES(QuoteCommandProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
