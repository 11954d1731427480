// The product screen of a WIP made from a loss-history request: the products its major line may
// become, the WIP's locations and the request's coverages at each, translated through the chosen
// product's map to sections, risks and coverages; and the writes its OK makes: the WIP's user and
// product, the key location, and the product's section, risk and coverage on the worksheet rows
// the request made, and the reinsurance layers' totals and attachments that follow from them.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "money/currency.h"

#include <map>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kDurlCoverageModeUnknown = 25600;
constexpr qint32 kDurlUserUnknown = 25601;
constexpr qint32 kDurlProductNotOffered = 25602;
constexpr qint32 kDurlLocationUnknown = 25603;
constexpr qint32 kDurlSectionUnknown = 25604;
constexpr qint32 kDurlRiskUnknown = 25605;
constexpr qint32 kDurlCoverageUnknown = 25606;
constexpr qint32 kDurlKeyFlagUnknown = 25607;
constexpr qint32 kDurlNoCommission = 25608;

qint64 num(ProcContext& ctx, int i) { return ctx.integer(i).value_or(0); }

// Risk and coverage codes travel as five digits: the screen reads them back by position.
QString durlProductCode5(qint64 n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }

// The element's version in force at the date (the latest one when no date is given).
QString versionAt(const QString& alias, const QString& table, const QString& keyWhere, const QString& date,
                  QVariantList& params) {
    QString sql = QStringLiteral(" AND ") + alias + QStringLiteral(".effective_dt = (SELECT MAX(v.effective_dt) FROM ") +
                  table + QStringLiteral(" v WHERE ") + keyWhere;
    if (!date.isEmpty()) {
        sql += QStringLiteral(" AND v.effective_dt <= ?");
        params << date;
    }
    return sql + u')';
}

// (major line, producer, reference group) -> code, major line, minor line (blank: any), name,
// effective date, description of each product the major line may become that the producer works
// with, by code.
void selectProducts(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT p.product_cd, d.major_line_cd, COALESCE(d.minor_line_cd, '') AS "
                                    "minor_line_cd, p.product_nm, p.effective_dt, COALESCE(p.line_of_business_cd, "
                                    "'') AS product_desc FROM tdurlprod d JOIN tproduct p ON p.ref_group_cd = "
                                    "d.ref_group_cd AND p.product_cd = d.product_cd WHERE d.major_line_cd = ? AND "
                                    "d.ref_group_cd = ? AND EXISTS (SELECT 1 FROM tprodcom c WHERE c.ref_group_cd = "
                                    "d.ref_group_cd AND c.product_cd = d.product_cd AND c.producer_cd = ?) ORDER BY "
                                    "p.product_cd"),
                     {ctx.trimmed(0), ctx.trimmed(2), ctx.trimmed(1)});
}

