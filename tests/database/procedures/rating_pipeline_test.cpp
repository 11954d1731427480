/*
 * Runs the rating procedures one after another against a small worksheet and compares their
 * refusals, answers and stored amounts with figures worked out by hand. SetUp writes the work key
 * and ten grid rows, a test changes the rows its case is about, calls a procedure through ok,
 * refused or run, then reads the result back with coverage, policyRow or cell. Statements within a
 * test build on each other's data, so their order matters. Premium tests start from the earlier
 * transaction that bindEarlierTransaction adds, and the terms and short-rate scale come from their
 * own helpers.
 */
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP T000000050/01 of policy P000000050: a location with a section, a risk and two coverages,
// and a second location with one coverage, as the worksheet save leaves them.
class RatingPipelineProcedures : public ProcedureTest {
protected:
    // Each parent row carries the sum of the rows below it: 600 + 400 = 1000 for location 1, 600
    // for location 2, 1600 for the policy. Every row starts with rated_fg 'Y'. A changed amount or
    // an extra row here shifts the row count of 10 and the expected sums in the tests below.
    void SetUp() override {
        ProcedureTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this test
        // the inserts would still run for a skipped store.
        if (IsSkipped()) return;
        sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, product_cd, "
            "product_eff_dt, trans_type_cd) VALUES ('001', 'T000000050', '01', 'P000000050', 'PRP01', "
            "'2020-01-01T00:00:00.000', 'ES')");
        const char* rows[] = {
            "0, 0, 0, 0, 0, 0, 0, 'P', NULL, 1600",    "1, 0, 0, 0, 0, 0, 0, 'L', NULL, 1000",
            "1, 1, 0, 0, 1, 0, 0, 'S', NULL, 1000",    "1, 1, 1, 0, 1, 1, 0, 'R', NULL, 1000",
            "1, 1, 1, 1, 1, 1, 1, 'C', 250000, 600",   "1, 1, 1, 2, 1, 1, 2, 'C', 100000, 400",
            "2, 0, 0, 0, 0, 0, 0, 'L', NULL, 600",     "2, 1, 0, 0, 1, 0, 0, 'S', NULL, 600",
            "2, 1, 1, 0, 1, 1, 0, 'R', NULL, 600",     "2, 1, 1, 1, 1, 1, 1, 'C', 400000, 600",
        };
        // The text in rows supplies ten of the values as one piece, in the order of the columns
        // from loc_no to premium_amt; the key before it and the mark after it are the same for all
        // rows.
        for (const char* r : rows)
            sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                               "risk_cd, cov_cd, level_cd, per_occ_limit_amt, premium_amt, rated_fg) VALUES "
                               "('T000000050', '01', %1, 'Y')")
                    .arg(QLatin1String(r)));
    }

    void sql(const QString& text, const QVariantList& params = {}) { server->sql(QStringLiteral("KORU"), text, params); }
    QVector<QVariantList> rows(const QString& text) { return server->sql(QStringLiteral("KORU"), text).rows; }
    // QList::value gives a default where the index is out of range, so an answer without rows
    // becomes an empty string instead of a failed access.
    QString cell(const QString& text) { return rows(text).value(0).value(0).toString(); }
    // A coverage column of the WIP, as an amount text with two decimals.
    QString coverage(const char* column, int loc, int cov) {
        // The section is not part of the condition: each location has one section and one risk, so
        // location and coverage number pick a single row. A second section in a location would
        // make the row read here a matter of chance.
        const QString v = cell(QStringLiteral("SELECT %1 FROM twrkgrid WHERE wip_no = 'T000000050' AND loc_no = %2 "
                                              "AND risk_no = 1 AND cov_no = %3")
                                   .arg(QLatin1String(column))
                                   .arg(loc)
                                   .arg(cov));
        // A NULL amount and a missing row both come out as "NULL". Two decimals make the
        // comparison one of texts, so 0 reads "0.00" and stays distinct from NULL.
        return v.isEmpty() ? QStringLiteral("NULL") : QString::number(v.toDouble(), 'f', 2);
    }

    // Success means two things here: the call went through and the server sent no message, not
    // even an informational one. The first message is printed when there is one.
    void ok(const QString& call) {
        SCOPED_TRACE(call.toStdString());
        const auto o = run(call);
        EXPECT_TRUE(o.ok);
        EXPECT_TRUE(messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
    }
    // Refused under the number; the text it gave.
    QString refused(const QString& call, qint32 number) {
        // The first message decides, and its number must match exactly. Severity 11 is where SQL
        // Server's errors begin; 10 and below are informational. When no message came, the failure
        // is recorded and an empty text is returned, so a contains() on it fails as well.
        SCOPED_TRACE(call.toStdString());
        const auto o = run(call);
        const auto m = messages(o);
        if (m.isEmpty()) {
            ADD_FAILURE() << "not refused";
            return {};
        }
        EXPECT_EQ(m.first().number, number);
        EXPECT_GE(m.first().severity, 11);
        return m.first().text;
    }

    // The policy's bound transaction W0000000BD/01, whose first location's first coverage was 450.25
    // and whose second location was not there.
    void bindEarlierTransaction() {
        // The work key gets the same certificate and renewal numbers as the bound key inserted
        // next, so that both rows agree on office, policy, certificate and renewal.
        sql("UPDATE tpolkeyw SET certificate_no = 0, renewal_cert_no = '000000' WHERE wip_no = 'T000000050'");
        sql("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
            "renewal_cert_no, eff_dt_seq_no, record_type_cd) VALUES ('W0000000BD', '01', '001', 'P000000050', 0, "
            "'000000', 0, 'N')");
        // Nothing is written for location 2, which is why later tests expect its coverage to be
        // charged as new and to return nothing on cancellation. The policy row holds 450.25 + 400
        // = 850.25.
        sql("INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt) VALUES "
            "('W0000000BD', '01', 1, 1, 1, 1, 'C', 450.25), ('W0000000BD', '01', 1, 1, 1, 2, 'C', 400), "
            "('W0000000BD', '01', 0, 0, 0, 0, 'P', 850.25)");
    }

    // The WIP's term: 2026-01-01 to 2027-01-01 (365 days), the transaction taking effect on the day given.
    void termWithEffect(const char* effective) {
        // Adds a row and replaces none, so a test calls it once. Without this row the worksheet
        // has no dates, and the endorsement premium is then the whole change.
        sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd, "
                           "inception_dt, expiry_dt, endors_eff_dt) VALUES ('001', 'T000000050', '01', 'CHN001', "
                           "'PRP01', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '%1T00:00:00.000')")
                .arg(QLatin1String(effective)));
    }

    // PRP01's short-period scale: 40 % up to 92 days in force, 60 % up to 153, 90 % up to 306, 100 % beyond.
    void shortRateScale() {
        // The product's own steps are removed first so that just these four apply. A step covers
        // the days up to and including its number: 73 days fall under 92 (40 %), 146 under 153 (60
        // %) and 292 under 306 (90 %).
        sql("DELETE FROM tprodshortrate WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01'");
        sql("INSERT INTO tprodshortrate (ref_group_cd, product_cd, days_in_force_no, retained_pct) VALUES "
            "('CHN001', 'PRP01', 92, 40), ('CHN001', 'PRP01', 153, 60), ('CHN001', 'PRP01', 306, 90), "
            "('CHN001', 'PRP01', 366, 100)");
    }

    // Location 0 occurs on the policy row alone, so the location is enough to find it. The "NULL"
    // text has the same two meanings as in coverage().
    QString policyRow(const char* column) {
        const QString v = cell(QStringLiteral("SELECT %1 FROM twrkgrid WHERE wip_no = 'T000000050' AND loc_no = 0")
                                   .arg(QLatin1String(column)));
        return v.isEmpty() ? QStringLiteral("NULL") : QString::number(v.toDouble(), 'f', 2);
    }
};

