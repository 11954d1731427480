// The rating job on the real engine, on each store: a WIP of the demo property product rated by
// its elements, the sums rolled up, the rated marks, the underwriting status and its read-back,
// and every refusal with its code, leaving the work tables as they were.
#include "database/engine/decimal.h"
#include "database/jobs/job.h"
#include "database/jobs/rating.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/worksheet/money.h"

#include <QVariant>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test sets up its own WIP with makeWip, runs the rating procedure through rate, and compares
// snapshot before and after. Product data is changed through sql as well, and those changes are
// shared by the WIPs of one test, so the order of setups matters.
class RatingJobTest : public ProcedureTest {
protected:
    // Runs even when an ASSERT has ended the test early, so a statement failure armed by one test
    // cannot reach the next. It comes before the base class takes its own setup down.
    void TearDown() override {
        jobs::failJobStatementAfter(-1);
        ProcedureTest::TearDown();
    }

    // The first row of the result, or an empty list when there is none. Callers comparing with a
    // QVariantList therefore fail on a missing row instead of reading past the end.
    QVariantList sqlRow(const QString& sql, const QVariantList& params = {}) {
        const auto r = server->sql(QStringLiteral("KORU"), sql, params);
        return r.rows.isEmpty() ? QVariantList() : r.rows.first();
    }
    void sql(const QString& text, const QVariantList& params = {}) {
        server->sql(QStringLiteral("KORU"), text, params);
    }

