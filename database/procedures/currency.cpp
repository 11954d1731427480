// The exchange rates the currency conversion reads.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

// (currency, date) -> the currency's rate to the base currency in force on the date and the
// date it took effect; a blank date takes the latest rate. No row for a currency without a
// rate by then.
void currencyRatePrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT base_rate, effective_dt FROM tcurrate WHERE currency_cd = ? AND "
                                    "effective_dt <= ? ORDER BY effective_dt DESC LIMIT 1"),
                     {ctx.trimmed(0), dateOrLatest(ctx.date(1))});
}

}  // namespace

void registerCurrencyProcedures(engine::Catalogue& catalogue) {
    catalogue.add("koru_cr_currency_rate_prs", currencyRatePrs, {"@currency_cd", {"@rate_dt", Arg::Date}},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