// (WIP, reference group) -> number and name of each location of the WIP, by number.
void selectLocations(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT loc_no, COALESCE(loc_nm, '') AS loc_nm FROM tlocatew WHERE wip_no = ? "
                                    "AND wip_iter_no = '1' AND loc_sub_no = 0 AND (ref_group_cd IS NULL OR "
                                    "ref_group_cd = ?) ORDER BY loc_no"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (WIP, location, "0" or "1") -> the request's coverages at the location as its worksheet rows
// hold them: "0" location, minor line, class peril; "1" minor line, class peril.
void selectCoverage(ProcContext& ctx) {
    const QString mode = ctx.trimmed(2);
    if (mode != u"0" && mode != u"1") {
        refuseCall(ctx, kDurlCoverageModeUnknown,
                   QStringLiteral("The coverage list is of kind 0 or 1, not \"%1\".").arg(mode));
        return;
    }
    const QString columns = mode == u"0" ? QStringLiteral("loc_no, durl_risk_cd, durl_cov_cd")
                                         : QStringLiteral("durl_risk_cd, durl_cov_cd");
    ctx.selectResult(QStringLiteral("SELECT ") + columns +
                         QStringLiteral(" FROM twrkgrid WHERE wip_no = ? AND loc_no = ? AND level_cd = 'C' AND "
                                        "durl_cov_cd IS NOT NULL AND (deleted_fg IS NULL OR deleted_fg <> 'Y') "
                                        "ORDER BY sect_no, risk_no, cov_no"),
                     {ctx.trimmed(0), num(ctx, 1)});
}

// (reference group, product, date, class peril) -> code and name of each section the peril maps
// to, by code.
void selectSections(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), product = ctx.trimmed(1);
    QVariantList params{group, product, ctx.trimmed(3)};
    QString sql = QStringLiteral("SELECT DISTINCT m.section_cd, s.section_nm FROM tdurlprodmap m JOIN tprodsect s ON "
                                 "s.ref_group_cd = m.ref_group_cd AND s.product_cd = m.product_cd AND s.section_cd "
                                 "= m.section_cd WHERE m.ref_group_cd = ? AND m.product_cd = ? AND m.class_peril_cd "
                                 "= ?");
    sql += versionAt(QStringLiteral("s"), QStringLiteral("tprodsect"),
                     QStringLiteral("v.ref_group_cd = s.ref_group_cd AND v.product_cd = s.product_cd AND "
                                    "v.section_cd = s.section_cd"),
                     ctx.date(2), params);
    ctx.selectResult(sql + QStringLiteral(" ORDER BY m.section_cd"), params);
}

// (reference group, product, major line, minor line, class peril, section, date) -> risk and
// coverage reference of each risk the coverage maps to in the section; none when the product is
// not one the major line may become.
void selectProductCoverages(ProcContext& ctx) {
    const auto rows = ctx.store().query(
        QStringLiteral("SELECT m.risk_no, m.coverage_no FROM tdurlprodmap m WHERE m.ref_group_cd = ? AND "
                       "m.product_cd = ? AND m.minor_line_cd = ? AND m.class_peril_cd = ? AND m.section_cd = ? AND "
                       "EXISTS (SELECT 1 FROM tdurlprod d WHERE d.ref_group_cd = m.ref_group_cd AND d.product_cd = "
                       "m.product_cd AND d.major_line_cd = ?) ORDER BY m.risk_no, m.coverage_no"),
        {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3), ctx.trimmed(4), ctx.trimmed(5), ctx.trimmed(2)});
    engine::ResultSet rs;
    rs.columns.append({QStringLiteral("risk_cd"), ColumnType::Char});
    rs.columns.append({QStringLiteral("coverage_ref"), ColumnType::Char});
    for (const auto& row : rows.rows)
        rs.rows.append({durlProductCode5(row.value(0).toLongLong()), QString::number(row.value(1).toLongLong())});
    ctx.emitResult(rs);
}

// (reference group, product, risk, section, date) -> the risk's code and name.
void selectRisks(ProcContext& ctx) {
    QVariantList params{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3), num(ctx, 2)};
    QString sql = QStringLiteral("SELECT risk_no, risk_nm FROM tprodrisk r WHERE ref_group_cd = ? AND product_cd = ? "
                                 "AND section_cd = ? AND risk_no = ?");
    sql += versionAt(QStringLiteral("r"), QStringLiteral("tprodrisk"),
                     QStringLiteral("v.ref_group_cd = r.ref_group_cd AND v.product_cd = r.product_cd AND "
                                    "v.section_cd = r.section_cd AND v.risk_no = r.risk_no"),
                     ctx.date(4), params);
    const auto rows = ctx.store().query(sql, params);
    engine::ResultSet rs;
    rs.columns.append({QStringLiteral("risk_cd"), ColumnType::Char});
    rs.columns.append({QStringLiteral("risk_nm"), ColumnType::Char});
    for (const auto& row : rows.rows)
        rs.rows.append({durlProductCode5(row.value(0).toLongLong()), row.value(1).toString().trimmed()});
    ctx.emitResult(rs);
}

