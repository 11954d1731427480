// The master-policy side of the general information: what a mid-term transaction on a linked
// policy starts from, and whether a policy in work has worksheet rows.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

// (office, policy, certificate) -> the endorsement number the next transaction takes (one past
// the highest issued), the renewal certificate of the latest issued version and the date that
// version's period ends, before which a mid-term change must lie. No row for a policy never
// issued; a blank policy is refused.
void getEdsn(ProcContext& ctx) {
    const QString policy = ctx.trimmed(1);
    if (policy.isEmpty()) {
        ctx.error(20180, QStringLiteral("A policy number is needed to find its next endorsement."));
        ctx.setReturnStatus(1);
        return;
    }
    const auto r = ctx.store().query(
        QStringLiteral("SELECT endorsement_no, renewal_cert_no, COALESCE(endors_exp_dt, expiry_dt) FROM tpolicy "
                       "WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                       "ORDER BY renewal_cert_no DESC, endorsement_no DESC LIMIT 1"),
        {ctx.trimmed(0), policy, ctx.integer(2).value_or(0)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("endorsement_no"), ColumnType::Int},
                  {QStringLiteral("renewal_cert_no"), ColumnType::Char},
                  {QStringLiteral("next_endors_dt"), ColumnType::DateTime}};
    if (!r.rows.isEmpty()) {
        const auto& row = r.rows.first();
        rs.rows.append({QString::number(row[0].toLongLong() + 1), row[1].toString(),
                        engine::wireText(row[2], ColumnType::DateTime)});
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> the number of worksheet rows of the policy in work; a blank WIP is refused.
void twrkgridCountwPrs(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        ctx.error(20181, QStringLiteral("A WIP number is needed to count its worksheet rows."));
        ctx.setReturnStatus(1);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT COUNT(*) AS row_ct FROM twrkgrid WHERE wip_no = ? AND wip_iter_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

}  // namespace

void registerGenInfoMasterProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_get_edsn", getEdsn,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_twrkgrid_countw_prs", twrkgridCountwPrs, {"@wip_no", "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