TEST_P(RatingPipelineProcedures, BeforeRatingClearsTheMarksOfAWipInWorkOnly) {
    const QString call = QStringLiteral("exec CL_CHN_UPD_TWRKGRID_B4_RATE 'T000000050','01','ES','CRI'");
    ok(call);
    EXPECT_EQ(cell("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'T000000050' AND rated_fg IS NOT NULL"), "0");

    // The marks are set again so that a refused call which had cleared them all the same would be
    // noticed: the count after each refusal must still be 10.
    sql("UPDATE twrkgrid SET rated_fg = 'Y' WHERE wip_no = 'T000000050'");
    const struct {
        const char* status;
        const char* says;
    } closed[] = {{"BD", "already bound"}, {"NX", "has been deleted"}, {"EX", "has been deleted"}};
    for (const auto& c : closed) {
        SCOPED_TRACE(c.status);
        sql("UPDATE tpolkeyw SET pol_status_cd = ? WHERE wip_no = 'T000000050'", {QString::fromLatin1(c.status)});
        EXPECT_TRUE(refused(call, 20501).contains(QLatin1String(c.says)));
        EXPECT_EQ(cell("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'T000000050' AND rated_fg = 'Y'"), "10");
    }
    // Three reasons, three numbers: a closed status gives 20501, a WIP without rows 20500, an
    // empty WIP number 20505.
    EXPECT_TRUE(refused("exec CL_CHN_UPD_TWRKGRID_B4_RATE 'T000000051','01','NS',''", 20500).contains("no worksheet"));
    refused("exec CL_CHN_UPD_TWRKGRID_B4_RATE '','01','NS',''", 20505);
}