// (reference group, product, section, risk, coverage reference, date) -> the coverage's code and
// name; reference 0 (the risk itself) gives one row without a code.
void selectCoverageDescription(ProcContext& ctx) {
    engine::ResultSet rs;
    rs.columns.append({QStringLiteral("coverage_cd"), ColumnType::Char});
    rs.columns.append({QStringLiteral("coverage_nm"), ColumnType::Char});
    const qint64 reference = num(ctx, 4);
    if (reference == 0) {
        rs.rows.append({QString(), QString()});
        ctx.emitResult(rs);
        return;
    }
    QVariantList params{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), num(ctx, 3), reference};
    QString sql = QStringLiteral("SELECT coverage_no, coverage_nm FROM tprodcvrg c WHERE ref_group_cd = ? AND "
                                 "product_cd = ? AND section_cd = ? AND risk_no = ? AND coverage_no = ?");
    sql += versionAt(QStringLiteral("c"), QStringLiteral("tprodcvrg"),
                     QStringLiteral("v.ref_group_cd = c.ref_group_cd AND v.product_cd = c.product_cd AND "
                                    "v.section_cd = c.section_cd AND v.risk_no = c.risk_no AND v.coverage_no = "
                                    "c.coverage_no"),
                     ctx.date(5), params);
    for (const auto& row : ctx.store().query(sql, params).rows)
        rs.rows.append({durlProductCode5(row.value(0).toLongLong()), row.value(1).toString().trimmed()});
    ctx.emitResult(rs);
}

// (WIP, user, reference group) -> the WIP's underwriter; a user the group does not know is refused.
void updateUserId(ProcContext& ctx) {
    const QString user = ctx.trimmed(1), group = ctx.trimmed(2);
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tuserid WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?)"),
                   {group, user})
            .rows.isEmpty()) {
        refuseCall(ctx, kDurlUserUnknown, QStringLiteral("There is no user %1 in reference group %2.").arg(user, group));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET userid_cd = ? WHERE wip_no = ?"), {user, ctx.trimmed(0)});
    ctx.store().exec(QStringLiteral("UPDATE tdurlmastw SET userid_cd = ? WHERE wip_no = ?"), {user, ctx.trimmed(0)});
}

// (WIP, product, producer, iteration, reference group) -> the WIP's product and producer; a
// product its request's major line may not become, or one the producer does not work with, is
// refused.
void updateProduct(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), product = ctx.trimmed(1), producer = ctx.trimmed(2),
                  iteration = ctx.trimmed(3), group = ctx.trimmed(4);
    const auto offered = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tdurlprod d WHERE d.ref_group_cd = ? AND d.product_cd = ? AND EXISTS (SELECT 1 "
                       "FROM tprodcom c WHERE c.ref_group_cd = d.ref_group_cd AND c.product_cd = d.product_cd AND "
                       "c.producer_cd = ?)"),
        {group, product, producer});
    if (offered.rows.isEmpty()) {
        refuseCall(ctx, kDurlProductNotOffered,
                   QStringLiteral("Product %1 is not offered to producer %2 for a loss-history request.")
                       .arg(product, producer));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET product_cd = ?, producer_cd = ? WHERE wip_no = ? AND "
                                    "wip_iteration_no = ?"),
                     {product, producer, wip, iteration});
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET product_cd = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {product, wip, iteration});
}

// (WIP, iteration, location, "Y" or "N") -> the location's key-location flag.
void updateKeyLocation(ProcContext& ctx) {
    const QString flag = ctx.trimmed(3);
    if (flag != u"Y" && flag != u"N") {
        refuseCall(ctx, kDurlKeyFlagUnknown, QStringLiteral("The key-location flag is Y or N, not \"%1\".").arg(flag));
        return;
    }
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 2)};
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tlocatew WHERE wip_no = ? AND wip_iter_no = ? AND loc_no = ?"), key)
            .rows.isEmpty()) {
        refuseCall(ctx, kDurlLocationUnknown, QStringLiteral("The WIP has no location %1.").arg(num(ctx, 2)));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tlocatew SET key_loc_fg = ? WHERE wip_no = ? AND wip_iter_no = ? AND "
                                    "loc_no = ?"),
                     QVariantList{flag} + key);
}

