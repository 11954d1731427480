// The fleets of an automobile policy in work: each fleet is a location of the WIP (a tlocatew row)
// with a name only. The list and a fleet's row, its insert and its rename; a fleet leaves the WIP
// as every location does (cl_cr_au_tlocatew_prd, locations.cpp).

#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kFleetReadRefused = 20966;
constexpr qint32 kFleetSaveRefused = 20967;
constexpr qint32 kFleetNotInWork = 20968;
constexpr int kFleetNameWidth = 48;

// Both the list and a fleet's row: number, name, status.
QString fleetColumns(bool) {
    return QStringLiteral("l.loc_no, COALESCE(l.loc_nm, '') AS loc_nm, COALESCE(l.loc_status_cd, '') AS loc_status_cd");
}

// (WIP, iteration, policy, certificate, renewal certificate, endorsement[, location]) -> the WIP's
// fleets in number order, or the one fleet.
void fleetsInWork(ProcContext& ctx) {
    // The shared read looks at the WIP and the location only.
    selectPolicyLocations(ctx, false, fleetColumns, kFleetReadRefused, kFleetReadRefused);
}

// The fleet's columns from argument first on (WIP, iteration, policy, certificate, renewal
// certificate, endorsement, name, user, reference group, office, then the worksheet row's
// section, risk and coverage numbers, which the row keeps): false after a refusal.
bool fleetRecord(ProcContext& ctx, int first, QStringList* columns, QVariantList* values) {
    if (!requireWipKey(ctx, first, kFleetSaveRefused, QStringLiteral("A fleet is stored for a WIP and its iteration.")))
        return false;
    const QString name = ctx.trimmed(first + 6);
    if (name.isEmpty()) {
        refuseCall(ctx, kFleetSaveRefused, QStringLiteral("A fleet needs its name."));
        return false;
    }
    if (name.size() > kFleetNameWidth) {
        refuseCall(ctx, engine::kArgTooLong,
                   QStringLiteral("String or binary data would be truncated: a fleet's name takes at most %1 "
                                  "characters; %2 were given.")
                       .arg(kFleetNameWidth)
                       .arg(name.size()));
        return false;
    }
    const qint64 cert = ctx.integer(first + 3).value_or(0), endorsement = ctx.integer(first + 5).value_or(0);
    if (!counterKey(ctx, "tlocatew", "certificate_no", cert) ||
        !counterKey(ctx, "tlocatew", "endorsement_no", endorsement))
        return false;
    *columns << QStringLiteral("policy_no") << QStringLiteral("certificate_no") << QStringLiteral("renewal_cert_no")
             << QStringLiteral("endorsement_no") << QStringLiteral("loc_nm") << QStringLiteral("userid_cd")
             << QStringLiteral("ref_group_cd") << QStringLiteral("policy_iss_off_cd");
    *values << ctx.trimmed(first + 2) << cert << ctx.trimmed(first + 4) << endorsement << name
            << ctx.trimmed(first + 7) << ctx.trimmed(first + 8) << ctx.trimmed(first + 9);
    return true;
}

// The fleet record -> one row: the number the new fleet of the WIP was given (after its highest,
// new in this transaction, status N).
void fleetInsert(ProcContext& ctx) {
    QStringList columns;
    QVariantList values;
    if (!fleetRecord(ctx, 0, &columns, &values)) return;
    const qint64 number = insertLocationRecord(ctx, columns, values);
    ctx.selectResult(QStringLiteral("SELECT CAST(? AS int) AS loc_no"), {number});
    ctx.setReturnStatus(0);
}

// (location, sub-number, then the fleet record): the stored fleet's name; its status stays. A
// fleet the WIP does not have is refused.
void fleetUpdate(ProcContext& ctx) {
    const qint64 loc = ctx.integer(0).value_or(0);
    QStringList columns;
    QVariantList values;
    if (!fleetRecord(ctx, 2, &columns, &values)) return;
    if (updateLocationRecord(ctx, columns, values) == 0) {
        refuseCall(ctx, kFleetNotInWork, QStringLiteral("Fleet %1 is not a fleet of the WIP.").arg(loc));
        return;
    }
    ctx.setReturnStatus(0);
}

}  // namespace

void registerFleetProcedures(engine::Catalogue& catalogue) {
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorse{"@endorsement_no", Arg::Integer};
    catalogue.add("cl_cr_au_tlocatew_prs", fleetsInWork,
                  {"@wip_no", "@wip_iter_no", "@policy_no", cert, "@renewal_cert_no", endorse,
                   {"@loc_no", Arg::Integer, nullptr}},
                  engine::Access::ReadsOnly);
    const std::vector<engine::Param> record{engine::Param("@wip_no").naming(engine::ArgKey::Wip),
                                            "@wip_iter_no",
                                            "@policy_no",
                                            cert,
                                            "@renewal_cert_no",
                                            endorse,
                                            "@loc_nm",
                                            "@userid_cd",
                                            "@ref_group_cd",
                                            "@policy_iss_off_cd",
                                            {"@sect_no", Arg::Integer, 0},
                                            {"@risk_no", Arg::Integer, 0},
                                            {"@cov_no", Arg::Integer, 0}};
    catalogue.add("cl_cr_au_tlocatew_pri", fleetInsert, engine::Signature(record));
    std::vector<engine::Param> located{{"@loc_no", Arg::Integer}, {"@loc_sub_no", Arg::Integer}};
    located.insert(located.end(), record.begin(), record.end());
    catalogue.add("cl_cr_au_tlocatew_addr_pru", fleetUpdate, engine::Signature(located));
}

}  // namespace koru::procedures