TEST_P(RatingPipelineProcedures, AfterRatingRefusesALiveCoverageLeftUnrated) {
    // The iteration is passed as '1' while the rows hold '01'; the procedure has to treat both as
    // the same iteration.
    const QString call = QStringLiteral("exec CL_CHN_UPD_TWRKGRID_AFTER_RATE 'T000000050','1','NS','CRI'");
    // A coverage rated at nothing is rated.
    sql("UPDATE twrkgrid SET premium_amt = 0 WHERE wip_no = 'T000000050' AND loc_no = 2 AND cov_no = 1");
    // Location 2 now has a premium of 0 but still its mark, so the call must go by rated_fg and
    // not by the amount.
    ok(call);
    // The reverse case: this coverage keeps its premium of 400 and loses its mark. The message
    // names it by location, section, risk and coverage number.
    sql("UPDATE twrkgrid SET rated_fg = NULL WHERE wip_no = 'T000000050' AND loc_no = 1 AND cov_no = 2");
    EXPECT_TRUE(refused(call, 20502).contains("1/1/1/2"));
    // A deleted row counts nowhere; a parent row's mark is not asked for.
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'T000000050' AND loc_no = 1 AND cov_no = 2");
    // Clears the marks of the policy, location, section and risk rows. Together with the deleted
    // coverage this leaves marks on the live coverages alone, which must be enough.
    sql("UPDATE twrkgrid SET rated_fg = NULL WHERE wip_no = 'T000000050' AND level_cd <> 'C'");
    ok(call);
}

TEST_P(RatingPipelineProcedures, EndorsementPremiumIsTheChangeAgainstTheLatestBoundTransaction) {
    const QString call = QStringLiteral("exec CL_CHN_UPD_TWRKGRID_ENDORSE_SR 'T000000050','01'");
    // Without a bound transaction (and without dates: the whole term left) every row is new.
    ok(call);
    EXPECT_EQ(coverage("endorse_premium_amt", 1, 1), "600.00");

    // From here on location 1 has an earlier premium to be compared with: 600.10 - 450.25 =
    // 149.85. No tpolicyw row exists in this test, so the difference is not reduced for days
    // elapsed.
    bindEarlierTransaction();
    sql("UPDATE twrkgrid SET premium_amt = 600.10 WHERE wip_no = 'T000000050' AND loc_no = 1 AND cov_no = 1");
    // The 7 is a marker: a procedure that worked on deleted rows would overwrite it, and one that
    // summed them would give 756.85 on the policy row instead of 149.85 + 600 = 749.85.
    sql("UPDATE twrkgrid SET deleted_fg = 'Y', endorse_premium_amt = 7 WHERE wip_no = 'T000000050' AND loc_no = 1 "
        "AND cov_no = 2");
    ok(call);
    EXPECT_EQ(coverage("endorse_premium_amt", 1, 1), "149.85");
    EXPECT_EQ(coverage("endorse_premium_amt", 1, 2), "7.00") << "a deleted row stays as it was";
    EXPECT_EQ(coverage("endorse_premium_amt", 2, 1), "600.00") << "a new row";
    EXPECT_EQ(policyRow("endorse_premium_amt"), "749.85") << "the sum of the live coverages";
    refused("exec CL_CHN_UPD_TWRKGRID_ENDORSE_SR 'T000000051','01'", 20500);
}

