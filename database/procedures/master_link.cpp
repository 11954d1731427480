// The source of a copy from an issued policy, the multinational row a copy carries into its new
// WIP, and the issued policy a new one is linked to (existence and period). Issued policies are
// tpolicy's rows; the latest version of a policy comes first.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kCopySourceWithoutKey = 22410;
constexpr qint32 kMultinationalRowWithoutWip = 22411;
constexpr qint32 kLinkWithoutKey = 22412;

const char* const kLatestVersion = " ORDER BY renewal_cert_no DESC, endorsement_no DESC LIMIT 1";

// (office, policy, certificate) -> the latest issued version: renewal certificate, endorsement
// number, effective date; no row for a policy the office never issued.
void getCopyPolicy(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    const QString policy = ctx.trimmed(1);
    if (office.isEmpty() || policy.isEmpty()) {
        refuseCall(ctx, kCopySourceWithoutKey, QStringLiteral("The copy needs an issuing office and a policy number."));
        return;
    }
    if (!requireOwnOffice(ctx, office)) return;
    ctx.selectResult(QStringLiteral("SELECT renewal_cert_no, endorsement_no, endors_eff_dt FROM tpolicy "
                                    "WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ?") +
                         QLatin1String(kLatestVersion),
                     {office, policy, ctx.integer(2).value_or(0)});
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, DURL 1, 2, 4, 3,
// end action, source system, user, DURL 5 amount, transaction type, DURL 6, 7, 8) -> none; the
// WIP's multinational row is written (made when missing).
void tmultnatwPru(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kMultinationalRowWithoutWip, QStringLiteral("The multinational row needs a WIP number.")))
        return;
    if (!requireWipInWork(ctx, 0, 1, kMultinationalRowWithoutWip)) return;
    const auto numberOrNull = [&ctx](int i) {
        const auto v = ctx.integer(i);
        return v ? QVariant(*v) : QVariant();
    };
    const QVariantList values{textOrNull(ctx, 2),
                              textOrNull(ctx, 3),
                              ctx.integer(4).value_or(0),
                              textOrNull(ctx, 5),
                              ctx.integer(6).value_or(0),
                              textOrNull(ctx, 7),
                              textOrNull(ctx, 8),
                              textOrNull(ctx, 10),  // the caller sends value 4 before value 3
                              textOrNull(ctx, 9),
                              textOrNull(ctx, 11),
                              textOrNull(ctx, 12),
                              textOrNull(ctx, 13),
                              amountArg(ctx, 14),
                              textOrNull(ctx, 15),
                              numberOrNull(16),
                              textOrNull(ctx, 17),
                              numberOrNull(18),
                              ctx.trimmed(0),
                              ctx.trimmed(1)};
    const int changed = ctx.store().exec(
        QStringLiteral("UPDATE tmultnatw SET policy_iss_off_cd = ?, policy_no = ?, certificate_no = ?, "
                       "renewal_cert_no = ?, endorsement_no = ?, durl_cd1 = ?, durl_cd2 = ?, durl_cd3 = ?, "
                       "durl_cd4 = ?, end_act_cd = ?, src_sys_id = ?, userid_cd = ?, durl_amt = ?, "
                       "trans_type_cd = ?, durl_no6 = ?, durl_text7 = ?, durl_no8 = ? "
                       "WHERE wip_no = ? AND wip_iteration_no = ?"),
        values);
    if (changed == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tmultnatw (policy_iss_off_cd, policy_no, certificate_no, "
                                        "renewal_cert_no, endorsement_no, durl_cd1, durl_cd2, durl_cd3, durl_cd4, "
                                        "end_act_cd, src_sys_id, userid_cd, durl_amt, trans_type_cd, durl_no6, "
                                        "durl_text7, durl_no8, wip_no, wip_iteration_no) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         values);
}

// The (policy, office) of a link; false when the call was refused.
bool linkKey(ProcContext& ctx, QString& policy, QString& office) {
    policy = ctx.trimmed(0);
    office = ctx.trimmed(1);
    if (policy.isEmpty() || office.isEmpty()) {
        refuseCall(ctx, kLinkWithoutKey, QStringLiteral("The linked policy needs a policy number and an office."));
        return false;
    }
    return requireOwnOffice(ctx, office);
}

// (policy, office) -> one row when the office issued the policy.
void policyExists(ProcContext& ctx) {
    QString policy, office;
    if (!linkKey(ctx, policy, office)) return;
    ctx.selectResult(QStringLiteral("SELECT policy_no FROM tpolicy WHERE policy_no = ? AND policy_iss_off_cd = ?") +
                         QLatin1String(kLatestVersion),
                     {policy, office});
}

// (policy, office) -> inception and expiry date of the policy's latest version.
void getLinkDates(ProcContext& ctx) {
    QString policy, office;
    if (!linkKey(ctx, policy, office)) return;
    ctx.selectResult(QStringLiteral("SELECT inception_dt, expiry_dt FROM tpolicy "
                                    "WHERE policy_no = ? AND policy_iss_off_cd = ? AND certificate_no = 0") +
                         QLatin1String(kLatestVersion),
                     {policy, office});
}

}  // namespace

void registerMasterLinkProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_get_copy_policy", getCopyPolicy,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0}}, Access::ReadsOnly);
    // The DURL values after the user may be left out by older callers.
    const engine::Param amount5{"@durl_amt", Arg::Number, nullptr};
    const engine::Param mode{"@trans_type_cd", Arg::Text, nullptr};
    const engine::Param integer6{"@durl_no6", Arg::Integer, nullptr};
    const engine::Param text7{"@durl_text7", Arg::Text, nullptr};
    const engine::Param integer8{"@durl_no8", Arg::Integer, nullptr};
    catalogue.add("cl_cr_tmultnatw_pru", tmultnatwPru,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no",
                   {"@certificate_no", Arg::Integer}, "@renewal_cert_no", {"@endorsement_no", Arg::Integer}, "@durl_cd1", "@durl_cd2", "@durl_cd4",
                   "@durl_cd3", "@end_act_cd", "@src_sys_id", "@userid_cd", amount5, mode, integer6, text7, integer8});
    catalogue.add("cl_cr_policy_exists", policyExists, {"@policy_no", "@policy_iss_off_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_get_link_dates", getLinkDates, {"@policy_no", "@policy_iss_off_cd"}, Access::ReadsOnly);
}

}  // namespace koru::procedures
