// The quick quotes (non-binding indications) in work: listed for the WIP selection, and the
// indication's own fields that the quick-quote menu keeps with a WIP.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include "money/currency.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kNoQuickQuoteWip = 20880;
constexpr qint32 kBadQuickQuoteStatus = 20881;

// (user, WIP search code, source system, language, reference group) -> the user's quick-quote
// WIPs in the WIP list's layout, only those the login's data restrictions let through. The
// language is 0 (the login has none), English (the program's own texts) or one the group lists;
// the list has nothing in a language, and no WIP records the system that wrote it.
void selectAllQuickQuoteWips(ProcContext& ctx) {
    const QString group = ctx.trimmed(4);
    if (!checkListArgs(ctx, 1, 2, 3, group)) return;
    selectWipList(ctx, QString(), QStringLiteral("w.quick_quote_fg = 'Y' AND w.userid_cd = ? AND w.ref_group_cd = ?"),
                  {ctx.trimmed(0), group});
}

QVariant dateOrNull(const ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

// (WIP, quick-quote status, proposal date, insured, unused, premium, policy limit, inception,
// expiry, coverage description, liability amount, user, premium from, premium to, deductible
// remarks, months, quote date) -> nothing; the WIP's quick-quote row holds the indication, and
// the general information of the WIP in work its quote date, premium range, deductible and months.
void saveQuickQuoteFields(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    if (wip.isEmpty())
        return refuseCall(ctx, kNoQuickQuoteWip, QStringLiteral("A WIP number is required."));
    const QString status = ctx.trimmed(1).toUpper();
    if (status.size() > 2)
        return refuseCall(ctx, kBadQuickQuoteStatus, QStringLiteral("'%1' is not a quick-quote status.").arg(status));
    const auto amount = [&](int i) { return engine::boundAmount(ctx.amount(i).value_or(Currency())); };
    const auto amountText = [&](int i) { return ctx.amount(i).value_or(Currency()).toText(2); };
    const QVariant months = ctx.integer(15).value_or(0);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tqqaddflds_chl (wip_no, qq_status, proposal_dt, insured_name, premium, pol_limit, "
                       "inception_dt, expiry_dt, cov_description, liab_amount, userid_cd, premium_from_amt, "
                       "premium_to_amt, deductible_rmk, no_of_months, act_dte_qtd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (wip_no) DO UPDATE SET "
                       "qq_status = excluded.qq_status, proposal_dt = excluded.proposal_dt, "
                       "insured_name = excluded.insured_name, premium = excluded.premium, "
                       "pol_limit = excluded.pol_limit, inception_dt = excluded.inception_dt, "
                       "expiry_dt = excluded.expiry_dt, cov_description = excluded.cov_description, "
                       "liab_amount = excluded.liab_amount, userid_cd = excluded.userid_cd, "
                       "premium_from_amt = excluded.premium_from_amt, premium_to_amt = excluded.premium_to_amt, "
                       "deductible_rmk = excluded.deductible_rmk, no_of_months = excluded.no_of_months, "
                       "act_dte_qtd = excluded.act_dte_qtd"),
        {wip, textOrNull(ctx, 1), dateOrNull(ctx, 2), textOrNull(ctx, 3), amount(5), amount(6), dateOrNull(ctx, 7),
         dateOrNull(ctx, 8), textOrNull(ctx, 9), amount(10), textOrNull(ctx, 11), amount(12), amount(13),
         textOrNull(ctx, 14), months, dateOrNull(ctx, 16)});
    // The general-information load shows these boxes from the WIP's own row.
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET actual_quote_dt = ?, premium_from_amt = ?, premium_to_amt = ?, "
                                    "deductible_rmk = ?, no_of_months = ? WHERE wip_no = ?"),
                     {dateOrNull(ctx, 16), amountText(12), amountText(13), textOrNull(ctx, 14),
                      QString::number(months.toLongLong()), wip});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerQuickQuoteWipProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_SELECT_ALL_QQWIP", selectAllQuickQuoteWips,
                  {"@userid_cd", "@wip_select_cd", "@src_sys_id", {"@language_id", Arg::Integer}, "@ref_group_cd"}, engine::Access::ReadsOnly);
    using engine::Arg;
    catalogue.add("CL_CHN_SAVEQQADDFLDS", saveQuickQuoteFields,
                  {"@wip_no", "@qq_status", {"@proposal_dt", Arg::Date}, "@insured_name", "@unused",
                   {"@premium", Arg::Number}, {"@pol_limit", Arg::Number}, {"@inception_dt", Arg::Date},
                   {"@expiry_dt", Arg::Date}, "@cov_description", {"@liab_amount", Arg::Number}, "@userid_cd",
                   {"@premium_from_amt", Arg::Number}, {"@premium_to_amt", Arg::Number}, "@deductible_rmk",
                   {"@no_of_months", Arg::SmallInt}, {"@act_dte_qtd", Arg::Date}});
}

}  // namespace koru::procedures
