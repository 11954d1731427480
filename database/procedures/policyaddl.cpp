// Additional data of the policies in work: LAD fields, referral triggers, the maintenance
// marker and producer participation, and the bank-certificate import rows of a WIP.

#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

QVariantList wipKey(const ProcContext& ctx) { return {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)}; }
const QString kWipWhere = QStringLiteral("wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ?");

// A trigger code of "%" stands for every trigger of the WIP.
QString triggerWhere(const QString& code) {
    return code == u"%" ? kWipWhere : kWipWhere + QStringLiteral(" AND trigger_cd = ?");
}
QVariantList triggerParams(const ProcContext& ctx) {
    QVariantList p = wipKey(ctx);
    if (ctx.trimmed(3) != u"%") p << ctx.trimmed(3);
    return p;
}

// (WIP, iteration, office, policy, cert, renewal cert, endorsement, 1, key, "1") -> the key
// values and, in column 11, the field's value.
void ladPolicywPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no, policy_iss_off_cd, ?, ?, ?, ?, 1, field_key, "
                                    "'1', field_value FROM tladw WHERE ") +
                         kWipWhere + QStringLiteral(" AND field_key = ?"),
                     {ctx.trimmed(3), ctx.integer(4).value_or(0), ctx.text(5), ctx.integer(6).value_or(0), ctx.trimmed(0),
                      ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8)});
}

// (WIP key ..., key, "1", value, "CL", user): writes one field.
void ladPolicywPru(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM tladw WHERE ") + kWipWhere + QStringLiteral(" AND field_key = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8)});
    ctx.store().exec(QStringLiteral("INSERT INTO tladw (wip_no, wip_iteration_no, policy_iss_off_cd, field_key, "
                                    "field_value, userid_cd) VALUES (?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8), ctx.text(10), ctx.trimmed(12)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, trigger code or "%") -> the triggers; columns 8 to 15 are the
// code, reason, default and changed value, recipient, day sent, approval flag, day approved.
void trigRefPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no, policy_iss_off_cd, NULL, 0, NULL, 0, trigger_cd, "
                                    "referral_reason, default_value, changed_value, sent_to_userid, sent_dt, "
                                    "approved_fg, approved_dt FROM ttrigref WHERE ") +
                         triggerWhere(ctx.trimmed(3)) + QStringLiteral(" ORDER BY trigger_cd"),
                     triggerParams(ctx));
}

void trigRefPrd(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM ttrigref WHERE ") + triggerWhere(ctx.trimmed(3)), triggerParams(ctx));
    ctx.setReturnStatus(0);
}

constexpr qint32 kReferralUnknownTrigger = 23700;
constexpr qint32 kReferralToSender = 23701;
constexpr qint32 kReferralUnknownRecipient = 23702;
constexpr qint32 kReferralNotSent = 23703;
constexpr qint32 kReferralSentToOther = 23704;

// The trigger's recipient and day sent; false (refused) when the WIP has no such trigger. A
// referral goes one trigger at a time: "%" names none.
bool findTrigger(ProcContext& ctx, QString* recipient, bool* sent) {
    const QString code = ctx.trimmed(3);
    const engine::StoreResult r =
        code == u"%" ? engine::StoreResult{}
                     : ctx.store().query(QStringLiteral("SELECT sent_to_userid, sent_dt FROM ttrigref WHERE ") +
                                             triggerWhere(code),
                                         triggerParams(ctx));
    if (r.rows.isEmpty()) {
        refuseCall(ctx, kReferralUnknownTrigger,
                   QStringLiteral("The WIP %1 has no referral trigger %2.").arg(ctx.trimmed(0), code));
        return false;
    }
    *recipient = r.rows[0].value(0).toString().trimmed();
    *sent = !r.rows[0].value(1).isNull() && !r.rows[0].value(1).toString().trimmed().isEmpty();
    return true;
}

