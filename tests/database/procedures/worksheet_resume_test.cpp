// The worksheet as the rating screen reads it back, in work and as issued, its total sum insured,
// and the commission, minimum-premium and base-rate procedures after rating.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The tests share the layout of WIP T000000001 from SetUp, and many expectations index its rows by
// position. Adding, removing or reordering a row there shifts these indexes and the expected sums.
// Tests that need another shape insert a WIP under a number of their own.
class WorksheetResumeProcedures : public ProcedureTest {
protected:
    // Builds the WIP from its key, policy and location rows and then its worksheet rows, before
    // each test.
    void SetUp() override {
        ProcedureTest::SetUp();
        // Skips and fatal failures in the base's SetUp do not leave this function by themselves.
        if (IsSkipped() || HasFatalFailure()) return;
        sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, product_cd) "
            "VALUES ('001', 'T000000001', '1', 'PRP01')");
        sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
            "VALUES ('001', 'T000000001', '1', 'CHN001', 'PRP01')");
        // Location 2 carries the status E here, in the location table. Its worksheet row is not
        // flagged deleted, so the two kinds of leaving can be told apart in the answers.
        sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, loc_status_cd) VALUES "
            "('T000000001', '1', 1, 1, '88 Century Avenue', NULL), ('T000000001', '1', 2, 1, 'Old site', 'E')");
        // Stored as they were added: Earthquake (object 2) before Flood (object 3), which the
        // product sorts first; a deleted Contents; location 2 leaves the policy.
        insertRows("T000000001", "1",
                   {"0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', 1000000, 0, 0, 0, 0, 500, NULL, NULL",
                    "2, 0, 0, 0, 0, 0, 0, 'L', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL",
                    "1, 0, 0, 0, 0, 0, 0, 'L', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL",
                    "1, 1, 0, 0, 1, 0, 0, 'S', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL",
                    "1, 1, 1, 0, 1, 1, 0, 'R', NULL, 400000, 200000, 0, 0, 0, 0, NULL, NULL",
                    "1, 1, 1, 1, 1, 1, 1, 'C', NULL, 6000000, 0, 0, 0.15, 0.2, 40, '5,000', 'Y'",
                    "1, 1, 1, 2, 1, 1, 3, 'C', NULL, 500000, 0, 0, 0.12, 0, 80, NULL, 'Y'",
                    "1, 1, 1, 3, 1, 1, 2, 'C', NULL, 1500000, 0, 0, 0.08, 0, 20, NULL, 'Y'",
                    "1, 1, 2, 0, 1, 2, 0, 'R', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL"});
        // Contents is the one row of this WIP with risk number 2, so the condition needs no more
        // than that.
        sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'T000000001' AND risk_no = 2");
    }

    void sql(const char* statement) { server->sql(QStringLiteral("KORU"), QString::fromUtf8(statement)); }

    // Each string gives the values from loc_no on, after the WIP key. The first four numbers are
    // the object numbers within the worksheet, the next three the product's codes, and the two
    // need not agree: "1, 1, 1, 3, 1, 1, 2, 'C'" is coverage object 3 with product code 2, which
    // is Flood. The work grid and the issued table tpolprm take the same columns, so the table
    // name is the only difference between them.
    void insertRows(const char* wip, const char* iteration, std::initializer_list<const char*> rows,
                    const char* table = "twrkgrid") {
        for (const char* r : rows)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "sect_cd, risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt, agg_limit_amt, "
                                       "other_limit_amt, rate, user_rate, premium_amt, deductible_txt, rated_fg) "
                                       "VALUES ('%2', '%3', %4)")
                            .arg(QLatin1String(table), QLatin1String(wip), QLatin1String(iteration),
                                 QLatin1String(r)));
    }

    // Columns 1-based: a row's names (1-4 joined), and single columns.
    static QString names(const QStringList& row) { return QStringList(row.mid(0, 4)).join(u'|'); }
};