// An endorsement taking effect on 2026-03-15: 73 days in force, 292 of the 365 left.
TEST_P(RatingPipelineProcedures, EndorsementPremiumIsChargedByItsMethodForTheDaysLeft) {
    const QString call = QStringLiteral("exec CL_CHN_UPD_TWRKGRID_ENDORSE_SR 'T000000050','01'");
    bindEarlierTransaction();
    termWithEffect("2026-03-15");
    shortRateScale();
    // With this coverage deleted, the policy figure of every case below is the sum of two
    // coverages, 1/1/1/1 and 2/1/1/1.
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'T000000050' AND loc_no = 1 AND cov_no = 2");
    // Worked figures for a change of 600.10 - 450.25 = 149.85: pro rata 149.85 x 0.8 = 119.88;
    // short rate 149.85 x 0.9 = 134.865, rounded to 134.87. For a cut to 300.25 the change is
    // -150: pro rata -120.00; short rate keeps 40 % and gives back 60 %, -90.00. The new 600 costs
    // 480 or 540. The SQL values bring their own quotes so that NULL can stand among them without
    // any.
    const struct {
        const char* method;   // prem_calc_cd; NULL while none is stored
        const char* premium;  // the new annual premium of 1/1/1/1 (450.25 bound)
        const char* typed;    // the endorsement premium the row holds before
        const char* cov11;
        const char* loc2;  // a new coverage of 600
        const char* policy;
    } cases[] = {
        // Pro rata: the change times 292/365; the default while the screen stored none.
        {"'1'", "600.10", "NULL", "119.88", "480.00", "599.88"},
        {"NULL", "600.10", "NULL", "119.88", "480.00", "599.88"},
        {"'1'", "300.25", "NULL", "-120.00", "480.00", "360.00"},
        // Short rate: a raise at the rate of 292 days (90 %), half a cent away from zero; a cut
        // keeps the rate of the 73 days in force (40 %) of the part cut.
        {"'0'", "600.10", "NULL", "134.87", "540.00", "674.87"},
        {"'0'", "300.25", "NULL", "-90.00", "540.00", "450.00"},
        // Agreed: what was typed, the rows above its sum.
        {"' '", "600.10", "55.55", "55.55", "55.55", "111.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.premium);
        // Sets method and typed premium on all rows, parents included, which wipes the figures of
        // the previous case. In the agreed case the policy row therefore starts at 55.55 and must
        // end at 111.10; adding the deleted coverage would give 166.65.
        sql(QStringLiteral("UPDATE twrkgrid SET prem_calc_cd = %1, endorse_premium_amt = %2 WHERE wip_no = 'T000000050'")
                .arg(QLatin1String(c.method), QLatin1String(c.typed)));
        // The annual premium is written for each case too, because the cases switch between a
        // raise and a cut against the same bound 450.25.
        sql(QStringLiteral("UPDATE twrkgrid SET premium_amt = %1 WHERE wip_no = 'T000000050' AND loc_no = 1 AND "
                           "cov_no = 1")
                .arg(QLatin1String(c.premium)));
        ok(call);
        EXPECT_EQ(coverage("endorse_premium_amt", 1, 1), c.cov11);
        EXPECT_EQ(coverage("endorse_premium_amt", 2, 1), c.loc2);
        EXPECT_EQ(policyRow("endorse_premium_amt"), c.policy);
    }
    // Without a scale the short rate is worked out pro rata.
    sql("DELETE FROM tprodshortrate WHERE product_cd = 'PRP01'");
    // The method is short rate again, but with the scale gone the raise must cost 119.88 and not
    // the 134.87 it cost with it. The premium goes back to 600.10 since the last loop case need
    // not be relied on for it.
    sql("UPDATE twrkgrid SET prem_calc_cd = '0', endorse_premium_amt = NULL WHERE wip_no = 'T000000050'");
    sql("UPDATE twrkgrid SET premium_amt = 600.10 WHERE wip_no = 'T000000050' AND loc_no = 1 AND cov_no = 1");
    ok(call);
    EXPECT_EQ(coverage("endorse_premium_amt", 1, 1), "119.88");
}

// A cancellation on 2026-05-27 of the bound 450.25 and 400: 146 days in force, 219 left.
TEST_P(RatingPipelineProcedures, RatedCancellationReturnsWhatItsTypeSays) {
    // All expected returns come from the bound amounts: 219/365 = 0.6, so pro rata gives back
    // 270.15 of 450.25 and 240 of 400. Short rate keeps 60 % for 146 days and gives back 40 %,
    // 180.10 and 160. The worksheet's own 600 for the first coverage plays no part.
    const QString call = QStringLiteral("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP 'T000000050','01',0,'Y'");
    // Only a cancellation in work has a return.
    refused(call, 20132);
    // The refused call must leave the premium as SetUp wrote it; a successful one sets it to 0.00,
    // as the loop checks.
    EXPECT_EQ(coverage("premium_amt", 1, 1), "600.00");
    // The transaction type is what the first refusal was about: SetUp stores 'ES', and the calls
    // below go through once it is 'XS'.
    sql("UPDATE tpolkeyw SET trans_type_cd = 'XS' WHERE wip_no = 'T000000050'");
    bindEarlierTransaction();
    termWithEffect("2026-05-27");
    shortRateScale();
    const struct {
        const char* type;
        bool scale;
        const char* cov11;
        const char* cov12;
    } cases[] = {
        {"011", true, "-270.15", "-240.00"},   // pro rata, the days left
        {"016", true, "-270.15", "-240.00"},   // the insurer's, pro rata
        {"013", true, "-450.25", "-400.00"},   // flat, from inception
        {"012", true, "-180.10", "-160.00"},   // short rate: 60 % of 146 days kept
        {"012", false, "-270.15", "-240.00"},  // no scale: pro rata
    };
    // The procedure runs repeatedly on the same rows, whose premium_amt is already 0 after the
    // first pass. The returns still come out right because they are worked out from the bound
    // transaction, not from the premium being cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.scale ? " scale" : ""));
        // The scale is removed and never put back, so a case without it has to stand last.
        if (!c.scale) sql("DELETE FROM tprodshortrate WHERE product_cd = 'PRP01'");
        // One cancellation row at a time: the type of the previous case must be gone before the
        // next is stored.
        sql("DELETE FROM tcancrsnw WHERE wip_no = 'T000000050'");
        sql(QStringLiteral("INSERT INTO tcancrsnw (wip_no, wip_iteration_no, cancel_type_cd) VALUES ('T000000050', "
                           "'01', '%1')")
                .arg(QLatin1String(c.type)));
        ok(call);
        EXPECT_EQ(coverage("premium_amt", 1, 1), "0.00");
        EXPECT_EQ(coverage("endorse_premium_amt", 1, 1), c.cov11);
        EXPECT_EQ(coverage("endorse_premium_amt", 1, 2), c.cov12);
        EXPECT_EQ(coverage("endorse_premium_amt", 2, 1), "0.00") << "nothing of it was in force";
        // The expected policy figure is added up from the case's two coverages, for example
        // -270.15 + -240.00 = -510.15; location 2 adds nothing.
        EXPECT_EQ(policyRow("endorse_premium_amt"),
                  QString::number(QString::fromLatin1(c.cov11).toDouble() + QString::fromLatin1(c.cov12).toDouble(),
                                  'f', 2));
    }
    // The save's form takes no figure of the workstation's.
    ok("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP 'T000000050','01',-25.5");
    // Still the return of the last case, type 012 without a scale. Neither -25.5 itself nor a sum
    // with it may appear.
    EXPECT_EQ(policyRow("endorse_premium_amt"), "-510.15");
    // A WIP not in work has nothing to cancel; one in work without rows is told so.
    refused("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP 'T000000051','01',0,'Y'", engine::kArgUnknownWip);
    // Having the WIP in work moves the refusal from the unknown-WIP number to 20132, so the two
    // situations stay distinguishable to the caller.
    putInWork(QStringLiteral("T000000051"), QStringLiteral("01"));
    refused("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP 'T000000051','01',0,'Y'", 20132);
}

