// What prices a coverage, on each store: one coverage of the demo property product rated with its
// deductible, limits, adjustment factors, term, a flat product, a typed rate and a typed premium,
// against premiums worked out by hand; the minimum premiums charged; and the terms a rating refuses.
#include "database/engine/decimal.h"
#include "database/jobs/rating.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QVariant>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Fire (01/1/1) has base rate 0.15, takes a typed rate and premium ("A") and an amount deductible; Flood
// (01/1/2) has base rate 0.08, a rate only ("R") and a percentage deductible.
enum class Cover { Fire, Flood };

// An adjustment factor on the coverage's row or one above it.
struct Factor {
    // Picks the row the factor hangs on: coverage, risk, section, location or policy, from the
    // innermost outwards.
    char level;  // 'C', 'R', 'S', 'L' or 'P'
    const char* value;
    bool deleted = false;
    const char* type = nullptr;  // the factor screen's type: "D" and "S" are percentages kept beside
};

// The defaults make a plain Fire coverage over 365 days, 1,000,000 x 0.15 % = 1,500, so a case
// names just what it changes. Designated initializers must follow the order of these members.
struct Terms {
    const char* what;
    Cover cover = Cover::Fire;
    const char* limit = "1000000";
    // The smaller of limit and aggregate is priced: 400,000 under a limit of 1,000,000 gives
    // 400,000 x 0.15 % = 600, while 2,000,000 changes nothing.
    const char* aggregate = nullptr;
    // Entries parted by slashes, each with a letter for its kind. Amounts add up before they come
    // off the limit: A-5000/D-7/A-2500 leaves 992,500, as the days price nothing. A number without
    // a letter takes the element's own kind.
    const char* deductible = nullptr;
    // Replaces the worked premium, factors and term included, but only where the element takes a
    // premium: Fire keeps 999, Flood still gives 400.
    const char* typed = nullptr;
    // Stands in for the base rate and is a percentage like it: 1,000,000 at 0.2 gives 2,000. A
    // typed premium wins over it.
    const char* typedRate = nullptr;
    std::vector<Factor> factors = {};
    // The term prices as days over 365, also across a leap year: 547 days give 1,500 x 547 / 365 =
    // 2,247.95. One day short of a year still counts as the full year, so 2028-01-31 gives 1,500
    // and not 1,495.89. A null date is stored as NULL and prices as a year.
    const char* inception = "2027-02-01";
    const char* expiry = "2028-02-01";
    // Not written by makeWip, since it belongs to the product and not to the WIP; a test has to
    // hand it to setFlat before rating.
    bool flat = false;
};

