// The additional insureds of a policy in work, each a client: of the policy (location, section
// and risk 0) or of one worksheet row. Entry 0 of a section or risk is the worksheet save's own
// row (cl_cr_taddinsdw_priud); the list is entries 1 onward.
#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QSet>

namespace koru::procedures {

using engine::ProcContext;

namespace {

constexpr qint32 kAddlInsuredRefused = 21401;
constexpr qint32 kAddlInsuredClientUnknown = 21402;
constexpr qint32 kAddlInsuredTwice = 21403;
constexpr qint32 kAddlInsuredIsPolicyClient = 21404;

// The place of a list: WIP, iteration (both spellings), location, section, risk.
struct Place {
    QVariantList params;
};

bool placeOf(ProcContext& ctx, Place* place) {
    const qint64 loc = ctx.integer(2).value_or(0);
    const qint64 sect = ctx.integer(3).value_or(0);
    const qint64 risk = ctx.integer(4).value_or(0);
    if (loc < 0 || sect < 0 || risk < 0) {
        refuseCall(ctx, kAddlInsuredRefused,
                   QStringLiteral("An additional insured's location, section and risk are numbers from 0."));
        return false;
    }
    place->params = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    place->params << loc << sect << risk;
    return true;
}

const QString kPlaceWhere = QStringLiteral(
    "a.wip_no = ? AND a.wip_iter_no IN (?, ?) AND a.loc_no = ? AND a.sect_no = ? AND a.risk_no = ?");

// (WIP, iteration, location, section, risk) -> the additional insureds there in their order:
// client number, name.
void addlInsuredList(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kAddlInsuredRefused,
                       QStringLiteral("Additional insureds are kept for a WIP and its iteration.")))
        return;
    Place place;
    if (!placeOf(ctx, &place)) return;
    ctx.selectResult(QStringLiteral("SELECT a.client_no, c.last_name FROM taddinsdw a LEFT JOIN tclient c "
                                    "ON c.ref_group_cd = a.ref_group_cd AND c.client_no = a.client_no WHERE ") +
                         kPlaceWhere + QStringLiteral(" AND a.seq_no > 0 AND a.deleted_fg IS NULL ORDER BY a.seq_no"),
                     place.params);
}

// (WIP, iteration, location, section, risk, client numbers separated by commas) -> the list there
// replaced by these clients in this order. Each must be a client of the caller's reference group,
// once, and not the policy's own client; the worksheet's own entry stays.
void addlInsuredReplace(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kAddlInsuredRefused)) return;
    Place place;
    if (!placeOf(ctx, &place)) return;
    const QString group = ctx.caller().refGroup;
    const auto own = ctx.store().query(
        QStringLiteral("SELECT client_no FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        {place.params[0], place.params[1], place.params[2]});
    const QString policyClient = own.rows.isEmpty() ? QString() : own.rows.first().value(0).toString().trimmed();
    QStringList clients;
    QSet<QString> seen;
    for (const QString& part : ctx.text(5).split(u',')) {
        const QString client = part.trimmed();
        if (client.isEmpty()) continue;
        if (seen.contains(client)) {
            refuseCall(ctx, kAddlInsuredTwice, QStringLiteral("Client %1 is listed twice.").arg(client));
            return;
        }
        if (client == policyClient) {
            refuseCall(ctx, kAddlInsuredIsPolicyClient,
                       QStringLiteral("Client %1 is the policy's own insured.").arg(client));
            return;
        }
        if (ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tclient WHERE ref_group_cd = ? AND client_no = ?"), {group, client})
                .rows.isEmpty()) {
            refuseCall(ctx, kAddlInsuredClientUnknown, QStringLiteral("There is no client %1.").arg(client));
            return;
        }
        seen.insert(client);
        clients << client;
    }
    ctx.store().exec(QStringLiteral("DELETE FROM taddinsdw WHERE ") + QString(kPlaceWhere).remove(QStringLiteral("a.")) +
                         QStringLiteral(" AND seq_no > 0"),
                     place.params);
    const QString insert = QStringLiteral(
        "INSERT INTO taddinsdw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, seq_no, client_no, ref_group_cd, "
        "userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (qsizetype i = 0; i < clients.size(); ++i)
        ctx.store().exec(insert, {ctx.trimmed(0), ctx.trimmed(1), place.params[3], place.params[4], place.params[5],
                                  qint64(i + 1), clients[i], group, ctx.caller().userId});
}

}  // namespace

void registerAdditionalInsuredProcedures(engine::Catalogue& catalogue) {
    using engine::Arg;
    std::vector<engine::Param> place{"@wip_no",
                                     "@wip_iter_no",
                                     {"@loc_no", Arg::Integer, 0},
                                     {"@sect_no", Arg::Integer, 0},
                                     {"@risk_no", Arg::Integer, 0}};
    catalogue.add(QStringLiteral("cl_chn_addl_insured_prs"), addlInsuredList, engine::Signature(place),
                  engine::Access::ReadsOnly);
    place.emplace_back("@client_nos", Arg::Text, "");
    catalogue.add(QStringLiteral("cl_chn_addl_insured_pru"), addlInsuredReplace, engine::Signature(place));
}

}  // namespace koru::procedures
