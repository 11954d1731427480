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
//   date (the latest without one): user_rate is the element's base rate; rate is the row's stored
//   rate when the element lets the rate be changed (rate_modify_allowed "A" or holding "R") and
//   that rate is not 0, else the base rate; premium_amt is per_occ_limit_amt x
//   rate / 100 to two decimals, halves away from zero, counted exactly; endorse_premium_amt is
//   the premium (the Rate command's endorsement and cancellation procedures adjust it);
//   deductible_txt stays.
// - Risks, sections, locations and the policy row get the sums of the premiums and endorsement
//   premiums of their live children (0 without any).
// - Every row written gets rated_fg 'Y'.
// - The underwriting status goes to tpolstatw.pol_status_cd (a WIP without its status row gets
//   one): "DECLINE" when a live coverage's element is declined (declined_fg 'Y'); else "REFER" when
//   a live coverage's first limit is above its element's base-rate limit (none when NULL or 0), or
//   the WIP has a referral trigger (ttrigref) not approved; else "ACCEPT".
// - With trace flag "Y" every row written and the status are traced (information messages).
//
// The transaction letter is checked, not used: the rule is the same for every transaction.

#include <QChar>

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
    kRatingNoProductData = 6,    // no product on the WIP, or a live coverage without its element or base rate
};

// The message number of a refused rating (its reason follows).
inline constexpr qint32 kRatingRefused = 20300;

// The transaction letters a rating takes.
bool isRatingLetter(QChar letter);

void registerRatingJob(engine::Catalogue& catalogue);

}  // namespace koru::jobs
