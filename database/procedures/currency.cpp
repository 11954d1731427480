// The exchange rates the currency conversion reads.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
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

// The rate of a currency to the base currency in force on the date (ISO text; empty: the latest).
std::optional<ExchangeRate> rateOn(ProcContext& ctx, const QString& currency, const QString& date) {
    const auto r = ctx.store().query(QStringLiteral("SELECT base_rate FROM tcurrate WHERE currency_cd = ? AND "
                                                    "effective_dt <= ? ORDER BY effective_dt DESC LIMIT 1"),
                                     {currency, date.isEmpty() ? QStringLiteral("9999-12-31T23:59:59.999") : date});
    if (r.rows.isEmpty()) return std::nullopt;
    return ExchangeRate::fromWire(r.rows[0].value(0).toString());
}

// (WIP, iteration, amount) -> the amount in the WIP's currency converted to US dollars at the rates
// in force on its inception date, to two decimals. No row when the WIP or a rate is not there.
void amountInDollars(ProcContext& ctx) {
    const auto wip = ctx.store().query(QStringLiteral("SELECT currency_cd, inception_dt FROM tpolicyw WHERE wip_no = ? "
                                                      "AND wip_iteration_no IN (?, ?)"),
                                       wipAndIterations(ctx));
    QVariant dollars;
    if (!wip.rows.isEmpty()) {
        const QString currency = wip.rows[0].value(0).toString().trimmed();
        const QString date = wip.rows[0].value(1).toString();
        const auto from = rateOn(ctx, currency.isEmpty() ? QStringLiteral("CNY") : currency, date);
        const auto to = rateOn(ctx, QStringLiteral("USD"), date);
        if (from && to && to->units() != 0)
            dollars = engine::boundAmount(
                ConvertedAmount(ctx.amount(2).value_or(Currency()), *from, *to, 2, Rounding::HalfAwayFromZero));
    }
    ctx.selectResult(QStringLiteral("SELECT CAST(? AS numeric(15,2)) AS amount_usd") +
                         (dollars.isNull() ? QStringLiteral(" WHERE 1 = 0") : QString()),
                     {dollars.isNull() ? QVariant(0) : dollars});
}

}  // namespace

void registerCurrencyProcedures(engine::Catalogue& catalogue) {
    catalogue.add("koru_cr_currency_rate_prs", currencyRatePrs, {"@currency_cd", {"@rate_dt", Arg::Date}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_CONV_AMT_TO_US", amountInDollars, {"@wip_no", "@wip_iter_no", {"@amount", Arg::Number}},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
