// A worksheet row's limits of liability on the server: the whole record written and read back in
// work and as issued, written again over itself, and the limits screen's rules held by the write.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class LiabilityLimitProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W70"));
    }
    // The write of location 1, section 2, risk 0 with the values given after the user.
    static QString limits(const char* values) {
        return QStringLiteral("exec CL_CHN_TLIABLIMITW_PRI 'W70', '1', 1, 2, %1").arg(QLatin1String(values));
    }
    QStringList stored() { return firstResult(run("exec cl_chn_tliablimitw_prs 'W70', '1', 1, 2, 0")).rows.value(0); }
};

TEST_P(LiabilityLimitProcedures, TheWholeRecordIsWrittenReplacedAndReadInItsOrder) {
    EXPECT_EQ(firstError(run(limits("'M', '2', 1000000, 'CSL', 2000000, 'GA', 'tester', 'each loss', 'per year', 0, "
                                    "50000.5"))),
              0);
    EXPECT_EQ(stored(), (QStringList{"M", "1000000.00", "CSL", "each loss", "2000000.00", "GA", "per year", "2",
                                     "50000.50"}));
    // The worksheet's limits cell writes the same row again: one row a worksheet row.
    EXPECT_EQ(firstError(run(limits("'O', '1', 999999999, '', 0, '', 'tester', '', '', 0, 0"))), 0);
    EXPECT_EQ(stored(), (QStringList{"O", "999999999.00", "", "", "0.00", "", "", "1", "0.00"}));
    EXPECT_EQ(value(run("select count(*) from tliablimitw")), "1");
    // Another iteration spelling is the same row; another risk is another.
    EXPECT_EQ(firstError(run("exec CL_CHN_TLIABLIMITW_PRI 'W70', '01', 1, 2, 'O', '1', 5, '', 0, '', 'tester', '', '', "
                             "0, 0")),
              0);
    EXPECT_EQ(firstError(run("exec CL_CHN_TLIABLIMITW_PRI 'W70', '1', 1, 2, 'O', '1', 5, '', 0, '', 'tester', '', '', "
                             "3, 0")),
              0);
    EXPECT_EQ(value(run("select count(*) from tliablimitw")), "2");
    EXPECT_TRUE(firstResult(run("exec cl_chn_tliablimitw_prs 'W70', '1', 1, 9, 0")).rows.isEmpty());
}

TEST_P(LiabilityLimitProcedures, TheIssuedCopyIsReadByThePolicyKey) {
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tliablimit (wip_no, wip_iter_no, loc_no, sect_no, risk_no, limit_basis_cd, "
                               "expense_cd, per_occ_limit_amt, agg_limit_amt, per_occ_type_cd, tsi_amt, "
                               "per_occ_comment_txt, agg_type_cd, agg_comment_txt, policy_iss_off_cd, policy_no, "
                               "certificate_no, renewal_cert_no, endorsement_no) VALUES ('W70', '1', 1, 2, 0, 'O', '2', "
                               "300000, 600000, 'BI', 10, '', '', '', '001', 'P1', 0, '000000', 0)"));
    EXPECT_EQ(firstResult(run("exec cl_chn_tliablimit_enq_prs '001', 'P1', 0, '', 0, 1, 2, 0")).rows.value(0),
              (QStringList{"O", "300000.00", "BI", "", "600000.00", "", "", "2", "10.00"}));
    EXPECT_TRUE(firstResult(run("exec cl_chn_tliablimit_enq_prs '001', 'P2', 0, '', 0, 1, 2, 0")).rows.isEmpty());
}

TEST_P(LiabilityLimitProcedures, WhatTheScreenRefusesTheServerRefusesAndWritesNothing) {
    const char* const refused[] = {
        "'O', '1', 999999999, '', 1000, '', 'tester', '', '', 0, 0",      // unlimited takes no aggregate
        "'O', '1', 5000000, '', 1000000, '', 'tester', '', '', 0, 0",     // above its aggregate
        "'X', '1', 10, '', 0, '', 'tester', '', '', 0, 0",                // no such basis
        "'O', '3', 10, '', 0, '', 'tester', '', '', 0, 0",                // no such expense flag
        "'O', '1', -10, '', 0, '', 'tester', '', '', 0, 0",               // negative
        "'O', '1', 10, 'NOPE', 0, '', 'tester', '', '', 0, 0",            // a type not in its list
        "'O', '1', 10, '', 0, 'CSL', 'tester', '', '', 0, 0",             // an occurrence type as aggregate
        "'O', '1', 10, '', 0, '', 'tester', '', '', 0, 'abc'",            // a total that is no number
        "'O', '1', 10, '', 0, '', 'tester', '', '', 0, -1",               // a negative total
    };
    for (const char* values : refused) {
        SCOPED_TRACE(values);
        expectRefused(limits(values).toLatin1().constData());
    }
    expectRefused("exec CL_CHN_TLIABLIMITW_PRI 'W70', '1', 0, 2, 'O', '1', 10, '', 0, '', 'tester', '', '', 0, 0");
    expectRefused("exec CL_CHN_TLIABLIMITW_PRI 'NOWIP', '1', 1, 2, 'O', '1', 10, '', 0, '', 'tester', '', '', 0, 0");
    EXPECT_EQ(value(run("select count(*) from tliablimitw")), "0");
    // The limits the rules allow: an unlimited limit with a zero aggregate, equal limits.
    EXPECT_EQ(firstError(run(limits("'O', '1', 999999999, '', 0, '', 'tester', '', '', 0, 0"))), 0);
    EXPECT_EQ(firstError(run(limits("'O', '1', 1000000, '', 1000000, '', 'tester', '', '', 0, 0"))), 0);
}

KORU_INSTANTIATE_STORES(LiabilityLimitProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
