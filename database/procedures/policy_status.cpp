// The underwriting status of the policies in work (the risk status list and the underwriting-rule
// messages of one WIP) and a WIP's payment history. All reads, and all of the login's own office.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Access;
using engine::ProcContext;

namespace {

constexpr qint32 kOtherOffice = 24000;

// The office a read is made for: the login's own, or any for an administrator and a login whose
// profile names none. Empty when the caller may read every office.
QString ownOffice(ProcContext& ctx) { return ctx.isAdministrator() ? QString() : ctx.caller().office.trimmed(); }

// A read of another office's WIP is refused: nothing of it is listed.
bool mayReadOffice(ProcContext& ctx, const QString& office) {
    const QString own = ownOffice(ctx);
    if (own.isEmpty() || own.compare(office, Qt::CaseInsensitive) == 0) return true;
    refuseCall(ctx, kOtherOffice, QStringLiteral("The login works for office %1, not %2.").arg(own, office));
    return false;
}

// () -> the open WIPs that carry an underwriting status, of the login's office: WIP, iteration,
// policy, product, insured, status, underwriter, transaction type.
void riskStatusWips(ProcContext& ctx) {
    const QString own = ownOffice(ctx);
    ctx.selectResult(QStringLiteral(
                         "SELECT k.wip_no, k.wip_iteration_no, p.policy_no, COALESCE(r.product_nm, k.product_cd), "
                         "p.insured_name, s.pol_status_cd, s.userid_cd, COALESCE(s.trans_type_cd, k.trans_type_cd) "
                         "FROM tpolkeyw k JOIN tpolstatw s ON s.wip_no = k.wip_no AND s.wip_iteration_no = "
                         "k.wip_iteration_no LEFT JOIN tpolicyw p ON p.policy_iss_off_cd = k.policy_iss_off_cd AND "
                         "p.wip_no = k.wip_no AND p.wip_iteration_no = k.wip_iteration_no LEFT JOIN tproduct r ON "
                         "r.ref_group_cd = p.ref_group_cd AND r.product_cd = k.product_cd "
                         "WHERE COALESCE(TRIM(s.pol_status_cd), '') <> '' AND COALESCE(k.pol_status_cd, '') NOT IN "
                         "('BD', 'NX', 'EX', 'RX', 'IX', 'XX', 'QC', 'CQ') AND (? = '' OR k.policy_iss_off_cd = ?) "
                         "ORDER BY k.wip_no, k.wip_iteration_no"),
                     {own, own});
}

// (rules office, WIP, iteration) -> the messages the underwriting rules of that office recorded
// for the WIP, in their order: office, WIP, iteration, sequence, text. The WIP must be of the
// login's own office.
void underwritingMessages(ProcContext& ctx) {
    const QString wip = ctx.trimmed(1);
    const QVariantList iteration = iterationSpellings(ctx.trimmed(2));
    const auto key = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iteration);
    for (const QVariantList& row : key.rows)
        if (!mayReadOffice(ctx, row.value(0).toString().trimmed())) return;
    ctx.selectResult(QStringLiteral("SELECT policy_iss_off_cd, wip_no, wip_iteration_no, message_seq_no, message_txt "
                                    "FROM tuwmessg WHERE policy_iss_off_cd = ? AND wip_no = ? AND wip_iteration_no "
                                    "IN (?, ?) ORDER BY message_seq_no"),
                     QVariantList{ctx.trimmed(0), wip} + iteration);
}

// (office, WIP, iteration, policy) -> the payments of the WIP in the order paid: office, WIP,
// iteration, policy, sequence, product, currency, date, amount, reason code, client, insured,
// document number. A WIP not given: those of every WIP of the policy in the office.
void paymentHistory(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    if (!mayReadOffice(ctx, office)) return;
    const QString wip = ctx.trimmed(1), policy = ctx.trimmed(3);
    QString where;
    QVariantList params{office};
    if (!wip.isEmpty()) {
        where = QStringLiteral("t.wip_no = ? AND t.wip_iteration_no IN (?, ?)");
        params << wip << iterationSpellings(ctx.trimmed(2));
    } else if (!policy.isEmpty()) {
        where = QStringLiteral("p.policy_no = ?");
        params << policy;
    } else {
        where = QStringLiteral("1 = 0");
    }
    ctx.selectResult(QStringLiteral("SELECT p.policy_iss_off_cd, t.wip_no, t.wip_iteration_no, p.policy_no, "
                                    "t.payment_seq_no, p.product_cd, p.currency_cd, t.payment_dt, t.payment_amt, "
                                    "t.reason_cd, p.client_no, p.insured_name, t.payment_no FROM tpolpayno t "
                                    "JOIN tpolicyw p ON p.wip_no = t.wip_no AND p.wip_iteration_no = "
                                    "t.wip_iteration_no AND p.policy_iss_off_cd = ? WHERE ") +
                         where + QStringLiteral(" ORDER BY t.wip_no, t.wip_iteration_no, t.payment_seq_no"),
                     params);
}

}  // namespace

void registerPolicyStatusProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_GetRiskStatusWIPS", riskStatusWips, {}, Access::ReadsOnly);
    catalogue.add("cl_cr_SelectTUWMESSG", underwritingMessages, {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_SelectPaymentHistory", paymentHistory,
                  {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no", {"@policy_no", engine::Arg::Text, ""}},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
