// The instalment plans of the demo on each store: a WIP's saved plan and its charge mode, the
// issued plan of P000000002 and the shares its renewal starts from, an instalment inserted after
// the last, and the calls refused before they write.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Calls are compared as whole rows of text, so the number of decimals and the form of the dates
// are part of what is expected.
class InstalmentPlanProcedures : public ProcedureTest {
protected:
    QVector<QStringList> rowsOf(const QString& call) { return firstResult(run(call)).rows; }
    // Reads the work table directly, so that the effect of a write is checked without the
    // procedures under test. The order by install_no is needed because callers compare the rows by
    // position.
    QVector<QStringList> plan(const char* wip) {
        return rowsOf(QStringLiteral("select install_no, install_pct, install_amt, tax_amt, tax_fraction, install_end_dt "
                                     "from tinstallw where wip_no = '%1' order by install_no")
                          .arg(QLatin1String(wip)));
    }
};

TEST_P(InstalmentPlanProcedures, PlansAndChargeModesAsTheScreenReadsThem) {
    // An empty list means that the call answers no row, as for a WIP without a charge mode or an
    // endorsement without a plan. The renewal call gives fractions where the others give
    // percentages: premiums of 3000 and 2000 make 0.6 and 0.4, and the taxes of 165 and 110 make
    // the same shares.
    const struct {
        const char* call;
        QVector<QStringList> rows;
    } cases[] = {
        {"execute cl_cr_get_inst_charge_mode 'W900000095', '1', '001', '', 0, '000000', 'NS'", {{"D"}}},
        {"execute cl_cr_get_inst_charge_mode 'W900000096', '1', '001', '', 0, '000000', 'NS'", {}},
        {"execute cl_cr_pol_install_prs '001', 'W900000097', '1', 'P000000002', '000000'",
         {{"1", "Jan  1 2026 12:00:00:000AM", "60.0000", "3000.00", "165.00"},
          {"2", "Jul  1 2026 12:00:00:000AM", "40.0000", "2000.00", "110.00"}}},
        {"execute cl_cr_pol_install_prs '001', 'W900000096', '1', '', '000000'", {}},
        {"execute cl_cr_enquiry_pol_install '001', 'P000000002', 0, '000000', 0",
         {{"1", "Jan  1 2026 12:00:00:000AM", "60.0000", "3000.00", "165.00"},
          {"2", "Jul  1 2026 12:00:00:000AM", "40.0000", "2000.00", "110.00"}}},
        {"execute cl_cr_enquiry_pol_install '001', 'P000000002', 0, '000000', 1", {}},
        {"execute cl_cr_pol_install_renew '001', 'P000000002', 0", {{"1", "0.6000", "0.6000"}, {"2", "0.4000", "0.4000"}}},
        {"execute cl_cr_pol_install_renew '001', 'P000000001', 0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(rowsOf(QString::fromLatin1(c.call)), c.rows);
    }
    // The four saved instalments are the starting point that the tests below replace or expect to
    // find untouched.
    EXPECT_EQ(plan("W900000095").size(), 4);
}

TEST_P(InstalmentPlanProcedures, SavingReplacesThePlanAndNumbersEachInsertAfterTheLast) {
    ASSERT_TRUE(run("execute cl_cr_inst_charge_mode_pru '001', 'W900000095', '1', 'U'").ok);
    EXPECT_EQ(rowsOf("execute cl_cr_get_inst_charge_mode 'W900000095', '1', '001', '', 0, '000000', 'NS'"),
              (QVector<QStringList>{{"U"}}));
    // The old plan has to go before the inserts. With its four rows still there, the new
    // instalments would be numbered after them and not from 1.
    ASSERT_TRUE(run("execute cl_cr_pol_install_prd '001', 'W900000095', '1', 0").ok);
    EXPECT_TRUE(plan("W900000095").isEmpty());
    // No instalment number is passed; the procedure assigns 1 and then 2, so the calls must run in
    // due order.
    for (const char* call :
         {"Execute cl_cr_pol_install_pri 'W900000095', '1', '001', ' ', 0, '000000', '01/01/2027', '07/01/2027', "
          "6000.00, 440.00, 0.75, 1, 'KR', 'DEMO'",
          "Execute cl_cr_pol_install_pri 'W900000095', '1', '001', ' ', 0, '000000', '07/01/2027', '01/01/2028', "
          "2000.00, 0.00, 0.25, 0, 'KR', 'DEMO'"})
        ASSERT_TRUE(run(QString::fromLatin1(call)).ok) << call;
    // The premium fraction is stored as a percentage, 0.75 becoming 75.0000, while the tax
    // fraction stays as sent, 1 becoming 1.0000. The end date is the second date of the call, read
    // month first: '07/01/2027' is 1 July.
    EXPECT_EQ(plan("W900000095"),
              (QVector<QStringList>{{"1", "75.0000", "6000.00", "440.00", "1.0000", "Jul  1 2027 12:00:00:000AM"},
                                    {"2", "25.0000", "2000.00", "0.00", "0.0000", "Jan  1 2028 12:00:00:000AM"}}));
}

TEST_P(InstalmentPlanProcedures, CallsThatCannotDoTheirWorkAreRefusedBeforeWriting) {
    // The second text is a part of the message that names the offending argument, so a call
    // refused for some other reason does not pass. The last three calls each break one rule: a due
    // date must be given, 1.5 is too large for a fraction, and -5 is no premium.
    const struct {
        const char* call;
        const char* says;
    } cases[] = {
        {"execute cl_cr_inst_charge_mode_pru '001', 'W900000095', '1', 'X'", "'X'"},
        {"execute cl_cr_pol_install_prd '001', 'W900000999', '1', 0", "W900000999"},
        {"Execute cl_cr_pol_install_pri 'W900000095', '1', '001', ' ', 0, '000000', ' ', ' ', 100, 0, 0.5, 0.5, 'KR', "
         "'DEMO'",
         "due date"},
        {"Execute cl_cr_pol_install_pri 'W900000095', '1', '001', ' ', 0, '000000', '01/01/2027', ' ', 100, 0, 1.5, 0.5, "
         "'KR', 'DEMO'",
         "premium fraction"},
        {"Execute cl_cr_pol_install_pri 'W900000095', '1', '001', ' ', 0, '000000', '01/01/2027', ' ', -5, 0, 0.5, 0.5, "
         "'KR', 'DEMO'",
         "premium amount"},
    };
    for (const auto& c : cases) EXPECT_TRUE(expectRefused(c.call).contains(QLatin1String(c.says))) << c.call;
    // The plan and the mode are read after all the refusals. Four rows and "D" are what the demo
    // starts with, so no refused call got as far as deleting, adding or changing the mode.
    EXPECT_EQ(plan("W900000095").size(), 4);
    EXPECT_EQ(rowsOf("execute cl_cr_get_inst_charge_mode 'W900000095', '1', '001', '', 0, '000000', 'NS'"),
              (QVector<QStringList>{{"D"}}));
}

KORU_INSTANTIATE_STORES(InstalmentPlanProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