// Whether the user works, not suspended, in the office: its own office, else the office profile's.
bool userOfOffice(ProcContext& ctx, const QString& user, const QString& office) {
    const engine::StoreResult rows = ctx.store().query(
        QStringLiteral("SELECT pol_iss_off_cd FROM tuserid WHERE UPPER(userid_cd) = UPPER(?) AND "
                       "(user_suspend_fg IS NULL OR user_suspend_fg <> 'Y')"),
        {user});
    const engine::StoreResult profile = ctx.store().query(QStringLiteral("SELECT MIN(pol_iss_off_cd) FROM toffprof"));
    const QString byDefault = profile.rows.value(0).value(0).toString().trimmed();
    for (const QVariantList& row : rows.rows) {
        const QString own = row.value(0).toString().trimmed();
        if ((own.isEmpty() ? byDefault : own).compare(office, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// (WIP, iteration, office, trigger, recipient): the referral goes to that user today. It goes to
// another user of the WIP's office, never back to the sender.
void trigRefSend(ProcContext& ctx) {
    QString recipient;
    bool sent = false;
    if (!findTrigger(ctx, &recipient, &sent)) return;
    const QString to = ctx.trimmed(4);
    if (to.compare(ctx.caller().userId.trimmed(), Qt::CaseInsensitive) == 0 ||
        to.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0) {
        refuseCall(ctx, kReferralToSender, QStringLiteral("A referral is not sent to its own sender."));
        return;
    }
    if (to.isEmpty() || !userOfOffice(ctx, to, ctx.trimmed(2))) {
        refuseCall(ctx, kReferralUnknownRecipient,
                   QStringLiteral("\"%1\" is not a user of the office %2.").arg(to, ctx.trimmed(2)));
        return;
    }
    QVariantList p{to};
    p << triggerParams(ctx);
    ctx.store().exec(QStringLiteral("UPDATE ttrigref SET sent_to_userid = ?, sent_dt = CURRENT_TIMESTAMP WHERE ") +
                         triggerWhere(ctx.trimmed(3)),
                     p);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, trigger, "Y" or "N"): only the user the referral was sent to decides it.
void trigRefApprove(ProcContext& ctx) {
    QString recipient;
    bool sent = false;
    if (!findTrigger(ctx, &recipient, &sent)) return;
    if (!sent) {
        refuseCall(ctx, kReferralNotSent, QStringLiteral("The referral must be sent before it is approved."));
        return;
    }
    const QString me = ctx.caller().profile ? ctx.caller().userId.trimmed() : ctx.loginName().trimmed();
    if (recipient.compare(me, Qt::CaseInsensitive) != 0) {
        refuseCall(ctx, kReferralSentToOther,
                   QStringLiteral("The referral was sent to %1: only that user approves it.").arg(recipient));
        return;
    }
    const bool yes = ctx.trimmed(4).toUpper() == u"Y";
    QVariantList p{yes ? QStringLiteral("Y") : QStringLiteral("N")};
    p << triggerParams(ctx);
    ctx.store().exec(QStringLiteral("UPDATE ttrigref SET approved_fg = ?, approved_dt = ") +
                         (yes ? QStringLiteral("CURRENT_TIMESTAMP") : QStringLiteral("NULL")) +
                         QStringLiteral(" WHERE ") + triggerWhere(ctx.trimmed(3)),
                     p);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> the maintenance marker of a WIP that has one.
void checkPolMaintWip(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_marker_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no = ? "
                                    "AND wip_marker_cd IS NOT NULL AND wip_marker_cd <> ''"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

constexpr qint32 kNotPolicyMaintenance = 21281;
// WIP markers from this one up are policy-maintenance WIPs.
constexpr int kFirstMaintenanceMarker = 900;

// (WIP, iteration) -> nothing; a policy-maintenance WIP's endorsement number goes back to 0. A WIP
// not in work is left as it is; one of another kind is refused.
void resetMaintenanceEndorsement(ProcContext& ctx) {
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    const QString where = QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no IN (?, ?)");
    const engine::StoreResult markers = ctx.store().query("SELECT wip_marker_cd FROM tpolkeyw" + where, key);
    for (const QVariantList& row : markers.rows) {
        bool number = false;
        const int marker = row.value(0).toString().trimmed().toInt(&number);
        if (!number || marker < kFirstMaintenanceMarker) {
            refuseCall(ctx, kNotPolicyMaintenance,
                       QStringLiteral("WIP %1 is not a policy-maintenance WIP: its endorsement number stays.")
                           .arg(ctx.trimmed(0)));
            return;
        }
    }
    ctx.store().exec("UPDATE tpolkeyw SET endorsement_no = 0" + where, key);
    ctx.setReturnStatus(0);
}

// (WIP key 1-7, rights group, producer, m/agt, additional producer, three shares, login, "CL", 0).
void insertPrdrParticip(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM tprdrpartw WHERE ") + kWipWhere, wipKey(ctx));
    ctx.store().exec(QStringLiteral("INSERT INTO tprdrpartw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_no, "
                                    "magt_no, addl_producer_no, producer_pct, magt_pct, addl_producer_pct, userid_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8), ctx.trimmed(9), ctx.trimmed(10),
                      amountOrZero(ctx, 11), amountOrZero(ctx, 12), amountOrZero(ctx, 13),
                      ctx.trimmed(14)});
    ctx.setReturnStatus(0);
}

// (0, WIP) -> import rows; column 4 status, 18 currency indicator, 20 premium.
void impCertPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT import_no, wip_no, client_rut_no, import_status, ExceptionStatus, "
                                    "master_policy_no, premium_applied_fg, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                    "NULL, NULL, NULL, currency_ind, applied_premium, premium_amt "
                                    "FROM timpcert_chl WHERE wip_no = ? ORDER BY import_no"),
                     {ctx.trimmed(1)});
}

// (WIP) -> client tax id, master policy of the certificate the WIP was made from.
void impCertWipPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT client_rut_no, master_policy_no FROM timpcert_chl WHERE wip_no = ? "
                                    "ORDER BY import_no"),
                     {ctx.trimmed(0)});
}