// Row names come from different places: a location shows its address, while sections, risks and
// coverages stored without a name show the product's. The policy row comes first with no name at
// all, although 'Policy' is stored in it.
TEST_P(WorksheetResumeProcedures, ResumeGivesEveryRowParentsFirstInTheOrderTheWorksheetShows) {
    // The iteration is passed as '01' while the rows hold '1'; both spellings must find the same
    // WIP.
    const auto rs = firstResult(run("exec cl_chl_twrkgrid_resume_prs 'CHN001', 'T000000001', '01', 'tester', 1"));
    // The checks below read columns up to index 27. The assertion stops the test before a shorter
    // result would be read past its end.
    ASSERT_EQ(rs.columns.size(), 30);
    QStringList shown;
    for (const QStringList& row : rs.rows) shown << names(row);
    // Flood stands before Earthquake although its object number is 3 and Earthquake's is 2: the
    // product's order decides, not the order of adding.
    EXPECT_EQ(shown, (QStringList{"|||", "88 Century Avenue|||", "|Material Damage||", "||Buildings|",
                                  "|||Fire and Lightning", "|||Flood", "|||Earthquake", "||Contents|", "Old site|||"}));
    const QStringList& buildings = rs.rows[3];
    // The three limits come joined in one cell as first, aggregate and other limit.
    EXPECT_EQ(buildings[4], "400000/200000/0");
    // Location, section, risk and coverage number; the 0 at the end marks a row above coverage
    // level.
    EXPECT_EQ(QStringList(buildings.mid(8, 4)).join(u','), "1,1,1,0") << "key parts";
    EXPECT_EQ(rs.rows[2][16], "Y") << "Material Damage has a mandatory detail screen";
    EXPECT_EQ(buildings[16], "N") << "Buildings' detail screen is not required";
    const QStringList& fire = rs.rows[4];
    // Numbers are compared as values, so a store may write 0.15 or 0.1500. The rate in column 5
    // and the user's own rate, 0.2 in column 24, are separate cells and must not be mixed up.
    EXPECT_EQ(fire[5].toDouble(), 0.15);
    EXPECT_EQ(fire[6], "5,000");
    EXPECT_EQ(fire[7].toDouble(), 40);
    EXPECT_EQ(fire[13], "Y");
    EXPECT_EQ(fire[16], "") << "no detail screen";
    EXPECT_EQ(fire[17], "A");
    EXPECT_EQ(fire[24].toDouble(), 0.2);
    const QStringList& flood = rs.rows[5];
    // The last number is the object number 3 and not Flood's product code 2. Later calls address
    // the row by it.
    EXPECT_EQ(QStringList(flood.mid(19, 3)).join(u','), "1,1,3") << "object numbers";
    EXPECT_EQ(flood[16], "N");
    // A deleted row still comes back and carries E in column 14. Dropping it would move Old site
    // up from index 8.
    EXPECT_EQ(rs.rows[7][14], "E") << "Contents is deleted";
    EXPECT_EQ(rs.rows[4][14], "");
    // Column 27 is the status of the location itself, not the deleted flag of the worksheet row,
    // which this row does not have.
    EXPECT_EQ(rs.rows[8][27], "E") << "location 2 leaves the policy";
    EXPECT_EQ(rs.rows[1][27], "");
    EXPECT_EQ(rs.rows[0][4], "1000000/0/0");

    // Another list language reads the names the product has in it.
    const auto local = firstResult(run("exec cl_chl_twrkgrid_resume_prs 'CHN001', 'T000000001', '1', 'tester', 2"));
    // Nine rows, as in the first language: a missing translation must not lose a row.
    ASSERT_EQ(local.rows.size(), 9);
    // The section's name moves to the second column, as in the first language; only the text
    // differs.
    EXPECT_EQ(local.rows[2][1], QStringLiteral("物质损失"));
    EXPECT_EQ(local.rows[6][3], "Earthquake") << "no local name: the name as it is";

    // A WIP without rows gives an empty result and not an error. The call also leaves out the user
    // and the language, so both are optional.
    EXPECT_TRUE(firstResult(run("exec cl_chl_twrkgrid_resume_prs 'CHN001', 'T000000002', '1'")).rows.isEmpty());
}

