// The vessels certificate cargo travels on, and what the certificates of a vessel add up to: a
// certificate names its vessel by the vessel's registry (tcertificate_chl.registry_txt); its sail
// dates, and for one sail date each certificate with the sum insured of its WIP and their total,
// summed here exactly.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <map>
#include <optional>
#include <set>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kVesselNameRequired = 24700;
constexpr qint32 kVesselNameTaken = 24701;
constexpr qint32 kVesselUnknown = 24702;
constexpr qint32 kVesselsFull = 24704;

// () -> every vessel's name, by name.
void vesselNames(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT vessel_nm FROM tvessel_chl ORDER BY vessel_nm, vessel_id"));
}

// (name) -> registry, registry date, year built, kind of vessel, id; no row for an unknown name.
void vesselByName(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT registry_txt, registry_dt, year_built, vessel_kind_txt, vessel_id "
                                    "FROM tvessel_chl WHERE vessel_nm = ? ORDER BY vessel_id"),
                     {ctx.trimmed(0)});
}

QVariant marineVesselsDateOrNull(ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

QVariant yearOrNull(ProcContext& ctx, int i) {
    const qint64 year = ctx.integer(i).value_or(0);
    return year == 0 ? QVariant() : QVariant(year);
}

// (registry, registry date, year built, kind of vessel, id): the vessel's details; its name stays.
void updateVessel(ProcContext& ctx) {
    const qint64 id = ctx.integer(4).value_or(0);
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tvessel_chl WHERE vessel_id = ?"), {id}).rows.isEmpty())
        return refuseCall(ctx, kVesselUnknown, QStringLiteral("There is no vessel %1; choose a vessel first.").arg(id));
    ctx.store().exec(QStringLiteral("UPDATE tvessel_chl SET registry_txt = ?, registry_dt = ?, year_built = ?, "
                                    "vessel_kind_txt = ?, maint_dt = ? WHERE vessel_id = ?"),
                     {textOrNull(ctx, 0), marineVesselsDateOrNull(ctx, 1), yearOrNull(ctx, 2), textOrNull(ctx, 3),
                      QDateTime::currentDateTime().toString(Qt::ISODateWithMs), id});
    ctx.setReturnStatus(0);
}

// (registry, registry date, name, year built, kind of vessel, user): a new vessel, numbered after the
// highest; a name is required and names one vessel only.
void insertVessel(ProcContext& ctx) {
    const QString name = ctx.trimmed(2);
    if (name.isEmpty()) return refuseCall(ctx, kVesselNameRequired, QStringLiteral("A vessel needs a name."));
    if (!ctx.store().query(QStringLiteral("SELECT 1 FROM tvessel_chl WHERE vessel_nm = ?"), {name}).rows.isEmpty())
        return refuseCall(ctx, kVesselNameTaken, QStringLiteral("There is a vessel named %1 already.").arg(name));
    const auto top = ctx.store().query(QStringLiteral("SELECT MAX(vessel_id) FROM tvessel_chl"));
    const qint64 id = (top.rows.isEmpty() || top.rows[0][0].isNull() ? 0 : top.rows[0][0].toLongLong()) + 1;
    if (id > 32767) return refuseCall(ctx, kVesselsFull, QStringLiteral("No more vessels can be numbered."));
    ctx.store().exec(QStringLiteral("INSERT INTO tvessel_chl (vessel_id, vessel_nm, registry_txt, registry_dt, "
                                    "year_built, vessel_kind_txt, userid_cd, maint_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, name, textOrNull(ctx, 0), marineVesselsDateOrNull(ctx, 1), yearOrNull(ctx, 3), textOrNull(ctx, 4),
                      textOrNull(ctx, 5), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)});
    ctx.setReturnStatus(0);
}

// The call's arguments 0 to 7 are the policy-in-work key and the rights group; 8 the vessel's name.
constexpr int kVesselArg = 8;

// One certificate travelling on the vessel: its latest WIP's row.
struct Carried {
    QString policy, certificate, insured;
    QVariant issued, sail;
    QString wip, iteration;
    bool inWork = false;
};

// The certificates (number 1 and up) of the office that travel on the vessel of the call, each once
// (its latest WIP's row), by policy and certificate; none for an unknown vessel or another office.
std::optional<std::vector<Carried>> carried(ProcContext& ctx) {
    const QString office = ctx.trimmed(2);
    if (!office.isEmpty() && !requireOwnOffice(ctx, office)) return std::nullopt;
    const QString own = office.isEmpty() && !ctx.isAdministrator() ? ctx.caller().office.trimmed() : office;
    const auto vessel = ctx.store().query(
        QStringLiteral("SELECT registry_txt FROM tvessel_chl WHERE vessel_nm = ? ORDER BY vessel_id"),
        {ctx.trimmed(kVesselArg)});
    std::vector<Carried> out;
    if (vessel.rows.isEmpty()) return out;
    const QString registry = trimmedText(vessel.rows.last()[0]);
    if (registry.isEmpty()) return out;
    QString sql = QStringLiteral(
        "SELECT c.policy_no, c.certificate_no, c.renewal_cert_no, c.wip_no, c.wip_iteration_no, c.sail_dt, "
        "COALESCE(c.insured_nm, w.insured_name, p.insured_name), COALESCE(w.inception_dt, p.inception_dt), "
        "w.wip_no FROM tcertificate_chl c LEFT JOIN tpolicyw w ON w.wip_no = c.wip_no AND w.wip_iteration_no = "
        "c.wip_iteration_no LEFT JOIN tpolicy p ON p.wip_no = c.wip_no AND p.wip_iteration_no = c.wip_iteration_no "
        "WHERE c.registry_txt = ? AND c.certificate_no > 0 AND c.sail_dt IS NOT NULL");
    QVariantList params{registry};
    if (!own.isEmpty()) {
        sql += QStringLiteral(" AND c.policy_iss_off_cd = ?");
        params << own;
    }
    sql += QStringLiteral(" ORDER BY c.policy_no, c.certificate_no, c.renewal_cert_no, c.wip_no, c.wip_iteration_no");
    std::map<std::tuple<QString, qint64, QString>, Carried> latest;
    for (const QVariantList& r : ctx.store().query(sql, params).rows) {
        Carried c{trimmedText(r[0]), QString::number(r[1].toLongLong()), trimmedText(r[6]), r[7], r[5],
                  trimmedText(r[3]), trimmedText(r[4]), !r[8].isNull()};
        latest[{c.policy, r[1].toLongLong(), trimmedText(r[2])}] = c;  // later WIPs come later
    }
    for (auto& [key, c] : latest) out.push_back(std::move(c));
    return out;
}

