/*
 * Exercises the database calls for saving, quoting and binding against a work in progress S1 that
 * SetUp seeds, and compares rows, messages and table contents with fixed answers. A test sends SQL
 * text through run and reads the outcome with one or firstResult, while accepted and expectRefused
 * tell a silent success from a refusal. Statements inside a test build on one another, because
 * later checks read the rows that earlier updates left, so their order matters. After refused
 * calls several tests read the tables again to show that the stored values stayed as they were.
 */
#include "tests/database/procedures/procedures_fixture.h"

#include "database/engine/wire.h"

#include <QDate>
#include <QDateTime>

namespace koru::test {
namespace KORU_FILE_NS {

// Tests may rely on S1 having a key row in tpolkeyw and a general information row in tpolicyw. A
// test that needs a further WIP or iteration inserts it itself, so a change to these seed rows
// reaches the expectations of nearly the whole suite.
class SaveQuoteProcedures : public ProcedureTest {
protected:
    // A new business S1 in work at iteration 1 with its general information: a term of a year
    // and a day, an endorsement date inside it, administration type 'Y'.
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal assertion or a skip in the base SetUp leaves only that function, and control
        // comes back here. Without a session there is nothing to send the inserts to.
        if (!session) return;
        // The three inserts travel as one batch. The term from 2026-01-01 to 2027-01-02 is 366
        // days, so that moving the expiry back by one day is enough to reach the other answer of
        // the one-year check.
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                        "product_cd) values ('001', 'S1', '1', 'NS', 'PRP01')\n"
                        "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                        "inception_dt, expiry_dt, endors_eff_dt, admin_ind) values ('001', 'S1', '1', 'CHN001', "
                        "'2026-01-01T00:00:00.000', '2027-01-02T00:00:00.000', '2026-06-01T00:00:00.000', 'Y')\n"
                        // rated, as the Save/Quote/Bind screen finds it
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) "
                        "values ('S1', '1', 1, 1, 1, 1, 'C', 'Y')")
                        .ok);
    }
    // Gives a single value as text, so numbers are compared as strings such as "0", and a null
    // column reads as the word NULL.
    QString one(const QString& sql) { return value(run(sql)); }
    // Stricter than the outcome's ok flag: a call that succeeds but sends a message counts as not
    // accepted.
    bool accepted(const QString& call) {
        const auto o = run(call);
        return o.ok && messages(o).isEmpty();
    }
};

TEST_P(SaveQuoteProcedures, ReadsOfTheSaveQuoteBindScreen) {
    // No quick-quote fields: no previous transaction.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_GET_PREVTRANS 'S1', '1'")).rows.isEmpty());
    // The transaction code is stored in lower case on purpose; the read that follows expects it as
    // HC.
    ASSERT_TRUE(run("insert into tqqaddflds_chl (wip_no, record_type_cd, qq_status, trans_cd) "
                    "values ('S1', 'Q', 'QS', 'hc')").ok);
    // Both arguments carry trailing blanks, as fixed-width fields do, and must still find the row
    // stored as plain S1 and 1.
    EXPECT_EQ(firstResult(run("exec CL_CHN_GET_PREVTRANS 'S1        ', '1 '")).rows,
              (QVector<QStringList>{{"Q", "QS", "HC"}}));
    // With NS as the stored code the row is still returned, but its third column comes back blank.
    ASSERT_TRUE(run("update tqqaddflds_chl set trans_cd = 'NS' where wip_no = 'S1'").ok);
    EXPECT_EQ(firstResult(run("exec CL_CHN_GET_PREVTRANS 'S1', '1'")).rows[0].value(2), "");

    EXPECT_EQ(one("exec CL_CHN_LOSTSUBMISSIONDTL_PRS 'S1', 'L'"), "0");
    // The number and its kind have to match together: after this insert kind L answers 1, while
    // kind P for the same S1 stays at 0.
    ASSERT_TRUE(run("insert into tlostsubdtl (number_txt, number_kind_cd) values ('S1', 'L')").ok);
    EXPECT_EQ(one("exec CL_CHN_LOSTSUBMISSIONDTL_PRS 'S1', 'L'"), "1");
    EXPECT_EQ(one("exec CL_CHN_LOSTSUBMISSIONDTL_PRS 'S1', 'P'"), "0");

    // Status kind 8: the WIP's latest iteration.
    EXPECT_EQ(one("exec cl_chn_check_status '8', 'S1', '1'"), "1");
    // The new iteration is written 02 and answered as 2, so it is read as a number. The call still
    // passes iteration 1, which shows that the argument does not limit the search.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'S1', '02')").ok);
    EXPECT_EQ(one("exec cl_chn_check_status '8', 'S1', '1'"), "2");
    // An unknown WIP gives an empty result, not a zero, and a caller has to tell the two apart.
    EXPECT_TRUE(firstResult(run("exec cl_chn_check_status '8', 'NONE', '1'")).rows.isEmpty());
}