// The saved state is not set by hand here. It is written by the procedures that save the rows and
// then read back by the resume, so a change to the status text on one side breaks this test.
TEST_P(WorksheetResumeProcedures, ADetailScreenSavedBeforeComesBackSaved) {
    // The worksheet saves Buildings after its detail screen was saved: the status text says so.
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRI 'T000000001', '1', 1, '01', 1, '00001', '001', 1, 0, '', 'CN', "
                    "'tester', '', 0, '000000', 0, 'NS', 'CHN001', '  YCY    Y ', ''")
                    .ok);
    // This status text differs from the one for Buildings in its tenth character alone, a blank
    // instead of Y. That position is what makes Buildings read Y and this section N in column 15.
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRI 'T000000001', '1', 1, '01', 0, '', '001', 1, 0, '', 'CN', "
                    "'tester', '', 0, '000000', 0, 'NS', 'CHN001', '  YCY      ', ''")
                    .ok);
    // Flood's screen, saved with its coverage row.
    ASSERT_TRUE(run("EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','T000000001','1','PRP01',1,'01','00001','00002',1,"
                    "'500000','','  YCY    Y ','NS','tester',1,3,'001',' ',0,'000000',0,'CN',' ','01/01/2010'")
                    .ok);
    const auto rs = firstResult(run("exec cl_chl_twrkgrid_resume_prs 'CHN001', 'T000000001', '1', 'tester', 1"));
    // Still nine rows: the three saves have changed rows that were there and added none.
    ASSERT_EQ(rs.rows.size(), 9);
    EXPECT_EQ(names(rs.rows[3]), "||Buildings|");
    EXPECT_EQ(rs.rows[3][15], "Y");
    EXPECT_EQ(rs.rows[2][15], "N") << "Material Damage's screen was not saved";
    EXPECT_EQ(names(rs.rows[5]), "|||Flood");
    EXPECT_EQ(rs.rows[5][15], "Y");
    // Fire was not saved in this test and keeps N, though it shares section and risk with Flood.
    EXPECT_EQ(rs.rows[4][15], "N");
}

// The issued rows carry only their WIP key. The procedure has to turn the policy key, with its
// endorsement number, into T000000009/2 first and then read the worksheet rows of that WIP.
TEST_P(WorksheetResumeProcedures, EnquiryReadsTheIssuedWorksheetByPolicyKey) {
    // The endorsement number 1 in eff_dt_seq_no is what links the enquiry below to this WIP; asked
    // with 2, the same policy has no rows.
    sql("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
        "eff_dt_seq_no, record_type_cd) VALUES ('T000000009', '2', '001', 'P000000077', 0, '000000', 1, 'E')");
    sql("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, product_cd) "
        "VALUES ('001', 'T000000009', '2', 'CHN001', 'P000000077', 'PRP01')");
    sql("INSERT INTO tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
        "VALUES ('T000000009', '2', 1, 1, 'Issued plant')");
    // No policy row is stored here, so the answer starts with the location and has two rows.
    insertRows("T000000009", "2",
               {"1, 0, 0, 0, 0, 0, 0, 'L', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL",
                "1, 1, 0, 0, 2, 0, 0, 'S', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL"},
               "tpolprm");

    // Names are found as for a WIP in work: the address from the issued location, the section's
    // name from the product.
    const auto rs =
        firstResult(run("exec CL_CHN_TPOLPRM_ENQUIRY_PRS 'CHN001', '001', 'P000000077', 0, '000000', 1, 1"));
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(names(rs.rows[0]), "Issued plant|||");
    EXPECT_EQ(names(rs.rows[1]), "|Business Interruption||");

    // Another endorsement of the policy was never issued from a WIP.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_TPOLPRM_ENQUIRY_PRS 'CHN001', '001', 'P000000077', 0, '000000', 2, 1"))
                    .rows.isEmpty());
}

