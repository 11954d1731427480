// The certificate export of a master marine policy: the rows of its five export files (the
// master's insured and additional insureds, its package types, the office's media of transport,
// its rates) and the record of the last certificate number handed out.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kExportNoMaster = 23800;

// The master's certificate record with its policy, in work else as issued (the latest WIP).
struct Master {
    QString wip, iteration, office, policy, refGroup, client, currency, insured, rut, inception, expiry;
    bool issued = false;
    // The table of the master's rows: its work copy while in work, else the issued one.
    QString table(const char* work, const char* issuedCopy) const {
        return QLatin1String(issued ? issuedCopy : work);
    }
};

// (policy, certificate, endorsement) always; renewal and office when the call gives them.
std::optional<Master> findMaster(ProcContext& ctx, const QString& policy, qint64 certificate, qint64 endorsement,
                                 const std::optional<QString>& renewal, const std::optional<QString>& office) {
    QString where = QStringLiteral(" WHERE c.policy_no = ? AND c.certificate_no = ? AND c.endorsement_no = ?");
    QVariantList params{policy, certificate, endorsement};
    if (renewal) where += QStringLiteral(" AND c.renewal_cert_no = ?"), params << *renewal;
    if (office) where += QStringLiteral(" AND c.policy_iss_off_cd = ?"), params << *office;
    for (const char* table : {"tpolicyw", "tpolicy"}) {
        const auto found = ctx.store().query(
            QStringLiteral("SELECT c.wip_no, c.wip_iteration_no, c.policy_iss_off_cd, c.policy_no, w.ref_group_cd, "
                           "w.client_no, w.currency_cd, COALESCE(c.insured_nm, w.insured_name), c.insured_rut, "
                           "w.inception_dt, w.expiry_dt FROM tcertificate_chl c JOIN %1 w ON w.wip_no = c.wip_no AND "
                           "w.wip_iteration_no = c.wip_iteration_no")
                    .arg(QLatin1String(table)) +
                where + QStringLiteral(" ORDER BY c.wip_no DESC, c.wip_iteration_no DESC"),
            params);
        if (found.rows.isEmpty()) continue;
        const QVariantList& r = found.rows[0];
        QStringList t;
        for (const QVariant& v : r) t << trimmedText(v);
        const bool issued = QLatin1String(table) == QLatin1String("tpolicy");
        return Master{t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], issued};
    }
    return std::nullopt;
}

// A stored date as the files give it: yyyymmdd; empty for none.
QString compactDate(const QString& stored) { return stored.left(10).remove(u'-'); }

// A tax id "76543210-K" as its number and its check digit.
std::pair<QString, QString> splitRut(const QString& rut) {
    const QString id = rut.trimmed();
    const qsizetype dash = id.lastIndexOf(u'-');
    if (dash < 0) return {id, QString()};
    return {id.left(dash).trimmed(), id.mid(dash + 1).trimmed()};
}

// The ASEGWANG row of one client: policy, tax id number and check digit, name, main address,
// city and phone; the name and tax id given win over the client's own.
QStringList partyRow(ProcContext& ctx, const Master& m, const QString& client, const QString& name,
                     const QString& rut) {
    const auto c = ctx.store().query(
        QStringLiteral("SELECT c.last_name, c.first_name, c.rut_no, a.address_line1, a.city, c.work_phone FROM tclient c "
                       "LEFT JOIN taddrs a ON a.address_id = c.address_id AND a.client_no = c.client_no "
                       "WHERE c.ref_group_cd = ? AND c.client_no = ?"),
        {m.refGroup, client});
    QStringList t(6);
    if (!c.rows.isEmpty())
        for (int i = 0; i < 6; ++i) t[i] = trimmedText(c.rows[0][i]);
    const QString fullName = name.isEmpty() ? (t[1].isEmpty() ? t[0] : t[1] + u' ' + t[0]) : name;
    const auto [number, digit] = splitRut(rut.isEmpty() ? t[2] : rut);
    return {m.policy, number, digit, fullName, t[3], t[4], t[5]};
}

// The master's rates in the order they were entered.
QString ratesOf(const Master& m) {
    return QStringLiteral("SELECT rate_pct FROM %1 WHERE wip_no = ? AND wip_iter_no = ? AND "
                          "COALESCE(deleted_fg, 'N') <> 'Y' ORDER BY rate_seq_no")
        .arg(m.table("tpmarratew", "tpmarrate"));
}

const QVector<std::pair<const char*, ColumnType>> kPartyColumns = {
    {"policy_no", ColumnType::Char}, {"rut_no", ColumnType::Char},   {"rut_digit", ColumnType::Char},
    {"name", ColumnType::Char},      {"address", ColumnType::Char},  {"city", ColumnType::Char},
    {"phone", ColumnType::Char}};