TEST_P(SaveQuoteProcedures, RecordTypeWrittenByBothFormsAndBadInputRefused) {
    // The quick-quote row starts with N so that the two forms of the procedure can be told apart:
    // one leaves this value alone, the other overwrites it.
    ASSERT_TRUE(run("insert into tqqaddflds_chl (wip_no, record_type_cd) values ('S1', 'N')").ok);
    // The code goes in as a lower-case r and is stored as R.
    EXPECT_TRUE(accepted("exec cl_cr_upd_recd_type_cd 'S1', '1', 'r', 'ANNA'"));
    EXPECT_EQ(one("select record_type_cd from tpolkeyw where wip_no = 'S1'"), "R");
    EXPECT_EQ(one("select record_type_cd from tqqaddflds_chl where wip_no = 'S1'"), "N");  // the shared one: key only
    EXPECT_TRUE(accepted("exec CL_CHN_UPD_RECD_TYPE_CD 'S1', '1', 'Q', 'ANNA'"));
    EXPECT_EQ(one("select record_type_cd from tqqaddflds_chl where wip_no = 'S1'"), "Q");
    // The quick-quote screen's empty code clears it.
    EXPECT_TRUE(accepted("exec CL_CHN_UPD_RECD_TYPE_CD 'S1', '1', '', 'ANNA'"));
    // An empty code is stored as null and not as a blank text.
    EXPECT_EQ(one("select record_type_cd from tpolkeyw where wip_no = 'S1'"), "NULL");

    // Three grounds for refusal: a code of three letters, a WIP that does not exist and a blank
    // WIP number. The last read finds the null left by the clearing call, so none of them wrote to
    // S1.
    expectRefused("exec cl_cr_upd_recd_type_cd 'S1', '1', 'XYZ', 'ANNA'");
    expectRefused("exec cl_cr_upd_recd_type_cd 'NONE', '1', 'R', 'ANNA'");
    expectRefused("exec CL_CHN_UPD_RECD_TYPE_CD ' ', '1', 'R', 'ANNA'");
    EXPECT_EQ(one("select record_type_cd from tpolkeyw where wip_no = 'S1'"), "NULL");
}