// A case runs in a fixed order: makeWip writes the rows, rate runs the procedure over them, and
// premium reads the result back. The two setters change the product's own row, which outlasts a
// WIP, so a test that uses them puts the demo values back.
class CoveragePremiumTest : public ProcedureTest {
protected:
    void sql(const QString& text, const QVariantList& params = {}) {
        server->sql(QStringLiteral("KORU"), text, params);
    }
    QVariantList sqlRow(const QString& text, const QVariantList& params) {
        const auto r = server->sql(QStringLiteral("KORU"), text, params);
        // No row gives an empty list, whose value(0) is a null QVariant; a missing row therefore
        // reads like a NULL column.
        return r.rows.isEmpty() ? QVariantList() : r.rows.first();
    }
    // Keeps a term that was not entered (NULL) apart from one entered as 0.
    static QVariant orNull(const char* t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); }

    // A WIP of the property product with one location, section, risk and the coverage.
    void makeWip(const QString& wip, const Terms& t) {
        sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                           "product_cd, product_eff_dt) VALUES ('001', ?, '1', 'NS', 'PRP01', "
                           "'2010-01-01T00:00:00.000')"),
            {wip});
        const auto at = [](const char* date) {
            return date ? QVariant(QString::fromLatin1(date) + QStringLiteral("T00:00:00.000")) : QVariant();
        };
        sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                           "product_cd, inception_dt, expiry_dt) VALUES ('001', ?, '1', 'CHN001', 'PRP01', ?, ?)"),
            {wip, at(t.inception), at(t.expiry)});
        // Serves as both the coverage's number and its code, so it also selects the element: 1 is
        // Fire, 2 is Flood.
        const qint64 cov = t.cover == Cover::Fire ? 1 : 2;
        const QString insert = QStringLiteral(
            "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, "
            "level_cd, row_nm, per_occ_limit_amt, agg_limit_amt, user_premium_amt, deductible_txt, user_rate) "
            "VALUES (?, '1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QVariant none;
        // The four rows above the coverage carry no amounts, so a premium found on the policy row
        // after a rating was put there by the rating.
        sql(insert, {wip, 0, 0, 0, 0, 0, 0, 0, "P", "Policy", none, none, none, none, none});
        sql(insert, {wip, 1, 0, 0, 0, 0, 0, 0, "L", "Warehouse", none, none, none, none, none});
        sql(insert, {wip, 1, 1, 0, 0, 1, 0, 0, "S", "Material Damage", none, none, none, none, none});
        sql(insert, {wip, 1, 1, 1, 0, 1, 1, 0, "R", "Buildings", none, none, none, none, none});
        sql(insert, {wip, 1, 1, 1, cov, 1, 1, cov, "C", "Cover", orNull(t.limit), orNull(t.aggregate), orNull(t.typed),
                     orNull(t.deductible), orNull(t.typedRate)});
        int n = 0;
        for (const Factor& f : t.factors) {
            // Turns the level into the row's key, with zeros below it: 'S' gives 1/1/0/0, 'R'
            // gives 1/1/1/0 and 'C' on Fire gives 1/1/1/1. The refusal messages name a row by this
            // same key.
            const qint64 l = f.level == 'P' ? 0 : 1, s = QByteArray("SRC").contains(f.level) ? 1 : 0,
                         r = QByteArray("RC").contains(f.level) ? 1 : 0, c = f.level == 'C' ? cov : 0;
            // Codes follow the order of the list, F1, F2 and so on, which the refusal test relies
            // on. The value goes in as text, so 1.123456 keeps its six decimals.
            sql(QStringLiteral("INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                               "factor_cd, factor_val, deleted_fg, factor_type_cd) VALUES (?, '1', ?, ?, ?, ?, ?, ?, ?, ?)"),
                {wip, l, s, r, c, QStringLiteral("F%1").arg(++n), QString::fromLatin1(f.value),
                 f.deleted ? QVariant(QStringLiteral("Y")) : QVariant(),
                 f.type ? QVariant(QString::fromLatin1(f.type)) : QVariant()});
        }
    }
    // The letter goes to the procedure as the kind of transaction; makeWip stores 'NS' for all of
    // them, so the letter alone tells a new term, a renewal and an endorsement apart here.
    engine::BatchOutcome rate(const QString& wip, char letter = 'N') {
        return run(QStringLiteral("exec koru_rate_wip '%1', 1, '001', '%2'").arg(wip).arg(QLatin1Char(letter)));
    }
    // The premium of a row as text ("1492.5"), or "NULL".
    QString premium(const QString& wip, qint64 cov) {
        // The location, section and risk rows also have cov_no 0; asking for loc_no 0 as well
        // leaves just the policy row.
        const QVariant v = sqlRow(QStringLiteral("SELECT premium_amt FROM twrkgrid WHERE wip_no = ? AND cov_no = ? "
                                                 "AND (cov_no <> 0 OR loc_no = 0)"),
                                  {wip, cov})
                               .value(0);
        // A value that does not read as an amount is returned as it stands, so a failed comparison
        // shows what was stored.
        const auto a = engine::storedAmount(v);
        return v.isNull() ? QStringLiteral("NULL") : a ? a->toShortText() : v.toString();
    }
    void setFlat(bool flat) {
        sql(QStringLiteral("UPDATE tproduct SET rate_basis_fg = ? WHERE ref_group_cd = 'CHN001' AND product_cd = "
                           "'PRP01'"),
            {flat ? QStringLiteral("N") : QStringLiteral("Y")});
    }
    // The product's minimum premium (500 in the demo), or none.
    void setProductMinimum(const char* amount) {
        sql(QStringLiteral("UPDATE tproduct SET min_premium_amt = ? WHERE ref_group_cd = 'CHN001' AND product_cd = "
                           "'PRP01'"),
            {orNull(amount)});
    }
};