// Both calls succeed; the answer lies in the return status, 0 with one result row before a
// transaction is bound and 1 afterwards. That is why run is used here and not ok or refused.
TEST_P(RatingPipelineProcedures, FlatPremiumNeedsABoundTransaction) {
    const QString call = QStringLiteral("exec cl_cr_twrkgrid_flatprem_pru 'T000000050','01'");
    auto o = run(call);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(returnStatus(o), 0);
    EXPECT_EQ(firstResult(o).rows.size(), 1);
    bindEarlierTransaction();
    o = run(call);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(returnStatus(o), 1);
}

TEST_P(RatingPipelineProcedures, PeriodExtensionAnswersOneOnceExtended) {
    sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, product_cd, "
        "expiry_dt, endors_exp_dt) VALUES ('001', 'T000000050', '01', 'CHN001', 'P000000050', 'PRP01', "
        "'2026-12-31T00:00:00.000', '2027-03-31T00:00:00.000')");
    // The last argument stays open as %1 because the test calls with 0 and with -1, which differ
    // in what happens to the endorsement premiums.
    const QString call = QStringLiteral(
        "exec cl_cr_extend_period 'P000000050','001','T000000050','01','PRP01','CHN001','01/01/2020',%1");
    // Not yet bound: nothing to extend.
    EXPECT_EQ(value(run(call.arg(0))), "0");
    bindEarlierTransaction();
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_extend_period 'P000000099','001','T000000050','01','PRP01',"
                                       "'CHN001','01/01/2020',0"))),
              "0")
        << "another policy";
    // Neither of the two calls answered with 0 may have moved the expiry date. The date is
    // compared by its beginning because the stored text may carry a time after it.
    EXPECT_TRUE(cell("SELECT expiry_dt FROM tpolicyw WHERE wip_no = 'T000000050'").startsWith("2026-12-31"));

    // An extension copies endors_exp_dt into expiry_dt, so the end moves from 2026-12-31 to
    // 2027-03-31.
    EXPECT_EQ(value(run(call.arg(0))), "1");
    EXPECT_TRUE(cell("SELECT expiry_dt FROM tpolicyw WHERE wip_no = 'T000000050'").startsWith("2027-03-31"));
    // SetUp stores no endorsement premium, and with 0 as last argument it stays NULL. The second
    // call, with -1, still answers 1 although the expiry date has already moved, and sets the
    // premium to 0.00.
    EXPECT_EQ(coverage("endorse_premium_amt", 1, 1), "NULL");
    EXPECT_EQ(value(run(call.arg(-1))), "1");
    EXPECT_EQ(coverage("endorse_premium_amt", 1, 1), "0.00");
}

