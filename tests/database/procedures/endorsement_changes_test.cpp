// The endorsement change-code screen's procedures on the demo office: W900000025 is a new
// business in work on the property product with a worksheet; the cases add the rows they need.
#include "tests/database/procedures/procedures_fixture.h"

#include <tuple>

namespace koru::test {
namespace KORU_FILE_NS {

using EndorsementChangeProcedures = ProcedureTest;

// The insert template leaves the code open as %1, so the cases differ in nothing else. The
// expected order 192, 01, 33 is neither numeric (01, 33, 192) nor text order (01, 192, 33), so a
// list sorted by code would fail here. The test is one chain: the later steps count on the three
// rows stored first.
TEST_P(EndorsementChangeProcedures, ChangesAreStoredInOrderAndReplacedWhole) {
    const QString insert = QStringLiteral(
        "exec cl_cr_tendchgw_pri 'W900000025', '1', '001', '%1', 'P000000025', 0, '000000', 1, 'CL', 'tester'");
    // The blanks around 01 are deliberate: the reads below expect the bare code, so the write has
    // to strip them before it stores or looks up the code.
    for (const char* code : {"192", " 01 ", "33"}) {
        SCOPED_TRACE(code);
        const auto o = run(insert.arg(QLatin1String(code)));
        EXPECT_EQ(firstError(o), 0) << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    // The rows were written under iteration '1' and are asked for as '01', so both spellings must
    // lead to the same iteration. The two trailing arguments given here are left out further down,
    // and the read has to work both ways.
    const auto stored = firstResult(run("exec cl_cr_tendchgw_prs 'W900000025', '01', 'CHN001', 1"));
    EXPECT_EQ(column(stored, 1), (QStringList{"192", "01", "33"}));
    // Index 2 is the third row, code 33. Descriptions come in column 0 and codes in column 1.
    EXPECT_EQ(column(stored, 0).value(2).trimmed(), "Mid Term Change of Producer");
    // A second procedure reads the same rows for another caller. It has the code in column 0 and
    // must keep the order of entry too.
    EXPECT_EQ(column(firstResult(run("exec cl_cra_endors_type 'W900000025', '1', '001'")), 0),
              (QStringList{"192", "01", "33"}));

    // A code of no list, and a WIP not in work, are refused and store nothing.
    EXPECT_EQ(firstError(run(insert.arg("77"))), 21790);
    // Code 80 is accepted for W900000025 at the end of this test, so the code is not what is
    // refused here. No particular number is expected, just one other than 0.
    EXPECT_NE(firstError(run("exec cl_cr_tendchgw_pri 'W999999999', '1', '001', '80', '', 0, '', 0, 'CL', 'x'")), 0);
    // Still the three rows from the loop: neither refused call added one or disturbed those
    // already there.
    EXPECT_EQ(firstResult(run("exec cl_cr_tendchgw_prs 'W900000025', '1'")).rows.size(), 3);

    // One call removes the whole set for the WIP, not a single code; it too is given '01' for rows
    // written under '1'.
    EXPECT_EQ(firstError(run("exec cl_cr_tendchgw_prd 'W900000025', '01'")), 0);
    EXPECT_TRUE(firstResult(run("exec cl_cr_tendchgw_prs 'W900000025', '1'")).rows.isEmpty());
    // After a delete the numbering starts again.
    ASSERT_EQ(firstError(run(insert.arg("80"))), 0);
    // The number comes from the rows now stored. Had it carried on from the three deleted ones,
    // this would be 4.
    EXPECT_EQ(value(run("select change_seq_no from tendchgw where wip_no = 'W900000025'")), "1");
}

TEST_P(EndorsementChangeProcedures, TheListOffersEveryCodeInTheLanguageOrInEnglish) {
    // One code with its own text in language 2, the others in English only.
    ASSERT_TRUE(run("delete from treftab where table_name = 'ENDORSEMENT-CHANGE-CODE' and language_id = 2 and "
                    "code <> '80'\n"
                    "update treftab set description = 'FEICAIWU' where table_name = 'ENDORSEMENT-CHANGE-CODE' and "
                    "code = '80' and language_id = 2").ok);
    // Language 1 is the control: the same eleven codes must come, and the changed text of language
    // 2 must not show up in it.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        const auto rs = firstResult(run(QStringLiteral("exec cl_chn_get_policy_end 'CHN001', "
                                                       "'ENDORSEMENT-CHANGE-CODE', '  ', '1', %1")
                                            .arg(language)));
        const QStringList codes = column(rs, 1);
        for (const char* code : {"33", "80", "81", "91", "190", "192", "193", "194", "196", "01", "02"})
            EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
        // The loop above found eleven different codes, so a size of eleven also rules out extra
        // and repeated rows, such as a code listed once in its own language and again in English.
        EXPECT_EQ(codes.size(), 11);
        // The row is found by its code in column 1 and its text taken from column 0 at the same
        // index. If 80 were missing, indexOf gives -1 and value(-1) an empty string, so the check
        // fails without reading outside the list.
        EXPECT_EQ(column(rs, 0).value(codes.indexOf("80")).trimmed(),
                  language == 2 ? "FEICAIWU" : "Non-Financial Endorsement");
    }
    // The list belongs to the group in the first argument: for another group the answer is an
    // empty list.
    EXPECT_TRUE(firstResult(run("exec cl_chn_get_policy_end 'OTHER', 'ENDORSEMENT-CHANGE-CODE', '', '1', 1"))
                    .rows.isEmpty());
}