// The key of a call of five: (policy, certificate, renewal, endorsement, office).
std::optional<Master> fiveKeyMaster(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(4))) return std::nullopt;
    return findMaster(ctx, ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.integer(3).value_or(0),
                      renewalCertArg(ctx, 2), ctx.trimmed(4));
}
// The key of a call of three: (policy, certificate, endorsement); the policy of the login's office.
std::optional<Master> threeKeyMaster(ProcContext& ctx) {
    if (!requireOwnIssuedPolicy(ctx, ctx.trimmed(0), ctx.integer(1).value_or(0))) return std::nullopt;
    std::optional<Master> m =
        findMaster(ctx, ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.integer(2).value_or(0), {}, {});
    if (m && !ctx.isAdministrator() && !ctx.caller().office.isEmpty() &&
        m->office.compare(ctx.caller().office, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return m;
}

// (policy, certificate, renewal, endorsement, office) -> one row: policy, tax id number and check
// digit, insured, inception and expiry (yyyymmdd), currency, first rate, the insured's address
// and city, nothing, and the sum insured of the master's locations; no row for no master. The
// rate and the sum go with their four decimals.
void loadTranwang(ProcContext& ctx) {
    const QVector<std::pair<const char*, ColumnType>> columns = {
        {"policy_no", ColumnType::Char},   {"rut_no", ColumnType::Char},     {"rut_digit", ColumnType::Char},
        {"insured_nm", ColumnType::Char},  {"inception_dt", ColumnType::Char}, {"expiry_dt", ColumnType::Char},
        {"currency_cd", ColumnType::Char}, {"rate_pct", ColumnType::Char},  {"address", ColumnType::Char},
        {"city", ColumnType::Char},        {"filler", ColumnType::Char},     {"limit_amt", ColumnType::Char}};
    const std::optional<Master> m = fiveKeyMaster(ctx);
    if (!m) return emitRows(ctx, columns, {});
    const QStringList party = partyRow(ctx, *m, m->client, m->insured, m->rut);
    const auto rate = ctx.store().query(ratesOf(*m), {m->wip, m->iteration});
    const auto limit = ctx.store().query(
        QStringLiteral("SELECT SUM(per_occ_limit_amt) FROM %1 WHERE wip_no = ? AND wip_iter_no = ? AND "
                       "level_cd = 'L'")
            .arg(m->table("twrkgrid", "tpolprm")),
        {m->wip, m->iteration});
    const Currency firstRate = rate.rows.isEmpty() ? Currency() : storedMoney(rate.rows[0][0]);
    const Currency sumInsured = limit.rows.isEmpty() ? Currency() : storedMoney(limit.rows[0][0]);
    emitRows(ctx, columns,
             {{m->policy, party[1], party[2], party[3], compactDate(m->inception), compactDate(m->expiry), m->currency,
               firstRate.toWire(), party[4], party[5], QStringLiteral("NULL"), sumInsured.toWire()}});
}

// (policy, certificate, endorsement) -> the master's insured as an ASEGWANG row.
void loadAsegwang(ProcContext& ctx) {
    const std::optional<Master> m = threeKeyMaster(ctx);
    emitRows(ctx, kPartyColumns, m ? QVector<QStringList>{partyRow(ctx, *m, m->client, m->insured, m->rut)}
                                   : QVector<QStringList>{});
}

// The additional insureds of the master's WIP, in the order they were entered.
QStringList additionalInsureds(ProcContext& ctx, const Master& m) {
    QStringList out;
    const auto rows = ctx.store().query(QStringLiteral("SELECT client_no FROM %1 WHERE wip_no = ? AND wip_iter_no = ? "
                                                       "AND COALESCE(deleted_fg, 'N') <> 'Y' AND client_no IS NOT NULL "
                                                       "ORDER BY sect_no, risk_no, seq_no")
                                            .arg(m.table("taddinsdw", "taddinsd")),
                                        {m.wip, m.iteration});
    for (const QVariantList& r : rows.rows)
        if (const QString id = trimmedText(r[0]); !id.isEmpty() && !out.contains(id)) out << id;
    return out;
}

// (policy, certificate, endorsement) -> the identifiers of the master's additional insureds.
void countAdditionalInsureds(ProcContext& ctx) {
    QVector<QStringList> rows;
    if (const std::optional<Master> m = threeKeyMaster(ctx))
        for (const QString& id : additionalInsureds(ctx, *m)) rows.append({id});
    emitRows(ctx, {{"client_no", ColumnType::Char}}, rows);
}

// (policy, certificate, endorsement, identifier) -> that additional insured as an ASEGWANG row;
// none for a client that is not one of the master's.
void loadAdditionalInsured(ProcContext& ctx) {
    QVector<QStringList> rows;
    if (const std::optional<Master> m = threeKeyMaster(ctx))
        if (additionalInsureds(ctx, *m).contains(ctx.trimmed(3)))
            rows.append(partyRow(ctx, *m, ctx.trimmed(3), QString(), QString()));
    emitRows(ctx, kPartyColumns, rows);
}

// (policy, certificate, renewal, endorsement, office, reference group) -> the package types the
// master allows: code and description, by code.
void loadEmbawang(ProcContext& ctx) {
    const std::optional<Master> m = fiveKeyMaster(ctx);
    if (!m)
        return emitRows(ctx, {{"code", ColumnType::Char}, {"description", ColumnType::Char}}, {});
    ctx.selectResult(
        QStringLiteral("SELECT DISTINCT p.commodity_cd, r.description FROM %1 p LEFT JOIN treftab r ON "
                       "r.ref_group_cd = ? AND r.table_name = 'MARINE-PACKAGE-TYPE' AND r.language_id = 1 AND "
                       "r.code = CAST(p.commodity_cd AS varchar(10)) WHERE p.wip_no = ? AND p.wip_iter_no = ? "
                       "ORDER BY p.commodity_cd")
            .arg(m->table("tpmarcommw", "tpmarcomm")),
        {ctx.trimmed(5), m->wip, m->iteration});
}

// (reference group) -> the media of transport the marine unit numbers: code and description, by
// number.
void loadMedios(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT code, description FROM treftab WHERE ref_group_cd = ? AND "
                                    "table_name = 'MARINE-TRANSPORT-MEDIA' AND language_id = 1 "
                                    "ORDER BY LENGTH(code), code"),
                     {ctx.trimmed(0)});
}