// Each case gets its own WIP, and its premium is checked on the coverage row and on the policy
// row. The minimum is lifted first, because the product's 500 would hide small results such as 0,
// 360 and 400 on the policy row.
TEST_P(CoveragePremiumTest, EachTermOfACoverageChangesItsPremiumAsWorkedByHand) {
    const struct {
        Terms terms;
        const char* premium;
    } cases[] = {
        {{"the limit at the base rate"}, "1500"},
        {{.what = "an amount deductible off the limit", .deductible = "A-5000/"}, "1492.5"},  // 995,000 x 0.15 %
        {{.what = "a bare deductible is of the element's kind", .deductible = "5000"}, "1492.5"},
        {{.what = "two amounts and a day count", .deductible = "A-5000/D-7/A-2500"}, "1488.75"},  // 992,500
        {{.what = "a text deductible prices nothing", .deductible = "T-As per schedule/"}, "1500"},
        {{.what = "a deductible above the limit leaves nothing", .limit = "4000", .deductible = "A-5000"}, "0"},
        {{.what = "a percentage deductible", .cover = Cover::Flood, .limit = "500000", .deductible = "P-10/"},
         "360"},  // 450,000 x 0.08 %
        {{.what = "an amount entry on a percentage element",
          .cover = Cover::Flood,
          .limit = "500000",
          .deductible = "A-5000/"},
         "400"},
        {{.what = "a smaller aggregate prices the coverage", .aggregate = "400000"}, "600"},
        {{.what = "a larger aggregate does not", .aggregate = "2000000"}, "1500"},
        {{.what = "the coverage's own factor", .factors = {{'C', "1.1"}}}, "1650"},
        {{.what = "the package discount and surcharge multiply nothing",
          .factors = {{'S', "5", false, "D"}, {'S', "3", false, "S"}, {'S', "1.1", false, "A"}}},
         "1650"},
        {{.what = "factors of the rows above", .factors = {{'S', "1.1"}, {'L', "0.9"}, {'P', "1.25"}}},
         "1856.25"},  // 1,500 x 1.1 = 1,650; x 0.9 = 1,485; x 1.25
        {{.what = "six decimals of a factor", .factors = {{'R', "1.123456"}}}, "1685.18"},  // 1,685.184
        {{.what = "a deleted factor counts nothing", .factors = {{'C', "2", true}}}, "1500"},
        {{.what = "181 days", .inception = "2027-02-01", .expiry = "2027-08-01"}, "743.84"},  // 1,500 x 181 / 365
        {{.what = "a year less the product's day off is a year", .inception = "2027-02-01", .expiry = "2028-01-31"},
         "1500"},
        {{.what = "547 days over a leap year", .inception = "2027-01-01", .expiry = "2028-07-01"}, "2247.95"},
        {{.what = "no dates: a year", .inception = nullptr, .expiry = nullptr}, "1500"},
        {{.what = "a flat product ignores the term", .expiry = "2027-08-01", .flat = true}, "1500"},
        {{.what = "every step in turn", .deductible = "A-5000", .factors = {{'C', "1.1"}}, .expiry = "2027-08-01"},
         "814.13"},  // 1,492.50 x 1.1 = 1,641.75; x 181 / 365 = 814.128
        {{.what = "a typed premium stands", .typed = "999", .factors = {{'C', "1.1"}}, .expiry = "2027-08-01"}, "999"},
        {{.what = "a typed premium on a coverage that takes none",
          .cover = Cover::Flood,
          .limit = "500000",
          .typed = "999"},
         "400"},
        {{.what = "a typed rate where the element takes one", .typedRate = "0.2"}, "2000"},
        {{.what = "a typed rate on a rate-only element", .cover = Cover::Flood, .limit = "500000", .typedRate = "0.1"},
         "500"},
        {{.what = "a typed premium goes before a typed rate", .typed = "999", .typedRate = "0.2"}, "999"},
    };
    // The policy's minimum premium is the next test's.
    setProductMinimum(nullptr);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terms.what);
        const QString wip = QStringLiteral("W0000003%1").arg(++n, 2, 10, QLatin1Char('0'));
        makeWip(wip, c.terms);
        // Set for each case, flat or not, so that a flat case does not carry over into the next
        // one.
        setFlat(c.terms.flat);
        const auto out = rate(wip);
        ASSERT_EQ(returnStatus(out), jobs::kRated)
            << (messages(out).isEmpty() ? "" : messages(out).last().text.toStdString());
        const qint64 cov = c.terms.cover == Cover::Fire ? 1 : 2;
        EXPECT_EQ(premium(wip, cov).toStdString(), c.premium);
        // Equal to the coverage's premium because the WIP has one coverage and no product minimum
        // applies.
        EXPECT_EQ(premium(wip, 0).toStdString(), c.premium) << "the policy row sums it";
        if (c.terms.typed) {
            // The coverage row must be marked as rated even when its premium was typed, and also
            // on Flood, where the typed amount is passed over.
            EXPECT_EQ(sqlRow(QStringLiteral("SELECT user_premium_amt, rated_fg FROM twrkgrid WHERE wip_no = ? AND "
                                            "cov_no = ?"),
                             {wip, cov})
                          .value(1)
                          .toString(),
                      "Y");
        }
    }
    // The product row is shared, and the minimum premium test counts on a minimum of 500.
    setFlat(false);
    setProductMinimum("500");
}

