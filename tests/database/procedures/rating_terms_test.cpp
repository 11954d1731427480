// The rating screen's terms on the server: the property deductible check, the tax codes after
// rating, the total after rating and the indemnity period of a WIP.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The tests use the short number W70, with rows stored under iteration '1' and several calls
// passing '01'; the procedures have to find the rows either way.
class RatingTermProcedures : public ProcedureTest {
protected:
    // A null pointer becomes an unquoted SQL NULL, any other text is put in quotes, so it must
    // contain no quote itself. ASSERT_TRUE leaves only this helper when the insert fails; the
    // calling test goes on.
    void section(int sectNo, const char* deductible, const char* deleted = "N") {
        ASSERT_TRUE(run(QStringLiteral("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "level_cd, deductible_txt, deleted_fg) values ('W70', '1', 1, %1, 0, 0, 'S', "
                                       "%2, '%3')")
                            .arg(sectNo)
                            .arg(deductible ? "'" + QString::fromLatin1(deductible) + "'" : QStringLiteral("NULL"))
                            .arg(QLatin1String(deleted)))
                        .ok);
    }
};

// The sections pile up, so each answer covers all those inserted before it. Section 2 has a blank
// deductible but is deleted and leaves "Y"; section 3 is live with NULL and turns the answer to
// "N".
TEST_P(RatingTermProcedures, DeductibleCheckFindsALiveSectionWithoutOne) {
    const char* const check = "exec CL_CHN_PROPERTY_DEDUCTIBLE_CHK 'W70', '01', 'CN'";
    EXPECT_EQ(value(run(check)), "Y");  // no section at all
    section(1, "5000");
    EXPECT_EQ(value(run(check)), "Y");
    section(2, "  ", "Y");  // deleted: not asked
    EXPECT_EQ(value(run(check)), "Y");
    section(3, nullptr);
    EXPECT_EQ(value(run(check)), "N");
    EXPECT_FALSE(expectRefused("exec CL_CHN_PROPERTY_DEDUCTIBLE_CHK '', '01', 'CN'").isEmpty());
}

TEST_P(RatingTermProcedures, TaxCodesTakeTheOfficeWhereTheyHaveNone) {
    // Three cases in one call: a charge without an office takes 001, one that has 002 keeps it,
    // and the row of W71 shows that another WIP is not touched.
    ASSERT_TRUE(run("insert into tpolchgw (wip_no, wip_iteration_no, charge_type_cd, policy_iss_off_cd) values "
                    "('W70', '1', '10', NULL), ('W70', '1', '20', '002'), ('W71', '1', '10', NULL)")
                    .ok);
    const auto o = run("exec cl_cr_taxcode_pru 'W70','01','001'");
    EXPECT_EQ(returnStatus(o), 0);
    // Index 2 is the third selected column, the office. The sort order fixes which row each
    // expected value belongs to.
    EXPECT_EQ(column(firstResult(run("select wip_no, charge_type_cd, policy_iss_off_cd from tpolchgw where wip_no in "
                                     "('W70', 'W71') order by wip_no, charge_type_cd")),
                     2),
              (QStringList{"001", "002", "NULL"}));
}

TEST_P(RatingTermProcedures, TotalAfterRatingSumsTheLiveLimits) {
    ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                    "per_occ_limit_amt, deleted_fg) values ('W70', '1', 1, 1, 1, 1, 'C', 1000.5, 'N'), "
                    "('W70', '1', 1, 1, 1, 2, 'C', 2000, 'N'), ('W70', '1', 1, 1, 1, 3, 'C', 9999, 'Y')")
                    .ok);
    // 1000.5 + 2000 = 3000.5; with the deleted 9999 it would be 12999.5. The sum has an exact
    // binary form, so comparing doubles for equality works here.
    EXPECT_EQ(value(run("exec CL_CHN_TOTLIABAMT_UPD 'W70','1'")).toDouble(), 3000.5);
}

TEST_P(RatingTermProcedures, IndemnityPeriodProductsListAndWipPeriod) {
    EXPECT_EQ(value(run("Exec CL_CHN_IS_INDEMNITYPERIODPROD 'CHN001',1,'0601'")), "Y");
    // A product without an indemnity period is answered by an empty result, not by "N".
    EXPECT_TRUE(firstResult(run("Exec CL_CHN_IS_INDEMNITYPERIODPROD 'CHN001',1,'PRP01'")).rows.isEmpty());
    EXPECT_EQ(column(firstResult(run("Exec CL_CHN_GET_INDEMNITYPERIODLIST 'CHN001',2")), 1),
              (QStringList{"3", "6", "12", "18", "24", "36"}));

    // The policy number is blank in this call, so the WIP number and iteration find the row.
    // Before the first update there is none.
    const char* const read = "Exec CL_CHN_GET_INDEMNITYPERIOD 'W70', '1', ' ', '001', 0, 0, '000000'";
    EXPECT_TRUE(firstResult(run(read)).rows.isEmpty());
    // The 0 in the middle shows that zero is stored as a period of its own and does not remove the
    // row; the 12 after it shows that a stored zero can be replaced.
    const struct {
        const char* months;
        const char* stored;
    } cases[] = {{"6", "6"}, {"0", "0"}, {"12", "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        const auto o = run(QStringLiteral("EXEC CL_CHN_INDEMNITYPERIOD_UPD 'W70', '01', %1").arg(c.months));
        EXPECT_EQ(returnStatus(o), 0);
        EXPECT_EQ(value(run(read)), c.stored);
    }
    // Three updates have run by now, so each one after the first must have changed the existing
    // row.
    EXPECT_EQ(firstResult(run("select count(*) from twipindemw")).rows[0][0], "1");  // one row a WIP
    // Refused are a negative period, one of 100 months, a fraction and an empty WIP number. The
    // read that follows must still give 12, the last accepted value.
    for (const char* bad : {"EXEC CL_CHN_INDEMNITYPERIOD_UPD 'W70', '01', -1",
                            "EXEC CL_CHN_INDEMNITYPERIOD_UPD 'W70', '01', 100",
                            "EXEC CL_CHN_INDEMNITYPERIOD_UPD 'W70', '01', 2.5",
                            "EXEC CL_CHN_INDEMNITYPERIOD_UPD '', '01', 6"})
        expectRefused(bad);
    EXPECT_EQ(value(run(read)), "12");
    // An enquiry reads the issued copy by the policy key.
    ASSERT_TRUE(run("insert into twipindem (wip_no, wip_iter_no, indemnity_period_months, policy_iss_off_cd, "
                    "policy_no, certificate_no, renewal_cert_no, endorsement_no) values ('W60', '1', 24, '001', "
                    "'P60', 0, '000000', 2)")
                    .ok);
    // With the WIP blank, the key is policy, office, endorsement, certificate and renewal number.
    // Endorsement 2 finds the 24 months; asking for endorsement 1 finds nothing, so a neighbouring
    // endorsement is not used instead.
    EXPECT_EQ(value(run("Exec CL_CHN_GET_INDEMNITYPERIOD ' ', ' ', 'P60', '001', 2, 0, '000000'")), "24");
    EXPECT_TRUE(
        firstResult(run("Exec CL_CHN_GET_INDEMNITYPERIOD ' ', ' ', 'P60', '001', 1, 0, '000000'")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(RatingTermProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