// (WIP, premium): the imported premium goes to the WIP once; a later resume keeps what the
// user made of it.
void impCertPremiumUpdate(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE timpcert_chl SET applied_premium = ?, premium_applied_fg = 'Y' "
                                    "WHERE wip_no = ? AND premium_applied_fg <> 'Y'"),
                     {amountOrZero(ctx, 1), ctx.trimmed(0)});
    ctx.setReturnStatus(0);
}

// The import status of a certificate that became a WIP, and the exception status that says the
// WIP is being worked on.
const QString kImportedIntoWip = QStringLiteral("Importado con éxito a un WIP");
const QString kWipInWorkByUser = QStringLiteral("WIP en trabajo por el usuario");

// (WIP, iteration) -> nothing; the import rows of a WIP made from an imported certificate are
// marked in work. The iteration names the WIP for its checks; the rows are the WIP number's.
void impCertInWork(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE timpcert_chl SET ExceptionStatus = ? WHERE wip_no = ? AND EXISTS "
                                    "(SELECT 1 FROM timpcert_chl i WHERE i.wip_no = ? AND TRIM(i.import_status) = ?)"),
                     {kWipInWorkByUser, ctx.trimmed(0), ctx.trimmed(0), kImportedIntoWip});
    ctx.setReturnStatus(0);
}

// (office, policy, cert, renewal cert, endorsement, 1, key, "1") -> the issued policy's field
// in column 11, in the same columns as the work-table read.
void ladPolicyPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT NULL, NULL, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                    "endorsement_no, 1, field_key, '1', field_value FROM tlad WHERE "
                                    "policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                                    "renewal_cert_no = ? AND endorsement_no = ? AND field_key = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.integer(4).value_or(0),
                      ctx.trimmed(6)});
}

const QString kRuleColumns = QStringLiteral(
    "renewed_ct, dec_max_days_left, renewal1_notice, renewal2_notice, renewal3_notice, grace_ct, auto_lapse, "
    "final_lapse");

