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
// part of the call but does not decide which WIP is freed.
void freeWip(ProcContext& ctx) {
    const QString wipNo = ctx.text(0).trimmed();
    const QString iteration = ctx.text(1).trimmed();
    const QString office = ctx.text(3).trimmed();
    const qint64 released = ctx.store().exec(
        QStringLiteral("UPDATE tpolkeyw SET wip_userid_cd = NULL WHERE wip_no = ? "
                       "AND wip_iteration_no = ? AND policy_iss_off_cd = ?"),
        {wipNo, iteration, office});

    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("wip_no"), ColumnType::Char},
                  {QStringLiteral("wip_iteration_no"), ColumnType::Char},
                  {QStringLiteral("released"), ColumnType::Int}};
    rs.rows.append({wipNo, iteration, QString::number(released)});
    ctx.emitResult(rs);
}

}  // namespace

void registerPolicyProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_free_wip", freeWip, {"@wip_no", "@wip_iteration_no", "@trans_type", "@policy_iss_off_cd"});
}

}  // namespace koru::procedures
