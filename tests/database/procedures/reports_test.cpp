// The reports' procedures on the demo office of each store: the group's reports, the report rows
// with their exact premiums, periods and offices refused, and the confirmation sheets a reprint lists.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ReportProcedures = ProcedureTest;

TEST_P(ReportProcedures, TheGroupsReportsComeByIdWithNameFileAndId) {
    // The three rows must come in id order, each holding name, file and id; an unknown group gets
    // an empty list, not an error.
    const auto rs = firstResult(run("exec cl_cr_SelectTreports 'CHN001'"));
    ASSERT_EQ(rs.rows.size(), 3);
    EXPECT_EQ(rs.rows[0], (QStringList{"Production Register", "prodreg.xml", "CR0001"}));
    EXPECT_EQ(column(rs, 2), (QStringList{"CR0001", "CR0002", "CR0003"}));
    EXPECT_TRUE(firstResult(run("exec cl_cr_SelectTreports 'OTHER'")).rows.isEmpty());
}

TEST_P(ReportProcedures, TheProductionRegisterListsThePeriodsTransactionsWithExactPremiums) {
    // These instalments belong to P000000001. Added as binary floating point, 0.1 and 0.2 give
    // 0.30000000000000004, so the expected "0.30" holds the register to decimal sums. They must be
    // in place before the register runs.
    ASSERT_TRUE(run("insert into tinstall (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_amt) "
                    "values ('W900000001', '1', 1, '001', 0.1), ('W900000001', '1', 2, '001', 0.2)").ok);
    const auto rs = firstResult(run("exec rpt_production_register '001', '2026-01-01', '2026-03-31'"));
    ASSERT_FALSE(rs.rows.isEmpty());
    const QStringList policies = column(rs, 1);
    // Finds the policy's first row and reads its premium at index 10. A policy that is not listed
    // gives an empty text, so the comparison fails with a readable message instead of indexing row
    // -1.
    const auto premiumOf = [&](const QString& policy) {
        const qsizetype i = policies.indexOf(policy);
        return i < 0 ? QString() : rs.rows[i].value(10);
    };
    EXPECT_EQ(premiumOf("P000000002"), "5000.00");  // two instalments: 3,000 and 2,000
    EXPECT_EQ(premiumOf("P000000001"), "0.30");     // 0.1 + 0.2 exactly
    EXPECT_EQ(premiumOf("P000000003"), "0.00");     // no instalments
    EXPECT_EQ(policies.count("P000000001"), 1);       // its endorsement of June is past the period
    for (const QStringList& row : rs.rows) {
        // Every row must belong to the office asked for and carry a date in 2026, so a transaction
        // from elsewhere fails even if its policy is not named above.
        EXPECT_EQ(row.value(0), "001");
        EXPECT_TRUE(row.value(8).contains("2026")) << row.value(8).toStdString();
    }
}

TEST_P(ReportProcedures, BadPeriodsProducersAndOtherOfficesAreRefused) {
    // Puts the tester in office 001, which makes '002' another office in the calls below.
    ASSERT_TRUE(run("update tuserid set pol_iss_off_cd = '001' where userid_cd = '" + tester() + "'").ok);
    // 22391 is a period that ends before it starts, 22390 another office and 22392 a blank
    // producer. The same number is expected from different reports.
    const struct {
        const char* call;
        qint32 error;
    } cases[] = {
        {"exec rpt_production_register '001', '2026-04-01', '2026-01-01'", 22391},
        {"exec rpt_production_register '002', '2026-01-01', '2026-03-31'", 22390},
        {"exec rpt_producer_portfolio ' '", 22392},
        {"exec rpt_producer_portfolio 'BRK001', '002'", 22390},
        {"exec rpt_retro_reinsurance '2026-02-01', '2026-01-01'", 22391},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The call runs twice, once for the general refusal and once for its number, which works
        // because a refused call leaves nothing behind to change the second answer.
        expectRefused(c.call);
        EXPECT_EQ(firstError(run(c.call)), c.error);
    }
    // A login without the report right gets none.
    ASSERT_TRUE(run("delete from taccess where group_id = 'TESTER' and item_name = 'GeneralReport'").ok);
    EXPECT_NE(firstError(run("exec cl_cr_SelectTreports 'CHN001'")), 0);
}

TEST_P(ReportProcedures, ThePortfolioAndTheReinsuranceActivityPickTheirTransactions) {
    // Marks a single policy for reinsurance, so the activity report has exactly one transaction to
    // pick in office 001.
    ASSERT_TRUE(run("update tpolicy set ri_attach_fg = '1' where policy_no = 'P000000003'").ok);
    const auto portfolio = firstResult(run("exec rpt_producer_portfolio 'BRK001', '001'"));
    // Without this check an empty portfolio would pass, since the loop below would have no row to
    // test.
    ASSERT_FALSE(portfolio.rows.isEmpty());
    for (const QStringList& row : portfolio.rows) EXPECT_EQ(row.value(7), "BRK001");
    EXPECT_EQ(column(firstResult(run("exec rpt_retro_reinsurance '2026-01-01', '2026-12-31', '001'")), 1),
              QStringList{"P000000003"});
}

TEST_P(ReportProcedures, TheConfirmationSheetsOfTheOfficeByPolicyOrAll) {
    // The endorsement, number 1, goes in before the new business, number 0, so the order of the
    // result cannot come from the order of insertion. The row of office 002 is there to be left
    // out.
    ASSERT_TRUE(run("insert into tcontrol (pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no, "
                    "trans_desc, print_required, last_print_user) values ('001', 'P000000001', 0, '000000', 1, "
                    "'Endorsement', 'Y', 'anna'), ('001', 'P000000001', 0, '000000', 0, 'New Business', 'N', 'anna'), "
                    "('001', 'P000000002', 0, '000000', 0, 'New Business', 'Y', 'li'), "
                    "('002', 'P000000009', 0, '000000', 0, 'New Business', 'Y', 'li')")
                    .ok);
    ASSERT_TRUE(run("update tuserid set pol_iss_off_cd = '001' where userid_cd = '" + tester() + "'").ok);
    const auto all = firstResult(run("exec koru_confirm_control_prs"));
    // P000000001 appears twice, once per sheet, and the sheet with print_required 'N' is listed
    // too: a reprint is not limited to sheets still waiting.
    EXPECT_EQ(column(all, 1), (QStringList{"P000000001", "P000000001", "P000000002"}));
    const auto one = firstResult(run("exec koru_confirm_control_prs 'P000000001'"));
    ASSERT_EQ(one.rows.size(), 2);
    // Only the first eight columns are compared by value; the ninth, the time stamp, is checked by
    // its name alone.
    EXPECT_EQ(one.rows[0].mid(0, 8),
              (QStringList{"001", "P000000001", "0", "000000", "0", "New Business", "N", "anna"}));
    EXPECT_EQ(columnNames(one).value(8), "time_stamp");
}

KORU_INSTANTIATE_STORES(ReportProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