TEST_P(EndorsementChangeProcedures, PremiumMethodIsStoredOnTheWorksheetAndFixedOnceRated) {
    // Clears the rated marks first, so that the "N" expected below does not depend on how the demo
    // worksheet was left.
    ASSERT_TRUE(run("update twrkgrid set rated_fg = NULL where wip_no = 'W900000025'").ok);
    // Reads the state back through the procedure under test: the first entry is the method (column
    // 4), the second whether it is fixed (column 5). With no row it gives an empty list, which
    // keeps rs.rows[0] from being read when there is none.
    const auto check = [this] {
        const auto rs = firstResult(run("exec CL_CHN_CHECK_PRORATE 'P000000025', 0, '000000', '001', 'W900000025', '1'"));
        return rs.rows.isEmpty() ? QStringList() : QStringList{rs.rows[0].value(4), rs.rows[0].value(5)};
    };
    EXPECT_EQ(check(), (QStringList{"1", "N"}));  // nothing chosen yet: pro rata
    // The methods are finished SQL literals, quotes included. Both a blank and an empty string are
    // accepted and read back blank, unlike a method not yet chosen, which read "1" above. '1'
    // stands last because the checks after the loop expect it to be still in place.
    const struct {
        const char* method;
        const char* stored;
    } cases[] = {{"'0'", "0"}, {"' '", ""}, {"''", ""}, {"'1'", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        ASSERT_EQ(firstError(run(QStringLiteral("exec CL_CHN_UPD_TWRKGRID_PRM 'W900000025', %1").arg(c.method))), 0);
        EXPECT_EQ(check().value(0).trimmed(), QLatin1String(c.stored));
    }
    // A method outside the accepted values is refused, and the next line shows that the "1" stored
    // last was not overwritten.
    EXPECT_NE(firstError(run("exec CL_CHN_UPD_TWRKGRID_PRM 'W900000025', '7'")), 0);
    EXPECT_EQ(check().value(0), "1");

    // Rows marked rated by the issued policy's rating, as they come into work, leave the method
    // free; this WIP's own rating fixes it until the rows are to be rated again.
    ASSERT_TRUE(run("update twrkgrid set rated_fg = 'Y' where wip_no = 'W900000025' and level_cd = 'C'").ok);
    // The steps build on each other and must keep their order. With rows marked rated, the method
    // stays free while tpolstatw has no row, or one without a status; ACCEPT fixes it. The next
    // procedure frees it again, marking the rows by hand fixes it again with the status unchanged,
    // and the last procedure frees it once more. So it takes both: rated rows and the accepted
    // status.
    const struct {
        const char* step;
        const char* fixed;
    } steps[] = {
        {"delete from tpolstatw where wip_no = 'W900000025'", "N"},
        {"insert into tpolstatw (wip_no, wip_iteration_no, trans_type_cd) values ('W900000025', '1', 'ES')", "N"},
        {"update tpolstatw set pol_status_cd = 'ACCEPT' where wip_no = 'W900000025'", "Y"},
        {"exec cl_cr_upd_twrk_elements 'W900000025', '1'", "N"},
        {"update twrkgrid set rated_fg = 'Y' where wip_no = 'W900000025'", "Y"},
        {"exec CL_CHN_UPD_TWRKGRID_B4_RATE 'W900000025', '1', 'E', ''", "N"},
    };
    // Each step is asserted before the flag is read, since a step that failed would leave the
    // state of the one before and make the following answers meaningless.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_TRUE(run(QString::fromLatin1(s.step)).ok);
        EXPECT_EQ(check().value(1), QLatin1String(s.fixed));
    }
    // The steps moved the fixed flag back and forth, but the method chosen before them is
    // untouched.
    EXPECT_EQ(check().value(0), "1");
}