// A quote or cover note has expired the day after its last valid day; the selection asks by the
// WIP or by the policy's certificate.
TEST_P(SaveQuoteProcedures, ExpiredQuotesAndCoverNotes) {
    // The dates are counted from today because the procedure is asked about the present day; fixed
    // dates would change their answer as time passes.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString ago31 = QDate::currentDate().addDays(-31).toString(QStringLiteral("yyyy-MM-dd"));
    const QString ago30 = QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyy-MM-dd"));
    const auto expired = [&](const char* call) { return one(QString::fromLatin1(call)); };
    // With no validity row recorded, the quote counts as not expired.
    EXPECT_EQ(expired("EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS 'S1', '1', 'QS', 'C'"), "0");
    // Thirty valid days from a quote made 30 days ago end today, so the answer is still 0. Moving
    // the quote to 31 days ago puts its last valid day at yesterday, and the answer turns to 1.
    ASSERT_TRUE(run("insert into tquotevalidity (wip_no, wip_iteration_no, quote_status_cd, validity_days, quote_dt) "
                    "values ('S1', '1', 'N', 30, '" + ago30 + "T00:00:00.000')")
                    .ok);
    EXPECT_EQ(expired("EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS 'S1', '1', 'QS', 'C'"), "0");
    ASSERT_TRUE(run("update tquotevalidity set quote_dt = '" + ago31 + "T00:00:00.000' where wip_no = 'S1'").ok);
    EXPECT_EQ(expired("EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS 'S1', '1', 'QS', 'C'"), "1");

    // With zero validity days the cover note is good on its proposal date alone: dated today it
    // answers 0, dated 30 days ago it answers 1.
    ASSERT_TRUE(run("insert into tcvrnotevalidity (wip_no, wip_iteration_no, proposal_dt, status_cd, validity_days, "
                    "policy_no, certificate_no) values ('CN1', '1', '" + today + "T00:00:00.000', 'HC', 0, 'PCN', 2)")
                    .ok);
    // Kind CS is asked here with a policy number and certificate in the places where the QS calls
    // pass the WIP and iteration.
    EXPECT_EQ(expired("EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS 'PCN', '2', 'CS', 'C'"), "0");
    ASSERT_TRUE(run("update tcvrnotevalidity set proposal_dt = '" + ago30 + "T00:00:00.000' where wip_no = 'CN1'").ok);
    EXPECT_EQ(expired("EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS 'PCN', '2', 'CS', 'C'"), "1");
    // The stored cover note belongs to certificate 2, so certificate 3 of the same policy finds
    // nothing expired.
    EXPECT_EQ(expired("EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS 'PCN', '3', 'CS', 'C'"), "0");
}

TEST_P(SaveQuoteProcedures, ChecksBeforeAnIssue) {
    // The seeded term of 366 days answers Y. After the update it is 365 days, from 2026-01-01 to
    // 2027-01-01, and answers N.
    EXPECT_EQ(one("exec CL_CHN_IS_CBU_POLTERM_1YR 'S1', '1'"), "Y");
    ASSERT_TRUE(run("update tpolicyw set expiry_dt = '2027-01-01T00:00:00.000' where wip_no = 'S1'").ok);
    EXPECT_EQ(one("exec CL_CHN_IS_CBU_POLTERM_1YR 'S1', '1'"), "N");  // exactly a year
    EXPECT_TRUE(firstResult(run("exec CL_CHN_IS_CBU_POLTERM_1YR 'NONE', '1'")).rows.isEmpty());

    // Quote validity: none recorded, still running, run out.
    EXPECT_EQ(one("exec CL_CHN_CHECK_QUOTE_VALIDITY 'S1        ', '1 '"), "Y");
    // Replaces the stored validity with one quote of the given age and returns the procedure's
    // answer. The table is emptied first so that an earlier quote cannot influence the result. The
    // insert is checked with EXPECT because the fatal ASSERT form cannot be used in a function
    // that returns a value.
    const auto quotedDaysAgo = [&](int days, int validFor) {
        run("delete from tquotevalidity");
        const QString day = QDate::currentDate().addDays(-days).toString(QStringLiteral("yyyy-MM-dd"));
        EXPECT_TRUE(run(QStringLiteral("insert into tquotevalidity (wip_no, wip_iteration_no, quote_status_cd, "
                                       "validity_days, quote_dt) values ('S1', '1', 'N', %1, '%2T00:00:00.000')")
                            .arg(validFor)
                            .arg(day))
                        .ok);
        return one("exec CL_CHN_CHECK_QUOTE_VALIDITY 'S1        ', '1 '");
    };
    // The limit itself is still valid: a quote 30 days old with 30 days' validity answers Y, and
    // one day more answers N.
    EXPECT_EQ(quotedDaysAgo(30, 30), "Y");
    EXPECT_EQ(quotedDaysAgo(31, 30), "N");

    // The bind's checks, without a write.
    EXPECT_EQ(firstResult(run("exec cl_cr_midterm_w2m 'S1        ', '1 ', 'NS'")).rows,
              (QVector<QStringList>{{"S1", "Y"}}));
    // The status decides which refusal is given: NX is reported as deleted and BD as already
    // bound. The text is compared so that one ground cannot pass for the other.
    ASSERT_TRUE(run("update tpolkeyw set pol_status_cd = 'NX' where wip_no = 'S1'").ok);
    EXPECT_TRUE(expectRefused("exec cl_cr_midterm_w2m 'S1', '1', 'NS'").contains("deleted"));
    ASSERT_TRUE(run("update tpolkeyw set pol_status_cd = 'BD' where wip_no = 'S1'").ok);
    EXPECT_TRUE(expectRefused("exec cl_cr_midterm_w2m 'S1', '1', 'NS'").contains("bound already"));
    expectRefused("exec cl_cr_midterm_w2m 'NONE', '1', 'NS'");
    // Neither the accepted call nor the refused ones may leave a row for S1 among the issued
    // policies.
    EXPECT_EQ(one("select count(*) from tpolkey where wip_no = 'S1'"), "0");

    // The endorsement's effective date lies in the policy's period.
    EXPECT_TRUE(accepted("exec cl_cr_validate_endeffdt 'S1', '1', 'CHN001', '001', 'P1', 0, '000000', 1, 1"));
    // The expiry date is 2027-01-01 by now, moved by the update earlier in this test, so 1
    // February 2027 lies a month past it. The seeded date of 2026-06-01 was inside the period and
    // passed.
    ASSERT_TRUE(run("update tpolicyw set endors_eff_dt = '2027-02-01T00:00:00.000' where wip_no = 'S1'").ok);
    EXPECT_TRUE(expectRefused("exec cl_cr_validate_endeffdt 'S1', '1', 'CHN001', '001', 'P1', 0, '000000', 1, 1")
                    .contains("outside the policy period"));

    // Administration type: the WIP's indicator under its office; none elsewhere.
    EXPECT_EQ(one("exec cl_cr_check_admin 'S1', '1', '001'"), "Y");
    EXPECT_TRUE(firstResult(run("exec cl_cr_check_admin 'S1', '1', '002'")).rows.isEmpty());
}