    // Amounts are kept as text so that a value such as 333333.33 reaches the store without passing
    // through a double. A nullptr becomes SQL NULL, which differs from "0": one is no value, the
    // other a typed zero. In a braced row, deleted comes before premium.
    struct Row {
        qint64 l, s, r, c;
        const char *level, *name, *limit, *rate = nullptr, *deleted = nullptr, *premium = nullptr;
    };
    static QVariant textOrNull(const char* t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); }
    // The rows in one statement: a store opened once.
    void rows(const QString& wip, const char* iteration, std::initializer_list<Row> list) {
        QStringList tuples;
        QVariantList params;
        for (const Row& r : list) {
            // Fifteen placeholders for seventeen columns: the deductible and the cleared rated
            // mark are the same for every row and stand in the text.
            tuples << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A-5000', 'N', ?)");
            // The bind order follows the column list, not the struct: section, risk and coverage
            // go in twice, first as numbers and then as codes, and premium goes before deleted.
            // Here number and code agree, so 1/1/1/9 also asks for coverage code 9.
            params << wip << QString::fromLatin1(iteration) << r.l << r.s << r.r << r.c << r.s << r.r << r.c
                   << QString::fromLatin1(r.level) << QString::fromLatin1(r.name) << textOrNull(r.limit)
                   << textOrNull(r.rate) << textOrNull(r.premium) << textOrNull(r.deleted);
        }
        sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                           "risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt, user_rate, premium_amt, deductible_txt, "
                           "rated_fg, deleted_fg) VALUES ") +
                tuples.join(QStringLiteral(", ")),
            params);
    }

    // A WIP of PRP01 under office 001 with two locations: rows of every level, typed rates the
    // elements allow and do not, a zero limit, a premium with a half cent, deleted rows. The
    // minimum premiums are coverage_premium_test.cpp's: none here.
    void makeWip(const QString& wip, const char* iteration = "1") {
        // Some rows are expected to end at 0 or 0.01, which a minimum premium could raise. The
        // update is on the product, so it holds for later WIPs of the same test too.
        sql(QStringLiteral("UPDATE tprodcvrg SET min_premium_amt = NULL WHERE product_cd = 'PRP01'"));
        sql(QStringLiteral("UPDATE tproduct SET min_premium_amt = NULL WHERE product_cd = 'PRP01'"));
        // The product stands both here and in the tpolicyw row below; a test that wants a WIP
        // without a product has to empty both places.
        sql(QStringLiteral(
                "INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                "product_cd, product_eff_dt) VALUES ('001', ?, ?, 'NS', 'PRP01', '2010-01-01T00:00:00.000')"),
            {wip, QString::fromLatin1(iteration)});
        // No tpolstatw row is written, so a status found after rating is one the job inserted, and
        // a snapshot taken before it holds worksheet rows alone.
        sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                           "product_cd) VALUES ('001', ?, ?, 'CHN001', 'PRP01')"),
            {wip, QString::fromLatin1(iteration)});
        // Nineteen rows, four of them deleted, leave fifteen live ones. Later tests count on this:
        // the rated-row count is 15 and the trace has 16 lines, so a row added here changes those
        // numbers as well.
        rows(wip, iteration,
             {
                 {0, 0, 0, 0, "P", "Policy", "3000000"},
                 {1, 0, 0, 0, "L", "Warehouse", nullptr},
                 {1, 1, 0, 0, "S", "Material Damage", "2000000"},
                 {1, 1, 1, 0, "R", "Buildings", nullptr},
                 {1, 1, 1, 1, "C", "Fire", "1000000", "0.2"},                  // RP: its own rate
                 {1, 1, 1, 2, "C", "Flood", "500000", "0"},                    // R, rate 0: the base rate
                 {1, 1, 1, 3, "C", "Earthquake", "500000", "0.3", "Y", "55"},  // deleted
                 {1, 1, 2, 0, "R", "Contents", nullptr},
                 {1, 1, 2, 1, "C", "Fire", "0", "0.3"},  // no limit, no premium
                 {1, 2, 0, 0, "S", "Business Interruption", nullptr},
                 {1, 2, 1, 0, "R", "Gross Profit", nullptr},
                 {1, 2, 1, 1, "C", "Loss of Gross Profit", "333333.33", "0.5"},  // P: not its own rate
                 {2, 0, 0, 0, "L", "Office", nullptr},
                 {2, 1, 0, 0, "S", "Material Damage", nullptr, nullptr, "Y", "999"},
                 {2, 1, 1, 0, "R", "Buildings", nullptr, nullptr, "Y", "999"},
                 {2, 1, 1, 1, "C", "Fire", "100000", nullptr, "Y", "999"},
                 {2, 2, 0, 0, "S", "Business Interruption", nullptr},
                 {2, 2, 1, 0, "R", "Gross Profit", nullptr},
                 {2, 2, 1, 1, "C", "Loss of Gross Profit", "5"},  // 0.005: half a cent up
             });
    }

    // The text in rest holds the remaining arguments as SQL: iteration, office, transaction letter
    // and, if wanted, the trace flag. Tests can so pass a bad letter or leave the flag out.
    engine::BatchOutcome rate(const QString& wip, const char* rest = "1, '001', 'N'") {
        return run(QStringLiteral("exec koru_rate_wip '%1', %2").arg(wip, QLatin1String(rest)));
    }

    // Everything the job may write, of the WIP.
    QVector<QStringList> snapshot(const QString& wip) {
        // Each worksheet row becomes eleven texts: 0 to 3 the row's numbers, 4 the rate, 5 the
        // base rate, 6 the premium, 7 the endorsement premium, 8 the rated mark, 9 the deleted
        // mark, 10 the deductible. The tests index by these positions, so a new column belongs at
        // the end.
        QVector<QStringList> out;
        const auto r = server->sql(
            QStringLiteral("KORU"),
            QStringLiteral(
                "SELECT loc_no, sect_no, risk_no, cov_no, rate, base_rate_pct, premium_amt, endorse_premium_amt, "
                "rated_fg, deleted_fg, deductible_txt FROM twrkgrid WHERE wip_no = ? "
                "ORDER BY loc_no, sect_no, risk_no, cov_no"),
            {wip});
        for (const QVariantList& v : r.rows) {
            QStringList texts;
            for (const QVariant& x : v) {
                // Amounts are brought to one short spelling, so 2390.00 and 2390 compare equal
                // whichever store they come from. Values that are no amount, such as A-5000, keep
                // their own text, and NULL is spelled out to differ from an empty string.
                const auto a = engine::storedAmount(x);
                texts << (x.isNull() ? QStringLiteral("NULL") : a ? a->toShortText() : x.toString());
            }
            out << texts;
        }
        // Status rows follow the worksheet rows, one single-element list each. A rated WIP
        // therefore has one entry more than its rows, and a status row added by mistake breaks a
        // comparison of snapshots.
        for (const QVariantList& v :
             server
                 ->sql(QStringLiteral("KORU"), QStringLiteral("SELECT pol_status_cd FROM tpolstatw WHERE wip_no = ?"),
                       {wip})
                 .rows)
            out << QStringList{v.value(0).toString()};
        return out;
    }

    // Asks through the read-back procedure rather than the table, so office and iteration take
    // part in the match. The result is empty when no status row fits.
    QString status(const QString& wip, const char* iteration = "1", const char* office = "001") {
        return value(run(QStringLiteral("exec cl_cr_Get_polstat '%1', '%2', '%3'")
                             .arg(wip, QLatin1String(iteration), QLatin1String(office))))
            .trimmed();
    }
};

