// What the save of the general information asks and changes besides its record: the
// previous-claims indicator of a policy in work and the end action of a resumed WIP's producer
// rows.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kPrevClaimsWithoutWip = 20200;
constexpr qint32 kEndActionWithoutWip = 20201;

// (WIP, iteration, policy, office, endorsement, certificate, renewal certificate) -> column 1 "Y"
// when the WIP holds a previous loss and claims entry, else "N".
void previousClaimsPrs(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    if (wip.isEmpty() || iteration.isEmpty()) {
        refuseCall(ctx, kPrevClaimsWithoutWip,
                   QStringLiteral("The previous-claims indicator needs a WIP number and its iteration."));
        return;
    }
    const engine::StoreResult found = ctx.store().query(
        QStringLiteral("SELECT COUNT(*) FROM tprevclmw WHERE wip_no = ? AND wip_iteration_no = ?"), {wip, iteration});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("prev_claims_ind"), ColumnType::Text}};
    rs.rows = {{found.rows.value(0).value(0).toLongLong() > 0 ? QStringLiteral("Y") : QStringLiteral("N")}};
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
}

}  // namespace koru::procedures
