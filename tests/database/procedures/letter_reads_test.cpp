// The reads the letters' merge keys add over landed tables: a section's own limit bases in work
// and as issued, the office's standard charges, and the worksheet under the letters' names.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Stores limits and charges, then checks that the reads return the rows of the section, policy or
// office asked for and leave the neighbouring ones out. SetUp puts W70 in work for the limit
// writes and the worksheet reads. Rows in work are written through the procedure, while issued
// limits and standard charges are inserted straight into the KORU database. column1() brings a
// read down to its first column, which for the limit reads is the basis code.
class LetterReads : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W70"));
    }
    // An error is recorded as a failure but does not stop the test, so a caller that expects an
    // empty list cannot pass on a failed call.
    QStringList column1(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString();
        QStringList out;
        for (const QStringList& row : firstResult(o).rows) out << row.value(0).trimmed();
        return out;
    }
};

TEST_P(LetterReads, ASectionsLimitBasesLeaveItsRisksOut) {
    // The section's own limits are claims made; a risk of it has its own, occurring.
    ASSERT_EQ(firstError(run("exec CL_CHN_TLIABLIMITW_PRI 'W70', '1', 1, 2, 'M', '1', 5, '', 0, '', 'tester', '', '', "
                             "0, 0")),
              0);
    ASSERT_EQ(firstError(run("exec CL_CHN_TLIABLIMITW_PRI 'W70', '1', 1, 2, 'O', '1', 5, '', 0, '', 'tester', '', '', "
                             "3, 0")),
              0);
    // The iteration '01' finds the rows written under '1'. M alone shows that the O of risk 3 is
    // left out.
    EXPECT_EQ(column1("exec cl_ir_tliablimitw_prs 'W70', '01', 1, 2"), QStringList{"M"});
    EXPECT_TRUE(column1("exec cl_ir_tliablimitw_prs 'W70', '1', 1, 9").isEmpty());
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tliablimit (wip_no, wip_iter_no, loc_no, sect_no, risk_no, limit_basis_cd, "
                               "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) VALUES "
                               "('W70', '1', 1, 2, 0, 'O', '001', 'P1', 0, '000000', 0)"));
    // The policy number padded with blanks still matches 'P1'. The last two arguments are the
    // location and section; the one before them is the endorsement, and endorsement 1 has no row.
    EXPECT_EQ(column1("exec cl_ir_tliablimit_enq_prs '001', 'P1      ', 0, '000000', 0, 1, 2"), QStringList{"O"});
    EXPECT_TRUE(column1("exec cl_ir_tliablimit_enq_prs '001', 'P1', 0, '000000', 1, 1, 2").isEmpty());
}

// Both offices hold charge 20, at 5.5 for 001 and 7 for 002, so a row from the wrong office would
// show. The login must be given office 001 before the reads.
TEST_P(LetterReads, ChargesAreTheLoginsOfficesAndOtherOfficesIssuedLimitsAreRefused) {
    ASSERT_TRUE(run("update tuserid set pol_iss_off_cd = '001' where userid_cd = '" + tester() + "'").ok);
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tstdchg (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, "
                               "charge_type_cd, charge_desc, charge_pct) VALUES ('CHN001', '001', ' ', '20', "
                               "'Government Tax', 5.5), ('CHN001', '002', ' ', '20', 'Government Tax', 7)"));
    const auto o = run("exec cl_ir_load_charges 'CHN001', 'LIA04', '01/01/2026', 'CHN', '01/01/2026'");
    ASSERT_EQ(firstError(o), 0);
    QStringList charges;
    for (const QStringList& row : firstResult(o).rows)
        charges << row.value(1).trimmed() + u'|' + row.value(4).trimmed() + u'|' + row.value(5).trimmed();
    // Each entry is office, charge type and percentage joined by bars. The percentage may come
    // back with two or four decimals, so either spelling is accepted.
    EXPECT_TRUE(charges.contains("001|20|5.5000") || charges.contains("001|20|5.50")) << charges.join(u' ').toStdString();
    for (const QString& c : charges) EXPECT_TRUE(c.startsWith("001|")) << c.toStdString();
    // Asking for office 002's issued limits must give an error, not just an empty result.
    expectRefused("exec cl_ir_tliablimit_enq_prs '002', 'P1', 0, '000000', 0, 1, 2");
}

TEST_P(LetterReads, TheWorksheetReadsUnderTheLettersNamesAnswerAsTheLandedOnes) {
    const auto landed = run("exec cl_chl_twrkgrid_resume_prs 'CHN001', 'W70', '1', 'tester'");
    const auto letters = run("exec cl_cr_twrkgrid_resume_prs 'CHN001', 'W70', '1', 'tester'");
    ASSERT_EQ(firstError(letters), 0);
    // Comparing the two answers row by row avoids listing the worksheet's contents here.
    EXPECT_EQ(firstResult(letters).rows, firstResult(landed).rows);
    EXPECT_EQ(firstError(run("exec cl_cr_tpolprm_enquiry_prs 'CHN001', '001', 'P1', 0, '000000', 0")), 0);
}

// Gives the TEST_P cases above the parameters they run with.
KORU_INSTANTIATE_STORES(LetterReads);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