// Only the first limit of a row counts. Buildings also has an aggregate limit of 200,000; adding
// that would give 9,600,000 instead of 9,400,000.
TEST_P(WorksheetResumeProcedures, TotalInsuredSumsTheFirstLimitsOfTheLiveRows) {
    // Policy 1,000,000; Buildings 400,000; the coverages 8,000,000; Contents deleted.
    EXPECT_EQ(value(run("exec cl_cr_get_total_ins_amt 'T000000001', '01'")).toDouble(), 9400000);
    // An unknown WIP gives no row, which a caller can tell from a total of zero.
    EXPECT_TRUE(firstResult(run("exec cl_cr_get_total_ins_amt 'T000000002', '1'")).rows.isEmpty());
}

// A limit a row takes over from the row above it is that row's sum insured, counted once: a risk
// of 2,500,000 whose covers share it, and a cover with a limit of its own.
TEST_P(WorksheetResumeProcedures, TotalInsuredCountsASharedLimitOnce) {
    // The covers with object numbers 1 and 2 repeat the risk's 2,500,000, and the third has
    // 300,000 of its own, so the total is 2,500,000 + 300,000 = 2,800,000. The second cover's
    // aggregate limit of 500,000 differs from the risk's, yet its first limit still counts as
    // taken over.
    insertRows("T000000004", "1",
               {"0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', 0, 0, 0, 0, 0, 0, NULL, NULL",
                "1, 0, 0, 0, 0, 0, 0, 'L', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL",
                "1, 1, 0, 0, 1, 0, 0, 'S', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL",
                "1, 1, 1, 0, 1, 1, 0, 'R', NULL, 2500000, 0, 0, 0, 0, 0, NULL, NULL",
                "1, 1, 1, 1, 1, 1, 1, 'C', NULL, 2500000, 0, 0, 0, 0, 0, NULL, NULL",
                "1, 1, 1, 2, 1, 1, 2, 'C', NULL, 2500000, 500000, 0, 0, 0, 0, NULL, NULL",
                "1, 1, 1, 3, 1, 1, 3, 'C', NULL, 300000, 0, 0, 0, 0, 0, NULL, NULL"});
    EXPECT_EQ(value(run("exec cl_cr_get_total_ins_amt 'T000000004', '1'")).toDouble(), 2800000);
    // A second procedure gives the same total; the two must not drift apart.
    EXPECT_EQ(value(run("exec CL_CHN_TOTLIABAMT_UPD 'T000000004', '1'")).toDouble(), 2800000);
    // A policy limit its section takes over counts once too.
    sql("UPDATE twrkgrid SET per_occ_limit_amt = 1000000 WHERE wip_no = 'T000000004' AND sect_no IN (0, 1) "
        "AND risk_no = 0 AND loc_no IN (0, 1) AND level_cd IN ('P', 'S')");
    // 1,000,000 for policy and section together, 2,500,000 for the risk and 300,000 for the third
    // cover make 3,800,000. The location row between policy and section has no limit, so the
    // comparison has to look past it to the policy.
    EXPECT_EQ(value(run("exec CL_CHN_RET_TOTAL_LIABLIMIT 'T000000004', '1', '', '001', 0, 0, '000000'")).toDouble(),
              3800000);
}