// A coverage is charged at least its element's minimum (Fire 100) and a new term at least the
// product's (500); a typed premium stands below them, a cover that prices to nothing is not
// charged, and an endorsement's premium is not raised to the product's.
TEST_P(CoveragePremiumTest, TheMinimumPremiumsAreCharged) {
    // The coverage's minimum applies first, then the product's to the sum. A limit of 50,000 gives
    // 75, raised to 100 on the coverage and to 500 on the policy; 200,000 gives 300, which passes
    // the first and is raised by the second. A typed 60 stays on its coverage, yet the policy is
    // still raised to 500.
    const struct {
        Terms terms;
        char letter;
        const char* coverage;
        const char* policy;
    } cases[] = {
        {{.what = "a small limit", .limit = "50000"}, 'N', "100", "500"},  // 75.00 by the rate
        {{.what = "a typed premium under the minimum stands", .limit = "50000", .typed = "60"}, 'N', "60", "500"},
        {{.what = "no limit: nothing charged", .limit = "0"}, 'N', "0", "0"},
        {{.what = "over both minimums", .limit = "1000000"}, 'N', "1500", "1500"},
        {{.what = "between them", .limit = "200000"}, 'N', "300", "500"},
        {{.what = "a renewal's term", .limit = "50000"}, 'R', "100", "500"},
        {{.what = "an endorsement", .limit = "50000"}, 'E', "100", "100"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terms.what);
        const QString wip = QStringLiteral("W0000004%1").arg(++n, 2, 10, QLatin1Char('0'));
        makeWip(wip, c.terms);
        ASSERT_EQ(returnStatus(rate(wip, c.letter)), jobs::kRated);
        EXPECT_EQ(premium(wip, 1).toStdString(), c.coverage);
        EXPECT_EQ(premium(wip, 0).toStdString(), c.policy);
    }
}