TEST_P(SaveQuoteProcedures, RiskOverrideRecordedOnlyForAWipInWork) {
    // Recording the same user's override twice must be harmless: the second call is accepted too,
    // and the count stays at 1.
    EXPECT_TRUE(accepted("exec cl_cr_UpdatePolicyRisk 'S1', '1', '001', 'SENIOR'"));
    EXPECT_TRUE(accepted("exec cl_cr_UpdatePolicyRisk 'S1', '1', '001', 'SENIOR'"));  // again: one row
    EXPECT_EQ(one("select count(*) from tpolriskovr where wip_no = 'S1' and userid_cd = 'SENIOR'"), "1");
    expectRefused("exec cl_cr_UpdatePolicyRisk 'NONE', '1', '001', 'SENIOR'");
}

TEST_P(SaveQuoteProcedures, PolicyNumberCheckedAndStored) {
    // PTAKEN exists only on another WIP in work, which makes the check cover numbers that are
    // reserved but not yet issued.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) "
                    "values ('001', 'S2', '1', 'PTAKEN')").ok);
    // Answer 1 means free, 0 means in use and -1 means not acceptable as a number. The last group
    // holds digits alone, a blank, a hyphen and a text of 11 characters; P000000001 with its 10
    // characters passes the form and fails only because it is in use.
    const struct {
        const char* policy;
        const char* answer;
    } checks[] = {{"PNEW1", "1"}, {"pnew1", "1"}, {"PTAKEN", "0"}, {"P000000001", "0"},  // the demo's bound one
                  {"1234567890", "-1"}, {" ", "-1"}, {"P-1", "-1"}, {"PTOOLONG123", "-1"}};
    for (const auto& c : checks) {
        SCOPED_TRACE(c.policy);
        EXPECT_EQ(one(QStringLiteral("exec cl_cr_check_policy_no 'CHN001', '1', 'PRP01', '%1', '01'")
                          .arg(QLatin1String(c.policy))),
                  c.answer);
    }

    // The number is stored in capitals in both the key row and the general information row, which
    // the join below reads side by side.
    EXPECT_TRUE(accepted("exec cl_cr_update_polno 'S1        ', '1 ', 'pnew1', 0"));
    EXPECT_EQ(firstResult(run("select k.policy_no, p.policy_no from tpolkeyw k join tpolicyw p on p.wip_no = k.wip_no "
                              "where k.wip_no = 'S1'"))
                  .rows,
              (QVector<QStringList>{{"PNEW1", "PNEW1"}}));
    // Again with its own number is fine; another's, a WIP-like one or none is refused, unchanged.
    EXPECT_TRUE(accepted("exec cl_cr_update_polno 'S1', '1', 'PNEW1', 0"));
    // The two calls not named above fail for other reasons: P2 comes with a certificate of -1, and
    // P3 is meant for a WIP that does not exist.
    for (const char* call : {"exec cl_cr_update_polno 'S1', '1', 'PTAKEN', 0",
                             "exec cl_cr_update_polno 'S1', '1', '900000036', 0",
                             "exec cl_cr_update_polno 'S1', '1', ' ', 0", "exec cl_cr_update_polno 'S1', '1', 'P2', -1",
                             "exec cl_cr_update_polno 'NONE', '1', 'P3', 0"})
        expectRefused(call);
    EXPECT_EQ(one("select policy_no from tpolkeyw where wip_no = 'S1'"), "PNEW1");
}