// Checks the whole calculation on one WIP: coverages first, then risk, section, location and
// policy as sums of their live children. For location 1 that is 1990 + 400 + 0 = 2390 for the
// first section, plus 333.33 for the second, 2723.33 in all.
TEST_P(RatingJobTest, EveryLiveRowIsRatedByItsElementAndTheSumsRollUp) {
    makeWip("W000000077");
    const auto before = snapshot("W000000077");
    const auto out = rate("W000000077");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(returnStatus(out), jobs::kRated);
    for (const auto& m : messages(out)) EXPECT_LT(m.severity, 11) << m.text.toStdString();

    // Listed in the order snapshot sorts by, because the loop below pairs the two by index. Rates
    // are NULL above coverage level, where a row has a summed premium but no rate of its own.
    const struct {
        qint64 l, s, r, c;
        const char *rate, *baseRate, *premium, *rated;
    } cases[] = {
        {0, 0, 0, 0, "NULL", "NULL", "2723.34", "Y"},  // the policy: its live locations
        {1, 0, 0, 0, "NULL", "NULL", "2723.33", "Y"},
        {1, 1, 0, 0, "NULL", "NULL", "2390", "Y"},
        {1, 1, 1, 0, "NULL", "NULL", "2390", "Y"},
        {1, 1, 1, 1, "0.2", "0.15", "1990", "Y"},  // the rate typed; (1,000,000 - A-5000) x 0.2 %
        {1, 1, 1, 2, "0.08", "0.08", "400", "Y"},  // a rate of 0 takes the base rate; a P element: no A off
        {1, 1, 1, 3, "NULL", "NULL", "55", "N"},   // deleted: as it was, and not in the sum
        {1, 1, 2, 0, "NULL", "NULL", "0", "Y"},
        {1, 1, 2, 1, "0.3", "0.2", "0", "Y"},  // no limit: no premium
        {1, 2, 0, 0, "NULL", "NULL", "333.33", "Y"},
        {1, 2, 1, 0, "NULL", "NULL", "333.33", "Y"},
        {1, 2, 1, 1, "0.1", "0.1", "333.33", "Y"},  // the element keeps the rate: the base rate
        {2, 0, 0, 0, "NULL", "NULL", "0.01", "Y"},  // its deleted section counts nowhere
        {2, 1, 0, 0, "NULL", "NULL", "999", "N"},
        {2, 1, 1, 0, "NULL", "NULL", "999", "N"},
        {2, 1, 1, 1, "NULL", "NULL", "999", "N"},
        {2, 2, 0, 0, "NULL", "NULL", "0.01", "Y"},
        {2, 2, 1, 0, "NULL", "NULL", "0.01", "Y"},
        {2, 2, 1, 1, "0.1", "0.1", "0.01", "Y"},  // 5 x 0.1 / 100 = 0.005: halves away from zero
    };
    const auto after = snapshot("W000000077");
    // Nineteen worksheet rows and the one status row the job added. It must be an ASSERT, since
    // the loop reads after by index.
    ASSERT_EQ(after.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QStringList& got = after[qsizetype(i)];
        SCOPED_TRACE(got.mid(0, 4).join("/").toStdString());
        EXPECT_EQ(got.mid(0, 4), (QStringList{QString::number(c.l), QString::number(c.s), QString::number(c.r),
                                              QString::number(c.c)}));
        // Deleted rows stay in the table, so index i means the same row before and after. The
        // whole row is compared, then the checks for live rows are skipped.
        if (QLatin1String(c.rated) == u"N") {
            EXPECT_EQ(got, before[qsizetype(i)]) << "a deleted row is left as it was";
            continue;
        }
        EXPECT_EQ(got[4], c.rate);
        EXPECT_EQ(got[5], c.baseRate);
        EXPECT_EQ(got[6], c.premium);
        EXPECT_EQ(got[7], c.premium) << "the endorsement premium is the premium";
        EXPECT_EQ(got[8], "Y");
        EXPECT_EQ(got[10], "A-5000") << "the deductible stays";
    }
    EXPECT_EQ(after.last(), QStringList{"ACCEPT"});
    // The snapshot holds the rate applied, not user_rate, so the typed rate needs its own query.
    // If rating overwrote it, a later rating could not tell a typed rate from a calculated one.
    EXPECT_EQ(sqlRow("SELECT user_rate FROM twrkgrid WHERE wip_no = 'W000000077' AND loc_no = 1 AND sect_no = 1 AND "
                     "risk_no = 1 AND cov_no = 1")
                  .value(0)
                  .toDouble(),
              0.2)
        << "the rate typed stays the user's";

    // What the worksheet reads back: the rated rows and their values.
    EXPECT_EQ(value(run("exec cl_cr_twrkgrid_rbreturn 'W000000077', '1'")), "15");
    // The read-back returns deleted rows too, hence nineteen and not fifteen. Row 4 is Fire at
    // 1/1/1/1, the one coverage where typed rate 0.2 and base rate 0.15 both show, so swapped
    // columns would be noticed.
    const auto readBack = firstResult(run("exec cl_cr_twrkgrid_rateprem_prs 'W000000077', '1'"));
    ASSERT_EQ(readBack.rows.size(), qsizetype(std::size(cases)));
    EXPECT_EQ(Currency::fromWire(readBack.rows[4][8]), Money("1990"));
    EXPECT_EQ(Currency::fromWire(readBack.rows[4][10]), Money("0.2"));
    EXPECT_EQ(Currency::fromWire(readBack.rows[4][18]), Money("0.15")) << "the base rate";

    // Rated again (the Rate command's before-rating procedure has cleared the marks): the same.
    ASSERT_TRUE(run("exec cl_cr_upd_twrk_elements 'W000000077', '1'").ok);
    ASSERT_EQ(returnStatus(rate("W000000077")), jobs::kRated);
    // The status entry is part of this comparison: a second rating has to update the existing
    // status row, as inserting another would make the snapshot one entry longer.
    EXPECT_EQ(snapshot("W000000077"), after);
}

