#pragma once
// The rating of a policy in work on the server: what the outside rating routine left in the work
// tables for the worksheet to read back. Called "exec koru_rate_wip WIP, iteration, office, letter,
// trace flag" (platform/rating sends it in the signed-on user's own session).
//
// The rule, one transaction for all of it (every row or none):
// - Rows are the WIP's work grid rows (twrkgrid) of the iteration, the WIP found by its key row
//   (tpolkeyw) under the office; the iteration is a number, so "1" and "01" are the same. A
//   deleted row (deleted_fg 'Y') is left as it is and counts nowhere.
// - A live coverage is rated by its product element (tprodcvrg), found by the row's section, risk
//   and coverage codes (not its object numbers), in the version in force on the WIP's product
//   date (the latest without one): base_rate_pct is the element's base rate; rate is the rate the
//   user typed (user_rate, which the rating never changes) when the element lets the rate be
//   changed (rate_modify_allowed blank, "A" or holding "R") and that rate is not 0, else the base
//   rate. The premium:
//   - a premium the user typed (user_premium_amt not 0) where the element takes one
//     (rate_modify_allowed blank, "A" or holding "P") is the premium as it was typed: no step below
//     changes it, and user_premium_amt stays;
//   - else the premium coveragePremium (below) works out, raised to the element's minimum
//     premium (min_premium_amt; none when NULL or 0) when it is above 0 and below it.
//   endorse_premium_amt is the premium (the Rate command's endorsement and cancellation
//   procedures work it out after the rating), except in an endorsement ("E") at an agreed premium
//   (the WIP's prem_calc_cd ' '): there it is the one the user typed (NULL as 0), kept; deductible_txt
//   stays.
// - The term is the WIP record's (tpolicyw) inception_dt to expiry_dt: one year when the expiry
//   is a year after the inception, or that less the product's term_days_off; without both dates
//   one year. A coverage's adjustment factors are those of its row and the rows above it.
// - Risks, sections, locations and the policy row get the sums of the premiums and endorsement
//   premiums of their live children (0 without any).
// - On a new term (letter N, R or Q) the policy row's premium (and endorsement premium) is raised
//   to the product's minimum premium (tproduct.min_premium_amt; none when NULL or 0) when the sum
//   is above 0 and below it.
// - Every row written gets rated_fg 'Y'.
// - The underwriting status goes to tpolstatw.pol_status_cd (a WIP without its status row gets
//   one): "DECLINE" when a live coverage's element is declined (declined_fg 'Y'); else "REFER" when
//   a live coverage's first limit is above its element's base-rate limit (none when NULL or 0), or
//   the WIP has a referral trigger (ttrigref) not approved; else "ACCEPT".
// - With trace flag "Y" every row written and the status are traced (information messages).
//
// The transaction letter is checked, and used only for the agreed endorsement premium above.

#include "money/currency.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>

#include <tuple>
#include <vector>

namespace koru::engine {
class Catalogue;
}

namespace koru::jobs {

inline constexpr char kRatingJob[] = "koru_rate_wip";

// The result codes of a rating, as the rating routine answers them.
enum RatingResult : qint32 {
    kRated = 0,
    kRatingUnknownServer = 1,    // the server cannot be reached or signed on to
    kRatingUnknownDatabase = 2,  // no such database on it
    kRatingNoRows = 3,           // no worksheet rows for the WIP, iteration and office
    kRatingBadLetter = 4,        // a transaction letter other than N, E, R, X, I, Q, O
    kRatingStoreFailure = 5,     // the store failed (or anything else went wrong); nothing written
    // no product on the WIP, a live coverage without its element or base rate, or a term it
    // cannot be priced by (an adjustment factor not above 0, an expiry not after the inception)
    kRatingNoProductData = 6,
};

// The message number of a refused rating (its reason follows).
inline constexpr qint32 kRatingRefused = 20300;

// What a coverage is priced by, as the work tables and the product keep it.
struct CoverageTerms {
    Currency firstLimit;      // per_occ_limit_amt
    Currency aggregateLimit;  // agg_limit_amt; 0: none
    Currency rate;            // percent, as chosen above
    QString deductible;       // the row's deductible_txt: entries "kind-value/", or a bare value
    QChar deductibleType;     // the element's deduct_type_cd: 'A' amount, 'P' percentage, else other
    // The adjustment factors (tadjfactw, not deleted, with a value) of the coverage row and of
    // every row above it up to the policy row, each in millionths (numeric(12,6)), each above 0.
    std::vector<qint64> factorMillionths;
    qint64 termDays = 0;  // 0: a one-year term
    bool flat = false;    // the product's rate_basis_fg 'N': the premium does not follow the period
};

// The rating of one coverage, the place an office's own rating takes over. Each step is exact
// and ends on two decimals, halves away from zero:
// 1. The limit that prices the coverage is its first limit, or its aggregate limit when that is
//    given and smaller (no more can be paid in the period); the other limit prices nothing.
// 2. Less the deductible as the element's deductible type says: type 'A' takes the amount
//    entries ("A-5000", or a bare number) off the limit, type 'P' the percentage entries
//    ("P-10", or a bare number) of the limit; a deductible of days, hours or text takes nothing.
//    The limit left is never below 0.
// 3. Times the rate / 100.
// 4. Times each adjustment factor, one after the other.
// 5. For a term that is not one year, times its days / 365, unless the premium is flat.
Currency coveragePremium(const CoverageTerms& terms);

// The transaction letters a rating takes.
bool isRatingLetter(QChar letter);

// The day of a stored date-time (a date-time, a date or its ISO text); invalid for NULL.
QDate dateOf(const QVariant& v);

// The days of a term as the rating prices it: 0 for one year (the expiry a year after the inception,
// or that less the product's term_days_off), else inception to expiry.
qint64 ratedTermDays(const QDate& inception, const QDate& expiry, qint64 termDaysOff);

// A worksheet row's object numbers: location, section, risk, coverage.
using RowKey = std::tuple<qint64, qint64, qint64, qint64>;
// The depth of a row's level: 0 the policy row ('P'), 1 a location ... 4 a coverage ('C'); -1 a
// level the worksheet does not have.
int rowDepth(const QString& level);
// The key of the row one level up of a row at that depth: the numbers below that level are 0.
RowKey parentRowKey(const RowKey& key, int depth);

void registerRatingJob(engine::Catalogue& catalogue);

}  // namespace koru::jobs
