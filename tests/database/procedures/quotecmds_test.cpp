/*
 * Runs the quote and cover note procedures as SQL text and checks both what each call answers and
 * what it leaves in the work tables. Each test starts from WIP Q1, inserted by SetUp, and its
 * calls build on one another, so their order within a test matters. Rows go in either through
 * run(), on the session under test, or through server, straight into the KORU database, as for
 * user profiles and reference data. A call that fails is seen as a "1" in its first value, as a
 * message number, or through expectRefused, depending on the procedure.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class QuoteCommandProcedures : public ProcedureTest {
protected:
    // A WIP in work at iteration 1 with its general information and a worksheet row.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (!session) return;
        // The worksheet row spells the iteration '01' while the key and general rows say '1', so a
        // procedure that compares the text as it stands would miss one of them. A failed assertion
        // here is fatal and keeps the test body from running.
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                        "values ('001', 'Q1', '1', 'NS')\n"
                        "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) "
                        "values ('001', 'Q1', '1', 'CHN001')\n"
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
                        "values ('Q1', '01', 1, 1, 1, 1, 'C')")
                        .ok);
    }
    // The first value comes back as text, so numbers are compared as "1", a database null as
    // "NULL", and the helper also serves to read a single column.
    QString count(const QString& sql) { return value(run(sql)); }
};

TEST_P(QuoteCommandProcedures, QuickQuoteFieldsAreWrittenOnceAndKeepUnknownDatesUnknown) {
    // The padded number here and the plain one in the next call must reach the same row; the size
    // check below would find two rows if the padding were kept.
    ASSERT_TRUE(run("exec CL_CHN_TQQADDFLDS_PRIU 'Q1        ', '12/15/2026', ' ', 'ANNA', 'Q', 'QS', 'QS'").ok);
    ASSERT_TRUE(run("exec CL_CHN_TQQADDFLDS_PRIU 'Q1', ' ', ' ', 'ANNA', 'N', 'QC', 'NS'").ok);
    const auto rs = firstResult(run("select record_type_cd, qq_status, trans_cd, proposal_dt, inception_dt from "
                                    "tqqaddflds_chl where wip_no = 'Q1'"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].mid(0, 3), (QStringList{"N", "QC", "NS"}));
    // Index 4 is inception_dt. A blank string converted to a date would read as 1 January 1900, so
    // NULL shows the blank was recognised first.
    EXPECT_EQ(rs.rows[0].value(4), "NULL");
    // A code longer than its column is refused, nothing written; the cover note reads back "HC".
    expectRefused("exec CL_CHN_TQQADDFLDS_PRIU 'Q1', ' ', ' ', 'ANNA', 'N', 'QCX', 'NS'");
    ASSERT_TRUE(run("exec CL_CHN_TQQADDFLDS_PRIU 'Q1', ' ', ' ', 'ANNA', 'N', 'QC', 'CS'").ok);
    // value() on the rows and on the columns yields an empty default, so a missing row fails the
    // comparison instead of indexing out of range.
    EXPECT_EQ(firstResult(run("exec CL_CHN_GET_PREVTRANS 'Q1', '1'")).rows.value(0).value(2), "HC");
}

TEST_P(QuoteCommandProcedures, QuoteStatusAndValidityShareTheIterationsRow) {
    EXPECT_EQ(value(run("exec cl_cr_tquotstatw_pri 'Q1        ', '1 ', 'N', 'ANNA', 'CN'")), "0");
    EXPECT_EQ(value(run("exec CL_CHN_SAVE_VALIDITY_PERIOD 'Q1', '30', '1'")), "0");
    // Unusable day counts are answered with "1" rather than refused by an error. The row read
    // below still holds 30, so neither of these two calls touched it.
    EXPECT_EQ(value(run("exec CL_CHN_SAVE_VALIDITY_PERIOD 'Q1', '-1', '1'")), "1");
    EXPECT_EQ(value(run("exec CL_CHN_SAVE_VALIDITY_PERIOD 'Q1', 'ten', '1'")), "1");
    const auto rs = firstResult(run("select quote_status_cd, validity_days from tquotevalidity where wip_no = 'Q1'"));
    // One row holding both values shows that the status call and the validity call wrote to the
    // same record instead of adding one each.
    EXPECT_EQ(rs.rows, (QVector<QStringList>{{"N", "30"}}));
    // A quote of a WIP not in work is refused.
    expectRefused("exec cl_cr_tquotstatw_pri 'Q9', '1', 'N', 'ANNA', 'CN'");
    EXPECT_EQ(value(run("exec CL_CHN_QUOTESUBMISSIONDTL_PRU 'P', 'Q1', '1'")), "0");
    EXPECT_EQ(value(run("exec CL_CHN_QUOTESUBMISSIONDTL_PRU 'P', 'Q9', '1'")), "1");
}

TEST_P(QuoteCommandProcedures, TheUndoDiscardsEveryWorkTableOfTheWip) {
    // Q2 is a bystander: the undo of Q1 must leave it in place, so the joint key count below falls
    // from 2 to 1 and not to 0.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'Q2', '1')").ok);
    ASSERT_TRUE(run("exec cl_cr_m2w_undo 'Q1        ', '1 '").ok);
    EXPECT_EQ(count("select count(*) from tpolicyw where wip_no = 'Q1'"), "0");
    EXPECT_EQ(count("select count(*) from twrkgrid where wip_no = 'Q1'"), "0");
    EXPECT_EQ(count("select count(*) from tpolkeyw where wip_no in ('Q1', 'Q2')"), "1");
    // Another user's WIP is refused to a login that is no administrator.
    ASSERT_TRUE(run("update tpolkeyw set wip_userid_cd = 'ANNA' where wip_no = 'Q2'").ok);
    // expectRefused hands back the refusal text, which has to name the user holding the WIP.
    EXPECT_TRUE(expectRefused("exec cl_cr_m2w_undo 'Q2', '1'").contains("ANNA"));
    EXPECT_EQ(count("select count(*) from tpolkeyw where wip_no in ('Q1', 'Q2')"), "1");
}

TEST_P(QuoteCommandProcedures, DeleteCodeAndPaidFlag) {
    EXPECT_EQ(value(run("exec cl_cr_polstatus_pru 'Q1', '1', 'NX', 'ANNA'")), "0");
    EXPECT_EQ(count("select pol_status_cd from tpolkeyw where wip_no = 'Q1'"), "NX");
    // An empty code clears the status to null; it is not stored as an empty string.
    EXPECT_EQ(value(run("exec cl_cr_polstatus_pru 'Q1', '1', '', 'ANNA'")), "0");
    EXPECT_EQ(count("select pol_status_cd from tpolkeyw where wip_no = 'Q1'"), "NULL");
    EXPECT_EQ(value(run("exec cl_cr_cbc_check 'Q1', '1', '001'")), "N");
    // Marking it paid without the payment is a senior underwriter's override, by the login's own
    // profile, whoever the call names.
    expectRefused("exec cl_cr_UpdatePolicyPaidFlag 'Q1', '1', 'ANNA', '001', '1'");
    EXPECT_EQ(value(run("exec cl_cr_cbc_check 'Q1', '1', '001'")), "N");
    // Only the login's own profile changes between the refused call and the accepted one; the call
    // text stays the same, ANNA included.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_type_cd = 'SUW' WHERE userid_cd = ?"),
                {tester()});
    EXPECT_EQ(value(run("exec cl_cr_UpdatePolicyPaidFlag 'Q1', '1', 'ANNA', '001', '1'")), "0");
    // Asking with '01' finds the flag that was saved under '1'.
    EXPECT_EQ(value(run("exec cl_cr_cbc_check 'Q1', '01', '001'")), "Y");
    // The login is a senior underwriter by now, so this refusal comes from the flag value 'Y' and
    // not from authority.
    expectRefused("exec cl_cr_UpdatePolicyPaidFlag 'Q1', '1', 'ANNA', '001', 'Y'");
}

TEST_P(QuoteCommandProcedures, TheUsersAuthorityIsTheLoginsOwn) {
    // Keeps two outcomes apart: "no row" when the procedure returns nothing, and an empty string
    // when a profile is found but has no type.
    const auto authority = [&](const QString& user) {
        const auto rs = firstResult(run(QStringLiteral("exec cl_cr_GetPolChangeAutho '132000', '%1'").arg(user)));
        return rs.rows.isEmpty() ? QStringLiteral("no row") : rs.rows[0].value(0).trimmed();
    };
    // This user does have a type, so the "no row" expected for it below can't be put down to an
    // empty profile.
    server->sql(QStringLiteral("KORU"), QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, user_type_cd) "
                                                       "VALUES ('CHN001', 'ZHANGWEI', 'SUW')"));
    EXPECT_EQ(authority(tester()), "");  // a profile without a type
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_type_cd = 'UW' WHERE userid_cd = ?"),
                {tester()});
    EXPECT_EQ(authority(tester()), "UW");
    EXPECT_EQ(authority(tester().toUpper()), "UW");
    EXPECT_EQ(authority("ZHANGWEI"), "no row");  // another user's authority is not given out
    // The login now has UW in one group and a lower-case 'suw' in another; the higher authority
    // must win and come back in capitals.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, user_type_cd) VALUES ('CHN002', ?, 'suw')"),
                {tester()});
    EXPECT_EQ(authority(tester()), "SUW");  // a senior underwriter in any group
}

TEST_P(QuoteCommandProcedures, WhatTheCoverNoteChecksRead) {
    // Rows are inserted out of sequence, vehicle 2 before 1 and payment 2 before 1, so the
    // expected order has to come from the procedures. For producer 1 the reserve is 8000.25 +
    // 5000.50 - 12000 = 1000.75.
    server->script(QStringLiteral("KORU"),
                   {"INSERT INTO tprodres (ref_group_cd, producer_cd, bank_guarantee, total_net_prem, total_money_recv) "
                    "VALUES ('CHN001', '1', 5000.50, 12000, 8000.25), ('CHN001', '2', NULL, 100, NULL)",
                    "INSERT INTO tvehiclew (wip_no, wip_iteration_no, policy_iss_off_cd, vehicle_no, vehicle_desc, "
                    "registration_no) VALUES ('Q1', '1', '001', 2, 'Truck', ''), ('Q1', '1', '001', 1, 'Van', NULL), "
                    "('Q1', '1', '001', 3, 'Car', 'HU-A1234'), ('Q2', '1', '001', 1, 'Bus', NULL)",
                    "INSERT INTO tprodri (ref_group_cd, product_cd, eff_dt, ri_fg) VALUES "
                    "('CHN001', 'PRP01', '2020-01-01T00:00:00.000', 'Y'), ('CHN001', 'PRP01', '2026-01-01T00:00:00.000', 'N')",
                    "INSERT INTO tpolpayno (wip_no, wip_iteration_no, policy_iss_off_cd, payment_seq_no, payment_no, "
                    "payment_amt) VALUES ('Q1', '1', '001', 2, 'PAY-0002', 300), ('Q1', '1', '001', 1, 'PAY-0001', 700)"});
    // The reserve: money received and guarantee less the net premium, exactly.
    EXPECT_EQ(firstResult(run("exec cl_cr_prod_res 'CHN001', '1'")).rows,
              (QVector<QStringList>{{"5000.50", "12000.00", "8000.25", "1000.75"}}));
    // Null guarantee and null money received count as zero: 0 + 0 - 100 = -100.00. A null carried
    // through the sum would lose the result.
    EXPECT_EQ(firstResult(run("exec cl_cr_prod_res 'CHN001', '2'")).rows,
              (QVector<QStringList>{{"0.00", "100.00", "0.00", "-100.00"}}));
    EXPECT_TRUE(firstResult(run("exec cl_cr_prod_res 'CHN001', '9'")).rows.isEmpty());

    // Vehicles without a plate are listed, whether it is null (1) or empty (2). Vehicle 3 has one
    // and is left out, as is the bus of Q2.
    EXPECT_EQ(column(firstResult(run("exec cl_cr_get_lic_plate 'Q1        ', '1 ', '001'")), 0),
              (QStringList{"1", "2"}));
    EXPECT_TRUE(firstResult(run("exec cl_cr_get_lic_plate 'Q3', '1', '001'")).rows.isEmpty());

    // The latest row in effect on the date decides: mid 2025 falls under the 2020 row (Y), March
    // 2026 under the 2026 row (N), and 2019 comes before both, which gives N. The date strings
    // carry their own SQL quotes.
    const struct {
        const char* date;
        const char* flag;
    } reinsurance[] = {{"'06/30/2025'", "Y"}, {"'03/01/2026'", "N"}, {"'06/30/2019'", "N"}};
    for (const auto& c : reinsurance)
        EXPECT_EQ(value(run(QStringLiteral("exec koru_cr_select_polriflag '001', 'Q1', '1', 'CHN001', 'PRP01', %1")
                                .arg(QLatin1String(c.date)))),
                  QLatin1String(c.flag))
            << c.date;
    EXPECT_EQ(value(run("exec koru_cr_select_polriflag '001', 'Q1', '1', 'CHN001', 'LIA01', '06/30/2025'")), "N");

    EXPECT_EQ(column(firstResult(run("exec cl_cr_SelectPolPayNo 'Q1', '1', '001'")), 2),
              (QStringList{"PAY-0001", "PAY-0002"}));
    EXPECT_TRUE(firstResult(run("exec cl_cr_SelectPolPayNo 'Q2', '1', '001'")).rows.isEmpty());
}

TEST_P(QuoteCommandProcedures, ACoverNoteIsValidForOneTo120Days) {
    // The day count goes in unquoted, so a caller can pass a number or, with quotes of its own as
    // in "'x'", text.
    const auto record = [&](const char* days) {
        return run(QStringLiteral("execute CL_CHN_CVRNOTE_VALPRD_PRIU 'Q1', '1', '12/15/2026', 'HC', '', %1, ' ', 0, "
                                  "'000000', 0, '001', 'KO', 'ANNA', 'NS'")
                       .arg(QLatin1String(days)));
    };
    for (const char* refused : {"0", "121", "-5", "'x'"}) {
        SCOPED_TRACE(refused);
        const auto out = record(refused);
        // Has to stay fatal: first() on the next line needs a non-empty list.
        ASSERT_FALSE(messages(out).isEmpty());
        EXPECT_EQ(messages(out).first().number, 20803);
    }
    EXPECT_EQ(count("select count(*) from tcvrnotevalidity where wip_no = 'Q1'"), "0");
    // Both ends of the range are accepted. The second pass expects a single row with 120, so the
    // save replaces the 1 from the first pass.
    for (const char* days : {"1", "120"}) {
        SCOPED_TRACE(days);
        const auto out = record(days);
        EXPECT_TRUE(out.ok && messages(out).isEmpty());
        EXPECT_EQ(firstResult(run("select validity_days, status_cd, trans_type_cd from tcvrnotevalidity where wip_no = 'Q1'")).rows,
                  (QVector<QStringList>{{QString::fromLatin1(days), "HC", "NS"}}));
    }
    // The recorded user is the login, although the call named ANNA.
    EXPECT_EQ(count("select userid_cd from tcvrnotevalidity where wip_no = 'Q1'"), tester());
    EXPECT_EQ(value(run("execute CL_CHN_CNOTESUBMISSIONDTL_PRU 'P', 'Q1        ', '1'")), "0");
    // 14 days is within the range, so what is refused here is the unknown WIP.
    expectRefused("execute CL_CHN_CVRNOTE_VALPRD_PRIU 'NONE', '1', ' ', 'HC', '', 14, ' ', 0, '000000', 0, '001', "
                  "'KO', 'ANNA', 'NS'");
}

KORU_INSTANTIATE_STORES(QuoteCommandProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