// The worksheet numbers its sections, risks and coverages across the whole policy, so a second
// location's rows carry numbers no element has; the codes say which element each one is.
TEST_P(RatingJobTest, ASecondLocationIsRatedByItsRowsCodesNotTheirNumbers) {
    // Used for the key row, the policy row and the cleared minimum premiums; its worksheet rows
    // are then removed to make room for the ones below.
    makeWip("W000000090");
    sql("DELETE FROM twrkgrid WHERE wip_no = 'W000000090'");
    // The first four values are the row's numbers, the next three its codes. Row 2/2/2/2 has codes
    // 1/1/1 and must find Fire: 2,000,000 x 0.15 % = 3000. With Flood's 400 and the other
    // section's 100, location 2 comes to 3500 and the policy to 5000.
    const struct {
        qint64 l, s, r, c, sectCd, riskCd, covCd;
        const char *level, *limit, *premium;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, "P", nullptr, "5000"},
        {1, 0, 0, 0, 0, 0, 0, "L", nullptr, "1500"},
        {1, 1, 0, 0, 1, 0, 0, "S", nullptr, "1500"},
        {1, 1, 1, 0, 1, 1, 0, "R", nullptr, "1500"},
        {1, 1, 1, 1, 1, 1, 1, "C", "1000000", "1500"},  // Fire, base 0.15
        {2, 0, 0, 0, 0, 0, 0, "L", nullptr, "3500"},
        {2, 2, 0, 0, 1, 0, 0, "S", nullptr, "3400"},
        {2, 2, 2, 0, 1, 1, 0, "R", nullptr, "3400"},
        {2, 2, 2, 2, 1, 1, 1, "C", "2000000", "3000"},  // Fire again, numbered 2/2/2
        {2, 2, 2, 3, 1, 1, 2, "C", "500000", "400"},    // Flood, base 0.08
        {2, 3, 0, 0, 2, 0, 0, "S", nullptr, "100"},
        {2, 3, 3, 0, 2, 1, 0, "R", nullptr, "100"},
        {2, 3, 3, 4, 2, 1, 1, "C", "100000", "100"},  // Loss of Gross Profit, base 0.1
    };
    // No deductible is given, so the full limit is rated: Fire on 1,000,000 gives 1500, with no
    // 5000 taken off first. The name is left out too, which shapes the refusal message checked at
    // the end.
    for (const auto& c : cases)
        sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                           "risk_cd, cov_cd, level_cd, per_occ_limit_amt) VALUES ('W000000090', '1', ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?)"),
            {c.l, c.s, c.r, c.c, c.sectCd, c.riskCd, c.covCd, QString::fromLatin1(c.level), textOrNull(c.limit)});
    const auto out = rate("W000000090");
    ASSERT_EQ(returnStatus(out), jobs::kRated) << (messages(out).isEmpty() ? "" : messages(out).last().text.toStdString());
    const auto after = snapshot("W000000090");
    ASSERT_EQ(after.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(after[qsizetype(i)].mid(0, 4).join("/").toStdString());
        EXPECT_EQ(after[qsizetype(i)][6], cases[i].premium);
        EXPECT_EQ(after[qsizetype(i)][8], "Y");
    }

    // A coverage whose codes name no element is refused; the message names the row by its numbers.
    sql("UPDATE twrkgrid SET cov_cd = 9 WHERE wip_no = 'W000000090' AND cov_no = 4");
    // Coverage number 4 occurs once in this WIP, so one row changes, the last in order. The
    // message has to say 2/3/3/4, the numbers the user sees, and not the codes 2/1/9; as the row
    // has no name, the numbers stand without brackets.
    const auto refused = rate("W000000090");
    EXPECT_EQ(returnStatus(refused), jobs::kRatingNoProductData);
    ASSERT_FALSE(messages(refused).isEmpty());
    EXPECT_TRUE(messages(refused).last().text.contains("Coverage 2/3/3/4 ")) << messages(refused).last().text.toStdString();
}