std::optional<QDate> dayOf(const QVariant& v) {
    const auto d = engine::parseStoredDate(v);
    if (!d || !d->isValid()) return std::nullopt;
    return d->date();
}

// (key, rights group, vessel, "CL", user) -> the sail dates of the vessel's certificates, each once,
// in date order.
void sailDates(ProcContext& ctx) {
    const auto found = carried(ctx);
    if (!found) return;
    std::set<QDate> days;
    for (const Carried& c : *found)
        if (const auto d = dayOf(c.sail)) days.insert(*d);
    QVector<QStringList> rows;
    for (const QDate& d : days) rows.append({dateWireText(QDateTime(d, QTime(0, 0)).toString(Qt::ISODateWithMs))});
    emitRows(ctx, {{"sail_dt", ColumnType::DateTime}}, rows);
}

// The sum insured of a WIP: the first limits of its live locations, summed exactly.
Currency sumInsured(ProcContext& ctx, const Carried& c) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT per_occ_limit_amt FROM %1 WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND level_cd = 'L' "
                       "AND (deleted_fg IS NULL OR deleted_fg <> 'Y')")
            .arg(c.inWork ? QStringLiteral("twrkgrid") : QStringLiteral("tpolprm")),
        QVariantList{c.wip} + iterationSpellings(c.iteration));
    Currency total;
    for (const QVariantList& v : r.rows) total += storedMoney(v[0]);
    return total;
}

// The vessel's certificates of the sail date (argument 9) of the call.
std::optional<std::vector<Carried>> onSailDate(ProcContext& ctx) {
    auto found = carried(ctx);
    if (!found) return std::nullopt;
    const auto day = dayOf(ctx.date(kVesselArg + 1));
    std::vector<Carried> out;
    if (!day) return out;
    for (Carried& c : *found)
        if (dayOf(c.sail) == day) out.push_back(std::move(c));
    return out;
}

// (key, rights group, vessel, sail date, "CL", user) -> policy, certificate, issue date, liability
// (the sum insured of its WIP) and insured of each certificate on the vessel that day.
void liabilities(ProcContext& ctx) {
    const auto found = onSailDate(ctx);
    if (!found) return;
    QVector<QStringList> rows;
    for (const Carried& c : *found)
        rows.append({c.policy, c.certificate, dateWireText(c.issued), moneyWireText(sumInsured(ctx, c)), c.insured});
    emitRows(ctx,
             {{"policy_no", ColumnType::Char},
              {"certificate_no", ColumnType::Int},
              {"issue_dt", ColumnType::DateTime},
              {"liability_amt", ColumnType::Money},
              {"insured_nm", ColumnType::Char}},
             rows);
}

// The same -> one row: the total of their liabilities; an overflow is an error, never a wrapped total.
void totalLiability(ProcContext& ctx) {
    const auto found = onSailDate(ctx);
    if (!found) return;
    Currency total;
    for (const Carried& c : *found) total += sumInsured(ctx, c);
    emitRows(ctx, {{"total_liab_amt", ColumnType::Money}}, {{moneyWireText(total)}});
}

}  // namespace

void registerMarineVesselProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param registry{"@registry_txt"};
    const Param registryDate{"@registry_dt", Arg::Date};
    const Param year = Param("@year_built", Arg::SmallInt).within("1800", "2100");
    const Param kind{"@vessel_kind_txt"};
    catalogue.add("cl_chl_selectname_tvessel", vesselNames, {}, reads);
    catalogue.add("cl_chl_select_tvessel", vesselByName, {"@vessel_nm"}, reads);
    catalogue.add("cl_chl_update_tvessel_chl", updateVessel,
                  {registry, registryDate, year, kind, {"@vessel_id", Arg::SmallInt}});
    catalogue.add("cl_chl_insert_tvessel_chl", insertVessel,
                  {registry, registryDate, "@vessel_nm", year, kind, "@userid_cd"});

    // The key, the rights group and the vessel; the sail date after it where one is taken.
    const std::vector<Param> key = {"@wip_no",          "@wip_iteration_no",
                                    "@policy_iss_off_cd", "@policy_no",
                                    {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                                    {"@endorsement_no", Arg::Integer}, "@rights_ref_group",
                                    "@vessel_nm"};
    std::vector<Param> dates = key;
    dates.insert(dates.end(), {{"@access_cd", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}});
    std::vector<Param> ofDay = key;
    ofDay.insert(ofDay.end(), {{"@sail_dt", Arg::Date}, {"@access_cd", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}});
    catalogue.add("cl_chl_select_tcertificate", sailDates, engine::Signature(dates), reads);
    catalogue.add("cl_chl_selectliab_tcertificate", liabilities, engine::Signature(ofDay), reads);
    catalogue.add("cl_chl_sumliab_tcertificate", totalLiability, engine::Signature(ofDay), reads);
}

}  // namespace koru::procedures