// The demo's endorsement WIP of P000000001 put in work from its latest issued transaction, whose
// rows (the fire cover of W900000025) its own rating marked: the method is free until this WIP is
// rated.
TEST_P(EndorsementChangeProcedures, AWipJustPutInWorkLeavesTheMethodFreeUntilItIsRated) {
    // Makes issued premium rows for P000000001, endorsement 1, out of the worksheet rows of
    // W900000025. The place, cover, limit and premium columns are copied; the WIP number, the
    // policy key and the rated mark 'Y' are literals, so the rows count as rated whatever the
    // source rows say.
    ASSERT_TRUE(run("insert into tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                    "cov_cd, level_cd, row_nm, per_occ_limit_amt, premium_amt, rated_fg, policy_iss_off_cd, policy_no, "
                    "certificate_no, renewal_cert_no, endorsement_no) select 'W900000002', '1', loc_no, sect_no, "
                    "risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt, premium_amt, 'Y', "
                    "'001', 'P000000001', 0, '000000', 1 from twrkgrid where wip_no = 'W900000025'")
                    .ok);
    // Brings the issued rows into the worksheet of W900000011. It has to run after the insert
    // above, which supplies the rated rows it takes over.
    ASSERT_TRUE(run("Execute CL_CHN_MIDTERM_M2W 'W900000011', '1', '07/01/2026', 'ES', 0").ok);
    // Makes sure that at least one row arrived with its rated mark. Without this, the "N" below
    // could come from a worksheet with no rated rows and would prove nothing.
    ASSERT_NE(value(run("select count(*) from twrkgrid where wip_no = 'W900000011' and rated_fg = 'Y'")), "0");
    // Column 5 is the fixed flag. The value() calls turn a missing row into an empty string, which
    // matches neither "N" nor "Y".
    const auto fixed = [this] {
        return firstResult(run("exec CL_CHN_CHECK_PRORATE 'P000000001', 0, '000000', '001', 'W900000011', '1'"))
            .rows.value(0)
            .value(5);
    };
    EXPECT_EQ(fixed(), "N");
    // The method is changed while it is still free, so before the rating; the WIP is then rated
    // with the method '0'.
    ASSERT_EQ(firstError(run("exec CL_CHN_UPD_TWRKGRID_PRM 'W900000011', '0'")), 0);
    // The WIP's own rating is the one step between the "N" above and the "Y" below, so it is what
    // fixes the method.
    const auto rated = run("exec koru_rate_wip 'W900000011', 1, '001', 'E', 'N'");
    ASSERT_EQ(firstError(rated), 0) << (messages(rated).isEmpty() ? "" : messages(rated).first().text.toStdString());
    EXPECT_EQ(fixed(), "Y");
}

// A change naming another policy than the WIP's, and a premium method left out, are refused and
// write nothing.
TEST_P(EndorsementChangeProcedures, AChangeOfAnotherPolicyOrWithoutItsMethodIsRefused) {
    // Gives the WIP's key a known policy number, for the change procedure to compare with the one
    // in its call.
    ASSERT_TRUE(run("update tpolkeyw set policy_no = 'P000000025' where wip_no = 'W900000025'").ok);
    // Puts the rows on '0' beforehand, so that a refused call which still wrote another method
    // would show up in the count below.
    ASSERT_TRUE(run("update twrkgrid set prem_calc_cd = '0' where wip_no = 'W900000025'").ok);
    // These refusals are checked by their exact numbers: 21792 for a change naming another policy,
    // and 201, the server's own error for a procedure parameter that was not supplied.
    const struct {
        const char* call;
        qint32 error;
    } cases[] = {
        {"exec cl_cr_tendchgw_pri 'W900000025', '1', '001', '01', 'P000000099', 0, '000000', 1, 'CL', 'tester'", 21792},
        {"exec CL_CHN_UPD_TWRKGRID_PRM 'W900000025'", 201},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstError(run(QString::fromLatin1(c.call))), c.error);
    }
    // P000000099 was refused before anything was stored, so the WIP has no change rows at this
    // point.
    EXPECT_TRUE(firstResult(run("exec cl_cr_tendchgw_prs 'W900000025', '1'")).rows.isEmpty());
    EXPECT_EQ(value(run("select count(*) from twrkgrid where wip_no = 'W900000025' and prem_calc_cd <> '0'")), "0");
    // The WIP's own policy, in any case, is taken.
    EXPECT_EQ(firstError(run("exec cl_cr_tendchgw_pri 'W900000025', '1', '001', '01', 'p000000025', 0, '000000', 1, "
                             "'CL', 'tester'")),
              0);
}