TEST_P(RatingJobTest, TheStatusIsDeclineThenReferThenAccept) {
    // The order of the cases matters. Each has its own WIP, but declined_fg is set on the product
    // and stays: the case with a declined coverage and a referral relies on the flag left by the
    // case before it, and the last case resets the flags except for coverage 3.
    const struct {
        const char* name;
        const char* setup;  // %1: the WIP
        const char* status;
    } cases[] = {
        {"nothing to refer", "", "ACCEPT"},
        {"a limit above the base-rate limit",
         "UPDATE twrkgrid SET per_occ_limit_amt = 5000000.01 WHERE wip_no = '%1' "
         "AND cov_no = 1 AND risk_no = 1 AND sect_no = 1 AND loc_no = 1",
         "REFER"},
        {"a limit at the base-rate limit",
         "UPDATE twrkgrid SET per_occ_limit_amt = 5000000 WHERE wip_no = '%1' "
         "AND cov_no = 1 AND risk_no = 1 AND sect_no = 1 AND loc_no = 1",
         "ACCEPT"},
        {"a deleted row above it", "UPDATE twrkgrid SET per_occ_limit_amt = 9000000 WHERE wip_no = '%1' AND cov_no = 3",
         "ACCEPT"},
        {"a referral not approved",
         "INSERT INTO ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd) "
         "VALUES ('%1', '1', '001', 'LIMIT')",
         "REFER"},
        {"a referral approved",
         "INSERT INTO ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd, "
         "approved_fg) VALUES ('%1', '1', '001', 'LIMIT', 'y')",
         "ACCEPT"},
        {"a referral of another office",
         "INSERT INTO ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd) "
         "VALUES ('%1', '1', '002', 'LIMIT')",
         "ACCEPT"},
        {"a declined coverage",
         "UPDATE tprodcvrg SET declined_fg = 'Y' WHERE product_cd = 'PRP01' AND section_cd = '01' "
         "AND risk_no = 1 AND coverage_no = 2",
         "DECLINE"},
        {"a declined coverage and a referral",
         "INSERT INTO ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, "
         "trigger_cd) VALUES ('%1', '1', '001', 'LIMIT')",
         "DECLINE"},
        {"a declined element on a deleted row only",
         "UPDATE tprodcvrg SET declined_fg = CASE WHEN coverage_no = 3 "
         "THEN 'Y' ELSE 'N' END WHERE product_cd = 'PRP01'",
         "ACCEPT"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The single digit keeps the WIP number at ten characters, W000000100 to W000000109. An
        // eleventh case would make it eleven characters long.
        const QString wip = QStringLiteral("W00000010%1").arg(n++);
        makeWip(wip);
        const QString setup = QString::fromLatin1(c.setup);
        // Setups that change the product have no place for a WIP number, and arg without a marker
        // would log a warning. An empty setup leaves the WIP as makeWip made it.
        if (!setup.isEmpty()) sql(setup.contains(u'%') ? setup.arg(wip) : setup);
        ASSERT_EQ(returnStatus(rate(wip)), jobs::kRated);
        EXPECT_EQ(status(wip), c.status);
    }

    // A WIP with a status row keeps one, with the new status; the office and iteration must match.
    makeWip("W000000200");
    // Starts from REFER so that the ACCEPT expected below proves the row was rewritten and not
    // just left alone.
    sql("INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd) VALUES "
        "('W000000200', '1', 'NS', 'REFER')");
    // Removes the declined flags the cases above left on the product, so that this WIP's status
    // does not depend on them.
    sql("UPDATE tprodcvrg SET declined_fg = 'N'");
    ASSERT_EQ(returnStatus(rate("W000000200")), jobs::kRated);
    // With the count at 1, each MAX simply reads that row's value. The user is part of the check:
    // the seeded row had none, so the job must have written the login.
    EXPECT_EQ(sqlRow("SELECT COUNT(*), MAX(pol_status_cd), MAX(userid_cd), MAX(trans_type_cd) FROM tpolstatw "
                     "WHERE wip_no = 'W000000200'"),
              (QVariantList{1, "ACCEPT", tester(), "NS"}));
    EXPECT_EQ(status("W000000200"), "ACCEPT");
    // A wrong office, a wrong iteration and an unknown WIP each give an empty answer, while an
    // empty WIP number is refused outright.
    EXPECT_EQ(status("W000000200", "1", "002"), "");
    EXPECT_EQ(status("W000000200", "2"), "");
    EXPECT_EQ(status("W000000999"), "");
    expectRefused("exec cl_cr_Get_polstat '', '1', '001'");
}

TEST_P(RatingJobTest, ARefusalAnswersItsCodeAndChangesNothing) {
    makeWip("W000000077");
    makeWip("W000000078");
    sql("DELETE FROM tpolicyw WHERE wip_no = 'W000000078'");
    // The policy row is gone already; clearing the key row's product as well leaves the WIP with
    // no product from either.
    sql("UPDATE tpolkeyw SET product_cd = NULL WHERE wip_no = 'W000000078'");
    makeWip("W000000079");
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'W000000079'");
    makeWip("W000000080");
    rows("W000000080", "1", {{1, 1, 1, 9, "C", "Terrorism", "1000"}});  // the product has no such coverage
    makeWip("W000000081");
    // This changes the product for every WIP here, not just W000000081. The other cases still get
    // their own reason because they are refused earlier: W000000080 stops at 1/1/1/9, before a row
    // of section 2 is reached.
    sql("UPDATE tprodcvrg SET base_rate_pct = NULL WHERE product_cd = 'PRP01' AND section_cd = '02'");

    // The same code answers a WIP that does not exist, one of another office, another iteration
    // and one whose rows are all deleted. The letter has to be a single known one: the transaction
    // type NS is refused like Z.
    const struct {
        const char *wip, *rest;
        qint32 code;
        const char* reason;  // a part of the message
    } cases[] = {
        {"W000000077", "1, '001', 'Z'", jobs::kRatingBadLetter, "'Z' is not a transaction letter"},
        {"W000000077", "1, '001', ''", jobs::kRatingBadLetter, "not a transaction letter"},
        {"W000000077", "1, '001', 'NS'", jobs::kRatingBadLetter, "not a transaction letter"},
        {"W000000077", "1, '002', 'N'", jobs::kRatingNoRows,
         "WIP W000000077 iteration 1 of office 002 has no worksheet rows"},
        {"W000000077", "2, '001', 'E'", jobs::kRatingNoRows, "no worksheet rows"},
        {"W000000076", "1, '001', 'N'", jobs::kRatingNoRows, "no worksheet rows"},
        {"", "1, '001', 'N'", jobs::kRatingNoRows, "no worksheet rows"},
        {"W000000079", "1, '001', 'N'", jobs::kRatingNoRows, "no worksheet rows"},  // every row deleted
        {"W000000078", "1, '001', 'N'", jobs::kRatingNoProductData, "has no product"},
        {"W000000080", "1, '001', 'N'", jobs::kRatingNoProductData,
         "Coverage Terrorism (1/1/1/9) of WIP W000000080 "
         "iteration 1 of office 001 has no element in product PRP01"},
        {"W000000081", "1, '001', 'R'", jobs::kRatingNoProductData, "no base rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wip) + " " + c.rest);
        const auto before = snapshot(QString::fromLatin1(c.wip));
        const auto out = rate(QString::fromLatin1(c.wip), c.rest);
        // Callers must look at the return status and the message, as the call itself succeeds on a
        // refusal. Compare the failing statement in the next test, where ok is false.
        ASSERT_TRUE(out.ok) << "a refusal is the job's answer, not a failure of the call";
        EXPECT_EQ(returnStatus(out), c.code);
        const auto m = messages(out);
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.last().number, jobs::kRatingRefused);
        EXPECT_GE(m.last().severity, 11);
        EXPECT_TRUE(m.last().text.contains(QLatin1String(c.reason))) << m.last().text.toStdString();
        EXPECT_EQ(snapshot(QString::fromLatin1(c.wip)), before);
    }
    // The coverage without an element was rated up to it: nothing of that stayed either.
    EXPECT_EQ(sqlRow("SELECT COUNT(*) FROM twrkgrid WHERE rated_fg = 'Y' AND wip_no LIKE 'W0000000%'"), QVariantList{0});
    // A status row written before the refusal would show here. The pattern covers every WIP number
    // used in this test.
    EXPECT_EQ(sqlRow("SELECT COUNT(*) FROM tpolstatw WHERE wip_no LIKE 'W0000000%'"), QVariantList{0});
}

// Unlike a refusal, a statement that fails makes the call itself fail. The rows already written
// must be undone with it, and the next call on the same session must work normally.
TEST_P(RatingJobTest, AStatementFailingHalfWayLeavesEveryRowAsItWas) {
    makeWip("W000000077");
    const auto before = snapshot("W000000077");
    // After the reads and the first few rows' writes.
    jobs::failJobStatementAfter(8);
    const auto out = rate("W000000077");
    EXPECT_FALSE(out.ok);
    ASSERT_FALSE(messages(out).isEmpty());
    EXPECT_EQ(messages(out).last().number, 547);
    // The snapshot before had no status row, so equality also shows that none was left behind.
    EXPECT_EQ(snapshot("W000000077"), before);
    // The fault went with it: the next rating rates.
    EXPECT_EQ(returnStatus(rate("W000000077")), jobs::kRated);
    EXPECT_EQ(status("W000000077"), "ACCEPT");
}

TEST_P(RatingJobTest, TheIterationIsANumberWhicheverWayItIsStored) {
    // The iteration is stored as 01 while rate passes the number 1, so comparing the two as text
    // would find no rows. The lower-case letter below shows that case does not matter there
    // either.
    makeWip("W000000077", "01");
    ASSERT_EQ(returnStatus(rate("W000000077", "1, '001', 'n'")), jobs::kRated);
    EXPECT_EQ(value(run("exec cl_cr_twrkgrid_rbreturn 'W000000077', '01'")), "15");
    EXPECT_EQ(status("W000000077", "01"), "ACCEPT");
    EXPECT_EQ(sqlRow("SELECT wip_iteration_no FROM tpolstatw WHERE wip_no = 'W000000077'"), QVariantList{"01"})
        << "a new status row takes the key row's spelling";
}

TEST_P(RatingJobTest, TheTraceNamesEveryRatedRowWhenAskedFor) {
    makeWip("W000000077");
    // The fourth argument turns the trace on. Its lines arrive as messages with number 0 and
    // severity 0, which is how the loop tells them from other messages.
    const auto traced = messages(rate("W000000077", "1, '001', 'N', 'Y'"));
    QStringList lines;
    for (const auto& m : traced)
        if (m.number == 0 && m.severity == 0) lines << m.text;
    ASSERT_EQ(lines.size(), 16) << lines.join("\n").toStdString();  // 15 rows, then the status
    // A coverage line gives the rate applied and the base rate; a summed row, such as Warehouse
    // below, gives its premium alone. Premiums have two decimals here, unlike the short texts of
    // snapshot.
    EXPECT_TRUE(lines.contains("Rated Fire (1/1/1/1): rate 0.2 (base 0.15), premium 1990.00"))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Rated Warehouse (1/0/0/0): premium 2723.33"));
    EXPECT_EQ(lines.last(), "Underwriting status of WIP W000000077 iteration 1 of office 001: ACCEPT");
    for (const auto& m : messages(rate("W000000077", "1, '001', 'N', 'n'"))) EXPECT_NE(m.number, 0);
}

// The TEST_P bodies above run through this instantiation, once for each store, so expected values
// must hold on every one of them.
KORU_INSTANTIATE_STORES(RatingJobTest);

}  // namespace
}  // namespace koru::test