TEST_P(RatingPipelineProcedures, KeyLocationIsTheLargestSumInsured) {
    const QString call = QStringLiteral("exec dbo.cl_chl_ValidKeyLoc 'T000000050','01'");
    EXPECT_TRUE(refused(call, 20504).contains("key location"));
    // Both locations start as key location, so the call has to take the mark away from one and not
    // merely set it on the other.
    for (int loc : {1, 2})
        sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) VALUES "
            "('T000000050', '01', ?, 0, 'Y')",
            {loc});
    ok(call);
    EXPECT_EQ(cell("SELECT key_loc_fg FROM tlocatew WHERE wip_no = 'T000000050' AND loc_no = 1"), "N")
        << "350000 in all";
    EXPECT_EQ(cell("SELECT key_loc_fg FROM tlocatew WHERE wip_no = 'T000000050' AND loc_no = 2"), "Y") << "400000";
    // A deleted coverage insures nothing.
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'T000000050' AND loc_no = 2 AND cov_no = 1");
    // Location 1 drops to 250000 + 1 = 250001. That beats location 2 only if its deleted 400000 is
    // left out, so the mark must change sides.
    sql("UPDATE twrkgrid SET per_occ_limit_amt = 1 WHERE wip_no = 'T000000050' AND loc_no = 1 AND cov_no = 2");
    ok(call);
    EXPECT_EQ(cell("SELECT key_loc_fg FROM tlocatew WHERE wip_no = 'T000000050' AND loc_no = 1"), "Y");
}