// (WIP, iteration, office, policy, cert, renewal cert, endorsement, product, product date,
// reference group) -> the eight rules of the WIP; a WIP without rules of its own gets the
// product's rules effective on the product date.
void renewalRulesWipPrs(ProcContext& ctx) {
    const engine::StoreResult own = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tprnwrulw WHERE ") + kWipWhere, wipKey(ctx));
    // The WIP's own rules belong to the product its general information was saved with: asked
    // for another product (chosen since, not saved yet), the answer is that product's rules,
    // and the stored row stays until the general information is saved.
    const QString product = ctx.trimmed(7);
    const engine::StoreResult saved = ctx.store().query(
        QStringLiteral("SELECT product_cd FROM tpolicyw WHERE ") + kWipWhere, wipKey(ctx));
    const QString savedProduct = saved.rows.isEmpty() ? QString() : saved.rows[0].value(0).toString().trimmed();
    const bool ownFits = product.isEmpty() || savedProduct.isEmpty() || savedProduct == product;
    if (!own.rows.isEmpty() && ownFits) {
        ctx.selectResult(QStringLiteral("SELECT ") + kRuleColumns + QStringLiteral(" FROM tprnwrulw WHERE ") + kWipWhere,
                         wipKey(ctx));
        return;
    }
    // A blank product date takes the latest rules.
    const QString date = ctx.date(8);
    ctx.selectResult(QStringLiteral("SELECT ") + kRuleColumns +
                         QStringLiteral(" FROM tprodrnwrul WHERE ref_group_cd = ? AND product_cd = ? AND "
                                        "effective_dt <= ? ORDER BY effective_dt DESC LIMIT 1"),
                     {ctx.trimmed(9), ctx.trimmed(7), dateOrLatest(date)});
}

// (WIP, iteration) -> nothing; the WIP's own renewal-date rules are removed, whatever its office.
void renewalRulesWipPrd(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM tprnwrulw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
    ctx.setReturnStatus(0);
}

// (office, policy, cert, renewal cert, endorsement) -> the eight rules of the issued policy.
void renewalRulesEnqPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + kRuleColumns +
                         QStringLiteral(" FROM tprnwrul WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                        "certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.integer(4).value_or(0)});
}

}  // namespace

void registerPolicyServiceProcedures(engine::Catalogue& catalogue) {
    const Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer},
        level{"@field_level", Arg::Integer}, trigger{"@trigger_cd"};
    catalogue.add("lad_TPolicyw_LAD_prs", ladPolicywPrs,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, level, "@field_key", "@field_type"}, engine::Access::ReadsOnly);
    catalogue.add("lad_TPolicyw_LAD_pru", ladPolicywPru,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, level, "@field_key", "@field_type", "@field_value", "@src_sys_id", "@userid_cd"});
    catalogue.add("lad_TPolicy_LAD_prs", ladPolicyPrs,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, level, "@field_key",
                   "@field_type"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tprnwrulw_prs", renewalRulesWipPrs,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@product_cd", {"@product_dt", Arg::Date}, "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tprnwrulw_prd", renewalRulesWipPrd, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("cl_cr_tprnwrulw_enq_prs", renewalRulesEnqPrs,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement}, engine::Access::ReadsOnly);
    catalogue.add("lad_TTrigRef_LAD_prs", trigRefPrs, {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", trigger}, engine::Access::ReadsOnly);
    catalogue.add("lad_TTrigRef_LAD_prd", trigRefPrd, {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", trigger});
    const Param wip = Param("@wip_no").naming(engine::ArgKey::Wip);
    catalogue.add("lad_TTrigRef_LAD_Send", trigRefSend,
                  {wip, "@wip_iteration_no", "@policy_iss_off_cd", trigger, "@sent_to_userid"});
    catalogue.add("lad_TTrigRef_LAD_Approve", trigRefApprove,
                  {wip, "@wip_iteration_no", "@policy_iss_off_cd", trigger, "@approved_fg"});
    catalogue.add("cl_cr_check_pol_maint_wip", checkPolMaintWip, {"@wip_no", "@wip_iteration_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_Insert_Prdr_Particip", insertPrdrParticip,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@rights_ref_group", "@producer_no", "@magt_no", "@addl_producer_no",
                   {"@producer_pct", Arg::Number}, {"@magt_pct", Arg::Number}, {"@addl_producer_pct", Arg::Number},
                   "@userid_cd", "@src_sys_id", {"@option_no", Arg::Integer}});
    catalogue.add("cl_chl_TImpCert_prs", impCertPrs, {{"@import_no", Arg::Integer}, "@wip_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_tImpCert_Wip_prs", impCertWipPrs, {"@wip_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_TImpCert_PremiumUpdate", impCertPremiumUpdate, {"@wip_no", {"@premium_amt", Arg::Number}});
    catalogue.add("koru_cr_timpcert_chl_inwork_pru", impCertInWork, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("koru_cr_tpolkeyw_endorsement_pru", resetMaintenanceEndorsement, {"@wip_no", "@wip_iteration_no"});
}

}  // namespace koru::procedures