// What the rating screen reads as it opens: the header's total, whether limits and deductibles are
// there to colour, whether a location is, and the user's policy-change authority.
TEST_P(WorksheetResumeProcedures, RatingScreenOpeningReadsTotalLimitsLocationsAndAuthority) {
    // The header's total has to match the 9,400,000 that cl_cr_get_total_ins_amt gives for the
    // same WIP.
    EXPECT_EQ(value(run("exec CL_CHN_RET_TOTAL_LIABLIMIT 'T000000001', '1', '', '001', 0, 0, '000000'")).toDouble(),
              9400000);
    EXPECT_TRUE(firstResult(run("exec CL_CHN_RET_TOTAL_LIABLIMIT '', '1', 'P000000001', '001', 0, 0, '000000'"))
                    .rows.isEmpty())
        << "an issued policy looked at without a WIP";

    // This WIP has live rows below the policy with a first limit, with an aggregate limit
    // (Buildings) and with a deductible (Fire), so all three flags are Y.
    EXPECT_EQ(firstResult(run("EXEC cl_cr_liab_limits_exist 'T000000001' , '01'")).rows,
              (QVector<QStringList>{{"Y", "Y", "Y"}}));
    // Only the policy row and a deleted coverage hold limits: nothing to colour.
    insertRows("T000000003", "1",
               {"0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', 1000000, 500000, 0, 0, 0, 0, '100', NULL",
                "1, 0, 0, 0, 0, 0, 0, 'L', NULL, 0, 0, 0, 0, 0, 0, NULL, NULL",
                "1, 1, 1, 1, 1, 1, 1, 'C', NULL, 600000, 10000, 0, 0, 0, 0, '5,000', NULL"});
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'T000000003' AND cov_no = 1");
    // The answer is still one row, with N in each cell, and not an empty result.
    EXPECT_EQ(firstResult(run("EXEC cl_cr_liab_limits_exist 'T000000003' , '1'")).rows,
              (QVector<QStringList>{{"N", "N", "N"}}));

    // Here the answer is one row per location. Location 2 still counts although its status is E.
    EXPECT_EQ(firstResult(run("execute cl_chn_check_status '4', 'T000000001', '1'")).rows.size(), 2);
    // No location address was stored for this WIP, so the location is found by its worksheet row.
    EXPECT_EQ(firstResult(run("execute cl_chn_check_status '4', 'T000000003', '01'")).rows.size(), 1);
    // Flagging that row as deleted is enough to leave the WIP without a location.
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'T000000003' AND level_cd = 'L'");
    EXPECT_TRUE(firstResult(run("execute cl_chn_check_status '4', 'T000000003', '1'")).rows.isEmpty());

}

// The result has eight lines for nine stored rows, because the policy row gets none. A caller that
// matches lines to worksheet rows has to start one row down.
TEST_P(WorksheetResumeProcedures, MinimumPremiumIsMarkedForEachLineBelowThePolicyRow) {
    const auto rs = firstResult(
        run("exec cl_cr_min_prem_check 'T000000001', '1', 'NS', 'CHN001', 'PRP01', '01/01/2010'"));
    // Lines: location 1, section, Buildings, Fire (40 under 100), Flood (20 under 50), Earthquake
    // (80), Contents (deleted), location 2.
    EXPECT_EQ(column(rs, 0), (QStringList{"N", "N", "N", "Y", "Y", "N", "N", "N"}));
    // A row not rated yet has no premium to fall short.
    sql("UPDATE twrkgrid SET rated_fg = NULL WHERE wip_no = 'T000000001' AND cov_no = 1");
    // The slice takes Fire and Flood. Fire's premium of 40 is still under its minimum of 100, but
    // without the rated flag it reads N; Flood is still rated and keeps Y.
    EXPECT_EQ(column(firstResult(run("exec cl_cr_min_prem_check 'T000000001', '1', 'NS', 'CHN001', 'PRP01', ''")), 0)
                  .mid(3, 2),
              (QStringList{"N", "Y"}));
}