bool productHas(ProcContext& ctx, const QString& table, const QString& where, const QVariantList& key, qint32 number,
                const QString& why) {
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ref_group_cd = ? AND ") + where,
                    QVariantList{ctx.caller().refGroup} + key)
             .rows.isEmpty())
        return true;
    refuseCall(ctx, number, why);
    return false;
}

bool sectionOf(ProcContext& ctx, const QString& product, const QString& section) {
    return productHas(ctx, QStringLiteral("tprodsect"), QStringLiteral("product_cd = ? AND section_cd = ?"),
                      {product, section}, kDurlSectionUnknown,
                      QStringLiteral("Product %1 has no section %2.").arg(product, section));
}

bool riskOf(ProcContext& ctx, const QString& product, const QString& section, qint64 risk) {
    return productHas(ctx, QStringLiteral("tprodrisk"),
                      QStringLiteral("product_cd = ? AND section_cd = ? AND risk_no = ?"), {product, section, risk},
                      kDurlRiskUnknown,
                      QStringLiteral("Section %1 of product %2 has no risk %3.").arg(section, product).arg(risk));
}

// (WIP, product, section, major line, location) -> location and section key (the section's
// object number) of the location's section row, given the product's section; no row when the
// location has none.
void updateGridSection(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), product = ctx.trimmed(1), section = ctx.trimmed(2);
    if (!sectionOf(ctx, product, section)) return;
    const qint64 loc = num(ctx, 4);
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET sect_cd = ? WHERE wip_no = ? AND loc_no = ? AND level_cd = "
                                    "'S'"),
                     {section.toInt(), wip, loc});
    ctx.selectResult(QStringLiteral("SELECT loc_no, sect_no FROM twrkgrid WHERE wip_no = ? AND loc_no = ? AND "
                                    "level_cd = 'S' ORDER BY sect_no"),
                     {wip, loc});
}

// (WIP, product, location, section, risk, minor line, section key) -> the product's section and
// risk on the location's risk rows of the minor line.
void updateGridRisk(ProcContext& ctx) {
    const QString product = ctx.trimmed(1), section = ctx.trimmed(3);
    const qint64 risk = num(ctx, 4);
    if (!riskOf(ctx, product, section, risk)) return;
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET sect_cd = ?, risk_cd = ? WHERE wip_no = ? AND loc_no = ? AND "
                                    "sect_no = ? AND level_cd = 'R' AND durl_risk_cd = ?"),
                     {section.toInt(), risk, ctx.trimmed(0), num(ctx, 2), num(ctx, 6), ctx.trimmed(5)});
}

// (WIP, product, location, section, risk, class peril, section key, reference group[, coverage])
// -> the product's section, risk and coverage (none: 0) on the location's coverage rows of the
// peril.
void updateGridCoverage(ProcContext& ctx) {
    const QString product = ctx.trimmed(1), section = ctx.trimmed(3);
    const qint64 risk = num(ctx, 4), coverage = num(ctx, 8);
    if (!riskOf(ctx, product, section, risk)) return;
    if (coverage != 0 &&
        !productHas(ctx, QStringLiteral("tprodcvrg"),
                    QStringLiteral("product_cd = ? AND section_cd = ? AND risk_no = ? AND coverage_no = ?"),
                    {product, section, risk, coverage}, kDurlCoverageUnknown,
                    QStringLiteral("Risk %1 of product %2 has no coverage %3.").arg(risk).arg(product).arg(coverage)))
        return;
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET sect_cd = ?, risk_cd = ?, cov_cd = ? WHERE wip_no = ? AND "
                                    "loc_no = ? AND sect_no = ? AND level_cd = 'C' AND durl_cov_cd = ?"),
                     {section.toInt(), risk, coverage, ctx.trimmed(0), num(ctx, 2), num(ctx, 6), ctx.trimmed(5)});
}

