// What the general information's checks before the save ask the server, on the demo office of
// each store: the multinational rows of a WIP, the master policy's period, kind, product and
// producers, the prior policy's versions and the expiry of the policy a renewal renews.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class GenInfoValidateProcedures : public ProcedureTest {
protected:
    // Column c (0-based) of each row of the call's first result set.
    QStringList columnOf(const char* call, int c) { return column(firstResult(run(QString::fromUtf8(call))), c); }
    // The same with only the day of a date column ("Apr  1 2026").
    QStringList daysOf(const char* call, int c) {
        QStringList out;
        for (const QString& v : columnOf(call, c)) out << v.left(11);
        return out;
    }
};

TEST_P(GenInfoValidateProcedures, MultinationalRowsOfTheWipAndIterationOnly) {
    ASSERT_TRUE(run("insert into tmultnatw (wip_no, wip_iteration_no, end_act_cd) values "
                    "('W000000001', '1', NULL), ('W000000001', '2', 'E'), ('W000000002', '1', NULL)")
                    .ok);
    const struct {
        const char* call;
        int rows;
    } cases[] = {
        {"EXECUTE cl_cr_tmultnatw_prs 'W000000001','1 '", 1},  // the client sends both keys untrimmed
        {"EXECUTE cl_cr_tmultnatw_prs 'W000000001','2'", 1},
        {"EXECUTE cl_cr_tmultnatw_prs 'W000000001','3'", 0},
        {"EXECUTE cl_cr_tmultnatw_prs 'W000000003','1'", 0},
        {"EXECUTE cl_cr_tmultnatw_prs 'W000000001'' or ''1''=''1','1'", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstResult(run(QString::fromUtf8(c.call))).rows.size(), c.rows);
    }
    EXPECT_TRUE(expectRefused("EXECUTE cl_cr_tmultnatw_prs ' ','1'").contains("WIP number"));
}

TEST_P(GenInfoValidateProcedures, MasterPeriodAndKindFromItsLatestIssuedVersionInTheOffice) {
    // The demo master P000000006 runs from 1 April 2026 to 1 April 2027; an endorsement moved its
    // end to 1 June 2027.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no, inception_dt, expiry_dt, master_link_type_cd) values ('001', 'P000000006', 0, "
                    "'000000', 1, '2026-04-01T00:00:00.000', '2027-06-01T00:00:00.000', 'M'), "
                    "('001', 'P000000020', 0, '000000', 0, '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', 's')")
                    .ok);
    const auto rs = firstResult(run("execute cl_cr_check_wip_master_policy '001','P000000006'"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][0].left(11), "Apr  1 2026");
    EXPECT_EQ(rs.rows[0][1].left(11), "Jun  1 2027");
    EXPECT_EQ(rs.rows[0][2], "M");
    EXPECT_EQ(columnOf("execute cl_cr_check_wip_master_policy '001 ',' P000000020'", 2), QStringList{"S"});

    const char* const noRow[] = {
        "execute cl_cr_check_wip_master_policy '002','P000000006'",  // another office's policy
        "execute cl_cr_check_wip_master_policy '001','P000000007'",  // an underlyer, no master
        "execute cl_cr_check_wip_master_policy '001','P000000001'",  // no link at all
        "execute cl_cr_check_wip_master_policy '001','NOSUCH'",
        "execute cl_cr_check_wip_master_policy '001','P000000006'' or ''1''=''1'",
    };
    for (const char* call : noRow) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(firstResult(run(QString::fromUtf8(call))).rows.isEmpty());
    }
    EXPECT_TRUE(expectRefused("execute cl_cr_check_wip_master_policy ' ','P000000006'").contains("issuing office"));
    EXPECT_TRUE(expectRefused("execute cl_cr_check_wip_master_policy '001',' '").contains("master policy number"));
}

TEST_P(GenInfoValidateProcedures, MasterProductFromTheRegisterOfMasters) {
    EXPECT_EQ(columnOf("execute CL_CHN_CHECK_MPPRODUCT 'P000000006'", 0), QStringList{"PRP01"});
    EXPECT_EQ(columnOf("execute CL_CHN_CHECK_MPPRODUCT ' P000000006 '", 0), QStringList{"PRP01"});
    // Issued, but never registered as a master.
    EXPECT_TRUE(columnOf("execute CL_CHN_CHECK_MPPRODUCT 'P000000001'", 0).isEmpty());
    EXPECT_TRUE(expectRefused("execute CL_CHN_CHECK_MPPRODUCT ' '").contains("number"));
}