TEST_P(SaveQuoteProcedures, NextOfTheWorksheetAndTheMasterLoop) {
    EXPECT_TRUE(accepted("exec cl_cr_tpolicy_NOB_pru 'S1', '1'"));
    // S3 gets a key row only, so the call that passed for S1 is refused here for want of a
    // tpolicyw row.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'S3', '1')").ok);
    expectRefused("exec cl_cr_tpolicy_NOB_pru 'S3', '1'");  // no general information

    // Accepted: by WIP number first, else the policy's rows in work.
    EXPECT_EQ(one("exec cl_cr_upd_pol_status_cd_AC 'S1', '1'"), "1");
    EXPECT_EQ(one("select pol_status_cd from tpolkeyw where wip_no = 'S1'"), "AC");
    // PLINK is no WIP number, so the next call has to fall back to the policy number and reaches
    // S3 through it. S1 carries no such number and plays no part.
    ASSERT_TRUE(run("update tpolkeyw set policy_no = 'PLINK' where wip_no in ('S3')").ok);
    EXPECT_EQ(one("exec cl_cr_upd_pol_status_cd_AC 'PLINK', ''"), "1");
    EXPECT_EQ(one("select pol_status_cd from tpolkeyw where wip_no = 'S3'"), "AC");
    expectRefused("exec cl_cr_upd_pol_status_cd_AC 'NOTHING', '1'");
    expectRefused("exec cl_cr_upd_pol_status_cd_AC ' ', '1'");

    // The demo master's bound underlying: P000000007 (its WIP W900000009 is not bound, so only
    // a bound link counts).
    EXPECT_TRUE(firstResult(run("exec cl_chn_find_master_policy '001', 'P000000006'")).rows.isEmpty());
    // The links from W900000001 and W900000002 name the same policy. It is expected twice below,
    // so rows are given per link and not merged per policy; the master's number is also sent with
    // a trailing blank.
    ASSERT_TRUE(run("insert into tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, master_policy_no) "
                    "values ('W900000001', '1', '001', 'P000000001', 'P000000006')\n"
                    "insert into tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, master_policy_no) "
                    "values ('W900000002', '1', '001', 'P000000001', 'P000000006')\n"
                    "insert into tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, master_policy_no) "
                    "values ('W900000003', '1', '001', 'P000000002', 'P000000006')")
                    .ok);
    EXPECT_EQ(column(firstResult(run("exec cl_chn_find_master_policy '001', 'P000000006 '")), 0),
              (QStringList{"P000000001", "P000000001", "P000000002"}));
}