TEST_P(EndorsementChangeProcedures, AuditClaimsAndMasterProducerChecks) {
    ASSERT_TRUE(run("update tpolicyw set audit_freq_cd = '1' where wip_no = 'W900000025'").ok);
    // The audit frequency is read with the iteration given as '01', and the value just set must
    // still be found.
    EXPECT_EQ(value(run("exec CL_CR_get_polaudit_freq 'W900000025', '01'")).trimmed(), "1");
    EXPECT_TRUE(firstResult(run("exec CL_CR_get_polaudit_freq 'W999999999', '1'")).rows.isEmpty());

    // One claim of policy PCLAIMS, occurred on 10 May 2026; the dates below are laid around that
    // day.
    ASSERT_TRUE(run("insert into tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, claim_year_no, "
                    "claim_no, feature_no, occurred_dt) values ('001', 'PCLAIMS', 0, '000000', 2026, 'C-1', 1, "
                    "'2026-05-10T00:00:00.000')")
                    .ok);
    // The answer is "Y" when a claim occurred on or after the given date. From 1 May the claim of
    // the 10th counts, on the 10th itself it still does, and from the 11th it no longer does. A
    // blank date sets no limit, so the claim counts.
    const struct {
        const char* date;
        const char* answer;
    } claims[] = {{"'05/01/2026'", "Y"}, {"'05/10/2026'", "Y"}, {"'05/11/2026'", "N"}, {"''", "Y"}};
    for (const auto& c : claims) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(value(run(QStringLiteral("exec CL_CHN_CHECK_CLAIMS_PRS 'PCLAIMS', 0, '000000', 1, '001', %1")
                                .arg(c.date))),
                  QLatin1String(c.answer));
    }
    // A policy without claims is answered with "N", not with an empty result.
    EXPECT_EQ(value(run("exec CL_CHN_CHECK_CLAIMS_PRS 'POTHER', 0, '000000', 1, '001', '05/01/2026'")), "N");

    // A master policy and two certificates, one with the master's producer and one with another.
    for (const auto& [wip, cert, producer] :
         {std::tuple{"WM0", 0, "1"}, std::tuple{"WM1", 1, "1"}, std::tuple{"WM2", 2, "BRK001"}}) {
        // Each WIP needs two rows under the same number: the key row here and the policy row with
        // its producer below. Certificate 0 is the master; 1 has its producer "1", and 2 has
        // BRK001.
        ASSERT_TRUE(run(QStringLiteral("insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                       "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd) values "
                                       "('%1', '1', '001', 'PMASTER', %2, '000000', 0, 'N')")
                            .arg(QLatin1String(wip))
                            .arg(cert))
                        .ok);
        ASSERT_TRUE(run(QStringLiteral("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                       "certificate_no, producer_cd) values ('001', '%1', '1', 'PMASTER', %2, '%3')")
                            .arg(QLatin1String(wip))
                            .arg(cert)
                            .arg(QLatin1String(producer)))
                        .ok);
    }
    // Certificate 3 was not added: its answer is no row at all, which is different from the "N" of
    // a certificate with another producer.
    const struct {
        int certificate;
        QStringList answer;
    } master[] = {{1, {"Y"}}, {2, {"N"}}, {3, {}}};
    for (const auto& c : master) {
        SCOPED_TRACE(c.certificate);
        EXPECT_EQ(column(firstResult(run(QStringLiteral("exec CL_CHN_MAST_UNDER_PROD_CHK 'PMASTER', %1, 'CHN001'")
                                             .arg(c.certificate))),
                         0),
                  c.answer);
    }
}

TEST_P(EndorsementChangeProcedures, AResumedOneTimeEndorsementCarriesItsProducersOver) {
    // Sets a producer with a commission and a sub-producer with another, and clears the additional
    // producer, so the answer holds filled and missing values side by side.
    ASSERT_TRUE(run("update tpolicyw set producer_cd = '1', prod_comm_pct = 12.5, sub_producer_cd = 'BRK001', "
                    "sub_comm_pct = 2, addl_producer_cd = NULL where wip_no = 'W900000025'")
                    .ok);
    const auto rs = firstResult(run("exec cl_chl_midterm_resume 'W900000025', '1', 0"));
    ASSERT_EQ(rs.rows.size(), 1);
    // The checks below index straight into the row, up to column 13, so a shorter row has to stop
    // the test here.
    ASSERT_GE(rs.rows[0].size(), 16);
    EXPECT_EQ(rs.rows[0][5].trimmed(), "1");
    EXPECT_FALSE(rs.rows[0][6].trimmed().isEmpty());  // the producer's name
    // Just the start is compared, because the server may write the percentage with more decimals
    // than were given.
    EXPECT_TRUE(rs.rows[0][7].startsWith(u"12.5")) << rs.rows[0][7].toStdString();
    EXPECT_EQ(rs.rows[0][9].trimmed(), "BRK001");
    // A null column reads as the text "NULL", so the additional producer cleared above is told
    // apart from a blank one.
    EXPECT_EQ(rs.rows[0][13], "NULL");
    EXPECT_TRUE(firstResult(run("exec cl_chl_midterm_resume 'W999999999', '1', 0")).rows.isEmpty());
}

// TEST_P bodies run only once their suite is instantiated, so without this line none of the cases
// above would be run.
KORU_INSTANTIATE_STORES(EndorsementChangeProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
