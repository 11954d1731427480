/*
 * Checks the procedures that read rated values back to the worksheet, name the detail screen of an
 * element, and delete or undelete rows. The first fixture fills twrkgrid with plain inserts
 * instead of the save procedures, so expected values can be traced to its literals. The second
 * builds on those rows, adds endorsements and adjustment factors under the same kind of key, and
 * compares snapshots of whole tables taken before and after the calls. Deleting has two results: a
 * row flagged as stored stays with deleted_fg 'Y' and can be brought back, while one with a blank
 * flag is removed.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class WorksheetProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // The inserts below need the store that the base SetUp prepares, so nothing is seeded
        // after a skip or a fatal failure.
        if (IsSkipped() || HasFatalFailure()) return;
        // WIP 0000000042/01: the policy row, a location, a section and a coverage under a risk;
        // the coverage is rated. Another WIP's row must not show.
        const char* rows[] = {
            "'0000000042', '01', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', 0, 0, 0, 0, 0, 0, 0, 12.5, 0, '', 'Y'",
            "'0000000042', '01', 1, 0, 0, 0, 0, 0, 0, 'L', 'Warehouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Y'",
            "'0000000042', '01', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', 1000000, 0, 0, 0, 0, 0, 0, 0, 0, '', 'N'",
            "'0000000042', '01', 1, 1, 1, 1, 1, 1, 2, 'C', 'Flood', 500000, 0, 0, 0.125, 0.5, 625.75, 0, -10, 0, "
            "'5,000.00', 'Y'",
            "'0000000043', '01', 1, 0, 0, 0, 0, 0, 0, 'L', 'Elsewhere', 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Y'",
        };
        // Each literal is pasted into the statement as it stands and must supply all 22 columns in
        // the order listed. For Flood that makes 0.125 the rate, 0.5 the user rate, 625.75 the
        // premium and -10 the endorsement premium.
        for (const char* r : rows)
            server->sql(QStringLiteral("KORU"), QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "sect_cd, risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt, agg_limit_amt, "
                                       "other_limit_amt, rate, user_rate, premium_amt, user_premium_amt, "
                                       "endorse_premium_amt, addl_premium_amt, deductible_txt, rated_fg) VALUES (") +
                        QString::fromLatin1(r) + QStringLiteral(")"));
    }
};

TEST_P(WorksheetProcedures, RatedValuesComeBackWhereTheWorksheetReadsThem) {
    // Three of the four rows of WIP 42 are seeded with rated_fg 'Y': the policy, the location and
    // the coverage. The section has 'N'.
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_twrkgrid_rbreturn '0000000042', '01'"))).toInt(), 3);

    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_twrkgrid_rateprem_prs '0000000042', '01'")));
    ASSERT_EQ(rs.columns.size(), 19);
    // Four rows leave out the one of WIP 43. The policy is expected first and the coverage last,
    // so the order of the result matters as well.
    ASSERT_EQ(rs.rows.size(), 4);
    const QStringList& policy = rs.rows[0];
    EXPECT_EQ(policy[2].toInt(), 0);
    EXPECT_EQ(policy[9].toDouble(), 12.5) << "the policy's endorsement premium";
    const QStringList& flood = rs.rows[3];
    // Column 2 is the location number, but 3 to 5 hold codes: Flood has cov_no 1 and cov_cd 2, and
    // 2 is what comes back.
    const int codes[] = {flood[2].toInt(), flood[3].toInt(), flood[4].toInt(), flood[5].toInt()};
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[1], 1);
    EXPECT_EQ(codes[2], 1);
    EXPECT_EQ(codes[3], 2);
    // The worksheet reads by position, so a moved column would break it without an error. The
    // seeded amounts are exact in binary, which lets the doubles be compared with plain equality.
    EXPECT_EQ(flood[7].toDouble(), 0.125);
    EXPECT_EQ(flood[8].toDouble(), 625.75);
    EXPECT_EQ(flood[9].toDouble(), -10.0);
    EXPECT_EQ(flood[10].toDouble(), 0.5);
    EXPECT_EQ(flood[17].trimmed(), QStringLiteral("5,000.00"));
}

TEST_P(WorksheetProcedures, AWorksheetNeedsItsWipAndIteration) {
    const char* calls[] = {
        "exec cl_cr_twrkgrid_rateprem_prs '', '01'",
        "exec cl_cr_twrkgrid_rateprem_prs '0000000042', ''",
        "exec cl_cr_twrkgrid_rbreturn '  ', '01'",
    };
    // A WIP number of two spaces counts as missing, and a missing iteration is answered with the
    // same message.
    for (const char* call : calls) EXPECT_TRUE(expectRefused(call).contains(QStringLiteral("WIP number"))) << call;
    // A WIP of no rows answers an empty result, not an error.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_twrkgrid_rateprem_prs '0000000099', '01'"))).rows.isEmpty());
}


TEST_P(WorksheetProcedures, EachElementNamesItsDetailScreen) {
    // A later version of Material Damage with another screen, in force from 2005.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, form_cd, "
                               "mandatory_form_fg) VALUES ('CHN001', 'PRP01', '01', '2005-01-01T00:00:00.000', "
                               "'FRMPROPGER', 'N')"));
    // The date picks the version of a section: 2010 finds FRMPROPGER, in force from 2005, 2003
    // finds the earlier FRMPROPGEP, and 1999 finds no row. An empty date also gives FRMPROPGER,
    // and section '1' matches '01'. The section call takes the reference group first, the risk and
    // coverage calls take it after the codes.
    const struct {
        const char* call;
        const char* code;  // nullptr: no row
        // Null together with code, in the cases that expect no row.
        const char* mandatory;
    } cases[] = {
        {"exec cl_cr_get_section_form 'CHN001', 'PRP01', '01', '01/01/2010'", "FRMPROPGER", "N"},
        {"exec cl_cr_get_section_form 'CHN001', 'PRP01', '1', '01/01/2003'", "FRMPROPGEP", "Y"},
        {"exec cl_cr_get_section_form 'CHN001', 'PRP01', '01', ''", "FRMPROPGER", "N"},
        {"exec cl_cr_get_section_form 'CHN001', 'PRP01', '01', '01/01/1999'", nullptr, nullptr},
        {"exec cl_cr_get_section_form 'CHN001', 'LIA01', '02', '01/01/2010'", "", "N"},
        {"exec cl_cr_get_section_form 'OTHER', 'PRP01', '01', '01/01/2010'", nullptr, nullptr},
        {"exec cl_cr_get_risk_form 'PRP01', '02', '00001', 'CHN001', '01/01/2010'", "FRMBI", "N"},
        {"exec cl_cr_get_risk_form 'LIA01', '01', '00002', 'CHN001', '01/01/2010'", "FRMLIABDET", "N"},
        {"exec cl_cr_get_risk_form 'PRP01', '01', '00009', 'CHN001', '01/01/2010'", nullptr, nullptr},
        {"exec cl_cr_get_coverage_form 'PRP01', '01', '00001', '00002', 'CHN001', '01/01/2010'", "FRMCATDET", "N"},
        {"exec cl_cr_get_coverage_form 'PRP01', '01', '00001', '00001', 'CHN001'", "", "N"},
        {"exec cl_cr_get_coverage_form 'PRP01', '01', '00002', '00002', 'CHN001', '01/01/2010'", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromLatin1(c.call)));
        // The two columns are expected even when no row is found, so this comes before the branch.
        ASSERT_EQ(rs.columns.size(), 2);
        // A null code means that no row may come back; an empty one means a row whose form is
        // blank. Leaving here also keeps the null mandatory value out of the comparison below.
        if (!c.code) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0][0].trimmed(), QString::fromLatin1(c.code));
        EXPECT_EQ(rs.rows[0][1].trimmed(), QString::fromLatin1(c.mandatory));
    }
    // Only a malformed argument is refused: a section code with a letter or with three digits, an
    // empty product or an empty group. A well-formed key that matches nothing gets the empty
    // result tested above.
    const char* refused[] = {
        "exec cl_cr_get_section_form 'CHN001', 'PRP01', 'A1', '01/01/2010'",
        "exec cl_cr_get_section_form 'CHN001', '', '01', '01/01/2010'",
        "exec cl_cr_get_risk_form 'PRP01', '001', '00001', 'CHN001', '01/01/2010'",
        "exec cl_cr_get_coverage_form 'PRP01', '01', '00001', '00001', '', '01/01/2010'",
    };
    for (const char* call : refused) expectRefused(call);
}

// Gives section 1 and location 1 neighbours, so that a delete reaching too far is noticed. WIP 42
// then has seven grid rows: the policy, two locations, two sections, a risk and a coverage.
class WorksheetDeleteProcedures : public WorksheetProcedures {
protected:
    void SetUp() override {
        WorksheetProcedures::SetUp();
        // The parent SetUp may itself have returned early, so the same test is needed again at
        // this level.
        if (IsSkipped() || HasFatalFailure()) return;
        // A second section under location 1 and a second location of WIP 42.
        for (const char* r : {"1, 2, 0, 0, 2, 0, 0, 'S'", "1, 2, 1, 0, 2, 1, 0, 'R'", "2, 0, 0, 0, 0, 0, 0, 'L'"})
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, "
                                       "cov_no, sect_cd, risk_cd, cov_cd, level_cd) VALUES ('0000000042', '01', ") +
                            QString::fromLatin1(r) + QStringLiteral(")"));
        // Each tuple goes into both tables, with 1.5 added as the factor's value, so the two
        // tables hold the same keys. Two entries lie in section 1 of location 1 and two outside
        // it.
        for (const char* r : {"1, 1, 1, 1, 'E001'", "1, 1, 0, 0, 'E002'", "1, 2, 1, 0, 'E003'", "2, 0, 0, 0, 'E004'"}) {
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "stend_cd) VALUES ('0000000042', '01', ") +
                            QString::fromLatin1(r) + QStringLiteral(")"));
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "factor_cd, factor_val) VALUES ('0000000042', '01', ") +
                            QString::fromLatin1(r) + QStringLiteral(", 1.5)"));
        }
    }

    // "loc/sect/risk/cov:deleted" of every row of the table for WIP 42, in key order.
    QStringList state(const char* table) {
        // A NULL flag leaves nothing after the colon: "1/1/1/1:" is a live row, "1/1/1/1:Y" a
        // deleted one. The table name is joined into the text because a parameter cannot stand for
        // an identifier.
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, deleted_fg FROM ") +
                                       QString::fromLatin1(table) +
                                       QStringLiteral(" WHERE wip_no = '0000000042' ORDER BY loc_no, sect_no, "
                                                      "risk_no, cov_no"));
        QStringList out;
        for (const auto& row : r.rows)
            out << QStringLiteral("%1/%2/%3/%4:%5")
                       .arg(row[0].toInt())
                       .arg(row[1].toInt())
                       .arg(row[2].toInt())
                       .arg(row[3].toInt())
                       .arg(row[4].toString().trimmed());
        return out;
    }
};

TEST_P(WorksheetDeleteProcedures, AStoredRowIsKeptDeletedWithItsSubtreeUntilItIsUndeleted) {
    // Kept from before the delete, so that the undelete can be held against the exact starting
    // state.
    const QStringList grid = state("twrkgrid"), endorsements = state("tpolstenw"), factors = state("tadjfactw");
    ASSERT_TRUE(run(QStringLiteral("exec CL_CHN_TWRKGRID_PRD '0000000042', '01', 1, '01', 1, 0, 0, '00000', "
                                   "'00000', 'Y', 'S', 'ES', 'P000000001', 'Cancelled at the insured''s request'"))
                    .ok);
    // Endorsements and factors have delete procedures of their own, here aimed at the same section
    // as the grid call.
    ASSERT_TRUE(run(QStringLiteral("exec cl_cr_tpolstenw_prd '0000000042', '01', '', 0, '', 0, 0, 1, 1, 0")).ok);
    ASSERT_TRUE(run(QStringLiteral("exec cl_cr_adjfact_prd '0000000042', '01', 1, 1, 0, 0, 'ES'")).ok);
    // Section 1 was named, so its own row and the coverage below it are marked, while section 2
    // and location 2 stay live.
    EXPECT_EQ(state("twrkgrid"), (QStringList{"0/0/0/0:", "1/0/0/0:", "1/1/0/0:Y", "1/1/1/1:Y", "1/2/0/0:",
                                              "1/2/1/0:", "2/0/0/0:"}));
    EXPECT_EQ(state("tpolstenw"), (QStringList{"1/1/0/0:Y", "1/1/1/1:Y", "1/2/1/0:", "2/0/0/0:"}));
    // The two can be compared directly because they were seeded with the same keys.
    EXPECT_EQ(state("tadjfactw"), state("tpolstenw"));
    // The condition picks the coverage, not the section named in the call, so the reason must have
    // reached the rows below too. The doubled quote in the call is stored as a single one.
    EXPECT_EQ(value(run(QStringLiteral("SELECT cancel_type_desc FROM twrkgrid WHERE wip_no = '0000000042' AND "
                                       "sect_no = 1 AND risk_no = 1"))),
              QStringLiteral("Cancelled at the insured's request"));
    // The other WIP's location 1 stays as it was.
    EXPECT_EQ(value(run(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000043' AND deleted_fg "
                                       "IS NULL"))).toInt(), 1);

    // No call here names the endorsements, yet they are compared below: undeleting has to bring
    // them back as well.
    ASSERT_TRUE(run(QStringLiteral("exec CL_CHN_TWRKGRID_PRUNDEL '0000000042', '01', 1, 1, 0, 0, 'S', 'P000000001'")).ok);
    ASSERT_TRUE(run(QStringLiteral("exec cl_cr_adjfact_unprd '0000000042', '01', 1, 1, 0, 0, 'ES'")).ok);
    EXPECT_EQ(state("twrkgrid"), grid);
    EXPECT_EQ(state("tpolstenw"), endorsements);
    EXPECT_EQ(state("tadjfactw"), factors);
    // MAX passes over NULLs, so NULL here means that no row of the WIP still holds a reason.
    EXPECT_EQ(value(run(QStringLiteral("SELECT MAX(cancel_type_desc) FROM twrkgrid WHERE wip_no = '0000000042'"))),
              QStringLiteral("NULL"));
}

TEST_P(WorksheetDeleteProcedures, ALocationOrARowNeverStoredGoesAtOnce) {
    // The public-liability name deletes the same way; a row never stored (flag blank) goes.
    ASSERT_TRUE(run(QStringLiteral("exec cl_cr_pl_twrkgrid_prd '0000000042', '01', 1, '02', 2, 1, 0, '00001', "
                                   "'00000', ' ', 'R', 'NS'"))
                    .ok);
    ASSERT_TRUE(run(QStringLiteral("exec CL_CHN_TWRKGRID_PRD '0000000042', '01', 2, '00', 0, 0, 0, '00000', "
                                   "'00000', 'Y', 'L', 'NS', 'P000000001', ''"))
                    .ok);
    // The risk 1/2/1/0 went because its flag was blank, and the section above it stays. Location 2
    // was sent with 'Y', so it is only marked.
    EXPECT_EQ(state("twrkgrid"),
              (QStringList{"0/0/0/0:", "1/0/0/0:", "1/1/0/0:", "1/1/1/1:", "1/2/0/0:", "2/0/0/0:Y"}));
}

TEST_P(WorksheetDeleteProcedures, BadRowArgumentsAreRefusedAndChangeNothing) {
    const QStringList grid = state("twrkgrid"), endorsements = state("tpolstenw");
    // The level letter is checked by each procedure: 'X' is refused for a delete and 'P' for an
    // undelete. Negative numbers and a blank WIP or iteration are refused too.
    const char* calls[] = {
        "exec CL_CHN_TWRKGRID_PRD '', '01', 1, '01', 1, 0, 0, '00000', '00000', 'Y', 'S', 'ES'",
        "exec CL_CHN_TWRKGRID_PRD '0000000042', '01', 1, '01', 1, 0, 0, '00000', '00000', 'Y', 'X', 'ES'",
        "exec CL_CHN_TWRKGRID_PRD '0000000042', '01', -1, '01', 1, 0, 0, '00000', '00000', 'Y', 'L', 'ES'",
        "exec CL_CHN_TWRKGRID_PRUNDEL '0000000042', '01', 1, 1, 0, 0, 'P'",
        "exec CL_CHN_TWRKGRID_PRUNDEL '0000000042', '', 1, 1, 0, 0, 'S'",
        "exec cl_cr_tpolstenw_prd '0000000042', '01', '', 0, '', 0, 0, -1, 1, 0",
        "exec cl_cr_adjfact_unprd '  ', '01', 1, 1, 0, 0, 'ES'",
        "exec cl_cr_alldeduct_prd '0000000042', '01', 1, 1, 1, -5, 'tester', ''",
    };
    for (const char* call : calls) expectRefused(call);
    // Arguments the store cannot take are the engine's refusal.
    EXPECT_FALSE(run(QStringLiteral("exec CL_CHN_TWRKGRID_PRD '0000000042', '01', 'one', '01', 1, 0, 0, '00000', "
                                    "'00000', 'Y', 'S', 'ES'"))
                     .ok);
    // Several of these calls differ from a good one in a single argument, so the snapshots show
    // that nothing was marked before the refusal.
    EXPECT_EQ(state("twrkgrid"), grid);
    EXPECT_EQ(state("tpolstenw"), endorsements);
}

TEST_P(WorksheetDeleteProcedures, DeductiblesGoOrAreMarkedClearedInAPolicyChange) {
    // The last number is the sequence: coverage 1 gets two deductibles, coverage 2 gets one.
    for (const char* r : {"1, 1, 1, 1, 1", "1, 1, 1, 1, 2", "1, 1, 1, 2, 1"})
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tdeductw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "deduct_seq_no) VALUES ('0000000042', '01', ") +
                        QString::fromLatin1(r) + QStringLiteral(")"));
    // Coverage number before the risk number: risk 1, coverage 2.
    ASSERT_TRUE(run(QStringLiteral("exec cl_cr_alldeduct_pru '0000000042', '01', 1, 1, 2, 1, 'tester', '  YC Y    Y '"))
                    .ok);
    // state() does not print the sequence number, so the two deductibles of coverage 1 look alike.
    // Only coverage 2 is marked, and its row stays in the table.
    EXPECT_EQ(state("tdeductw"), (QStringList{"1/1/1/1:", "1/1/1/1:", "1/1/1/2:Y"}));
    EXPECT_EQ(value(run(QStringLiteral("SELECT userid_cd FROM tdeductw WHERE cov_no = 2"))), QStringLiteral("tester"));
    // This call removes both rows of coverage 1 outright instead of marking them, and leaves the
    // marked row of coverage 2 alone.
    ASSERT_TRUE(run(QStringLiteral("exec cl_cr_alldeduct_prd '0000000042', '01', 1, 1, 1, 1, 'tester', ''")).ok);
    EXPECT_EQ(state("tdeductw"), (QStringList{"1/1/1/2:Y"}));
}

KORU_INSTANTIATE_STORES(WorksheetProcedures);
// The derived fixture is a suite of its own and needs its own instantiation; the tests written for
// WorksheetProcedures are not repeated under it.
KORU_INSTANTIATE_STORES(WorksheetDeleteProcedures);

}  // namespace
}  // namespace koru::test