// (policy, certificate, renewal, endorsement, office) -> the master's rates in their order.
void loadTasawang(ProcContext& ctx) {
    const std::optional<Master> m = fiveKeyMaster(ctx);
    if (!m) return emitRows(ctx, {{"rate_pct", ColumnType::Money}}, {});
    ctx.selectResult(ratesOf(*m), {m->wip, m->iteration});
}

// (office, policy, certificate, renewal, endorsement, 1, last number) records the last certificate
// number handed out on every row of the master's record; an unknown master is refused.
void recordExport(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0))) return;
    const QVariantList key{ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                           ctx.integer(4).value_or(0), ctx.trimmed(0)};
    const QString where = QStringLiteral(
        " WHERE policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ? AND "
        "policy_iss_off_cd = ?");
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tcertificate_chl") + where, key).rows.isEmpty())
        return refuseCall(ctx, kExportNoMaster,
                          QStringLiteral("Policy %1 certificate %2 has no certificate record in office %3.")
                              .arg(ctx.trimmed(1))
                              .arg(ctx.integer(2).value_or(0))
                              .arg(ctx.trimmed(0)));
    ctx.store().exec(QStringLiteral("UPDATE tcertificate_chl SET certs_exported = ?") + where,
                     QVariantList{ctx.integer(6).value_or(0)} + key);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerMarineExportProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param office{"@policy_iss_off_cd"};
    const Param policy{"@policy_no"};
    const Param certificate{"@certificate_no", Arg::Integer};
    const Param renewal{"@renewal_cert_no"};
    const Param endorsement{"@endorsement_no", Arg::Integer};

    catalogue.add("cl_chl_Load_TRANWANG_prs", loadTranwang, {policy, certificate, renewal, endorsement, office}, reads);
    catalogue.add("cl_chl_Load_ASEGWANG_prs", loadAsegwang, {policy, certificate, endorsement}, reads);
    catalogue.add("cl_chl_AddInsCnt_prs", countAdditionalInsureds, {policy, certificate, endorsement}, reads);
    catalogue.add("cl_chl_AddInsd_ASEGWANG_prs", loadAdditionalInsured,
                  {policy, certificate, endorsement, "@addl_insured_id"}, reads);
    catalogue.add("cl_chl_Load_EMBAWANG_prs", loadEmbawang,
                  {policy, certificate, renewal, endorsement, office, "@ref_group_cd"}, reads);
    catalogue.add("cl_chl_Load_MEDIOS_prs", loadMedios, {"@ref_group_cd"}, reads);
    catalogue.add("cl_chl_Load_TasaWang_prs", loadTasawang, {policy, certificate, renewal, endorsement, office},
                  reads);
    catalogue.add("cl_chl_export_tcert_chl_update", recordExport,
                  {office, policy, certificate, renewal, endorsement, Param("@export_kind", Arg::Integer).within("1", "1"),
                   Param("@certs_exported", Arg::Integer).within("1", "9999")});
}

}  // namespace koru::procedures
