// The policy selection's calls that start work on a policy or record a copy's key: the open
// renewal continued beside another transaction, the policy key of a WIP, and the expiry date of
// a WIP or of an issued policy's term.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using PolicySelectProcedures = ProcedureTest;

// P000000001 ends its first term on 2027-03-01; a second term of its own makes the latest one.
TEST_P(PolicySelectProcedures, ExpiryOfAWipOrOfTheIssuedTerm) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                        "certificate_no, renewal_cert_no, endorsement_no, expiry_dt) values ('001', 'W900000190', '1', "
                        "'CHN001', 'P000000001', 0, '000001', 0, '2028-03-01T00:00:00.000')"))
                    .ok);
    putInWork(QStringLiteral("W900000191"));
    ASSERT_TRUE(run(QStringLiteral("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, expiry_dt) "
                                   "values ('001', 'W900000191', '1', '2029-05-06T00:00:00.000')"))
                    .ok);
    const struct {
        const char* call;
        const char* year;  // empty: no row
    } cases[] = {
        {"exec cl_cr_get_policy_exp_date 'W900000191','1'", "2029"},
        {"exec cl_cr_get_policy_exp_date ' ',' ','001','P000000001',0,'000000'", "2027"},
        {"exec cl_cr_get_policy_exp_date ' ',' ','001','P000000001',0,' '", "2028"},
        {"exec cl_cr_get_policy_exp_date ' ',' ','002','P000000001',0,' '", ""},
        {"exec cl_cr_get_policy_exp_date ' ',' ','001','P000000999',0,' '", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromLatin1(c.call)));
        if (!*c.year) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_TRUE(rs.rows[0][0].contains(QString::fromLatin1(c.year))) << rs.rows[0][0].toStdString();
    }
}

// Only a renewal in work is continued; work of another kind, a bound renewal or another policy's
// is left as it was and the call is refused. A continued renewal no longer stops the WIP check.
TEST_P(PolicySelectProcedures, AnOpenRenewalIsMarkedContinued) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                        "renewal_cert_no, trans_type_cd, pol_status_cd) values "
                        "('001', 'W900000180', '1', 'P000000001', 0, '000001', 'RS', NULL), "
                        "('001', 'W900000181', '1', 'P000000001', 0, '000001', 'RS', 'BD'), "
                        "('001', 'W900000182', '1', 'P000000001', 0, '000000', 'XS', NULL), "
                        "('001', 'W900000183', '1', 'P000000001', 1, '000001', 'RS', NULL)"))
                    .ok);
    const auto statuses = [this] {
        return column(firstResult(run(QStringLiteral(
                          "select coalesce(pol_status_cd, '-') from tpolkeyw where wip_no between 'W900000180' and "
                          "'W900000183' order by wip_no"))),
                      0);
    };
    for (const char* refused : {"exec cl_cr_tpolkeyw_polstatupd 'P000000003',0", "exec cl_cr_tpolkeyw_polstatupd ' ',0",
                                "exec cl_cr_tpolkeyw_polstatupd 'P000000001',5"}) {
        EXPECT_FALSE(expectRefused(refused).isEmpty());
        EXPECT_EQ(statuses(), (QStringList{"-", "BD", "-", "-"}));
    }
    const auto done = run(QStringLiteral("exec cl_cr_tpolkeyw_polstatupd 'P000000001',0"));
    EXPECT_EQ(firstError(done), 0);
    EXPECT_EQ(statuses(), (QStringList{"RC", "BD", "-", "-"}));
    // A continued renewal is still in work: it can be continued again.
    EXPECT_EQ(firstError(run(QStringLiteral("exec cl_cr_tpolkeyw_polstatupd 'P000000001',0"))), 0);

    // The open renewal of certificate 1 (issued) stands in the way of an endorsement until it is
    // continued; then the server prepares the endorsement.
    ASSERT_TRUE(run(QStringLiteral("insert into tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                   "eff_dt_seq_no, wip_no, wip_iteration_no, record_type_cd) values ('001', "
                                   "'P000000001', 1, '000000', 0, 'W900000184', '1', 'N')"))
                    .ok);
    const auto wipCheck = [this] {
        return value(run(QStringLiteral("exec cl_cr_tpolkeyw_wip_prs 'P000000001', 1, 'CHN', 'ES'")));
    };
    EXPECT_EQ(wipCheck(), "0");
    EXPECT_EQ(firstError(run(QStringLiteral("exec cl_cr_tpolkeyw_polstatupd 'P000000001',1"))), 0);
    EXPECT_EQ(wipCheck(), "-2");
}

