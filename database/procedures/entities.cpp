// The entity of a financial-lines location: the entity chosen from its list and a description,
// kept on the location's work row (sub-number 1), read back in work and as issued.

#include "database/procedures/procedures.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kEntityRefused = 20940;
constexpr qint32 kEntityReadRefused = 20941;

// An entity is kept by the first 45 characters of its list item (its description), by which the
// screen finds it in the list again; they are the location's name in the other location lists too.
constexpr int kEntityWidth = 45;

// (WIP, iteration, location) -> entity, description, location number. Location 0 asks for a new
// one: one row, blank entity and description and the next free location number of the WIP.
void entityInWork(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kEntityReadRefused, QStringLiteral("An entity is read for a WIP and its iteration.")))
        return;
    const qint64 location = ctx.integer(2).value_or(0);
    if (location < 0) {
        refuseCall(ctx, kEntityReadRefused, QStringLiteral("Location number %1 is not a location.").arg(location));
        return;
    }
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    if (location == 0) {
        ctx.selectResult(QStringLiteral("SELECT ' ' AS entity_tx, ' ' AS entity_desc, COALESCE(MAX(loc_no), 0) + 1 "
                                        "AS loc_no FROM tlocatew WHERE wip_no = ? AND wip_iter_no IN (?, ?)"),
                         key);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT COALESCE(entity_tx, '') AS entity_tx, COALESCE(entity_desc, '') AS "
                                    "entity_desc, loc_no FROM tlocatew WHERE wip_no = ? AND wip_iter_no IN (?, ?) "
                                    "AND loc_no = ? AND loc_sub_no = 1"),
                     key + QVariantList{location});
}

// (office, policy, certificate, renewal certificate, endorsement[, location]) -> entity and
// description of the issued policy's location as of that endorsement; without a location, those
// of its locations in number order.
void entityIssued(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), policy = ctx.trimmed(1);
    if (office.isEmpty() || policy.isEmpty()) {
        refuseCall(ctx, kEntityReadRefused, QStringLiteral("An issued entity is read by office and policy number."));
        return;
    }
    const QVariantList key{office, policy, ctx.integer(2).value_or(0), ctx.trimmed(3)};
    QVariantList params = key + key;
    params << ctx.integer(4).value_or(0);
    QString sql = QStringLiteral(
        "SELECT COALESCE(l.entity_tx, '') AS entity_tx, COALESCE(l.entity_desc, '') AS entity_desc FROM tlocate l "
        "WHERE l.policy_iss_off_cd = ? AND l.policy_no = ? AND l.certificate_no = ? AND l.renewal_cert_no = ? "
        "AND l.loc_sub_no = 1 AND l.endorsement_no = (SELECT MAX(e.endorsement_no) FROM tlocate e "
        "WHERE e.policy_iss_off_cd = ? AND e.policy_no = ? AND e.certificate_no = ? AND e.renewal_cert_no = ? "
        "AND e.endorsement_no <= ?)");
    const qint64 location = ctx.integer(5).value_or(0);
    if (location > 0) {
        sql += QStringLiteral(" AND l.loc_no = ?");
        params << location;
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY l.loc_no"), params);
}

// (WIP, iteration, location, entity, description, source system, user, reference group, office):
// the location's entity, on its row or on a new row of the location.
void entityWrite(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kEntityRefused, QStringLiteral("An entity is stored for a WIP and its iteration.")))
        return;
    const qint64 location = ctx.integer(2).value_or(0);
    if (location < 1) {
        refuseCall(ctx, kEntityRefused, QStringLiteral("An entity is stored under a location number from 1 up."));
        return;
    }
    const QString entity = ctx.text(3);
    if (entity.trimmed().isEmpty()) {
        refuseCall(ctx, kEntityRefused, QStringLiteral("Location %1 needs its entity.").arg(location));
        return;
    }
    const QString name = entity.left(kEntityWidth).trimmed();
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + QVariantList{location};
    const QVariantList values{name, ctx.trimmed(4), name, ctx.trimmed(5), ctx.trimmed(6)};
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tlocatew SET entity_tx = ?, entity_desc = ?, loc_nm = ?, src_sys_id = ?, userid_cd = ? "
                       "WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND loc_sub_no = 1"),
        values + key);
    if (updated == 0)
        ctx.store().exec(
            QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, entity_tx, entity_desc, "
                           "loc_nm, src_sys_id, userid_cd, ref_group_cd, policy_iss_off_cd, loc_status_cd) "
                           "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 'N')"),
            QVariantList{ctx.trimmed(0), ctx.trimmed(1), location} + values +
                QVariantList{ctx.trimmed(7), ctx.trimmed(8)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerEntityProcedures(engine::Catalogue& catalogue) {
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer};
    catalogue.add("cl_cr_entity_tpollocw_prs", entityInWork,
                  {"@wip_no", "@wip_iteration_no", {"@loc_no", Arg::Integer}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tpolloc_enq_entity", entityIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement,
                   {"@loc_no", Arg::Integer, nullptr}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_entity_tpollocw_pri", entityWrite,
                  {engine::Param("@wip_no").naming(engine::ArgKey::Wip),
                   "@wip_iteration_no",
                   {"@loc_no", Arg::Integer},
                   "@entity_tx",
                   "@entity_desc",
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""},
                   {"@ref_group_cd", Arg::Text, ""},
                   {"@policy_iss_off_cd", Arg::Text, ""}});
}

}  // namespace koru::procedures