// (WIP, iteration, product, product date, major line, minor line) -> the WIP's product date.
void updateCoverageWork(ProcContext& ctx) {
    const QString date = ctx.date(3);
    const QVariant dateValue = date.isEmpty() ? QVariant() : QVariant(date);
    for (const char* table : {"tpolicyw", "tpolkeyw"})
        ctx.store().exec(QStringLiteral("UPDATE %1 SET product_eff_dt = ? WHERE wip_no = ? AND wip_iteration_no = ? "
                                        "AND product_cd = ?")
                             .arg(QLatin1String(table)),
                         {dateValue, ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (WIP, iteration, major line) -> the WIP's commission: its producer's rate for its product.
void setDefaultCommission(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const auto rate = ctx.store().query(
        QStringLiteral("SELECT c.commission, c.comm_type_cd FROM tpolicyw p JOIN tprodcom c ON c.ref_group_cd = "
                       "p.ref_group_cd AND c.producer_cd = p.producer_cd AND c.product_cd = p.product_cd WHERE "
                       "p.wip_no = ? AND p.wip_iteration_no = ? ORDER BY c.working_as_cd"),
        {wip, iteration});
    if (rate.rows.isEmpty()) {
        refuseCall(ctx, kDurlNoCommission,
                   QStringLiteral("WIP %1 has no product and producer with a commission rate.").arg(wip));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET prod_comm_pct = ?, prod_comm_type_cd = ? WHERE wip_no = ? "
                                    "AND wip_iteration_no = ?"),
                     {rate.rows[0].value(0), rate.rows[0].value(1), wip, iteration});
}

// Each reinsurance layer of the WIP takes the total of one amount of its entries (a layer without
// entries keeps its own).
void totalLayers(ProcContext& ctx, const char* entryAmount, const char* layerAmount) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const auto entries =
        ctx.store().query(QStringLiteral("SELECT layer_no, %1 FROM triliabw WHERE wip_no = ? AND wip_iter_no = ?")
                              .arg(QLatin1String(entryAmount)),
                          {wip, iteration});
    std::map<qint64, Currency> totals;
    for (const auto& row : entries.rows) totals[row.value(0).toLongLong()] += storedMoney(row.value(1));
    for (const auto& [layer, total] : totals)
        ctx.store().exec(QStringLiteral("UPDATE trilayerw SET %1 = ? WHERE wip_no = ? AND wip_iter_no = ? AND "
                                        "layer_no = ?")
                             .arg(QLatin1String(layerAmount)),
                         {total.toWire(), wip, iteration, layer});
}

// (WIP, iteration) -> the layers' premiums: the sum of their entries' premiums.
void summariseRiPremium(ProcContext& ctx) { totalLayers(ctx, "item_premium_amt", "layer_premium_amt"); }

// (WIP, iteration) -> the layers' sums insured: the sum of their entries' limits.
void calculateLiabilitySums(ProcContext& ctx) { totalLayers(ctx, "item_limit_amt", "layer_value_amt"); }

// (WIP, iteration) -> each worksheet row's reinsurance attachment names the product's section,
// risk and coverage the row now carries (a row not yet mapped leaves its attachment as it is).
void setReinsuranceObjects(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const auto rows = ctx.store().query(
        QStringLiteral("SELECT a.loc_no, a.sect_no, a.risk_no, a.cov_no, g.sect_cd, g.risk_cd, g.cov_cd FROM "
                       "triattchw a JOIN twrkgrid g ON g.wip_no = a.wip_no AND g.wip_iter_no = a.wip_iter_no AND "
                       "g.loc_no = a.loc_no AND g.sect_no = a.sect_no AND g.risk_no = a.risk_no AND g.cov_no = "
                       "a.cov_no WHERE a.wip_no = ? AND a.wip_iter_no = ? AND g.sect_cd <> 0"),
        {wip, iteration});
    for (const auto& r : rows.rows) {
        const auto code = [&](int at) {
            const qint64 n = r.value(at).toLongLong();
            return n == 0 ? QVariant() : QVariant(QString::number(n));
        };
        ctx.store().exec(QStringLiteral("UPDATE triattchw SET elem_sect_cd = ?, elem_risk_cd = ?, elem_cov_cd = ? "
                                        "WHERE wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND "
                                        "risk_no = ? AND cov_no = ?"),
                         {code(4), code(5), code(6), wip, iteration, r.value(0), r.value(1), r.value(2), r.value(3)});
    }
}

}  // namespace

void registerDurlProductProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    // The product and producer are checked by each procedure against what the map offers.
    const Param product{"@product_cd"};
    const Param producer{"@producer_cd"};
    const auto integer = [](const char* name) { return Param(name, Arg::Integer); };
    const auto date = [](const char* name) { return Param(name, Arg::Date); };

    catalogue.add("cl_cr_Select_Products", selectProducts, {"@major_line_cd", "@producer_cd", "@ref_group_cd"}, reads);
    catalogue.add("cl_cr_Select_locations", selectLocations, {"@wip_no", "@ref_group_cd"}, reads);
    catalogue.add("cl_cr_Select_Coverage", selectCoverage, {"@wip_no", integer("@loc_no"), "@list_kind"}, reads);
    catalogue.add("cl_cr_Select_Sections", selectSections,
                  {"@ref_group_cd", "@product_cd", date("@product_eff_dt"), "@class_peril_cd"}, reads);
    catalogue.add("cl_cr_Select_prodCov", selectProductCoverages,
                  {"@ref_group_cd", "@product_cd", "@major_line_cd", "@minor_line_cd", "@class_peril_cd",
                   "@section_cd", date("@product_eff_dt")},
                  reads);
    catalogue.add("cl_cr_Select_risks", selectRisks,
                  {"@ref_group_cd", "@product_cd", integer("@risk_cd"), "@section_cd", date("@product_eff_dt")},
                  reads);
    catalogue.add("cl_cr_Select_CovDesc", selectCoverageDescription,
                  {"@ref_group_cd", "@product_cd", "@section_cd", integer("@risk_cd"), integer("@coverage_ref"),
                   date("@product_eff_dt")},
                  reads);

    catalogue.add("cl_cr_Update_UserId", updateUserId, {wip, "@userid_cd", "@ref_group_cd"});
    catalogue.add("cl_cr_Update_Product", updateProduct, {wip, product, producer, "@wip_iter_no", "@ref_group_cd"});
    catalogue.add("cl_cr_Update_KeyLoc", updateKeyLocation, {wip, "@wip_iter_no", integer("@loc_no"), "@key_loc_fg"});
    catalogue.add("cl_cr_Upd_twrkgrd_Section", updateGridSection,
                  {wip, product, "@section_cd", "@major_line_cd", integer("@loc_no")});
    catalogue.add("cl_cr_Upd_twrkgrd_Risk", updateGridRisk,
                  {wip, product, integer("@loc_no"), "@section_cd", integer("@risk_cd"), "@minor_line_cd",
                   integer("@sect_no")});
    catalogue.add("cl_cr_Upd_twrkgrd_Covrage", updateGridCoverage,
                  {wip, product, integer("@loc_no"), "@section_cd", integer("@risk_cd"), "@class_peril_cd",
                   integer("@sect_no"), "@ref_group_cd", Param("@coverage_cd", Arg::Integer, 0)});
    catalogue.add("cl_cr_durl_update_cov_wrk", updateCoverageWork,
                  {wip, "@wip_iter_no", product, date("@product_eff_dt"), "@major_line_cd", "@minor_line_cd"});
    catalogue.add("cl_cr_set_default_comm", setDefaultCommission, {wip, "@wip_iter_no", "@major_line_cd"});
    catalogue.add("koru_cr_summ_riprem", summariseRiPremium, {wip, "@wip_iter_no"});
    catalogue.add("koru_cr_reinobjno_pru", setReinsuranceObjects, {wip, "@wip_iter_no"});
    catalogue.add("koru_cr_calc_liab_sa", calculateLiabilitySums, {wip, "@wip_iter_no"});
}

}  // namespace koru::procedures
