// The tax lines, the instalment distribution and the fees of the demo's charges WIP (W900000085,
// 8,000.00 for 2027) on each store: what the office levies under each exemption, the lines a WIP
// keeps, the instalments laid out and saved, and the fees by level with their recalculation.
#include "tests/database/procedures/procedures_fixture.h"

#include <algorithm>

namespace koru::test {
namespace KORU_FILE_NS {

class ChargeProcedures : public ProcedureTest {
protected:
    QVector<QStringList> rowsOf(const QString& call) { return firstResult(run(call)).rows; }
    QString taxLine(const char* type, const char* pct, const char* flags = "100") {
        return QStringLiteral("exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W900000085', '1', 'CHN001', '00', "
                              "'%1', '%2', %3, 'KR', 'DEMO', 'NS'")
            .arg(QLatin1String(flags), QLatin1String(type), QLatin1String(pct));
    }
};

TEST_P(ChargeProcedures, OfficeTaxLinesByExemptionMaskAndSubOffice) {
    const struct {
        const char* call;
        QVector<QStringList> rows;
    } cases[] = {
        {"exec CL_CHN_TCHARGE_PRS 'CHN001', '001', '00', '000', 'KR'",
         {{"11", "Business Tax", "5.0000"}, {"12", "City Construction Tax", "0.3500"}, {"13", "Education Surcharge", "0.1500"}}},
        {"exec CL_CHN_TCHARGE_PRS 'CHN001', '001', '00', '100', 'KR'", {{"11", "Business Tax", "2.0000"}}},
        // A sub-office without lines of its own takes those for every sub-office.
        {"exec CL_CHN_TCHARGE_PRS 'CHN001', '001', '07', '001', 'KR'",
         {{"11", "Business Tax", "3.0000"}, {"12", "City Construction Tax", "0.3500"}}},
        {"exec CL_CHN_TCHARGE_PRS 'CHN001', '002', '00', '000', 'KR'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(rowsOf(QString::fromLatin1(c.call)), c.rows);
    }
    ASSERT_TRUE(run("insert into tcharge (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, exempt_mask_txt, "
                    "tax_type_cd, tax_desc, tax_pct) values ('CHN001', '001', '07', '001', '11', 'Zone Tax', 2)")
                    .ok);
    EXPECT_EQ(rowsOf("exec CL_CHN_TCHARGE_PRS 'CHN001', '001', '07', '001', 'KR'"),
              (QVector<QStringList>{{"11", "Zone Tax", "2.0000"}}));
}

TEST_P(ChargeProcedures, TaxLinesAreKeptAsPolicyChargesAndReadBackWithTheirFlags) {
    // A charge another screen wrote stays through the delete.
    ASSERT_TRUE(run("insert into tpolchgw (wip_no, wip_iteration_no, charge_type_cd, charge_amt, origin_cd) "
                    "values ('W900000085', '1', '10', NULL, 'G')")
                    .ok);
    ASSERT_TRUE(run(taxLine("11", "5")).ok);
    ASSERT_TRUE(run(taxLine("12", "0.35")).ok);
    EXPECT_EQ(rowsOf("select charge_type_cd, charge_amt, charge_desc, exempt_flags_txt from tpolchgw "
                     "where origin_cd = 'T' order by charge_type_cd"),
              (QVector<QStringList>{{"11", "400.00", "Business Tax", "100"}, {"12", "28.00", "City Construction Tax", "100"}}));
    const QString read = "exec CL_CHN_GET_TPOLCHG_TAX_EXEMP '', 0, '000000', 0, '001', 'W900000085', '1', 'KR'";
    EXPECT_EQ(rowsOf(read), (QVector<QStringList>{{"100", "11", "Business Tax", "5.0000"},
                                                  {"100", "12", "City Construction Tax", "0.3500"}}));
    // The premium summary's seven-value form answers the tax row and the tax lines kept.
    const QString taxRows = "exec CL_CHN_GET_TPOLCHG_TAX_EXEMP '', 0, '000000', 0, '001', 'W900000085', '1'";
    const auto types = [&] {
        QStringList out;
        for (const QStringList& r : rowsOf(taxRows)) out << r.value(0);
        return out;
    };
    EXPECT_EQ(types(), (QStringList{"10", "11", "12"}));

    ASSERT_TRUE(run("exec CL_CHN_TPOLCHGW_DEL 'W900000085', '1'").ok);
    EXPECT_TRUE(rowsOf(read).isEmpty());
    EXPECT_EQ(rowsOf("select charge_type_cd from tpolchgw where wip_no = 'W900000085'"), (QVector<QStringList>{{"10"}}));
    EXPECT_EQ(types(), QStringList{"10"});
    // Lines kept on the tax screen without the tax row are tax rows all the same.
    ASSERT_TRUE(run("delete from tpolchgw where wip_no = 'W900000085'").ok);
    EXPECT_TRUE(types().isEmpty());
    ASSERT_TRUE(run(taxLine("11", "5")).ok);
    EXPECT_EQ(types(), QStringList{"11"});

    expectRefused("exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W900000085', '1', 'CHN001', '00', '000', ' ', 5, "
                  "'KR', 'DEMO', 'NS'");
    expectRefused("exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W999', '1', 'CHN001', '00', '000', '11', 5, "
                  "'KR', 'DEMO', 'NS'");
    expectRefused("exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W900000085', '1', 'CHN001', '00', '000', '11', "
                  "101, 'KR', 'DEMO', 'NS'");
    expectRefused("exec CL_CHN_TPOLCHGW_DEL 'W999', '1'");
    // A tax is levied, never paid out: a percentage below 0 is refused and the line stays as it was.
    for (const char* pct : {"-5", "-0.0001"}) {
        SCOPED_TRACE(pct);
        EXPECT_EQ(firstError(run(taxLine("11", pct))), 20922);
    }
    EXPECT_EQ(value(run("select charge_pct from tpolchgw where wip_no = 'W900000085' and charge_type_cd = '11'"))
                  .toDouble(),
              5);
    EXPECT_EQ(firstError(run(taxLine("11", "0"))), 0);
}

TEST_P(ChargeProcedures, PopulateGivesTheTotalTheDatesAndOneEqualPart) {
    EXPECT_EQ(rowsOf("exec CL_CHN_POPULATE_INSTALLMENTW 'W900000085', '1', 3"),
              (QVector<QStringList>{{"8000.00", "Jan  1 2027 12:00:00:000AM", "Jan  1 2028 12:00:00:000AM", "2666.67",
                                     "Unpaid"}}));
    // The billed charges are laid out with the premium.
    ASSERT_TRUE(run(taxLine("11", "5")).ok);
    EXPECT_EQ(rowsOf("exec CL_CHN_POPULATE_INSTALLMENTW 'W900000085', '1', 1").value(0).value(0), "8400.00");
    EXPECT_TRUE(rowsOf("exec CL_CHN_POPULATE_INSTALLMENTW 'W999', '1', 2").isEmpty());
    expectRefused("exec CL_CHN_POPULATE_INSTALLMENTW 'W900000085', '1', 0");
}

TEST_P(ChargeProcedures, SavedInstalmentsReplaceTheWipsAndReadBackInOrder) {
    const auto insert = [this](int n, const char* date, const char* amount, const char* end) {
        return run(QStringLiteral("exec CL_CHN_INSERT_INSTALLMENTW 'W900000085', '1', '001', 'H', '00%1', '%2', 'Unpaid', "
                                  "%3, 'it''s due', %4, 8000, 'KR', 'DEMO'")
                       .arg(n)
                       .arg(QLatin1String(date), QLatin1String(amount), QLatin1String(end)));
    };
    ASSERT_TRUE(insert(2, "07/02/2027", "3999.99", "'12/31/2027'").ok);
    ASSERT_TRUE(insert(1, "01/01/2027", "4000.01", "'07/01/2027'").ok);
    const QString select = "exec CL_CHN_SELECT_INSTALLMENTW 'W900000085', '1', '001'";
    EXPECT_EQ(rowsOf(select), (QVector<QStringList>{{"1", "Jan  1 2027 12:00:00:000AM", "Unpaid", "4000.01", "it's due"},
                                                    {"2", "Jul  2 2027 12:00:00:000AM", "Unpaid", "3999.99", "it's due"}}));
    EXPECT_EQ(rowsOf("select install_end_dt, install_pct from tinstallw where wip_no = 'W900000085' and install_no = 1")
                  .value(0)
                  .value(1)
                  .left(7),
              "50.0001");
    ASSERT_TRUE(run("exec CL_CHN_DELETE_INSTALLMENTW 'W900000085', '1', '001'").ok);
    EXPECT_TRUE(rowsOf(select).isEmpty());
    expectRefused("exec CL_CHN_INSERT_INSTALLMENTW 'W900000085', '1', '001', 'H', '001', NULL, 'Unpaid', 1, '', NULL, "
                  "8000, 'KR', 'DEMO'");
    expectRefused("exec CL_CHN_INSERT_INSTALLMENTW 'W999', '1', '001', 'H', '001', '01/01/2027', 'Unpaid', 1, '', NULL, "
                  "8000, 'KR', 'DEMO'");

    // The issued policy's instalments: those of its latest transaction that has any.
    ASSERT_TRUE(run("insert into tinstall (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_dt, "
                    "install_amt, paid_status_txt, policy_no, certificate_no, renewal_cert_no, endorsement_no) values "
                    "('W7', '1', 1, '001', '2027-01-01T00:00:00.000', 100, 'Paid', 'P7', 0, '000000', 0), "
                    "('W7', '2', 1, '001', '2027-03-01T00:00:00.000', 60, 'Unpaid', 'P7', 0, '000000', 1)")
                    .ok);
    EXPECT_EQ(rowsOf("exec CL_CHN_SELECT_INSTALLMENT 'P7', 0, '000000', '001'"),
              (QVector<QStringList>{{"1", "Mar  1 2027 12:00:00:000AM", "Unpaid", "60.00", ""}}));
}

TEST_P(ChargeProcedures, FeesByLevelWithTheirDescriptions) {
    const auto rs = firstResult(run("exec cl_cr_charge_Details 'W900000085', '1'"));
    ASSERT_EQ(rs.rows.size(), 8);
    ASSERT_EQ(rs.rows[0].size(), 16);
    // Columns 1-5, 7-10 and 13-16 as the screen reads them.
    const auto read = [](const QStringList& r) {
        return QStringList{r[0], r[1], r[2], r[3], r[4], r[6], r[7], r[8], r[9], r[12], r[13], r[14], r[15]};
    };
    EXPECT_EQ(read(rs.rows[0]), (QStringList{"01", "Stamp Duty", "0.1000", "0.00", "0", "", "", "", "", "P", "0", "0", "0"}));
    EXPECT_EQ(read(rs.rows[1]), (QStringList{"01", "Stamp Duty", "0.0000", "0.00", "1", "Shanghai warehouse", "", "", "",
                                             "L", "0", "0", "0"}));
    EXPECT_EQ(read(rs.rows[4]), (QStringList{"02", "Fire Brigade Levy", "0.2000", "0.00", "1", "Shanghai warehouse",
                                             "Material Damage", "Buildings", "Fire and Lightning", "C", "1", "1", "1"}));
    EXPECT_EQ(read(rs.rows[7]), (QStringList{"06", "Inspection Fee", "0.0000", "250.00", "1", "Shanghai warehouse",
                                             "Material Damage", "", "", "S", "1", "0", "0"}));
    EXPECT_TRUE(firstResult(run("exec cl_cr_charge_Details 'W999', '1'")).rows.isEmpty());
}

TEST_P(ChargeProcedures, ChangedFeeIsStoredAndTheRecalculationRewritesTheCharges) {
    const QString charges = "select charge_type_cd, location_no, section_no, risk_no, coverage_no, charge_amt from tpolchgw "
                            "where origin_cd = 'F' order by charge_type_cd, location_no, section_no, risk_no, coverage_no";
    ASSERT_TRUE(run("exec cl_cr_calc_charges 'W900000085', '1'").ok);
    EXPECT_EQ(rowsOf(charges), (QVector<QStringList>{{"01", "0", "0", "0", "0", "8.00"},
                                                     {"01", "1", "1", "0", "0", "4.00"},
                                                     {"02", "0", "0", "0", "0", "40.00"},
                                                     {"02", "1", "1", "1", "1", "16.00"},
                                                     {"03", "1", "1", "1", "0", "120.00"},
                                                     {"05", "0", "0", "0", "0", "50.00"},
                                                     {"06", "1", "1", "0", "0", "250.00"}}));
    // A percentage fee takes the value as its percentage, another as its amount.
    ASSERT_TRUE(run("exec cl_cr_update_charges 'W900000085', '1', '01', 0, 0, 0, 0, 0.25").ok);
    ASSERT_TRUE(run("exec cl_cr_update_charges 'W900000085', '1', '06', 1, 1, 0, 0, 1234.5").ok);
    ASSERT_TRUE(run("exec cl_cr_calc_charges 'W900000085', '1'").ok);
    EXPECT_EQ(rowsOf(charges).value(0).value(5), "20.00");
    EXPECT_EQ(rowsOf(charges).value(6).value(5), "1234.50");
    // A fee of 0 is no charge; the earlier one of its level goes.
    ASSERT_TRUE(run("exec cl_cr_update_charges 'W900000085', '1', '05', 0, 0, 0, 0, 0").ok);
    ASSERT_TRUE(run("exec cl_cr_calc_charges 'W900000085', '1'").ok);
    EXPECT_EQ(rowsOf(charges).size(), 6);

    expectRefused("exec cl_cr_update_charges 'W900000085', '1', '07', 0, 0, 0, 0, 5");
    expectRefused("exec cl_cr_update_charges 'W900000085', '1', '01', 0, 0, 0, 0, 101");
    expectRefused("exec cl_cr_update_charges 'W999', '1', '01', 0, 0, 0, 0, 1");
    expectRefused("exec cl_cr_calc_charges 'W999', '1'");
}

// A WIP put in work for an endorsement carries the issued transaction's charges; the summary's
// refresh works each percentage line out again on this transaction's premium at its level, and
// leaves the amounts as they are.
TEST_P(ChargeProcedures, TheSummarysRefreshChargesPercentagesOnTheTransactionsPremium) {
    ASSERT_TRUE(run(taxLine("11", "5", "000")).ok);
    ASSERT_TRUE(run("exec cl_cr_calc_charges 'W900000085', '1'").ok);
    const QString refresh = "exec CL_CHN_TPOLCHGW_UPD 'W900000085', '1', '%1', 'P000000085', 0, '000000', 1, '001', "
                            "'00', 'CHN001', 'DEMO', 'KR'";
    const QString lines = "select charge_type_cd, location_no, section_no, charge_amt from tpolchgw where wip_no = "
                          "'W900000085' and charge_type_cd in ('01', '05', '11') order by 1, 2, 3";
    // As a new business: the whole premium, as the tax screen and the fees wrote them.
    ASSERT_TRUE(run(refresh.arg("NS")).ok);
    EXPECT_EQ(rowsOf(lines), (QVector<QStringList>{{"01", "0", "0", "8.00"}, {"01", "1", "1", "4.00"},
                                                   {"05", "0", "0", "50.00"}, {"11", "0", "0", "400.00"}}));
    // The same lines in an endorsement charging 1,500.00, 600.00 of it on the section.
    ASSERT_TRUE(run("update tpolkeyw set trans_type_cd = 'ES', policy_no = 'P000000085' where wip_no = 'W900000085'").ok);
    ASSERT_TRUE(run("update twrkgrid set endorse_premium_amt = 1500 where wip_no = 'W900000085' and sect_no = 0").ok);
    ASSERT_TRUE(run("update twrkgrid set endorse_premium_amt = 600 where wip_no = 'W900000085' and sect_no <> 0").ok);
    ASSERT_TRUE(run(refresh.arg("ES")).ok);
    const QVector<QStringList> endorsed{{"01", "0", "0", "1.50"}, {"01", "1", "1", "0.30"}, {"05", "0", "0", "50.00"},
                                        {"11", "0", "0", "75.00"}};
    EXPECT_EQ(rowsOf(lines), endorsed);
    const auto listed = rowsOf("exec cl_cr_prem_chg_desc_fetch 'W900000085' , '1' , 'ES' , 'PRP01' , '001'");
    const auto business = std::find_if(listed.begin(), listed.end(), [](const QStringList& r) { return r.value(2) == u"11"; });
    ASSERT_NE(business, listed.end());
    EXPECT_EQ(business->value(1), "75.00");
    // Again: nothing moves.
    ASSERT_TRUE(run(refresh.arg("ES")).ok);
    EXPECT_EQ(rowsOf(lines), endorsed);
}

TEST_P(ChargeProcedures, EnquiryReadsTheFeesOfTheIssuedTransaction) {
    ASSERT_TRUE(run("insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, eff_dt_seq_no, record_type_cd) values ('W7', '1', '001', 'P7', 0, '000000', 0, 'N')")
                    .ok);
    ASSERT_TRUE(run("insert into tpolfee (wip_no, wip_iteration_no, charge_type_cd, location_no, fee_desc, fee_pct, fee_amt) "
                    "values ('W7', '1', '05', 0, 'Policy Fee', 0, 75)")
                    .ok);
    const auto rows = rowsOf("exec cl_cr_charge_Details ' ', ' ', '001', 'P7', 0, '000000', 0");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].mid(0, 5), (QStringList{"05", "Policy Fee", "0.0000", "75.00", "0"}));
    EXPECT_TRUE(rowsOf("exec cl_cr_charge_Details ' ', ' ', '001', 'P7', 0, '000000', 1").isEmpty());
}

KORU_INSTANTIATE_STORES(ChargeProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
