// The coverage terms of a policy: its coinsurance. The terms (level, indicator, company share,
// lead policy, issuing fee) are one row a WIP; the coinsurers are rows in the screen's order, the
// first the lead. A save replaces them whole: the rows are removed, every row is written again
// with the terms (or the terms alone when there are none), and the lead coinsurer is recorded
// last, where the stored shares must add up to 100 with the company's.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <algorithm>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kTermsWipRequired = 22800;
constexpr qint32 kUnknownCoinsurer = 22801;
constexpr qint32 kCoinsurerListed = 22802;
constexpr qint32 kSharesAboveHundred = 22803;
constexpr qint32 kSharesNotHundred = 22804;
constexpr qint32 kTermsCodeMissing = 22805;
constexpr qint32 kAppliedShareDiffers = 22806;
constexpr qint32 kCompanyShareZero = 22807;
constexpr qint32 kNoTermsStored = 22808;
constexpr qint32 kLeadNotFirst = 22809;
constexpr qint32 kLevelDiffers = 22810;
constexpr qint32 kCoinsurerRequired = 22812;
constexpr qint32 kShareRequired = 22813;

const QString kIndicatorOwnPart = QStringLiteral("02");  // the worksheet holds the company's part

bool termsWipGiven(ProcContext& ctx) {
    return requireWipKey(ctx, 0, kTermsWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// The reference group the login works in; NULL for a login without a profile here.
QVariant callerGroup(ProcContext& ctx) {
    return ctx.caller().profile && !ctx.caller().refGroup.isEmpty() ? QVariant(ctx.caller().refGroup) : QVariant();
}

// The issued policy's key of arguments 0 to 4 (office, policy, certificate, renewal, endorsement)
// as the issued copies hold it; a policy not issued (no number) has none to find.
QVariantList termsIssuedKey(ProcContext& ctx) {
    return {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
            ctx.integer(4).value_or(0)};
}

const QString kTermsIssuedWhere = QStringLiteral(
    " WHERE t.policy_iss_off_cd = ? AND t.policy_no = ? AND t.certificate_no = ? AND t.renewal_cert_no = ? AND "
    "t.endorsement_no = ? AND (? = '' OR t.ref_group_cd = ?)");

// The coinsurers of table (alias t) in the screen's order with their names in the language (else
// English): number, name, share, an unused column, liability, own policy, management fee,
// commission, premium, flag.
QString coinsurerRows(const QString& table, const QString& where) {
    return QStringLiteral(
               "SELECT t.coinsurer_no, (SELECT MIN(c.coinsurer_nm) FROM tcoinsco c WHERE c.ref_group_cd = "
               "t.ref_group_cd AND c.coinsurer_no = t.coinsurer_no AND ") +
           inLanguage("tcoinsco", "c", {"ref_group_cd", "coinsurer_no"}) +
           QStringLiteral(") AS coinsurer_nm, t.share_pct, NULL AS unused, t.liability_amt, t.coin_policy_no, "
                          "t.mgt_fee_pct, t.comm_pct, t.premium_amt, t.coin_status_fg FROM ") +
           table + QStringLiteral(" t") + where + QStringLiteral(" ORDER BY t.coin_seq_no, t.coinsurer_no");
}

const QString kTermColumns = QStringLiteral(
    "SELECT t.coin_level_cd, t.applied_share_pct, t.coin_indicator_cd, t.lead_policy_no, t.entered_share_pct, "
    "t.issue_fee_amt FROM ");

// (WIP, iteration, language) -> the WIP's coinsurers (coinsurerRows).
void coinsurersOfWip(ProcContext& ctx) {
    if (!termsWipGiven(ctx)) return;
    const qint64 language = ctx.integer(2).value_or(1);
    ctx.selectResult(coinsurerRows(QStringLiteral("tpolcoinw"),
                                   QStringLiteral(" WHERE t.wip_no = ? AND t.wip_iteration_no IN (?, ?)")),
                     QVariantList{language, language} + wipAndIterations(ctx));
}

// (office, policy, certificate, renewal, endorsement, reference group, language) -> the issued
// transaction's coinsurers (coinsurerRows).
void coinsurersIssued(ProcContext& ctx) {
    const QVariantList key = termsIssuedKey(ctx);
    const qint64 language = ctx.integer(6).value_or(1);
    const QString group = ctx.trimmed(5);
    ctx.selectResult(coinsurerRows(QStringLiteral("tpolcoin"), kTermsIssuedWhere),
                     QVariantList{language, language} + key + QVariantList{group, group});
}

// (WIP, iteration) -> the WIP's terms: level, share applied, indicator, lead policy, share
// entered, issuing fee; no row before the first save.
void termsOfWip(ProcContext& ctx) {
    if (!termsWipGiven(ctx)) return;
    ctx.selectResult(kTermColumns + QStringLiteral("tcointermw t WHERE t.wip_no = ? AND t.wip_iteration_no IN (?, ?)"),
                     wipAndIterations(ctx));
}

// (office, policy, certificate, renewal, endorsement, reference group) -> the issued
// transaction's terms, as termsOfWip.
void termsIssued(ProcContext& ctx) {
    const QVariantList key = termsIssuedKey(ctx);
    const QString group = ctx.trimmed(5);
    ctx.selectResult(kTermColumns + QStringLiteral("tcointerm t") + kTermsIssuedWhere, key + QVariantList{group, group});
}

// (reference group, name pattern, language) -> name, number of every coinsurer whose name is like
// the pattern, by name; names in the language, else English.
void coinsurerNames(ProcContext& ctx) {
    const qint64 language = ctx.integer(2).value_or(1);
    QString pattern = ctx.trimmed(1);
    if (pattern.isEmpty()) pattern = QStringLiteral("%");
    ctx.selectResult(QStringLiteral("SELECT c.coinsurer_nm, c.coinsurer_no FROM tcoinsco c WHERE c.ref_group_cd = ? "
                                    "AND c.coinsurer_nm LIKE ? AND ") +
                         inLanguage("tcoinsco", "c", {"ref_group_cd", "coinsurer_no"}) +
                         QStringLiteral(" ORDER BY c.coinsurer_nm, c.coinsurer_no"),
                     {ctx.trimmed(0), pattern, language, language});
}

// The terms of a save as it sends them, from its arguments at the places given.
struct Terms {
    QString level, indicator, leadPolicy;
    Currency applied, entered, fee;
};

// The terms' own rules, the ones the screen holds them to: a level and an indicator, the share
// applied is the entered one ("01") or the whole ("02"), and under "02" the company has a share.
// False after the refusal.
bool termsHold(ProcContext& ctx, const Terms& t) {
    if (t.level.isEmpty() || t.indicator.isEmpty()) {
        refuseCall(ctx, kTermsCodeMissing, QStringLiteral("The coinsurance needs its participation level and indicator."));
        return false;
    }
    if (t.indicator == kIndicatorOwnPart && t.entered.isZero()) {
        refuseCall(ctx, kCompanyShareZero, QStringLiteral("The company share may not be zero."));
        return false;
    }
    const Currency expected = t.indicator == kIndicatorOwnPart ? kHundredPercent : t.entered;
    if (t.applied != expected) {
        refuseCall(ctx, kAppliedShareDiffers,
                   QStringLiteral("The share applied must be %1 under indicator %2, not %3.")
                       .arg(expected.toShortText(), t.indicator, t.applied.toShortText()));
        return false;
    }
    return true;
}

// Stores the WIP's terms in place of any stored, with the transaction, user and source system of
// the save, and the share applied on its general information (which the general information's
// load makes the company share of).
void storeTerms(ProcContext& ctx, const Terms& t, const QVariant& mode, const QVariant& user, const QVariant& source) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const QVariantList key = wipAndIterations(ctx);
    ctx.store().exec(QStringLiteral("DELETE FROM tcointermw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), key);
    const engine::StoreResult office = ctx.store().query(
        QStringLiteral("SELECT MIN(policy_iss_off_cd) FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        key);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tcointermw (wip_no, wip_iteration_no, policy_iss_off_cd, ref_group_cd, coin_level_cd, "
                       "coin_indicator_cd, applied_share_pct, entered_share_pct, lead_policy_no, issue_fee_amt, "
                       "trans_type_cd, userid_cd, src_sys_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {wip, iteration, office.rows.isEmpty() ? QVariant() : office.rows[0][0], callerGroup(ctx), t.level,
         t.indicator, engine::boundAmount(t.applied), engine::boundAmount(t.entered),
         t.leadPolicy.isEmpty() ? QVariant() : QVariant(t.leadPolicy), engine::boundAmount(t.fee), mode, user, source});
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET company_share_pct = ? WHERE wip_no = ? AND "
                                    "wip_iteration_no IN (?, ?)"),
                     QVariantList{engine::boundAmount(t.applied)} + key);
}

Currency amountOf(ProcContext& ctx, int i) { return ctx.amount(i).value_or(Currency()); }

// The company share entered with the shares of the WIP's stored coinsurers.
Currency storedTotal(ProcContext& ctx, Currency entered) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT share_pct FROM tpolcoinw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), wipAndIterations(ctx));
    Currency total = entered;
    for (const QVariantList& v : r.rows) total += storedMoney(v.value(0));
    return total;
}

