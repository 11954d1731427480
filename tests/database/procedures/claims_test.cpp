// The claims experience reads of an issued policy of two terms (2025 and 2026) with claims in
// both and a recovery, and the TRIMO list of an underwriter, on each store.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ClaimsProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        const char* const setup[] = {
            "insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
            "ref_group_cd, product_cd, insured_name, producer_cd, producer_name, trans_type_cd, inception_dt) values "
            "('001', 'PX1', 0, '000000', 0, 'CHN001', 'PRP01', 'Jade Foods', '1', 'Zhang Wei', 'NS', "
            "'2025-03-01T00:00:00.000'), "
            "('001', 'PX1', 0, '000001', 0, 'CHN001', 'PRP01', 'Jade Foods', '1', 'Zhang Wei', 'RS', "
            "'2026-03-01T00:00:00.000'), "
            "('001', 'PX1', 0, '000001', 1, 'CHN001', 'PRP01', 'Jade Foods', '1', 'Zhang Wei', 'ES', "
            "'2026-03-01T00:00:00.000')",
            // The 2026 term's endorsement raised its premium from 2,000.00 to 3,000.00.
            "insert into tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt, "
            "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) values "
            "('WX1', '1', 0, 0, 0, 0, 'P', 1000.00, '001', 'PX1', 0, '000000', 0), "
            "('WX2', '1', 0, 0, 0, 0, 'P', 2000.00, '001', 'PX1', 0, '000001', 0), "
            "('WX3', '1', 0, 0, 0, 0, 'P', 3000.00, '001', 'PX1', 0, '000001', 1)",
            "insert into tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, claim_year_no, "
            "claim_no, feature_no, occurred_dt, claimant_nm, claim_desc_txt, paid_amt, reserve_amt, "
            "claim_status_cd, handler_cd, currency_cd) values "
            "('001', 'PX1', 0, '000000', 2025, 'C1001', 1, '2025-06-01T00:00:00.000', 'Li', 'Fire', 250.00, 150.00, "
            "'C', 'hw', 'CNY'), "
            "('001', 'PX1', 0, '000001', 2026, 'C2002', 1, '2026-05-01T00:00:00.000', 'O''Brien', 'Flood', 600.00, "
            "NULL, 'O', 'hw', 'CNY'), "
            "('001', 'PX1', 0, '000001', 2026, 'C2002', 2, '2026-05-01T00:00:00.000', 'O''Brien', 'Recovery', "
            "-100.00, 0, 'C', 'hw', 'CNY'), "
            "('001', 'PX1', 0, '000001', 2026, 'O''C3', 1, '2026-07-01T00:00:00.000', 'Wu', 'Theft', 0, 90.00, "
            "'R', 'hw', 'CNY')",
        };
        for (const char* sql : setup) ASSERT_TRUE(run(QString::fromLatin1(sql)).ok) << sql;
    }
    QStringList rows(const QString& call) {
        const auto o = run(call);
        EXPECT_TRUE(o.ok) << call.toStdString();
        QStringList out;
        for (const QStringList& row : firstResult(o).rows) {
            QStringList cells;
            for (const QString& c : row) cells << c.trimmed();
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_P(ClaimsProcedures, YearsHeaderAndClaimNumbers) {
    EXPECT_EQ(rows("exec cl_cr_get_all_pol_year '001', 'PX1'"), (QStringList{"2025", "2026"}));
    EXPECT_TRUE(rows("exec cl_cr_get_all_pol_year '001', 'NONE'").isEmpty());
    EXPECT_EQ(rows("EXECUTE CL_CHN_GET_POLICY_GEN_INFO '001', 'PX1', 0, '000001', 1, ' ', ' '"),
              QStringList{"ES|2026|Property All Risks|Jade Foods|Zhang Wei"});
    // A new business has no issued row: the WIP in work answers.
    EXPECT_EQ(rows("EXECUTE CL_CHN_GET_POLICY_GEN_INFO '001', ' ', 0, ' ', 0, 'W900000288', '1'").size(), 1);
    EXPECT_TRUE(rows("EXECUTE CL_CHN_GET_POLICY_GEN_INFO '001', 'NONE', 0, '000000', 0, ' ', ' '").isEmpty());
    const struct {
        const char* call;
        QStringList numbers;
    } cases[] = {
        {"exec cl_cr_claims_no '001', 'PX1', 0, NULL", {"C1001", "C2002", "O'C3"}},
        {"exec cl_cr_claims_no '001', 'PX1', 0, 2026", {"C2002", "O'C3"}},
        {"exec cl_cr_claims_no '001', 'PX1', 1, NULL", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(rows(QString::fromLatin1(c.call)), c.numbers);
    }
}

TEST_P(ClaimsProcedures, ClaimHistoryByYearClaimAndStatus) {
    const QStringList all = rows("Exec cl_cr_get_clmhistory '001', 'PX1', 0, Null, Null, Null");
    ASSERT_EQ(all.size(), 4);
    EXPECT_TRUE(all[0].startsWith("2025|C1001|1|Jun  1 2025")) << all[0].toStdString();
    EXPECT_TRUE(all[0].endsWith("|Li|Fire|250.00|150.00|C|hw|CNY")) << all[0].toStdString();
    EXPECT_TRUE(all[1].endsWith("|600.00|NULL|O|hw|CNY")) << all[1].toStdString();
    const struct {
        const char* call;
        int rows;
    } cases[] = {
        {"Exec cl_cr_get_clmhistory '001', 'PX1', 0, 2026, Null, Null", 3},
        {"Exec cl_cr_get_clmhistory '001', 'PX1', 0, Null, 'C2002', Null", 2},
        {"Exec cl_cr_get_clmhistory '001', 'PX1', 0, Null, 'O''C3', Null", 1},
        {"Exec cl_cr_get_clmhistory '001', 'PX1', 0, Null, Null, 'C'", 2},
        {"Exec cl_cr_get_clmhistory '001', 'PX1', 0, 2025, Null, 'O'", 0},
        {"Exec cl_cr_get_clmhistory '001', 'PX1', 0, Null, 'C1001'' or ''1''=''1', Null", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(rows(QString::fromLatin1(c.call)).size(), c.rows);
    }
}

TEST_P(ClaimsProcedures, ExperienceByYearWithTheRatioWorkedOutHere) {
    // 2025: 1,000.00 premium, 250.00 paid, 150.00 reserved, incurred 400.00 -> 40.00%.
    // 2026: the endorsement's 3,000.00, paid 600.00 - 100.00, reserved 90.00: 590.00 -> 19.67%.
    EXPECT_EQ(rows("Exec cl_chn_clm_experience '001', 'PX1', 0, NULL, 1"),
              (QStringList{"2025|1000.00|250.00|150.00|400.00|40.00|1", "2026|3000.00|500.00|90.00|590.00|19.67|2"}));
    // Up to the term's first transaction the premium in force is 2,000.00: 590 / 2000 = 29.50%.
    EXPECT_EQ(rows("Exec cl_chn_clm_experience '001', 'PX1', 0, 2026, 0"),
              QStringList{"2026|2000.00|500.00|90.00|590.00|29.50|2"});
    // A year of claims without a premium shows 0.00%.
    ASSERT_TRUE(run("delete from tpolprm where policy_no = 'PX1' and renewal_cert_no = '000000'").ok);
    EXPECT_EQ(rows("Exec cl_chn_clm_experience '001', 'PX1', 0, 2025, 0"),
              QStringList{"2025|0.00|250.00|150.00|400.00|0.00|1"});
}

// The letters' experience counts the claims paid (a recovery is a payment) and those still
// reserved, of the last term's latest premium.
TEST_P(ClaimsProcedures, TheLettersExperienceCountsPaidAndOutstandingClaims) {
    EXPECT_EQ(rows("exec cl_cr_clm_experience '001', 'PX1', 0"),
              (QStringList{"2025|1000.00|250.00|150.00|400.00|1|1", "2026|3000.00|500.00|90.00|590.00|1|1"}));
    EXPECT_TRUE(rows("exec cl_cr_clm_experience '001', 'PX1', 1").isEmpty());
}

TEST_P(ClaimsProcedures, AnotherOfficesPolicyIsRefused) {
    ASSERT_TRUE(run("update tuserid set pol_iss_off_cd = '001' where userid_cd = '" + tester() + "'").ok);
    for (const char* call : {"exec cl_cr_get_all_pol_year '002', 'PX1'",
                             "Exec cl_cr_get_clmhistory '002', 'PX1', 0, Null, Null, Null",
                             "Exec cl_chn_clm_experience '002', 'PX1', 0, NULL, 0",
                             "exec cl_cr_claims_no '002', 'PX1', 0, NULL",
                             "exec cl_cr_clm_experience '002', 'PX1', 0",
                             "EXECUTE CL_CHN_GET_POLICY_GEN_INFO '002', 'PX1', 0, '000000', 0, ' ', ' '"})
        expectRefused(call);
}

TEST_P(ClaimsProcedures, TrimoRecordsOfTheUnderwriterInTheSequencesOrder) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into ttrimo (ref_group_cd, userid_cd, submission_no, insured_nm, dnb_no, producer_nm, "
                        "pe_cd, renewal_fg, policy_no, status_cd, wip_ref_no) values "
                        "('CHN001', '%1', 'S2', 'Alpha Ltd', '900', 'Zed', 'P', 'Y', 'P1', 'PO', 'W1'), "
                        "('CHN001', '%1', 'S1', 'Beta Ltd', '100', 'Amy', 'E', 'N', '', 'ER', ''), "
                        "('CHN001', 'someone', 'S3', 'Gamma Ltd', '500', 'Bob', 'P', 'N', '', 'PO', 'W3')")
                        .arg(tester()))
                    .ok);
    const struct {
        QString call;
        QStringList rows;
    } cases[] = {
        {"exec cl_cr_Select_List1 'SI'", {"Alpha Ltd|900|Zed|S2|P|Y|P1|PO|W1", "Beta Ltd|100|Amy|S1|E|N||ER|"}},
        {"exec cl_cr_Select_List1 '" + tester() + "', 'SC'",
         {"100|Beta Ltd|Amy|S1|E|N||ER|", "900|Alpha Ltd|Zed|S2|P|Y|P1|PO|W1"}},
        {"exec cl_cr_Select_List1 'SP'", {"Amy|Beta Ltd|100|S1|E|N||ER|", "Zed|Alpha Ltd|900|S2|P|Y|P1|PO|W1"}},
        {"exec cl_cr_Select_List1 'SS'", {"S1|Beta Ltd|100|Amy|E|N||ER|", "S2|Alpha Ltd|900|Zed|P|Y|P1|PO|W1"}},
        // Blanks list as insured names.
        {"exec cl_cr_Select_List1 '  '", {"Alpha Ltd|900|Zed|S2|P|Y|P1|PO|W1", "Beta Ltd|100|Amy|S1|E|N||ER|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(rows(c.call), c.rows);
    }
    // Another underwriter's records stay theirs.
    EXPECT_FALSE(expectRefused("exec cl_cr_Select_List1 'someone', 'SI'").isEmpty());
}

KORU_INSTANTIATE_STORES(ClaimsProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