TEST_P(GenInfoValidateProcedures, MasterProducerByRoleOnTheLatestVersion) {
    // The master's first version has producer "1" only; its endorsement adds a second producer.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no, producer_cd, sub_producer_cd, addl_producer_cd, master_link_type_cd) values "
                    "('001', 'P000000006', 0, '000000', 1, '1', 'BRK001', 'AGT9', 'M')")
                    .ok);
    const struct {
        const char* call;
        const char* answer;
    } cases[] = {
        {"execute CL_CHN_CHECK_MPPRODUCER '1','P000000006','L'", "Y"},
        {"execute CL_CHN_CHECK_MPPRODUCER '1         ','P000000006','l'", "Y"},
        {"execute CL_CHN_CHECK_MPPRODUCER '1','P000000006','F'", "N"},
        {"execute CL_CHN_CHECK_MPPRODUCER 'BRK001','P000000006','F'", "Y"},
        {"execute CL_CHN_CHECK_MPPRODUCER 'BRK001','P000000006','L'", "N"},
        {"execute CL_CHN_CHECK_MPPRODUCER 'AGT9','P000000006','D'", "Y"},
        {"execute CL_CHN_CHECK_MPPRODUCER '1','NOSUCH','L'", "N"},
        {"execute CL_CHN_CHECK_MPPRODUCER '1'' or ''1''=''1','P000000006','L'", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(columnOf(c.call, 0), QStringList{QString::fromLatin1(c.answer)});
    }
    for (const char* call : {"execute CL_CHN_CHECK_MPPRODUCER ' ','P000000006','L'",
                             "execute CL_CHN_CHECK_MPPRODUCER '1',' ','L'",
                             "execute CL_CHN_CHECK_MPPRODUCER '1','P000000006','X'"})
        EXPECT_TRUE(expectRefused(call).contains("role of L, F or D"));
}

TEST_P(GenInfoValidateProcedures, PriorPolicyVersionsWithTheLatestLast) {
    // The demo policy P000000001 and its endorsement; the endorsement extended it.
    ASSERT_TRUE(run("update tpolicy set expiry_dt = '2027-06-01T00:00:00.000' where policy_no = 'P000000001' "
                    "and endorsement_no = 1")
                    .ok);
    EXPECT_EQ(columnOf("exec CL_CHN_GET_XQ5BPOLICY 'P000000001'", 0), (QStringList{"P000000001", "P000000001"}));
    EXPECT_EQ(daysOf("exec CL_CHN_GET_XQ5BPOLICY 'P000000001'", 2), (QStringList{"Mar  1 2027", "Jun  1 2027"}));
    EXPECT_TRUE(columnOf("exec CL_CHN_GET_XQ5BPOLICY 'NOSUCH'", 0).isEmpty());
    EXPECT_TRUE(columnOf("exec CL_CHN_GET_XQ5BPOLICY 'P000000001'' or ''1''=''1'", 0).isEmpty());
    EXPECT_TRUE(expectRefused("exec CL_CHN_GET_XQ5BPOLICY ' '").contains("number"));
}

TEST_P(GenInfoValidateProcedures, RenewalWipGetsTheExpiryOfThePolicyItRenews) {
    // W900000012 renews P000000002 (expiring 15 January 2027). The renewal version it issued
    // itself, and another policy's versions, do not count.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, wip_no, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no, expiry_dt) values ('001', 'W900000012', 'P000000002', 0, '000001', 0, "
                    "'2028-01-15T00:00:00.000')")
                    .ok);
    EXPECT_EQ(daysOf("execute cl_chn_check_status '7', 'W900000012', '1'", 0), QStringList{"Jan 15 2027"});
    EXPECT_EQ(daysOf("execute cl_chn_check_status '7', ' W900000012 ', ' 1 '", 0), QStringList{"Jan 15 2027"});
    // A WIP tied to no issued policy, another iteration, no such WIP.
    for (const char* call : {"execute cl_chn_check_status '7', 'W900000010', '1'",
                             "execute cl_chn_check_status '7', 'W900000012', '2'",
                             "execute cl_chn_check_status '7', 'NOSUCH', '1'"}) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(columnOf(call, 0).isEmpty());
    }
    EXPECT_TRUE(expectRefused("execute cl_chn_check_status '7', ' ', '1'").contains("WIP number"));
}

KORU_INSTANTIATE_STORES(GenInfoValidateProcedures);

}  // namespace
}  // namespace koru::test
