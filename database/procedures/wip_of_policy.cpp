// The WIP that issued one transaction of a policy, for the enquiry's OK.
#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kWipOfPolicyOtherOffice = 21130;
constexpr qint32 kWipOfPolicyBadNumber = 21131;

// (office, policy, certificate, renewal certificate, endorsement) -> the WIP and iteration that
// issued that transaction (tpolkey, whose eff_dt_seq_no is the endorsement); no row when none did.
void wipOfPolicyPrs(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    if (!ctx.isAdministrator()) {
        const QString own = ctx.caller().office.trimmed();
        if (!own.isEmpty() && own.compare(office, Qt::CaseInsensitive) != 0)
            return refuseCall(ctx, kWipOfPolicyOtherOffice,
                              QStringLiteral("The login works for office %1, not %2.").arg(own, office));
    }
    const qint64 certificate = ctx.integer(2).value_or(0);
    const qint64 endorsement = ctx.integer(4).value_or(0);
    if (certificate < 0 || endorsement < 0)
        return refuseCall(ctx, kWipOfPolicyBadNumber,
                          QStringLiteral("Certificate %1 and endorsement %2 are not both 0 or more.")
                              .arg(certificate)
                              .arg(endorsement));
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no FROM tpolkey WHERE policy_iss_off_cd = ? AND "
                                    "policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
                                    "eff_dt_seq_no = ? ORDER BY wip_no, wip_iteration_no"),
                     {office, ctx.trimmed(1), certificate, ctx.trimmed(3), endorsement});
}

}  // namespace

void registerWipOfPolicyProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_WIP_OF_POLICY_PRS", wipOfPolicyPrs,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