// The demo master P000000670 was cancelled with both underlyers, each linked by its issue and by
// its cancellation: every row carries the grid's columns, the status and the reinstatement date.
TEST_P(SaveQuoteProcedures, MasterLinksAnswerTheGridColumnsAndTheCancellation) {
    // Instalments that a binary fraction would not add up exactly.
    ASSERT_TRUE(run("insert into tinstall (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_amt) "
                    "values ('W900000672', '1', 1, '001', 1000.10), ('W900000672', '1', 2, '001', 0.20), "
                    "('W900000675', '1', 1, '001', -250.05)")
                    .ok);
    // The premium is the sum of the link's instalments: 1000.10 and 0.20 give 1000.30 for
    // W900000672, while a WIP without instalments shows 0.00.
    const auto links = firstResult(run("execute CL_CHN_FIND_MASTER_POLICY '001','P000000670'"));
    // Fatal on purpose, since the loop below indexes four rows.
    ASSERT_EQ(links.rows.size(), 4);
    const QString insured = QStringLiteral("Great Wall Logistics Ltd");
    const QString renewal = engine::longDateText(QDateTime(QDate(2027, 2, 1), QTime(0, 0)));
    const QString cancelledOn = engine::longDateText(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    // policy, premium, endorsement, WIP
    const QVector<QStringList> expected = {{"P000000671", "1000.30", "0", "W900000672"},
                                           {"P000000671", "0.00", "1", "W900000673"},
                                           {"P000000672", "0.00", "0", "W900000674"},
                                           {"P000000672", "-250.05", "1", "W900000675"}};
    // Rows are matched by position, so the order by policy and then endorsement is part of what is
    // tested. Text columns are trimmed before comparison, while amounts and dates must match to
    // the character.
    for (int r = 0; r < 4; ++r) {
        const QStringList& row = links.rows[r];
        ASSERT_EQ(row.size(), 10);
        EXPECT_EQ(row[0].trimmed(), expected[r][0]);
        EXPECT_EQ(row[1].trimmed(), insured);
        EXPECT_EQ(row[2], renewal);
        EXPECT_EQ(row[3], expected[r][1]);
        EXPECT_EQ(row[4], "0");
        EXPECT_EQ(row[5].trimmed(), "000000");
        EXPECT_EQ(row[6], expected[r][2]);
        EXPECT_EQ(row[7].trimmed(), expected[r][3]);
        EXPECT_EQ(row[8], "X");
        EXPECT_EQ(row[9], cancelledOn);
    }

    // A later bound transaction that is no cancellation brings P000000672 back: "N", no date.
    ASSERT_TRUE(run("insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) values ('W900000676', '1', "
                    "'001', 'P000000672', 0, '000000', 2, 'N', 'BD')")
                    .ok);
    // The row just inserted has sequence 2 and record type N. The question is now put through the
    // other name of the procedure, which must give the same four rows.
    const auto after = firstResult(run("exec cl_cr_find_master_policy '001', 'P000000670'"));
    ASSERT_EQ(after.rows.size(), 4);
    // Both rows of P000000672 turn to N, including the one linked by its cancellation, so the
    // status belongs to the policy as it stands now and not to the single link. P000000671 keeps
    // its X and its date.
    EXPECT_EQ(QStringList({after.rows[1][8], after.rows[2][8], after.rows[3][8]}), (QStringList{"X", "N", "N"}));
    EXPECT_EQ(after.rows[2][9], "");
    EXPECT_EQ(after.rows[1][9], cancelledOn);

    // Another office's master of the same number has no links here.
    EXPECT_TRUE(firstResult(run("exec cl_chn_find_master_policy '002', 'P000000670'")).rows.isEmpty());
}

TEST_P(SaveQuoteProcedures, QueueRowsOfTheWipRemovedByABlankServiceButAWaitingBind) {
    // Requests 1 and 2 are ordinary rows of S1, 3 is a bind still marked N, and 4 belongs to
    // another WIP. Blank service and bind codes in the call match any service, yet 3 and 4 must
    // remain.
    for (const char* row : {"1, 'S1', 'Q', 'Y'", "2, 'S1', 'M', 'Y'", "3, 'S1', 'B', 'N'", "4, 'S9', 'Q', 'Y'"})
        ASSERT_TRUE(run(QStringLiteral("insert into tclntsvr (request_id, wip_no, service_cd, bind_cd, wip_iteration_no, "
                                       "userid_cd) values (%1, '1', '%2')")
                            .arg(QLatin1String(row), tester()))
                        .ok);
    EXPECT_TRUE(accepted(QStringLiteral("exec cl_cr_tclntsvr_prd 'S1', '1', ' ', ' ', '%1'").arg(tester())));
    EXPECT_EQ(column(firstResult(run("select request_id from tclntsvr order by request_id")), 0),
              (QStringList{"3", "4"}));
}

// A TEST_P body runs only once its suite has been given parameters, so this line has to stay with
// the suite's name.
KORU_INSTANTIATE_STORES(SaveQuoteProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