// The typed premium stays the user's: the row keeps it after the rating, so a rating again, or a
// change of the terms, keeps it too; emptied, the coverage is rated again.
TEST_P(CoveragePremiumTest, ATypedPremiumOutlivesRatingsUntilItIsEmptied) {
    makeWip("W000000380", {.what = "typed", .typed = "999"});
    ASSERT_EQ(returnStatus(rate("W000000380")), jobs::kRated);
    // Run between two ratings because the typed premium has to survive this procedure as well.
    ASSERT_TRUE(run("exec cl_cr_upd_twrk_elements 'W000000380', '1'").ok);
    // By the rate this deductible would give 995,000 x 0.15 % = 1,492.50, so a premium still at
    // 999 shows that the typed one held.
    sql("UPDATE twrkgrid SET deductible_txt = 'A-5000' WHERE wip_no = 'W000000380' AND cov_no = 1");
    ASSERT_EQ(returnStatus(rate("W000000380")), jobs::kRated);
    EXPECT_EQ(premium("W000000380", 1), "999");
    // Looks at the user's own column and not at the result, since the next rating takes the typed
    // premium from there.
    const auto kept = engine::storedAmount(
        sqlRow(QStringLiteral("SELECT user_premium_amt FROM twrkgrid WHERE wip_no = ? AND cov_no = 1"),
               {QStringLiteral("W000000380")})
            .value(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->toShortText(), "999");

    // Emptied means 0 here, not NULL: a zero counts as nothing typed and is not charged as a
    // premium of 0. The deductible set earlier now takes effect.
    sql("UPDATE twrkgrid SET user_premium_amt = 0 WHERE wip_no = 'W000000380' AND cov_no = 1");
    ASSERT_EQ(returnStatus(rate("W000000380")), jobs::kRated);
    EXPECT_EQ(premium("W000000380", 1), "1492.5");
}

// A term the rule cannot price by refuses the rating with its reason and writes nothing.
TEST_P(CoveragePremiumTest, AFactorNotAboveZeroOrATermNotAfterItsStartIsRefused) {
    // The reason must name the factor and its row, as in F2 of 1/1/1/1, where the valid F1 on the
    // same coverage is not blamed. A term needs at least one day: an expiry equal to the inception
    // is refused like an earlier one.
    const struct {
        Terms terms;
        const char* reason;
    } cases[] = {
        {{.what = "a factor of 0 on the section", .factors = {{'S', "0"}}}, "Adjustment factor F1 of 1/1/0/0"},
        {{.what = "a negative factor on the coverage", .factors = {{'C', "1.1"}, {'C', "-0.5"}}},
         "Adjustment factor F2 of 1/1/1/1"},
        {{.what = "an expiry before the inception", .inception = "2027-02-01", .expiry = "2027-01-01"},
         "expires on or before its inception"},
        {{.what = "an expiry on the inception", .inception = "2027-02-01", .expiry = "2027-02-01"},
         "expires on or before its inception"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terms.what);
        const QString wip = QStringLiteral("W0000004%1").arg(++n, 2, 10, QLatin1Char('0'));
        makeWip(wip, c.terms);
        const auto out = rate(wip);
        // The return status gives the general failure, while the last message carries the
        // refusal's number and the reason.
        EXPECT_EQ(returnStatus(out), jobs::kRatingNoProductData);
        // Stops here when there are no messages, as last() must not be called on an empty list.
        ASSERT_FALSE(messages(out).isEmpty());
        EXPECT_EQ(messages(out).last().number, jobs::kRatingRefused);
        EXPECT_TRUE(messages(out).last().text.contains(QLatin1String(c.reason)))
            << messages(out).last().text.toStdString();
        // makeWip leaves this column unset, so NULL shows the rating stopped before writing; a
        // premium priced at nothing would read "0".
        EXPECT_EQ(premium(wip, 0), "NULL") << "nothing written";
    }
}

// The parameterized tests above run only through this line, once for each store it supplies.
KORU_INSTANTIATE_STORES(CoveragePremiumTest);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
