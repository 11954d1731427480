/*
 * Sends the policy numbering procedures as SQL text and compares the rows, messages and return
 * status that come back, for numbers offered, checked and recorded. The seeded rows carry the
 * expected values: range PA with 8 as its current number, policy PB00000001, and certificates 1
 * and 2 of M1, so a changed seed changes the answers below. Within a test the steps are ordered,
 * since later checks rest on updates and accepted calls made earlier. Refusals are followed by a
 * look at the WIP row, to show that they left it alone.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// A new business S1 in work, a range of PRP01 under prefix PA ending at 10, a bound policy
// PB00000001 (cancelled last) and a master M1 with certificates 1 and 2 of other WIPs.
class PolicyNumberProcedures : public ProcedureTest {
protected:
    // The base SetUp comes first because the next line tests the session. Without a session
    // nothing is seeded, and a failed seed is fatal, so the test body does not run on half the
    // data.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (!session) return;
        // The ranges are emptied before PA is added, so the answers cannot come from another
        // range. Its current number 8 and end 10 leave 9 and 10 to give out. B1 and B2 share one
        // policy number and differ in eff_dt_seq_no, with X on the higher one.
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                        "product_cd) values ('001', 'S1', '1', 'NS', 'PRP01')\n"
                        "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) "
                        "values ('001', 'S1', '1', 'CHN001')\n"
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) "
                        "values ('S1', '1', 1, 1, 1, 1, 'C', 'Y')\n"
                        "delete from tpolrnge\n"
                        "insert into tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, start_policy_no, "
                        "end_policy_no, current_policy_no) values ('CHN001', 'PRP01', '', 1, 'PA', 1, 10, 8)\n"
                        "insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                        "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd) values "
                        "('B1', '1', '001', 'PB00000001', 0, '000000', 0, 'N'), "
                        "('B2', '1', '001', 'PB00000001', 0, '000000', 1, 'X')\n"
                        "insert into tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                        "certificate_no) values ('C1', '1', '001', 'M1', 1), ('C2', '1', '001', 'M1', 2)")
                        .ok);
    }
    // Keeps a single value of the reply: for the row 9, 10 it gives 9, so a check through it says
    // nothing about further columns.
    QString one(const QString& sql) { return value(run(sql)); }
};

TEST_P(PolicyNumberProcedures, PrefixesRangeNumbersAndChecksOfATypedNumber) {
    EXPECT_EQ(column(firstResult(run("exec cl_cr_policy_prefix_prs ' ', 1, 'CHN001'")), 0), QStringList{"PA"});
    EXPECT_TRUE(firstResult(run("exec cl_cr_policy_prefix_prs ' ', 1, 'OTHER'")).rows.isEmpty());

    // Next number and the range's end, not taken; none for a product without range.
    EXPECT_EQ(firstResult(run("exec cl_cr_validate_policy_no 'CHN001', '1', 'PRP01', ' ', '01'")).rows,
              (QVector<QStringList>{{"9", "10"}}));
    // Asking again still gives 9, which shows that the first question did not move the current
    // number on.
    EXPECT_EQ(one("exec cl_cr_validate_policy_no 'CHN001', '1', 'PRP01', ' ', '01'"), "9");
    EXPECT_EQ(one("exec cl_cr_validate_policy_no 'CHN001', '1', 'LIA01', ' ', '01'"), "0");
    // A used up range is not answered with 0 but with 10 + 1 = 11 beside the end 10, so the caller
    // has to compare the two.
    ASSERT_TRUE(run("update tpolrnge set current_policy_no = 10").ok);
    EXPECT_EQ(firstResult(run("exec cl_cr_validate_policy_no 'CHN001', '1', 'PRP01', ' ', '01'")).rows,
              (QVector<QStringList>{{"11", "10"}}));

    // The current number stands at 10 by now, yet 5 is accepted: the range's bounds decide, with
    // the end 10 included and letter case ignored. 11 lies past the end, PX has no range, and
    // PB00000001 is already on a seeded policy, which has its own answer.
    const struct {
        const char* number;
        const char* answer;
    } cases[] = {{"PA00000005", "0"},      {"pa00000010", "0"},  {"PA00000011", "40000"}, {"PX00000005", "40000"},
                 {"PB00000001", "30000"},  {"PA0000000X", "40000"}};
    for (const auto& c : cases)
        EXPECT_EQ(one(QStringLiteral("exec cl_cr_policy_validation '%1', ' ', 1, 'PRP01', 'CHN001'")
                          .arg(QLatin1String(c.number))),
                  QLatin1String(c.answer))
            << c.number;
}

TEST_P(PolicyNumberProcedures, CancelledPolicyMayBeRewritten) {
    // Only B2 changes between the first two questions: its X gives Y, its E gives N. An unknown
    // policy is answered N as well, not with an empty result.
    EXPECT_EQ(one("exec cl_cr_can_rewr_pol_prs '001', 'PB00000001', 0"), "Y");
    ASSERT_TRUE(run("update tpolkey set record_type_cd = 'E' where wip_no = 'B2'").ok);
    EXPECT_EQ(one("exec cl_cr_can_rewr_pol_prs '001', 'PB00000001', 0"), "N");
    EXPECT_EQ(one("exec cl_cr_can_rewr_pol_prs '001', 'NONE', 0"), "N");
}

TEST_P(PolicyNumberProcedures, NumberRecordedOnTheWipOrItsCertificateAnswered) {
    const auto update = [&](const QString& args) { return one("exec CL_CHN_UPDATE_POLNO " + args); };
    // A refused certificate is answered in the row the number screen reads, and raised as its
    // message with return status 1.
    const struct {
        const char* args;
        qint32 answer;
    } refused[] = {
        {"'S1', '1', 'M1', 2, '0'", 10001},  // another WIP's certificate
        {"'S1', '1', 'M1', 0, '0'", 10002},  // the policy has certificates
        {"'S1', '1', 'PA1', -1, '0'", 10003},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.args);
        // The outcome is kept whole, because the row, the raised error and the return status of
        // the same call are all checked.
        const auto o = run(QStringLiteral("exec CL_CHN_UPDATE_POLNO ") + QLatin1String(r.args));
        EXPECT_EQ(firstResult(o).rows.value(0).value(0), QString::number(r.answer));
        EXPECT_EQ(firstError(o), r.answer);
        EXPECT_EQ(returnStatus(o), 1);
    }
    // A database null reads as the text NULL here, so this shows the column was never filled, not
    // even with a blank.
    EXPECT_EQ(one("select policy_no from tpolkeyw where wip_no = 'S1'"), "NULL");

    // Success is answered with -1. The padded WIP number finds S1, m1 is stored as M1, certificate
    // 3 is free beside 1 and 2, and the last argument ends up in times_renewed.
    EXPECT_EQ(update("'S1        ', '1 ', 'm1', 3, '2'"), "-1");
    EXPECT_EQ(firstResult(run("select policy_no, certificate_no from tpolkeyw where wip_no = 'S1'")).rows,
              (QVector<QStringList>{{"M1", "3"}}));
    EXPECT_EQ(one("select times_renewed from tpolicyw where wip_no = 'S1'"), "2");

    // Another's number, all digits, blank or too long: refused under 20999, nothing written.
    for (const char* call : {"exec CL_CHN_UPDATE_POLNO 'S1', '1', 'PB00000001', 0, '0'",
                             "exec CL_CHN_UPDATE_POLNO 'S1', '1', '900000036', 0, '0'",
                             "exec CL_CHN_UPDATE_POLNO 'S1', '1', ' ', 0, '0'",
                             "exec CL_CHN_UPDATE_POLNO 'S1', '1', 'PA''; --', 0, '0'",
                             "exec CL_CHN_UPDATE_POLNO 'S1', '1', 'PA123456789', 0, '0'"}) {
        SCOPED_TRACE(call);
        const auto o = run(QString::fromUtf8(call));
        // Fatal, because first() below must not be called on an empty list.
        ASSERT_FALSE(messages(o).isEmpty());
        EXPECT_EQ(messages(o).first().number, 20999);
        EXPECT_TRUE(messages(o).first().text.startsWith("Policy number")) << messages(o).first().text.toStdString();
    }
    EXPECT_EQ(one("select policy_no from tpolkeyw where wip_no = 'S1'"), "M1");
    expectRefused("exec CL_CHN_UPDATE_POLNO 'NONE', '1', 'PA2', 0, '0'");
}

TEST_P(PolicyNumberProcedures, CertificatesOfMastersAndPriorPolicies) {
    // This call gives the highest certificate in use, 2, and no row for an unknown master. The
    // check call below gives the next free one instead: 2 + 1 = 3 for M1, and 1 for M2, which has
    // none.
    EXPECT_EQ(one("exec CL_CHN_GET_MPCERTNO 'M1'"), "2");
    EXPECT_TRUE(firstResult(run("exec CL_CHN_GET_MPCERTNO 'NONE'")).rows.isEmpty());
    EXPECT_EQ(one("exec cl_ch_max_certno_chk 'S1', '1', 'M1'"), "3");
    EXPECT_EQ(one("exec cl_ch_max_certno_chk 'S1', '1', 'M2'"), "1");

    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, times_renewed) values ('001', 'B1', '1', 'PB00000001', 4, "
                    "'000000', 0, '1'), ('001', 'B2', '1', 'PB00000001', 4, '000000', 1, '2')")
                    .ok);
    const auto rows = firstResult(run("exec cl_chn_get_prior_polcert 'pb00000001'")).rows;
    ASSERT_EQ(rows.size(), 2);
    // The second column is times_renewed, 2 in the later row, not its endorsement number, which is
    // 1.
    EXPECT_EQ(rows.last(), (QStringList{"4", "2"}));
    // The doubled quotes keep this a single argument, which matches no policy number as a whole,
    // so no row comes back.
    EXPECT_TRUE(firstResult(run("exec cl_chn_get_prior_polcert 'PB00000001'' or ''1''=''1'")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(PolicyNumberProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
