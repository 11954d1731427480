// What the save of the general information asks and changes besides its record: the
// previous-claims indicator and the previous loss/claims entry of a policy in work, the end
// action of a resumed WIP's producer rows, and the manual endorsement count of a policy in work
// and of an issued policy.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "money/currency.h"

#include <QRegularExpression>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kPrevClaimsWithoutWip = 20200;
constexpr qint32 kEndActionWithoutWip = 20201;
constexpr qint32 kCountWithoutWip = 20220;
constexpr qint32 kBadCountText = 20221;
constexpr qint32 kGeninfoSaveCountWithoutPolicy = 20222;
constexpr qint32 kClaimsWithoutWip = 20223;
constexpr qint32 kClaimsWithoutInsurer = 20224;
constexpr qint32 kNegativeLosses = 20225;
constexpr qint32 kSecondClaimsEntry = 20226;

// The count of a policy that has none yet.
const QString kNoCount = QStringLiteral("E000");

// False after a refusal: the call names no WIP.
bool wipGiven(ProcContext& ctx, qint32 number, const QString& what) {
    return requireWipKey(ctx, 0, number, what + QStringLiteral(" needs a WIP number and its iteration."));
}

// One row of texts.
void emitRow(ProcContext& ctx, const QStringList& names, const QStringList& counts) {
    engine::ResultSet rs;
    for (const QString& name : names) rs.columns.append({name, ColumnType::Text});
    rs.rows = {counts};
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// The latest issued count of the policy a WIP was taken from; empty when it has none.
QString policyCountOfWip(ProcContext& ctx, const QString& wip, const QString& iteration) {
    const engine::StoreResult found = ctx.store().query(
        QStringLiteral("SELECT c.endt_count_txt FROM tendtcnt c JOIN tpolkeyw k "
                       "ON c.policy_iss_off_cd = k.policy_iss_off_cd AND c.policy_no = k.policy_no "
                       "AND c.certificate_no = k.certificate_no "
                       "AND c.renewal_cert_no = COALESCE(NULLIF(TRIM(k.renewal_cert_no), ''), '000000') "
                       "WHERE k.wip_no = ? AND k.wip_iteration_no = ? ORDER BY c.endorsement_no DESC LIMIT 1"),
        {wip, iteration});
    return found.rows.isEmpty() ? QString() : found.rows[0].value(0).toString().trimmed();
}

// (WIP, iteration) -> one row: column 1 the WIP's count (the policy's while the WIP has none of
// its own), column 2 the latest count of the issued policy it was taken from; "E000" for none.
void endtCountPrs(ProcContext& ctx) {
    if (!wipGiven(ctx, kCountWithoutWip, QStringLiteral("The endorsement count"))) return;
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const engine::StoreResult own = ctx.store().query(
        QStringLiteral("SELECT endt_count_txt FROM tendtcntw WHERE wip_no = ? AND wip_iteration_no = ?"),
        {wip, iteration});
    const QString policy = policyCountOfWip(ctx, wip, iteration);
    QString current = own.rows.isEmpty() ? policy : own.rows[0].value(0).toString().trimmed();
    if (current.isEmpty()) current = kNoCount;
    emitRow(ctx, {QStringLiteral("endt_count_txt"), QStringLiteral("prev_endt_count_txt")},
            {current, policy.isEmpty() ? kNoCount : policy});
}

// (policy, certificate, renewal certificate, endorsement, office) -> the count of the issued
// policy as of that endorsement in column 1; no row for a policy without one.
void endtCountEnq(ProcContext& ctx) {
    const QString policy = ctx.trimmed(0);
    if (policy.isEmpty()) {
        refuseCall(ctx, kGeninfoSaveCountWithoutPolicy,
                   QStringLiteral("The endorsement count of an issued policy needs its policy number."));
        return;
    }
    QString renewalCert = ctx.trimmed(2);
    if (renewalCert.isEmpty()) renewalCert = QStringLiteral("000000");
    ctx.selectResult(QStringLiteral("SELECT endt_count_txt FROM tendtcnt WHERE policy_no = ? AND certificate_no = ? "
                                    "AND renewal_cert_no = ? AND endorsement_no <= ? AND policy_iss_off_cd = ? "
                                    "ORDER BY endorsement_no DESC LIMIT 1"),
                     {policy, ctx.integer(1).value_or(0), renewalCert, ctx.integer(3).value_or(0), ctx.trimmed(4)});
}

// (WIP, iteration, proposal date, four unused, insured name, unused, two unused numbers, source
// system, user, count text) -> nothing; the WIP's count row written or replaced.
void insertEndtCount(ProcContext& ctx) {
    if (!wipGiven(ctx, kCountWithoutWip, QStringLiteral("The endorsement count"))) return;
    static const QRegularExpression countForm(QStringLiteral("^E[0-9]{1,9}$"));
    const QString count = ctx.trimmed(13);
    if (!countForm.match(count).hasMatch()) {
        refuseCall(ctx, kBadCountText,
                   QStringLiteral("The endorsement count '%1' is not the letter E followed by its digits, such as "
                                  "E007.")
                       .arg(count));
        return;
    }
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1), proposal = ctx.date(2);
    ctx.store().exec(QStringLiteral("DELETE FROM tendtcntw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {wip, iteration});
    ctx.store().exec(QStringLiteral("INSERT INTO tendtcntw (wip_no, wip_iteration_no, endt_count_txt, proposal_dt, "
                                    "insured_name, src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {wip, iteration, count, proposal.isEmpty() ? QVariant() : QVariant(proposal), ctx.trimmed(7),
                      ctx.trimmed(11), ctx.trimmed(12)});
    ctx.setReturnStatus(0);
}

// False after a refusal: a negative number of losses or loss amount.
bool lossesValid(ProcContext& ctx) {
    if (ctx.integer(3).value_or(0) >= 0 && ctx.integer(5).value_or(0) >= 0) return true;
    refuseCall(ctx, kNegativeLosses, QStringLiteral("The number of losses and the loss amount may not be negative."));
    return false;
}

// (WIP, iteration, insurer, number of losses, currency, amount, cause, source system, user,
// office) -> nothing; the WIP's entry inserted. A WIP has one entry: a second is refused.
void prevClaimPri(ProcContext& ctx) {
    if (!wipGiven(ctx, kClaimsWithoutWip, QStringLiteral("A previous loss and claims entry"))) return;
    if (ctx.trimmed(2).isEmpty()) {
        refuseCall(ctx, kClaimsWithoutInsurer,
                   QStringLiteral("A previous loss and claims entry needs the previous insurer."));
        return;
    }
    if (!lossesValid(ctx)) return;
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const engine::StoreResult found = ctx.store().query(
        QStringLiteral("SELECT COUNT(*) FROM tprevclmw WHERE wip_no = ? AND wip_iteration_no = ?"), {wip, iteration});
    if (found.rows.value(0).value(0).toLongLong() > 0) {
        refuseCall(ctx, kSecondClaimsEntry,
                   QStringLiteral("The WIP already has a previous loss and claims entry; it can only be updated."));
        return;
    }
    ctx.store().exec(QStringLiteral("INSERT INTO tprevclmw (wip_no, wip_iteration_no, prev_insurer_nm, loss_claim_ct, "
                                    "currency_cd, loss_amt, loss_cause_txt, src_sys_id, userid_cd, "
                                    "policy_iss_off_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {wip, iteration, ctx.trimmed(2), ctx.integer(3).value_or(0), ctx.trimmed(4),
                      ctx.integer(5).value_or(0), ctx.trimmed(6), ctx.trimmed(7), ctx.trimmed(8), ctx.trimmed(9)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, insurer, number of losses, currency, amount, cause, source system, user) ->
// one row: column 1 "Y" when the WIP's entry was updated, "N" when it has none.
void prevClaimUpd(ProcContext& ctx) {
    if (!wipGiven(ctx, kClaimsWithoutWip, QStringLiteral("A previous loss and claims entry"))) return;
    if (!lossesValid(ctx)) return;
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tprevclmw SET prev_insurer_nm = ?, loss_claim_ct = ?, currency_cd = ?, loss_amt = ?, "
                       "loss_cause_txt = ?, src_sys_id = ?, userid_cd = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
        {ctx.trimmed(2), ctx.integer(3).value_or(0), ctx.trimmed(4), ctx.integer(5).value_or(0), ctx.trimmed(6),
         ctx.trimmed(7), ctx.trimmed(8), ctx.trimmed(0), ctx.trimmed(1)});
    emitRow(ctx, {QStringLiteral("updated_fg")}, {updated > 0 ? QStringLiteral("Y") : QStringLiteral("N")});
}

// (WIP, iteration) -> nothing; the WIP's previous loss and claims entries deleted.
void prevClaimDel(ProcContext& ctx) {
    if (!wipGiven(ctx, kClaimsWithoutWip, QStringLiteral("Deleting the previous loss and claims entries"))) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tprevclmw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, policy, office, endorsement, certificate, renewal certificate) -> one row: 1
// "Y" when the WIP holds a previous loss and claims entry, else "N"; 2 the previous insurer, 3
// the number of losses, 4 the currency, 5 the amount in whole units, 6 the cause (blanks and 0
// without an entry).
void previousClaimsPrs(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    if (wip.isEmpty() || iteration.isEmpty()) {
        refuseCall(ctx, kPrevClaimsWithoutWip,
                   QStringLiteral("The previous-claims indicator needs a WIP number and its iteration."));
        return;
    }
    const engine::StoreResult found = ctx.store().query(
        QStringLiteral("SELECT prev_insurer_nm, loss_claim_ct, currency_cd, loss_amt, loss_cause_txt FROM tprevclmw "
                       "WHERE wip_no = ? AND wip_iteration_no = ?"),
        {wip, iteration});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("prev_claims_ind"), ColumnType::Text}, {QStringLiteral("prev_insurer_nm"), ColumnType::Text},
                  {QStringLiteral("loss_claim_ct"), ColumnType::Text},   {QStringLiteral("currency_cd"), ColumnType::Text},
                  {QStringLiteral("loss_amt"), ColumnType::Text},        {QStringLiteral("loss_cause_txt"), ColumnType::Text}};
    if (found.rows.isEmpty()) {
        rs.rows = {{QStringLiteral("N"), QString(), QStringLiteral("0"), QString(), QStringLiteral("0"), QString()}};
    } else {
        const QVariantList& r = found.rows.first();
        // The amount is kept in whole units, as the entry takes it.
        const Currency amount = storedMoney(r.value(3)).round(0, Rounding::HalfToEven);
        rs.rows = {{QStringLiteral("Y"), trimmedText(r.value(0)), QString::number(r.value(1).toLongLong()),
                    trimmedText(r.value(2)), QString::number(amount.units() / 10000), trimmedText(r.value(4))}};
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (WIP) -> nothing; every producer row of the WIP is marked new again, for a resumed new
// business whose producers are all written afresh by its commit.
void producerEndActionPru(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    if (wip.isEmpty()) {
        refuseCall(ctx, kEndActionWithoutWip, QStringLiteral("The producers' end action needs a WIP number."));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolprdrw SET end_act_cd = 'N' WHERE wip_no = ?"), {wip});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerGenInfoSaveProcedures(engine::Catalogue& catalogue) {
    const Param endorsement{"@endorsement_no", Arg::Integer, 0}, cert{"@certificate_no", Arg::Integer, 0};
    catalogue.add("CL_CHN_PREVCLAIM_PRS", previousClaimsPrs,
                  {"@wip_no", "@wip_iteration_no", {"@policy_no", Arg::Text, ""}, {"@policy_iss_off_cd", Arg::Text, ""},
                   endorsement, cert, {"@renewal_cert_no", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_chn_tpolprdrw_endact_pru", producerEndActionPru, {"@wip_no"});

    catalogue.add("CL_CHN_ENDT_COUNT_PRS", endtCountPrs, {"@wip_no", "@wip_iteration_no"}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_ENDT_COUNT_ENQ", endtCountEnq,
                  {"@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, "@policy_iss_off_cd"},
                  engine::Access::ReadsOnly);
    // Callers send blanks and zeros in the places the count does not use.
    catalogue.add("CL_CHN_INSERT_ENDT_COUNT", insertEndtCount,
                  {"@wip_no", "@wip_iteration_no", {"@proposal_dt", Arg::Date}, "@unused_1", "@unused_2",
                   "@unused_3", "@unused_4", "@insured_name", "@unused_5", {"@unused_6", Arg::Number},
                   {"@unused_7", Arg::Number}, "@src_sys_id", "@userid_cd", "@endt_count_txt"});
    const std::vector<Param> claims = {"@wip_no",        "@wip_iteration_no",
                                       "@prev_insurer_nm", {"@loss_claim_ct", Arg::SmallInt},
                                       "@currency_cd",     {"@loss_amt", Arg::Integer},
                                       "@loss_cause_txt",  "@src_sys_id",
                                       "@userid_cd"};
    std::vector<Param> insert = claims;
    insert.emplace_back("@policy_iss_off_cd");
    catalogue.add("CL_CHN_PREVCLAIM_PRI", prevClaimPri, engine::Signature(std::move(insert)));
    catalogue.add("CL_CHN_PREVCLAIM_UPD", prevClaimUpd, engine::Signature(claims));
    catalogue.add("CL_CHN_PREVCLAIM_DEL", prevClaimDel, {"@wip_no", "@wip_iteration_no"});
}

}  // namespace koru::procedures
