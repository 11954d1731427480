// The locations of a policy in work: the local occupancy a location was stored with, whether one is
// the key location, and the additional details of a location (one row per detail element), in work
// and as issued.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kLocationRefused = 20310;
constexpr qint32 kKeyLocationRefused = 20340;

const QString kLadWhere = QStringLiteral(
    "wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ? AND loc_no = ? AND loc_sub_no = ? "
    "AND field_key = ? AND field_type = ?");

// A location number (argument i) from 0 up; a negative one is refused.
bool locationNumber(ProcContext& ctx, int i, qint64* number) {
    *number = ctx.integer(i).value_or(0);
    if (*number >= 0) return true;
    refuseCall(ctx, kLocationRefused, QStringLiteral("Location number %1 is not a location.").arg(*number));
    return false;
}

// The work-copy key of a detail row from argument first on: WIP, iteration, office, location,
// sub-number, element, field type. False after the refusal of a key that names no row.
bool ladKey(ProcContext& ctx, int wip, int location, QVariantList* key) {
    if (!requireWipKey(ctx, wip, kLocationRefused,
                       QStringLiteral("A location's details need the WIP and its iteration.")))
        return false;
    qint64 loc = 0, sub = 0;
    if (!locationNumber(ctx, location, &loc) || !locationNumber(ctx, location + 1, &sub)) return false;
    const QString element = ctx.trimmed(location + 2);
    if (element.isEmpty()) {
        refuseCall(ctx, kLocationRefused, QStringLiteral("A location's detail needs its element."));
        return false;
    }
    *key = {ctx.trimmed(wip), ctx.trimmed(wip + 1), ctx.trimmed(wip + 2), loc, sub, element, ctx.trimmed(location + 3)};
    return true;
}

// (WIP, iteration, office, location) -> the local occupancy the location was stored with; no row
// for a location not stored yet (0).
void locationOccupancy(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kLocationRefused,
                       QStringLiteral("The stored occupancy needs the WIP and its iteration.")))
        return;
    qint64 loc = 0;
    if (!locationNumber(ctx, 3, &loc)) return;
    ctx.selectResult(QStringLiteral("SELECT local_occ_cd FROM tlocatew WHERE wip_no = ? AND wip_iter_no = ? "
                                    "AND loc_no = ? ORDER BY loc_sub_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), loc});
}

// (WIP, iteration) -> one row: 'Y' when a location of the WIP is marked its key location, else 'N'.
void keyLocationEnquiry(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kKeyLocationRefused,
                       QStringLiteral("The key location check needs the WIP and its iteration.")))
        return;
    ctx.selectResult(QStringLiteral("SELECT CASE WHEN COUNT(*) > 0 THEN 'Y' ELSE 'N' END FROM tlocatew "
                                    "WHERE wip_no = ? AND wip_iter_no = ? AND key_loc_fg = 'Y'"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (WIP, iteration, office, location, sub-number, element, field type) -> the key and, in column
// 12, the element's value.
void ladLocationWorkPrs(ProcContext& ctx) {
    QVariantList key;
    if (!ladKey(ctx, 0, 3, &key)) return;
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                                    "renewal_cert_no, endorsement_no, loc_no, loc_sub_no, field_key, field_type, "
                                    "field_value FROM tlocladw WHERE ") +
                         kLadWhere,
                     key);
}

// (office, policy, certificate, renewal certificate, endorsement, location, sub-number, element,
// field type) -> the issued policy's row in the columns of the work read.
void ladLocationIssuedPrs(ProcContext& ctx) {
    qint64 loc = 0, sub = 0;
    if (!locationNumber(ctx, 5, &loc) || !locationNumber(ctx, 6, &sub)) return;
    ctx.selectResult(QStringLiteral("SELECT NULL, NULL, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                    "endorsement_no, loc_no, loc_sub_no, field_key, field_type, field_value "
                                    "FROM tloclad WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                                    "AND renewal_cert_no = ? AND endorsement_no = ? AND loc_no = ? AND loc_sub_no = ? "
                                    "AND field_key = ? AND field_type = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3),
                      ctx.integer(4).value_or(0), loc, sub, ctx.trimmed(7), ctx.trimmed(8)});
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, location,
// sub-number, element, field type, value, source system, user): writes the element's row.
void ladLocationWorkPru(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kLocationRefused,
                       QStringLiteral("A location's details need the WIP and its iteration.")))
        return;
    qint64 loc = 0, sub = 0;
    if (!locationNumber(ctx, 7, &loc) || !locationNumber(ctx, 8, &sub)) return;
    const qint64 cert = ctx.integer(4).value_or(0), endorsement = ctx.integer(6).value_or(0);
    if (!counterKey(ctx, "tlocladw", "certificate_no", cert) ||
        !counterKey(ctx, "tlocladw", "endorsement_no", endorsement))
        return;
    const QString element = ctx.trimmed(9);
    if (element.isEmpty()) {
        refuseCall(ctx, kLocationRefused, QStringLiteral("A location's detail needs its element."));
        return;
    }
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), loc, sub, element, ctx.trimmed(10)};
    ctx.store().exec(QStringLiteral("DELETE FROM tlocladw WHERE ") + kLadWhere, key);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tlocladw (wip_no, wip_iteration_no, policy_iss_off_cd, loc_no, loc_sub_no, "
                       "field_key, field_type, field_value, policy_no, certificate_no, renewal_cert_no, "
                       "endorsement_no, src_sys_id, userid_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        key + QVariantList{ctx.text(11), ctx.trimmed(3), cert, ctx.trimmed(5), endorsement, ctx.trimmed(12),
                           ctx.trimmed(13)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, location, sub-number, element, field type): removes the element's row.
void ladLocationWorkPrd(ProcContext& ctx) {
    QVariantList key;
    if (!ladKey(ctx, 0, 3, &key)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tlocladw WHERE ") + kLadWhere, key);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerLocationProcedures(engine::Catalogue& catalogue) {
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer},
        location{"@loc_no", Arg::Integer}, sub{"@loc_sub_no", Arg::Integer};
    catalogue.add("CL_CHN_KEY_LOC_ENQ", keyLocationEnquiry, {"@wip_no", "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_LOC_OCC_PRS", locationOccupancy,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", location}, engine::Access::ReadsOnly);
    catalogue.add("lad_TPollocw_LAD_prs", ladLocationWorkPrs,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", location, sub, "@field_key", "@field_type"},
                  engine::Access::ReadsOnly);
    catalogue.add("lad_TPolloc_LAD_prs", ladLocationIssuedPrs,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, location, sub,
                   "@field_key", "@field_type"},
                  engine::Access::ReadsOnly);
    catalogue.add(
        "lad_TPollocw_LAD_pru", ladLocationWorkPru,
        {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement,
         location, sub, "@field_key", "@field_type", "@field_value", "@src_sys_id", "@userid_cd"});
    catalogue.add("lad_TPollocw_LAD_prd", ladLocationWorkPrd,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", location, sub, "@field_key", "@field_type"});
}

}  // namespace koru::procedures