TEST_P(RatingPipelineProcedures, DataChecksAnswerFromTheWorkRows) {
    // Location 2 is made to fail twice, with an empty city and no industry. One incomplete
    // location is enough for "N", although location 1 is complete.
    sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, city_nm, industry_cd) VALUES "
        "('T000000050', '01', 1, 0, '1 Chang An Jie', 'Beijing', '4210'), "
        "('T000000050', '01', 2, 0, '8 Nanjing Lu', '', NULL)");
    const QString location = QStringLiteral("exec cl_cr_check_location_data 'T000000050','01','00'");
    const QString icc = QStringLiteral("exec CL_CHN_CHECK_ICC_DATA 'T000000050','01','06'");
    const QString financial = QStringLiteral("exec CL_CHN_FINANCIAL_ENDT_CHK 'T000000050','01'");
    EXPECT_EQ(value(run(location)), "N") << "location 2 has no city";
    EXPECT_EQ(value(run(icc)), "N") << "location 2 names no industry";
    EXPECT_EQ(value(run(financial)), "N") << "no premium changed";
    // The industry is now given through industry_class_cd while location 1 has its own in
    // industry_cd; either column satisfies the check.
    sql("UPDATE tlocatew SET city_nm = 'Shanghai', industry_class_cd = 'C42' WHERE wip_no = 'T000000050' AND "
        "loc_no = 2");
    // The smallest amount, one cent on one coverage, already makes the endorsement a financial
    // one.
    sql("UPDATE twrkgrid SET endorse_premium_amt = 0.01 WHERE wip_no = 'T000000050' AND loc_no = 2 AND cov_no = 1");
    EXPECT_EQ(value(run(location)), "Y");
    EXPECT_EQ(value(run(icc)), "Y");
    EXPECT_EQ(value(run(financial)), "Y");
    // A deleted location counts nowhere.
    sql("UPDATE tlocatew SET city_nm = NULL WHERE wip_no = 'T000000050' AND loc_no = 2");
    // The deletion is marked in twrkgrid, while the tlocatew row remains with its city missing.
    // The location check must therefore look at the grid to leave location 2 out. The changed cent
    // goes with it, which turns the financial answer back to "N".
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'T000000050' AND loc_no = 2");
    EXPECT_EQ(value(run(location)), "Y");
    EXPECT_EQ(value(run(financial)), "N");

    // An unknown WIP must be refused and not answered with "N", which would read as a finding
    // about data that does not exist.
    for (const char* call : {"exec cl_cr_check_location_data 'T000000051','01','00'",
                             "exec CL_CHN_CHECK_ICC_DATA 'T000000051','01','06'",
                             "exec CL_CHN_FINANCIAL_ENDT_CHK 'T000000051','01'",
                             "exec cl_chl_property_data_prepare 'T000000051','01','CHN001','tester'",
                             "exec CL_CHN_CHK_EXPOSURE_DETAILS 'T000000051','01'",
                             "exec cl_cr_adjfact_SEC07_pru 'T000000051','01'"})
        refused(QString::fromLatin1(call), 20500);
}

