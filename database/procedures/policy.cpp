// The policy in work: its key row and who holds it.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::ColumnType;
using engine::ProcContext;

namespace {

// (WIP number, iteration, transaction type, issuing office) -> one row. The caller counts the
// release as done only when a result set comes back, so one comes back for a WIP that nobody
// held or that was never saved too; only a failing store gives none. The transaction type is
// part of the call but does not decide which WIP is freed. Another user's WIP is freed only for an
// administrator ("DBA").
void freeWip(ProcContext& ctx) {
    const QString wipNo = ctx.text(0).trimmed();
    const QString iteration = ctx.text(1).trimmed();
    const QString office = ctx.text(3).trimmed();
    if (!mayTouchWip(ctx, wipNo, iteration)) return;
    const qint64 released = ctx.store().exec(
        QStringLiteral("UPDATE tpolkeyw SET wip_userid_cd = NULL, wip_session_key = NULL, wip_held_dt = NULL "
                       "WHERE wip_no = ? "
                       "AND wip_iteration_no = ? AND policy_iss_off_cd = ?"),
        {wipNo, iteration, office});

    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("wip_no"), ColumnType::Char},
                  {QStringLiteral("wip_iteration_no"), ColumnType::Char},
                  {QStringLiteral("released"), ColumnType::Int}};
    rs.rows.append({wipNo, iteration, QString::number(released)});
    ctx.emitResult(rs);
}

constexpr qint32 kBadWipArgument = 20270;

// (reference group, WIP number, iteration, product, product date) -> nothing; the product
// chosen on the general information goes on the WIP's key row. A WIP not written yet has no
// row, and nothing changes.
void setWipProduct(ProcContext& ctx) {
    const QString wipNo = ctx.trimmed(1);
    const QString product = ctx.trimmed(3);
    if (wipNo.isEmpty()) {
        ctx.error(kBadWipArgument, QStringLiteral("A WIP number is required."));
        return;
    }
    if (product.isEmpty() || product.size() > 10) {
        ctx.error(kBadWipArgument, QStringLiteral("'%1' is not a product code.").arg(product));
        return;
    }
    const QString date = ctx.date(4);
    const qint64 changed =
        ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET product_cd = ?, product_eff_dt = ? WHERE wip_no = ? "
                                        "AND wip_iteration_no = ?"),
                         {product, date.isEmpty() ? QVariant() : QVariant(date), wipNo, ctx.trimmed(2)});
    if (changed > 0) return;
    // A WIP whose key row waits for its first save keeps the product then; a WIP that is not
    // there at all cannot keep it, and the screen must hear so.
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tpolstatw WHERE wip_no = ? AND wip_iteration_no = ?"),
                   {wipNo, ctx.trimmed(2)})
            .rows.isEmpty())
        ctx.error(kBadWipArgument, QStringLiteral("WIP %1 iteration %2 does not exist.").arg(wipNo, ctx.trimmed(2)));
}

// (office, policy) -> "X" when the policy's latest bound transaction (its highest renewal, then
// endorsement) is a cancellation, else "N"; no row for a policy never bound.
void chkCancelledPolicy(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT CASE WHEN record_type_cd = 'X' THEN 'X' ELSE 'N' END AS cancelled_fg "
                                    "FROM tpolkey WHERE policy_iss_off_cd = ? AND policy_no = ? "
                                    "ORDER BY renewal_cert_no DESC, eff_dt_seq_no DESC LIMIT 1"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (client number) -> the client's issued policies, one row each (its latest endorsement):
// policy, certificate, the client's D-U-N-S number, product code, product name, renewal
// certificate, endorsement, office, inception, expiry, insured name, producer, transaction type.
void clientPolicies(ProcContext& ctx) {
    ctx.selectResult(
        QStringLiteral("SELECT p.policy_no, p.certificate_no, c.duns_no, p.product_cd, pr.product_nm, p.renewal_cert_no, "
                       "p.endorsement_no, p.policy_iss_off_cd, p.inception_dt, p.expiry_dt, p.insured_name, "
                       "p.producer_cd, p.trans_type_cd FROM tpolicy p "
                       "LEFT JOIN tclient c ON c.ref_group_cd = p.ref_group_cd AND c.client_no = p.client_no "
                       "LEFT JOIN tproduct pr ON pr.ref_group_cd = p.ref_group_cd AND pr.product_cd = p.product_cd "
                       "WHERE p.client_no = ? AND p.endorsement_no = (SELECT MAX(q.endorsement_no) FROM tpolicy q "
                       "WHERE q.policy_iss_off_cd = p.policy_iss_off_cd AND q.policy_no = p.policy_no AND "
                       "q.certificate_no = p.certificate_no AND q.renewal_cert_no = p.renewal_cert_no) "
                       "ORDER BY p.policy_no, p.certificate_no, p.renewal_cert_no"),
        {ctx.trimmed(0)});
}

}  // namespace

void registerPolicyProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_free_wip", freeWip, {"@wip_no", "@wip_iteration_no", "@trans_type", "@policy_iss_off_cd"});
    catalogue.add("cl_cr_tpolkeyw_rnlfg_pru", setWipProduct,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", "@product_cd", {"@product_eff_dt", engine::Arg::Date}});
    catalogue.add("cl_cr_chk_cancelled_policy", chkCancelledPolicy, {"@policy_iss_off_cd", "@policy_no"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_clientpolicyDB_prs", clientPolicies, {"@client_no"}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
