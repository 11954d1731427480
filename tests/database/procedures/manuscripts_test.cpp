// Manuscript endorsements of a WIP on each store: numbers, the record the screen writes, its
// enquiry list and the delete of one document by its file, with their refusals.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ManuscriptProcedures = ProcedureTest;

// Two requests in a row must give rising numbers. They are compared as integers, because as text
// "10" would sort before "9".
TEST_P(ManuscriptProcedures, NumbersAreNeverHandedOutTwice) {
    const QString first = value(run("cl_sea_get_mansends_no"));
    const QString second = value(run("cl_sea_get_mansends_no"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_GT(second.toLongLong(), first.toLongLong());
}

TEST_P(ManuscriptProcedures, ARecordIsWrittenListedAndRetitled) {
    const char* save = "cl_chn_doc_all_tmansendtw_priu 'W900000036', '1', '001', 'PA00001001', 0, 2, "
                       "'Letter(Warranty)', 'CL41', 'demo', 'N'";
    ASSERT_TRUE(run(save).ok);
    // Saved under iteration '1' and asked for with '01': both spellings have to find the same
    // record. The later read uses '1'.
    auto rs = firstResult(run("cl_chn_doc_all_tmansendtw_prs 'W900000036', '01', 0, 'Y'"));
    ASSERT_EQ(rs.rows.size(), 1);
    // value() gives an empty string for a column the row lacks, so a short row fails the check
    // instead of reading past the end.
    EXPECT_EQ(rs.rows[0].value(5).trimmed(), "Letter(Warranty)");
    EXPECT_EQ(rs.rows[0].value(6).trimmed(), "CL41");
    EXPECT_EQ(rs.rows[0].value(7).trimmed(), "demo");
    // Both times depend on when the test runs, so only their presence is checked.
    EXPECT_FALSE(rs.rows[0].value(8).trimmed().isEmpty());  // created
    EXPECT_FALSE(rs.rows[0].value(9).trimmed().isEmpty());  // last updated

    // The same file again renews its title, no second row.
    ASSERT_TRUE(run("cl_chn_doc_all_tmansendtw_priu 'W900000036', '1', '001', 'PA00001001', 0, 2, 'Owner''s terms', "
                    "'CL41', 'demo', 'N'")
                    .ok);
    rs = firstResult(run("cl_chn_doc_all_tmansendtw_prs 'W900000036', '1', 0, 'Y'"));
    ASSERT_EQ(rs.rows.size(), 1);
    // The doubled quote in the SQL literal stands for one, and one is what must be stored.
    EXPECT_EQ(rs.rows[0].value(5).trimmed(), "Owner's terms");
}

// The first four cases share 21766: no file name, CL without digits, CL4x with a letter after the
// digit, and a blank title beside a good file name. The last two have a good title and file but
// name another office or an unknown WIP, each with its own number.
TEST_P(ManuscriptProcedures, ABadRecordIsRefusedAndNothingWritten) {
    const struct {
        const char* call;
        qint32 number;
    } cases[] = {
        {"cl_chn_doc_all_tmansendtw_priu 'W900000036', '1', '001', '', 0, 0, 'Terms', '', 'demo', 'N'", 21766},
        {"cl_chn_doc_all_tmansendtw_priu 'W900000036', '1', '001', '', 0, 0, 'Terms', 'CL', 'demo', 'N'", 21766},
        {"cl_chn_doc_all_tmansendtw_priu 'W900000036', '1', '001', '', 0, 0, 'Terms', 'CL4x', 'demo', 'N'", 21766},
        {"cl_chn_doc_all_tmansendtw_priu 'W900000036', '1', '001', '', 0, 0, ' ', 'CL4', 'demo', 'N'", 21766},
        {"cl_chn_doc_all_tmansendtw_priu 'W900000036', '1', '002', '', 0, 0, 'Terms', 'CL4', 'demo', 'N'", 21760},
        {"cl_chn_doc_all_tmansendtw_priu 'W000000000', '1', '001', '', 0, 0, 'Terms', 'CL4', 'demo', 'N'", 21463},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        expectRefused(c.call);
        // Sends the call a second time to read its number; a row left behind by either run would
        // show in the count below.
        EXPECT_EQ(firstError(run(c.call)), c.number);
    }
    EXPECT_EQ(value(ownerSession().execute("select count(*) from tmansendtw where wip_no = 'W900000036'")), "0");
}

TEST_P(ManuscriptProcedures, TheEnquiryListGoesByThePolicyKey) {
    // Inserted straight into the table to set certificate, renewal and endorsement exactly, since
    // the enquiry is given these and no WIP number.
    ASSERT_TRUE(run("insert into tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, mans_title_txt, mans_file_nm, wip_mode_fg) values "
                    "('W900000036', '1', '001', 'PA00001001', 3, '000000', 2, 'Terms', 'CL5', 'N')")
                    .ok);
    const auto rs = firstResult(run("cl_chn_doc_all_tmnsendtw_e_prs '001', 'PA00001001', 3, '000000', 2"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].value(6).trimmed(), "CL5");
    // The record sits under endorsement 2, so the same key with endorsement 1 must find nothing.
    EXPECT_TRUE(firstResult(run("cl_chn_doc_all_tmnsendtw_e_prs '001', 'PA00001001', 3, '000000', 1")).rows.isEmpty());
}

TEST_P(ManuscriptProcedures, DeleteRemovesTheOneRecordOfItsFile) {
    // Two documents under one title: only the one named goes.
    ASSERT_TRUE(run("insert into tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, mans_title_txt, "
                    "mans_file_nm) values ('W900000036', '1', '001', 'PA00001001', 'Terms', 'CL5')\n"
                    "insert into tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, mans_title_txt, "
                    "mans_file_nm) values ('W900000036', '1', '001', 'PA00001001', 'Terms', 'CL6')\n"
                    "insert into tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, mans_title_txt, "
                    "mans_file_nm) values ('W900000036', '1', '002', 'PA00001002', 'Theirs', 'CL7')")
                    .ok);
    // Reads the table afresh at each call, sorted by file name so that the expected lists have a
    // fixed order.
    const auto files = [&] {
        return column(firstResult(ownerSession().execute("select mans_file_nm from tmansendtw where wip_no = 'W900000036' "
                                                      "order by mans_file_nm")), 0);
    };
    // The fourth argument tells how the first is read: 'N' for a WIP number, 'Y' for a policy
    // number. CL6 has the same title and must survive, and iteration '01' again matches the stored
    // '1'.
    ASSERT_TRUE(run("cl_sea_all_tmansendtw_prd 'W900000036', '01', 'Terms', 'N', 'CL5'").ok);
    EXPECT_EQ(files(), (QStringList{"CL6", "CL7"}));
    // By the policy key.
    ASSERT_TRUE(run("cl_sea_all_tmansendtw_prd 'PA00001001', '1', 'Terms', 'Y', 'CL6'").ok);
    EXPECT_EQ(files(), (QStringList{"CL7"}));
    // No file named, or another office's document: refused, nothing gone. The tester works for 001.
    ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = '001' where upper(userid_cd) = upper('%1')")
                        .arg(tester()))
                    .ok);
    // The title alone would fit exactly one document here, yet without a file name the delete is
    // still refused.
    EXPECT_EQ(firstError(run("cl_sea_all_tmansendtw_prd 'W900000036', '1', 'Theirs', 'N', ''")), 21767);
    // CL7 belongs to office 002, so this refusal depends on the tester having been set to office
    // 001 just before.
    EXPECT_EQ(firstError(run("cl_sea_all_tmansendtw_prd 'PA00001002', '1', 'Theirs', 'Y', 'CL7'")), 21764);
    EXPECT_EQ(files(), (QStringList{"CL7"}));
}

// The suite is only another name for ProcedureTest and seeds nothing itself, so each test above
// writes the records it needs and counts on W900000036 having no manuscripts at the start.
KORU_INSTANTIATE_STORES(ManuscriptProcedures);

}  // namespace
}  // namespace koru::test