TEST_P(RatingPipelineProcedures, RatingClassDatesListCoveragesWithoutAVersionInForce) {
    // The product comes from the call: PRP50 is asked for although the WIP's key says PRP01. The
    // date compared is the key's product_eff_dt.
    const QString call = QStringLiteral("exec cl_cr_check_mmclass_dates 'PRP50','T000000050','01','CHN001'");
    sql("INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, "
        "base_rate_pct) VALUES ('CHN001', 'PRP50', '01', 1, 1, '2019-01-01T00:00:00.000', 0.25), "
        "('CHN001', 'PRP50', '01', 1, 2, '2021-06-01T00:00:00.000', 0.4)");
    const auto rs = firstResult(run(call));
    // Coverage 1 has a version from 2019 and is in force on 2020-01-01; coverage 2 starts on
    // 2021-06-01 and is listed. The assertion stops the test before rows[0] is read from an empty
    // list.
    ASSERT_EQ(rs.rows.size(), 1) << "the product date is 1 January 2020";
    EXPECT_EQ(rs.rows[0], (QStringList{"1", "01", "00002"}));
    // The date is set to the very day coverage 2 starts, so the first day of a version has to
    // count as in force.
    sql("UPDATE tpolkeyw SET product_eff_dt = '2021-06-01T00:00:00.000' WHERE wip_no = 'T000000050'");
    EXPECT_TRUE(firstResult(run(call)).rows.isEmpty());
}

TEST_P(RatingPipelineProcedures, StepChecksRefuseWhatCannotBeRated) {
    ok("exec cl_chl_property_data_prepare 'T000000050','01','CHN001','tester'");
    ok("exec CL_CHN_CHK_EXPOSURE_DETAILS 'T000000050','01'");
    sql("UPDATE twrkgrid SET per_occ_limit_amt = NULL WHERE wip_no = 'T000000050' AND loc_no = 2 AND cov_no = 1");
    // 20500 is also the number for a WIP without rows, so the text is what shows that the missing
    // sum insured was the reason.
    EXPECT_TRUE(refused("exec CL_CHN_CHK_EXPOSURE_DETAILS 'T000000050','01'", 20500).contains("sum insured"));

    const QString factors = QStringLiteral("exec cl_cr_adjfact_SEC07_pru 'T000000050','01'");
    // The factor row below is stored under section number 1; it is the grid that gives this
    // section the code 7. Without this update the factor would not belong to the section the
    // procedure checks.
    sql("UPDATE twrkgrid SET sect_cd = 7 WHERE wip_no = 'T000000050' AND loc_no = 1 AND sect_no = 1");
    sql("INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, factor_val) VALUES "
        "('T000000050', '01', 1, 1, 0, 0, 'LOSSX', 1.1)");
    ok(factors);
    // A factor of 0 would wipe out the premium it multiplies. The refusal names the factor code so
    // that the row can be found.
    sql("UPDATE tadjfactw SET factor_val = 0 WHERE wip_no = 'T000000050'");
    EXPECT_TRUE(refused(factors, 20503).contains("LOSSX"));
}

TEST_P(RatingPipelineProcedures, StockDeclarationIsDueBeforeAndAfterRatingOnlyForAMarkedProduct) {
    // The product marked below is PRP50, which is stored here, while the key in tpolkeyw says
    // PRP01. The answer therefore depends on the product of tpolicyw.
    sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) VALUES "
        "('001', 'T000000050', '01', 'CHN001', 'PRP50')");
    const char* calls[] = {"exec cl_chn_check_status '6','T000000050','01'",
                           "exec cl_chn_check_status '5','T000000050','1'"};
    for (const char* call : calls) EXPECT_TRUE(firstResult(run(QString::fromLatin1(call))).rows.isEmpty()) << call;
    sql("INSERT INTO tprodstkdec (ref_group_cd, product_cd) VALUES ('CHN001', 'PRP50')");
    // The same two calls now give one row each, and nothing but the tprodstkdec row has changed in
    // between.
    for (const char* call : calls) EXPECT_EQ(firstResult(run(QString::fromLatin1(call))).rows.size(), 1) << call;
    EXPECT_TRUE(firstResult(run("exec cl_chn_check_status '6','T000000051','01'")).rows.isEmpty());
}

// TEST_P bodies run only for parameters an instantiation supplies; without this line none of the
// tests above would be executed.
KORU_INSTANTIATE_STORES(RatingPipelineProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
