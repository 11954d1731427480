#pragma once
// What a mid-term transaction charges for the rest of the policy's term, worked out on the server
// from the WIP's own dates and the premium in force (the rows of the policy's latest bound
// transaction), whatever figure a workstation sent:
// - the term is the WIP record's inception to expiry; the days left are from its endorsement
//   effective date (an endorsement's start, a cancellation's date) to the expiry, never fewer than
//   0 nor more than the term; the days in force are the rest. A WIP without its dates counts the
//   whole term left, as the rating prices such a WIP a year.
// - An endorsement charges each live coverage by the premium method its screen stored
//   (prem_calc_cd): Pro Rate ('1', and the default while none is stored) the change of the premium
//   against the premium in force times the days left over the term's days; Short-Rate ('0') a
//   raise at the short-period rate of the days left (the additional cover is bought for that short
//   period), a cut as the short-rate cancellation of that part (its short-period rate of the days
//   in force is kept, the rest comes back); Agreed Premium (' ') the amount the user typed in the
//   row's endorsement premium, kept.
// - A cancellation returns of each live coverage's premium in force, by the type it records
//   (tcancrsnw): "013" from inception, the whole of it; "012" short rate, all but the short-period
//   rate of the days in force; "011", "016" (the insurer's) and any other, pro rata, the part of
//   the days left.
// - The short-period rate is the product's scale (tprodshortrate): the percentage on its first row
//   of at least the days (the last row beyond them), of the premium a year of cover costs: a term of
//   another length that the rating priced for its days is taken up to a year first. It never makes
//   more than the amount it is taken of. A product without a scale is worked out pro rata instead.
// - Each coverage's amount is rounded to the cent, halves away from zero; the rows above take the
//   sums of their live children, as the rating's sums are made.

#include "database/jobs/rating.h"
#include "database/procedures/issued_copies.h"
#include "money/currency.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <optional>

namespace koru::engine {
class ProcContext;
}

namespace koru::procedures {

// The premium method code stored on the WIP's worksheet rows (the first row with one, by object
// numbers): "1" pro rata, "0" short rate, " " agreed; nullopt while none is stored.
std::optional<QString> storedPremiumMethod(const StoreQuery& query, const QString& wip, const QVariantList& iterations);
// The method is an agreed premium (a blank code).
bool isAgreedPremium(const std::optional<QString>& method);

// Every live row's endorsement premium of the endorsement in work, by its method.
void writeEndorsementPremiums(engine::ProcContext& ctx, const QString& wip, const QVariantList& iterations);

// The cancellation premium (minus what is returned) of every live row of the WIP, by object numbers.
std::map<jobs::RowKey, Currency> cancellationPremiums(engine::ProcContext& ctx, const QString& wip,
                                                      const QVariantList& iterations);

// What a reinstatement of the cancelled policy charges for each live row of the WIP, by object
// numbers: reinstated from the cancellation's effective date (or before it), the cancellation's
// return charged back (its rows' premium, sign turned); from a later date (a gap), the row's
// premium pro rata for the days from the reinstatement to the expiry. cancellation: the policy's
// bound cancellation.
std::map<jobs::RowKey, Currency> reinstatementPremiums(const StoreQuery& query, const QString& wip,
                                                       const QVariantList& iterations,
                                                       const BoundTransaction& cancellation);

// Writes each row's endorsement premium of the WIP's live rows as given, by object numbers.
void writeEndorsePremiums(const std::function<qint64(const QString&, const QVariantList&)>& exec, const QString& wip,
                          const QVariantList& iterations, const std::map<jobs::RowKey, Currency>& premiums);

// Every live row's endorsement premium of the reinstatement in work is what it charges
// (reinstatementPremiums, against the policy's bound cancellation); nothing for a policy that is not
// cancelled.
void writeReinstatementPremiums(engine::ProcContext& ctx, const QString& wip, const QVariantList& iterations);

}  // namespace koru::procedures