// (WIP, iteration, office, reference group, coinsurer, liability, share, commission, source
// system, user, own policy, management fee, share applied, transaction, premium, level,
// indicator, share entered, lead policy, issuing fee): one coinsurer after those stored, with the
// terms. A coinsurer not offered, one stored already, a row without its share and shares past 100
// with the company's are refused.
void insertCoinsurer(ProcContext& ctx) {
    if (!termsWipGiven(ctx)) return;
    const QString coinsurer = ctx.trimmed(4);
    if (coinsurer.isEmpty()) {
        refuseCall(ctx, kCoinsurerRequired, QStringLiteral("A coinsurer row needs its coinsurer number."));
        return;
    }
    if (ctx.arg(6).isNull() || ctx.arg(6).text.trimmed().isEmpty()) {
        refuseCall(ctx, kShareRequired, QStringLiteral("Coinsurer %1 has no share.").arg(coinsurer));
        return;
    }
    const Terms terms{ctx.trimmed(15), ctx.trimmed(16), ctx.trimmed(18),
                      amountOf(ctx, 12), amountOf(ctx, 17), amountOf(ctx, 19)};
    if (!termsHold(ctx, terms)) return;
    const QVariant group = ctx.trimmed(3).isEmpty() ? callerGroup(ctx) : QVariant(ctx.trimmed(3));
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tcoinsco WHERE ref_group_cd = ? AND coinsurer_no = ?"), {group, coinsurer})
            .rows.isEmpty()) {
        refuseCall(ctx, kUnknownCoinsurer, QStringLiteral("There is no coinsurer %1.").arg(coinsurer));
        return;
    }
    const QVariantList key = wipAndIterations(ctx);
    const engine::StoreResult stored = ctx.store().query(
        QStringLiteral("SELECT coinsurer_no, coin_seq_no FROM tpolcoinw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        key);
    qint64 last = 0;
    for (const QVariantList& v : stored.rows) {
        if (trimmedText(v.value(0)) == coinsurer) {
            refuseCall(ctx, kCoinsurerListed, QStringLiteral("Coinsurer %1 is listed already.").arg(coinsurer));
            return;
        }
        last = std::max(last, v.value(1).toLongLong());
    }
    const Currency share = amountOf(ctx, 6);
    if (storedTotal(ctx, terms.entered) + share > kHundredPercent) {
        refuseCall(ctx, kSharesAboveHundred, QStringLiteral("The shares add up to more than 100 per cent."));
        return;
    }
    storeTerms(ctx, terms, textOrNull(ctx, 13), textOrNull(ctx, 9), textOrNull(ctx, 8));
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolcoinw (wip_no, wip_iteration_no, coinsurer_no, coin_seq_no, policy_iss_off_cd, "
                       "ref_group_cd, share_pct, liability_amt, premium_amt, coin_policy_no, mgt_fee_pct, comm_pct, "
                       "trans_type_cd, userid_cd, src_sys_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), coinsurer, last + 1, textOrNull(ctx, 2), group, engine::boundAmount(share),
         amountOrZero(ctx, 5), amountOrZero(ctx, 14), textOrNull(ctx, 10), amountOrZero(ctx, 11), amountOrZero(ctx, 7),
         textOrNull(ctx, 13), textOrNull(ctx, 9), textOrNull(ctx, 8)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, share applied, transaction, level, indicator, share entered, lead policy,
// issuing fee): the terms of a WIP without coinsurers, whose stored ones go; the company's share
// is then the whole.
void termsWithoutCoinsurers(ProcContext& ctx) {
    if (!termsWipGiven(ctx)) return;
    const Terms terms{ctx.trimmed(4), ctx.trimmed(5), ctx.trimmed(7),
                      amountOf(ctx, 2), amountOf(ctx, 6), amountOf(ctx, 8)};
    if (!termsHold(ctx, terms)) return;
    if (terms.entered != kHundredPercent) {
        refuseCall(ctx, kSharesNotHundred, QStringLiteral("Without coinsurers the company share must be 100 per cent."));
        return;
    }
    ctx.store().exec(QStringLiteral("DELETE FROM tpolcoinw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), wipAndIterations(ctx));
    storeTerms(ctx, terms, textOrNull(ctx, 3), QVariant(), QVariant());
    ctx.setReturnStatus(0);
}

// (WIP, iteration): removes the WIP's coinsurers before a save writes them again.
void removeCoinsurers(ProcContext& ctx) {
    if (!termsWipGiven(ctx)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpolcoinw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), wipAndIterations(ctx));
    ctx.setReturnStatus(0);
}

// (WIP, iteration, coinsurer, transaction): removes one coinsurer of the WIP.
void removeCoinsurer(ProcContext& ctx) {
    if (!termsWipGiven(ctx)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpolcoinw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND "
                                    "coinsurer_no = ?"),
                     wipAndIterations(ctx) + QVariantList{ctx.trimmed(2)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, lead coinsurer or blank, level): records the lead and the level on the WIP's
// general information. The save's last word: the stored terms must be of that level, the lead the
// first stored coinsurer (blank without any), and the shares must add up to 100 with the company's.
void recordLeadCoinsurer(ProcContext& ctx) {
    if (!termsWipGiven(ctx)) return;
    const QVariantList key = wipAndIterations(ctx);
    const engine::StoreResult terms = ctx.store().query(
        QStringLiteral("SELECT coin_level_cd, entered_share_pct FROM tcointermw WHERE wip_no = ? AND "
                       "wip_iteration_no IN (?, ?)"),
        key);
    if (terms.rows.isEmpty()) {
        refuseCall(ctx, kNoTermsStored, QStringLiteral("The WIP's coinsurance terms are not stored."));
        return;
    }
    const QString level = ctx.trimmed(3), lead = ctx.trimmed(2);
    if (trimmedText(terms.rows[0].value(0)) != level) {
        refuseCall(ctx, kLevelDiffers, QStringLiteral("The participation level stored is %1, not %2.")
                                           .arg(trimmedText(terms.rows[0].value(0)), level));
        return;
    }
    const engine::StoreResult first = ctx.store().query(
        QStringLiteral("SELECT coinsurer_no FROM tpolcoinw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) ORDER BY "
                       "coin_seq_no, coinsurer_no"),
        key);
    const QString stored = first.rows.isEmpty() ? QString() : trimmedText(first.rows[0].value(0));
    if (stored != lead) {
        refuseCall(ctx, kLeadNotFirst, QStringLiteral("The lead coinsurer is the first stored (%1), not %2.")
                                           .arg(stored.isEmpty() ? QStringLiteral("none") : stored,
                                                lead.isEmpty() ? QStringLiteral("none") : lead));
        return;
    }
    if (storedTotal(ctx, storedMoney(terms.rows[0].value(1))) != kHundredPercent) {
        refuseCall(ctx, kSharesNotHundred,
                   QStringLiteral("The company share and the coinsurers' shares must add up to 100 per cent."));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET lead_coinsurer_no = ?, coin_level_cd = ? WHERE wip_no = ? AND "
                                    "wip_iteration_no IN (?, ?)"),
                     QVariantList{lead, level} + key);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerTermsProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iteration_no"};
    const Param language{"@language_id", Arg::Integer, 1};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const auto percent = [](const char* name) { return Param(name, Arg::Number).within("0", "100"); };
    const Param level = Param("@coin_level_cd").codeOf("COINSURANCE-CODE");
    const Param indicator = Param("@coin_indicator_cd").codeOf("COINSURANCE-INDICATOR");

    catalogue.add("CL_CHN_TPOLCOINW_GETCOIN_PRS", coinsurersOfWip, {"@wip_no", iteration, language}, reads);
    catalogue.add("CL_CHN_TPOLCOIN_COINENQ_PRS", coinsurersIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, {"@renewal_cert_no", Arg::Text, ""}, endorsement,
                   {"@ref_group_cd", Arg::Text, ""}, language},
                  reads);
    catalogue.add("CL_CHN_GET_QOR_PCT", termsOfWip, {"@wip_no", iteration}, reads);
    catalogue.add("CL_CHN_ENQUIRY_QOR_PCT", termsIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, {"@renewal_cert_no", Arg::Text, ""}, endorsement,
                   {"@ref_group_cd", Arg::Text, ""}},
                  reads);
    catalogue.add("CL_CHN_TCOINSCO_NAME_PRS", coinsurerNames,
                  {"@ref_group_cd", {"@coinsurer_nm", Arg::Text, "%"}, language}, reads);

    catalogue.add("CL_CHN_TPOLCOIN_DEL", removeCoinsurers, {wip, iteration});
    catalogue.add("cl_cr_tpolcoinw_delcoin_prd", removeCoinsurer,
                  {wip, iteration, "@coinsurer_no", {"@trans_type_cd", Arg::Text, ""}});
    catalogue.add("CL_CHN_TPOLCOINW_COIN_PRI", insertCoinsurer,
                  {wip,
                   iteration,
                   "@policy_iss_off_cd",
                   "@ref_group_cd",
                   "@coinsurer_no",
                   {"@liability_amt", Arg::Number},
                   percent("@share_pct"),
                   percent("@comm_pct"),
                   "@src_sys_id",
                   "@userid_cd",
                   "@coin_policy_no",
                   percent("@mgt_fee_pct"),
                   percent("@applied_share_pct"),
                   "@trans_type_cd",
                   {"@premium_amt", Arg::Number},
                   level,
                   indicator,
                   percent("@entered_share_pct"),
                   "@lead_policy_no",
                   {"@issue_fee_amt", Arg::Number}});
    catalogue.add("CL_CHN_TPOLCOINW_CLEANUP_PRD", termsWithoutCoinsurers,
                  {wip, iteration, percent("@applied_share_pct"), "@trans_type_cd", level, indicator,
                   percent("@entered_share_pct"), "@lead_policy_no", {"@issue_fee_amt", Arg::Number}});
    catalogue.add("cl_cr_tpolicyw_lead_code_pri", recordLeadCoinsurer,
                  {wip, iteration, "@lead_coinsurer_no", level});
}

}  // namespace koru::procedures