// Fire has 6,000,000 against 5,000,000 and Flood 1,500,000 against 1,000,000.
TEST_P(WorksheetResumeProcedures, BaseRateLimitsGiveTheObjectNumbersOfTheRowsBeyondThem) {
    // Fire holds its base rate up to 5,000,000 and Flood up to 1,000,000: both are beyond it;
    // Earthquake (500,000 of 1,000,000) is not.
    const auto rs = firstResult(run("exec cl_cr_twrkgrid_baserate_prs 'T000000001', '01'"));
    QStringList found;
    for (const QStringList& row : rs.rows) found << row.join(u',');
    // Location, section, risk and coverage as object numbers. Flood is therefore 1,1,1,3, and a
    // 1,1,1,2 would be Earthquake, which is within its limit.
    EXPECT_EQ(found, (QStringList{"1,1,1,1", "1,1,1,3"}));
}

// The premiums are changed first, so amounts left over from the demo data cannot pass as freshly
// computed ones.
TEST_P(WorksheetResumeProcedures, CommissionAmountsFollowThePremiumsOfTheirLevels) {
    // The demo WIP's main producer keeps 12.5 % of the policy's 17,250 and of Fire's 6,000; the
    // sub-producer 150 as an amount at location 2.
    sql("UPDATE twrkgrid SET premium_amt = 20000 WHERE wip_no = 'W900000017' AND loc_no = 0");
    // 12.5 % of 6,001 is 750.125, which has to be rounded to 750.13. A round premium would not
    // show whether rounding to two places takes place.
    sql("UPDATE twrkgrid SET premium_amt = 6001 WHERE wip_no = 'W900000017' AND loc_no = 1 AND sect_no = 1 AND "
        "risk_no = 1 AND cov_no = 1");
    // The sub-producer's 150 here is a fixed amount. It must stay 150 while the premium stored
    // beside it becomes 4,000.
    sql("UPDATE twrkgrid SET premium_amt = 4000 WHERE wip_no = 'W900000017' AND loc_no = 2 AND cov_no = 1");
    EXPECT_EQ(value(run("exec CL_CHN_PRDR_COMM_AMT 'W900000017', '1'")), "1");
    // The ordering is part of the check, since the rows are compared as a list below.
    const auto rs = firstResult(run("select producer_cd, location_no, coverage_no, comm_amt, premium_amt from tpolcommw "
                                    "where wip_no = 'W900000017' order by producer_cd, location_no, coverage_no"));
    QStringList got;
    for (const QStringList& row : rs.rows)
        got << QStringLiteral("%1 %2/%3 %4 of %5")
                   .arg(row[0], row[1], row[2])
                   .arg(row[3].toDouble())
                   .arg(row[4].toDouble());
    // 12.5 % of 20,000 is 2,500 at policy level. Location 1, coverage 2 was not touched above and
    // still has to show its 400 of 4,000.
    EXPECT_EQ(got, (QStringList{"1 0/0 2500 of 20000", "1 1/1 750.13 of 6001", "1 1/2 400 of 4000",
                                "BRK001 0/0 1000 of 20000", "BRK001 2/1 150 of 4000"}));
}

// A WIP that is merely unknown gets an empty result in the tests above. A call without part of its
// key has to be an error, so that the two cases stay apart.
TEST_P(WorksheetResumeProcedures, CallsWithoutTheirKeyAreRefused) {
    for (const char* call : {"exec cl_chl_twrkgrid_resume_prs 'CHN001', '', '01'",
                             "exec CL_CHN_TPOLPRM_ENQUIRY_PRS 'CHN001', '', 'P1', 0, '000000', 0",
                             "exec cl_cr_get_total_ins_amt 'T000000001', ''", "exec CL_CHN_PRDR_COMM_AMT '', '1'",
                             "exec cl_cr_min_prem_check 'T000000001', '1', 'NS', '', 'PRP01', ''",
                             "exec cl_cr_twrkgrid_baserate_prs '', '1'", "exec cl_cr_liab_limits_exist '', '1'"})
        expectRefused(call);
}

// Runs the suite for the stores the macro names; without an instantiation a TEST_P suite does not
// run.
KORU_INSTANTIATE_STORES(WorksheetResumeProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
