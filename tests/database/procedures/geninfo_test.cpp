/*
 * Sends calls of the stored procedures behind a policy's general information as text and checks
 * what comes back: values by column position, messages, and the rows left in the work tables. Each
 * test seeds its own records or starts from the demo office's, runs one or more calls, then reads
 * the tables again with plain selects. Within a test the order matters, since later calls build on
 * the rows that earlier ones wrote. The tests are parameterized, and the last macro of the file
 * runs them for the stores.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using GenInfoProcedures = ProcedureTest;

// Both this lookup and the later value(n) on the list fall back to an empty default when the index
// is out of range. A missing row therefore shows up as a failed comparison, not as a crash.
QStringList row(const engine::ResultSet& rs, int i = 0) { return rs.rows.value(i); }

// A work record with a distinct value in the columns that land in distinct places.
const char* const kDistinctRecord =
    "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, renewal_cert_no, "
    "endorsement_no, producer_cd, client_no, product_cd, trans_type_cd, prod_comm_pct, sub_producer_cd, "
    "installment_opt_cd, claim_ind, one_time_endt_fg, master_link_type_cd, no_of_months, sub_branch_cd, "
    "insured_name, issue_sub_office_cd, addl_comm_type_cd, addl_producer_cd, addl_comm_pct, inception_dt) "
    "values ('001', 'W1', '1', 'P9', 7, '000003', 4, 'PR5', 'C6', 'PD7', 'ES', 12.5, 'SP29', 'Q', '2', 'S', 'U', "
    "'12', 'B84', 'Name 85', '86', 'A', 'AP89', 3.25, '2026-12-05T00:00:00.000')";

// The columns are read by position, so a column that is inserted, dropped or swapped in the answer
// must fail here. That is why the seeded values differ from one another, many carrying their own
// column number: 'B84' belongs in column 84 and 'SP29' in column 29.
TEST_P(GenInfoProcedures, RecordHasEveryValueAtItsPosition) {
    ASSERT_TRUE(run(QString::fromLatin1(kDistinctRecord)).ok);
    ASSERT_TRUE(run("insert into tpolstatw (wip_no, wip_iteration_no, pol_status_cd) values ('W1', '1', 'REFER')").ok);
    // The keys go out padded with blanks although the rows were stored as 'W1' and '1'; the call
    // has to find them all the same.
    const auto rs = firstResult(run("Execute CL_CHN_GENINFO_PRS 'W1        ','1 ','tester'"));
    ASSERT_EQ(rs.rows.size(), 1);
    ASSERT_EQ(rs.columns.size(), 91);  // the record's 90, then its row version
    const QStringList r = row(rs);
    // Here col counts from 1, and the loop takes one off to index the list. So {63, "REFER"} reads
    // index 62, a value that comes from tpolstatw and not from the work record. Column 8 is not
    // filled by the insert and is expected as the text "NULL".
    const struct { int col; const char* value; } cases[] = {
        {1, "P9"}, {2, "7"}, {3, "000003"}, {4, "4"}, {5, "PR5"}, {6, "C6"}, {7, "PD7"}, {8, "NULL"},
        {14, "ES"}, {29, "SP29"}, {38, "Q"}, {53, "2"}, {63, "REFER"}, {64, "S"}, {74, "U"}, {83, "12"},
        {84, "B84"}, {85, "Name 85"}, {86, "86"}, {87, "A"}, {89, "AP89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        // Trimming removes blank padding, so this compares the value and its place, not its width.
        EXPECT_EQ(r.value(c.col - 1).trimmed(), QString::fromLatin1(c.value));
    }
    // From here on the index counts from 0: 22 is the 23rd column and 89 the 90th, the last one
    // before the row version. The comparison is numeric, so trailing zeros in the text do not
    // matter.
    EXPECT_DOUBLE_EQ(r.value(22).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(r.value(89).toDouble(), 3.25);
    // A day below ten is padded with a second blank, hence the two spaces before the 5.
    EXPECT_TRUE(r.value(9).startsWith("Dec  5 2026")) << r.value(9).toStdString();

    // A WIP never saved has no record.
    EXPECT_EQ(firstResult(run("Execute CL_CHN_GENINFO_PRS 'W2','1','tester'")).rows.size(), 0);
}

// Indexes count from 0. The sub-branch, insured name and sub-office are expected at 82, 83 and 84,
// where the work record has them at 83, 84 and 85. The additional producer is at index 88 in both
// answers, so the shift does not reach it.
TEST_P(GenInfoProcedures, EnquiryRowCarriesTheLastValuesOneColumnEarlier) {
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "no_of_months, sub_branch_cd, insured_name, issue_sub_office_cd, addl_producer_cd) "
                    "values ('001', 'P9', 0, '000000', 2, '12', 'B', 'Insured', '01', 'AP')")
                    .ok);
    const auto rs = firstResult(run("Exec CL_CHN_ENQUIRY_GINFO_PRS 'P9',0,'000000',2,'001'"));
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList r = row(rs);
    EXPECT_EQ(r.value(82), "B");
    EXPECT_EQ(r.value(83), "Insured");
    EXPECT_EQ(r.value(84), "01");
    EXPECT_EQ(r.value(88), "AP");
    // Only endorsement 2 is stored. Asking for 1 gives no row, so the endorsement number has to
    // match exactly and no neighbouring version is offered instead.
    EXPECT_EQ(firstResult(run("Exec CL_CHN_ENQUIRY_GINFO_PRS 'P9',0,'000000',1,'001'")).rows.size(), 0);
}

TEST_P(GenInfoProcedures, MidtermCopyPutsTheLatestIssuedRecordInWorkAndAnswersTheProducerChanges) {
    // The demo endorsement WIP of policy P000000001 (issued twice; its broker takes over).
    const auto rs = firstResult(run("Execute CL_CHN_MIDTERM_M2W  \"W900000011\",  \"1\",  \"07/01/2026\",  \"ES\", 0"));
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList changes = row(rs);
    // The width is asserted first because the checks below go by index. Index 0 tells whether the
    // producer changes and index 1 names the new one; 9 and 18 are the same kind of flag for the
    // other two producers.
    ASSERT_EQ(changes.size(), 21);
    EXPECT_EQ(changes.value(0), "1");
    EXPECT_EQ(changes.value(1), "BRK001");
    EXPECT_DOUBLE_EQ(changes.value(11).toDouble(), 12.5);
    EXPECT_EQ(changes.value(9), "0");   // the sub-producer does not change
    EXPECT_EQ(changes.value(18), "0");  // nor the additional producer

    const auto copied = firstResult(run(
        "select policy_no, endorsement_no, trans_type_cd, client_no, endors_eff_dt from tpolicyw where wip_no = 'W900000011'"));
    ASSERT_EQ(copied.rows.size(), 1);
    // The first four columns are compared as a whole. Endorsement "1" is the number of the issued
    // record, which the copy takes over unchanged. The date is left out of the list and matched by
    // its beginning below.
    EXPECT_EQ(copied.rows[0].mid(0, 4), (QStringList{"P000000001", "1", "ES", "8000002"}));
    // The effective date comes from the call, not from the issued record, and is read month first:
    // "07/01/2026" becomes 1 July.
    EXPECT_TRUE(copied.rows[0].value(4).startsWith("Jul  1 2026"));

    // Resumed, the WIP keeps its own work; a fresh start copies again.
    ASSERT_TRUE(run("update tpolicyw set client_no = 'MINE' where wip_no = 'W900000011'").ok);
    // The last argument decides between the two ways in: -1 resumes and leaves the edited client
    // in place, while 0 copies again and overwrites it. The marker 'MINE' tells the two apart,
    // because the issued record holds 8000002.
    run("Execute CL_CHN_MIDTERM_M2W  \"W900000011\",  \"1\",  \"07/01/2026\",  \"ES\", -1");
    EXPECT_EQ(value(run("select client_no from tpolicyw where wip_no = 'W900000011'")), "MINE");
    run("Execute CL_CHN_MIDTERM_M2W  \"W900000011\",  \"1\",  \"07/01/2026\",  \"ES\", 0");
    EXPECT_EQ(value(run("select client_no from tpolicyw where wip_no = 'W900000011'")), "8000002");

    // The enquiry reads the same row and copies nothing.
    const auto enq = firstResult(run("Execute CL_CHN_MIDTERM_ENQ_M2W 'P000000001',0,'000000',1"));
    // The enquiry is given the policy key and no WIP, yet has to report the same new producer at
    // index 1.
    ASSERT_EQ(enq.rows.size(), 1);
    EXPECT_EQ(row(enq).value(1), "BRK001");
}

TEST_P(GenInfoProcedures, BadCallsGetAMessageAndChangeNothing) {
    // Each call fails for its own reason, such as an empty WIP number, a source WIP that does not
    // exist, an empty office, a blank status or an unknown kind of check.
    const char* const calls[] = {
        // A new-business WIP is tied to no policy.
        "Execute CL_CHN_MIDTERM_M2W  \"W900000010\",  \"1\",  \"07/01/2026\",  \"ES\", 0",
        "Execute CL_CHN_MIDTERM_M2W  \"\",  \"1\",  \"07/01/2026\",  \"ES\", 0",
        "exec cl_chn_w2w_main 'NOSUCH', '1', '001', 'W777', 'tester', 0",
        "exec cl_chn_w2w_main 'W900000008', '1', '', 'W777', 'tester', 0",
        "exec cl_cr_update_pol_status_cd ' ', '1', 'NS'",
        "exec cl_cr_update_pol_status_cd 'W777', '1', ''",
        "execute cl_chn_check_status 'X', 'W900000010'",
        "execute CL_CHN_TMASTERPOLW_PRI 'W777', '1', '001', '', 0, '000000', 0, '', 'CL', 'tester'",
    };
    // The three row counts are joined into one text so that a single comparison covers all the
    // tables. The slash keeps counts such as 1 and 12 apart from 11 and 2.
    const QString before = value(run("select count(*) from tpolicyw")) + "/" +
                           value(run("select count(*) from tpolkeyw")) + "/" + value(run("select count(*) from tmasterpolw"));
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        EXPECT_FALSE(messages(run(QString::fromUtf8(call))).isEmpty());
    }
    const QString after = value(run("select count(*) from tpolicyw")) + "/" +
                          value(run("select count(*) from tpolkeyw")) + "/" + value(run("select count(*) from tmasterpolw"));
    EXPECT_EQ(after, before);
}

// The first call names no office, yet the key row it creates carries '001'. The second call must
// find that row, although its keys come without the padding, and change the status without adding
// another.
TEST_P(GenInfoProcedures, StatusUpdateGivesANewWipItsKeyRow) {
    ASSERT_TRUE(run("exec cl_cr_update_pol_status_cd 'W777      ', '1 ', 'NS'").ok);
    EXPECT_EQ(row(firstResult(run("select policy_iss_off_cd, trans_type_cd from tpolkeyw where wip_no = 'W777'"))),
              (QStringList{"001", "NS"}));
    ASSERT_TRUE(run("exec cl_cr_update_pol_status_cd 'W777', '1', 'ES'").ok);
    EXPECT_EQ(value(run("select count(*) from tpolkeyw where wip_no = 'W777'")), "1");
    EXPECT_EQ(value(run("select trans_type_cd from tpolstatw where wip_no = 'W777'")), "ES");
}

// Kind '1' answers a row only once the work record has a number of its own. After the copy it
// still holds the issued number 1, so there is no row; with 2, the number the next-number call
// proposes, there is one.
TEST_P(GenInfoProcedures, StatusKindOneKeepsOnlyTheWipsOwnEndorsementNumber) {
    run("Execute CL_CHN_MIDTERM_M2W  \"W900000011\",  \"1\",  \"07/01/2026\",  \"ES\", 0");
    // Just copied: the number is the issued endorsement's, so the next one is wanted.
    EXPECT_EQ(firstResult(run("execute cl_chn_check_status '1', 'W900000011'")).rows.size(), 0);
    EXPECT_EQ(value(run("exec cl_chn_Getnext_endors_no 'W900000011','1','001','P000000001',0,'000000',1,'CHN001'")),
              "2");
    ASSERT_TRUE(run("update tpolicyw set endorsement_no = 2 where wip_no = 'W900000011'").ok);
    EXPECT_EQ(firstResult(run("execute cl_chn_check_status '1', 'W900000011'")).rows.size(), 1);
    // A renewal in work is the first transaction of its new term, however many the old one had.
    ASSERT_TRUE(run("update tpolkeyw set trans_type_cd = 'RS' where wip_no = 'W900000011'").ok);
    EXPECT_EQ(value(run("exec cl_chn_Getnext_endors_no 'W900000011','1','001','P000000001',0,'000000',1,'CHN001'")),
              "0");
}

// The new WIP takes over the client but not the identity of its source: no policy number yet,
// endorsement 0 and type NS. It also needs exactly one key row of its own.
TEST_P(GenInfoProcedures, MasterRunCopiesTheMastersWipToANewPolicy) {
    ASSERT_TRUE(run("exec cl_chn_w2w_main 'W900000008', '1', '001', 'W778', 'tester', 0").ok);
    const auto r = row(firstResult(run(
        "select policy_no, endorsement_no, trans_type_cd, client_no from tpolicyw where wip_no = 'W778'")));
    EXPECT_EQ(r, (QStringList{"NULL", "0", "NS", "8000002"}));
    EXPECT_EQ(value(run("select count(*) from tpolkeyw where wip_no = 'W778'")), "1");
}

TEST_P(GenInfoProcedures, MasterLinkIsWrittenOnceAndFlagged) {
    const char* call = "execute CL_CHN_TMASTERPOLW_PRI 'W779', '1', '001', 'P1', 0, '000000', 0, 'P000000006', 'CL', "
                       "'tester'";
    ASSERT_TRUE(run(call).ok);
    // The repeated call must succeed as well and leave the one row in place, so saving the same
    // link again is no error.
    ASSERT_TRUE(run(call).ok);
    EXPECT_EQ(value(run("select count(*) from tmasterpolw where wip_no = 'W779'")), "1");
    EXPECT_EQ(value(run("execute cl_chn_update_master_pol_fg 'W779','1'")), "P000000006");
    EXPECT_EQ(value(run("select master_pol_fg from tmasterpolw where wip_no = 'W779'")), "Y");
}

TEST_P(GenInfoProcedures, SmallChecksOfTheLoad) {
    // Just the leading value of each answer is compared, so these cases say nothing about further
    // columns or rows.
    const struct { const char* call; const char* first; } cases[] = {
        {"execute cl_cr_Pol_Renewed_prs '001','P000000001',0", "N"},
        {"exec cl_cr_tpolicyw_exists_prs 'W900000010','1'", "W900000010"},
        {"Execute cl_cr_wipname  'W900000010',  '1',  'CHN001',  '001',  '8000001',  '', 0", "Li Wang"},
        {"exec cl_cr_sel_rectyp_pol_chngdt '001','P000000004',0,1", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(value(run(QString::fromLatin1(c.call))), QString::fromLatin1(c.first));
    }
    // There is no blank between the procedure name and its first argument. The opening quote has
    // to end the name, so do not tidy the call.
    ASSERT_TRUE(run("Execute CL_CHN_UPD_COPIED_POLICY'W900000011', '1', '001', 'P000000001', 0, '000000', 0").ok);
    EXPECT_EQ(value(run("select copied_fg from tpolkeyw where wip_no = 'W900000011'")), "Y");
}

KORU_INSTANTIATE_STORES(GenInfoProcedures);

}  // namespace
}  // namespace koru::test