// A copied WIP's key row takes the key sent (blank clears it); a WIP of another office, a bound
// or unknown one is refused and nothing changes.
TEST_P(PolicySelectProcedures, TheWipKeyRowTakesThePolicyKey) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                        "renewal_cert_no, endorsement_no, trans_type_cd, pol_status_cd) values "
                        "('001', 'W900000170', '1', 'P000000001', 2, '000001', 3, 'NS', NULL), "
                        "('001', 'W900000171', '1', 'P000000001', 0, '000000', 0, 'NS', 'BD')"))
                    .ok);
    const auto key = [this](const char* wip) {
        const auto rs = firstResult(
            run(QStringLiteral("select coalesce(policy_no, '-'), certificate_no, coalesce(renewal_cert_no, '-'), "
                               "endorsement_no from tpolkeyw where wip_no = '%1'")
                    .arg(QLatin1String(wip))));
        return rs.rows.value(0);
    };
    for (const char* refused : {"execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000171', '1', '001', '', 0, '', 0, 0",
                                "execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000170', '1', '002', '', 0, '', 0, 0",
                                "execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000170', '2', '001', '', 0, '', 0, 0",
                                "execute CL_CHN_UPDATE_WIP_POLKEYS ' ', '1', '001', '', 0, '', 0, 0",
                                // No endorsement or certificate counts below 0.
                                "execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000170', '1', '001', 'P000000004', 1, '000002', "
                                "-1, 0",
                                "execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000170', '1', '001', 'P000000004', -1, '000002', "
                                "4, 0"}) {
        EXPECT_FALSE(expectRefused(refused).isEmpty());
        EXPECT_EQ(key("W900000170"), (QStringList{"P000000001", "2", "000001", "3"}));
    }
    EXPECT_EQ(key("W900000171"), (QStringList{"P000000001", "0", "000000", "0"}));

    EXPECT_EQ(firstError(run(QStringLiteral(
                  "execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000170', '01', '001', 'P000000004', 1, '000002', 4, 0"))),
              0);
    EXPECT_EQ(key("W900000170"), (QStringList{"P000000004", "1", "000002", "4"}));
    EXPECT_EQ(firstError(run(QStringLiteral("execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000170', '1', '001', '', 0, '', 0, 0"))),
              0);
    EXPECT_EQ(key("W900000170"), (QStringList{"-", "0", "-", "0"}));
}

// A login tied to an office changes no WIP of another office's.
TEST_P(PolicySelectProcedures, AnotherOfficesWipIsRefused) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd) "
                        "values ('002', 'W900000172', '1', 'P000000001', 'NS'), "
                        "('002', 'W900000184', '1', 'P000000001', 'RS')"))
                    .ok);
    ASSERT_TRUE(run("update tuserid set pol_iss_off_cd = '001' where userid_cd = '" + tester() + "'").ok);
    session = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(session);
    session->use(QStringLiteral("KORU"));
    EXPECT_FALSE(
        expectRefused("execute CL_CHN_UPDATE_WIP_POLKEYS 'W900000172', '1', '002', '', 0, '', 0, 0").isEmpty());
    EXPECT_FALSE(expectRefused("exec cl_cr_tpolkeyw_polstatupd 'P000000001',0").isEmpty());
    const auto rs = firstResult(run(QStringLiteral(
        "select coalesce(policy_no, '-'), coalesce(pol_status_cd, '-') from tpolkeyw where wip_no in "
        "('W900000172', 'W900000184') order by wip_no")));
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.rows[0], (QStringList{"P000000001", "-"}));
    EXPECT_EQ(rs.rows[1], (QStringList{"P000000001", "-"}));
}

KORU_INSTANTIATE_STORES(PolicySelectProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
