// What the Rate command asks of the server around the rating routine: the data checks before it
// (location, industry class and rating-class dates, property data, section 07 factors), the
// steps before and after it (rated marks, endorsement and flat premiums, period extension, key
// location) and the checks after it (exposure details, financial endorsement). Every refusal says
// why and leaves the WIP as it was.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/procedures/period_premium.h"

#include <QDate>

#include <map>
#include <tuple>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kNoRowsToRate = 20500;
constexpr qint32 kWipNotInWork = 20501;
constexpr qint32 kCoverageNotRated = 20502;
constexpr qint32 kBadFactor = 20503;
constexpr qint32 kNoKeyLocation = 20504;
constexpr qint32 kRatingWipRequired = 20505;

// The WIP number and iteration at positions i and i + 1; false after the refusal.
bool wipKey(ProcContext& ctx, int i, QString* wip, QVariantList* iterations) {
    if (!requireWipKey(ctx, i, kRatingWipRequired, QStringLiteral("A WIP number and its iteration are required.")))
        return false;
    *wip = ctx.trimmed(i);
    *iterations = iterationSpellings(ctx.trimmed(i + 1));
    return true;
}

QString which(const QString& wip, const QVariantList& iterations) {
    return QStringLiteral("WIP %1 iteration %2").arg(wip, iterations.value(0).toString());
}

const QString kLiveRows = QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?) AND deleted_fg IS NULL");

qint64 countOf(ProcContext& ctx, const QString& sql, const QVariantList& params) {
    return ctx.store().query(sql, params).rows.value(0).value(0).toLongLong();
}

qint64 liveRows(ProcContext& ctx, const QString& wip, const QVariantList& iterations, const QString& extra = {}) {
    return countOf(ctx, QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE ") + kLiveRows + extra,
                   QVariantList{wip} + iterations);
}

// A WIP with live rows; false after the refusal.
bool requireRows(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    if (liveRows(ctx, wip, iterations) > 0) return true;
    refuseCall(ctx, kNoRowsToRate, which(wip, iterations) + QStringLiteral(" has no worksheet rows."));
    return false;
}

// The WIP at positions 0 and 1, which has live rows; false after the refusal.
bool wipWithRows(ProcContext& ctx, QString* wip, QVariantList* iterations) {
    return wipKey(ctx, 0, wip, iterations) && requireRows(ctx, *wip, *iterations);
}

// One row, one column: the answer of a check.
void answer(ProcContext& ctx, const char* column, const QString& value, ColumnType type = ColumnType::Char) {
    engine::ResultSet rs;
    rs.columns = {{QString::fromLatin1(column), type}};
    rs.rows = {{value}};
    ctx.emitResult(rs);
}

void answerYesNo(ProcContext& ctx, const char* column, bool yes) {
    answer(ctx, column, yes ? QStringLiteral("Y") : QStringLiteral("N"));
}

// The policy of a WIP in work: its key row's office, policy number, certificate and renewal.
struct WipPolicy {
    QString office, policy, renewal;
    qint64 certificate = 0;
    QString status;
    bool found = false;
};

WipPolicy wipPolicy(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, pol_status_cd "
                       "FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterations);
    if (r.rows.isEmpty()) return {};
    const QVariantList& k = r.rows.first();
    WipPolicy p;
    p.office = k[0].toString().trimmed();
    p.policy = k[1].toString().trimmed();
    p.certificate = k[2].toLongLong();
    p.renewal = k[3].toString().trimmed();
    p.status = k[4].toString().trimmed().toUpper();
    p.found = true;
    return p;
}

// The policy has a bound transaction other than the WIP's own (one to endorse).
bool hasBoundTransaction(ProcContext& ctx, const WipPolicy& p, const QString& ownWip) {
    if (!p.found || p.policy.isEmpty()) return false;
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tpolkey WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                      "certificate_no = ? AND wip_no <> ?"),
                       {p.office, p.policy, p.certificate, ownWip})
                .rows.isEmpty();
}

Currency amount(const QVariant& v) { return engine::storedAmount(v).value_or(Currency()); }

// (WIP, iteration, transaction type, product type) -> nothing; the rows' rated marks are cleared
// for the rating to set again. Refused for a WIP that is bound or deleted, or has no rows.
void beforeRate(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipKey(ctx, 0, &wip, &iterations)) return;
    const WipPolicy p = wipPolicy(ctx, wip, iterations);
    const bool deleted = p.status.size() == 2 && p.status.endsWith(u'X');
    if (p.status == u"BD" || deleted)
        return refuseCall(ctx, kWipNotInWork,
                          which(wip, iterations) +
                              (deleted ? QStringLiteral(" has been deleted.") : QStringLiteral(" is already bound.")));
    if (!requireRows(ctx, wip, iterations)) return;
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET rated_fg = NULL WHERE wip_no = ? AND wip_iter_no IN (?, ?)"),
                     QVariantList{wip} + iterations);
}

// (WIP, iteration, transaction type, product type) -> nothing; refused while a live coverage has
// no rated mark (a premium of 0 is a rating like any other).
void afterRate(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    const auto r = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no FROM twrkgrid WHERE ") + kLiveRows +
            QStringLiteral(" AND level_cd = 'C' AND (rated_fg IS NULL OR rated_fg <> 'Y') "
                           "ORDER BY loc_no, sect_no, risk_no, cov_no"),
        QVariantList{wip} + iterations);
    if (r.rows.isEmpty()) return;
    const QVariantList& c = r.rows.first();
    refuseCall(ctx, kCoverageNotRated,
               QStringLiteral("Coverage %1/%2/%3/%4 of %5 was not rated.")
                   .arg(c[0].toString(), c[1].toString(), c[2].toString(), c[3].toString(), which(wip, iterations)));
}

// (WIP, iteration) -> nothing; every live row's endorsement premium is what the endorsement charges
// for the rest of the term by the premium method the WIP holds, or, for a reinstatement in work,
// what it charges against the policy's cancellation, as its bind will (period_premium.h).
void endorsementPremiums(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    const auto type = ctx.store().query(
        QStringLiteral("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterations);
    if (!type.rows.isEmpty() && type.rows[0][0].toString().trimmed().toUpper() == u"IS")
        writeReinstatementPremiums(ctx, wip, iterations);
    else
        writeEndorsementPremiums(ctx, wip, iterations);
}

// (WIP, iteration) -> one row, the WIP's endorsement premium (its policy row's); return status 0
// when the policy has no bound transaction to endorse (a flat premium has nothing to go by), else 1.
void flatPremium(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    const bool bound = hasBoundTransaction(ctx, wipPolicy(ctx, wip, iterations), wip);
    const auto r = ctx.store().query(
        QStringLiteral("SELECT endorse_premium_amt FROM twrkgrid WHERE ") + kLiveRows +
            QStringLiteral(" AND loc_no = 0 AND sect_no = 0 AND risk_no = 0 AND cov_no = 0"),
        QVariantList{wip} + iterations);
    answer(ctx, "endorse_premium_amt", amount(r.rows.value(0).value(0)).toText(2), ColumnType::Money);
    ctx.setReturnStatus(bound ? 1 : 0);
}

// (policy, office, WIP, iteration, product, reference group, product date, zero premium -1/0) ->
// one row, 1 once the period was extended: the WIP's expiry moves out to its endorsement's expiry
// when that is later, and with -1 every live row's endorsement premium is 0; 0 (and nothing
// changed) when the WIP is not an endorsement of that bound policy and product.
void extendPeriod(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipKey(ctx, 2, &wip, &iterations)) return;
    const WipPolicy p = wipPolicy(ctx, wip, iterations);
    const bool ours = p.found && p.policy == ctx.trimmed(0) && p.office == ctx.trimmed(1) &&
                      hasBoundTransaction(ctx, p, wip);
    const auto record = ctx.store().query(
        QStringLiteral("SELECT expiry_dt, endors_exp_dt FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) "
                       "AND product_cd = ? AND ref_group_cd = ?"),
        QVariantList{wip} + iterations + QVariantList{ctx.trimmed(4), ctx.trimmed(5)});
    if (!ours || record.rows.isEmpty()) {
        answer(ctx, "extended", QStringLiteral("0"), ColumnType::Int);
        return;
    }
    const QString expiry = record.rows[0][0].toString(), endorsementExpiry = record.rows[0][1].toString();
    if (!endorsementExpiry.isEmpty() && (expiry.isEmpty() || endorsementExpiry > expiry))
        ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET expiry_dt = ? WHERE wip_no = ? AND "
                                        "wip_iteration_no IN (?, ?)"),
                         QVariantList{endorsementExpiry, wip} + iterations);
    if (ctx.integer(7).value_or(0) != 0)
        ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET endorse_premium_amt = 0 WHERE ") + kLiveRows,
                         QVariantList{wip} + iterations);
    answer(ctx, "extended", QStringLiteral("1"), ColumnType::Int);
}

// (WIP, iteration) -> nothing; the live location with the largest sum of live coverage limits
// (the first of equals) becomes the policy's key location, the others lose the mark. Refused for a
// WIP without a live location that has its location record.
void validKeyLocation(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipKey(ctx, 0, &wip, &iterations)) return;
    const auto locations = ctx.store().query(
        QStringLiteral("SELECT g.loc_no FROM twrkgrid g WHERE g.wip_no = ? AND g.wip_iter_no IN (?, ?) AND "
                       "g.deleted_fg IS NULL AND g.level_cd = 'L' AND EXISTS (SELECT 1 FROM tlocatew l WHERE "
                       "l.wip_no = g.wip_no AND l.wip_iter_no = g.wip_iter_no AND l.loc_no = g.loc_no) "
                       "ORDER BY g.loc_no"),
        QVariantList{wip} + iterations);
    if (locations.rows.isEmpty())
        return refuseCall(ctx, kNoKeyLocation,
                          which(wip, iterations) + QStringLiteral(" has no location that could be its key location."));
    const auto limits = ctx.store().query(
        QStringLiteral("SELECT loc_no, per_occ_limit_amt FROM twrkgrid WHERE ") + kLiveRows +
            QStringLiteral(" AND level_cd = 'C'"),
        QVariantList{wip} + iterations);
    std::map<qint64, Currency> sums;
    for (const QVariantList& v : limits.rows) sums[v[0].toLongLong()] += amount(v[1]);
    qint64 key = locations.rows[0][0].toLongLong();
    for (const QVariantList& v : locations.rows)
        if (sums[v[0].toLongLong()] > sums[key]) key = v[0].toLongLong();
    ctx.store().exec(QStringLiteral("UPDATE tlocatew SET key_loc_fg = CASE WHEN loc_no = ? THEN 'Y' ELSE 'N' END "
                                    "WHERE wip_no = ? AND wip_iter_no IN (?, ?)"),
                     QVariantList{key, wip} + iterations);
}

// The live locations of the WIP and their location records (NULL columns where none is kept).
engine::StoreResult locationRecords(ProcContext& ctx, const QString& wip, const QVariantList& iterations,
                                    const QString& columns) {
    return ctx.store().query(
        QStringLiteral("SELECT g.loc_no, ") + columns +
            QStringLiteral(" FROM twrkgrid g LEFT JOIN tlocatew l ON l.wip_no = g.wip_no AND "
                           "l.wip_iter_no = g.wip_iter_no AND l.loc_no = g.loc_no WHERE g.wip_no = ? AND "
                           "g.wip_iter_no IN (?, ?) AND g.deleted_fg IS NULL AND g.level_cd = 'L'"),
        QVariantList{wip} + iterations);
}

bool blank(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// (WIP, iteration, sub-location) -> one row: 'Y' when every live location has its record with an
// address and a city, 'N' otherwise.
void checkLocationData(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    const auto r = locationRecords(ctx, wip, iterations, QStringLiteral("l.addr_line_1, l.city_nm"));
    bool complete = true;
    for (const QVariantList& v : r.rows) complete = complete && !blank(v[1]) && !blank(v[2]);
    answerYesNo(ctx, "location_data_fg", complete);
}

// (WIP, iteration, major line) -> one row: 'Y' when every live location's record names its
// industry (code or class), 'N' otherwise.
void checkIndustryClassData(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    const auto r = locationRecords(ctx, wip, iterations, QStringLiteral("l.industry_cd, l.industry_class_cd"));
    bool complete = true;
    for (const QVariantList& v : r.rows) complete = complete && !(blank(v[1]) && blank(v[2]));
    answerYesNo(ctx, "icc_data_fg", complete);
}

// (product, WIP, iteration, reference group) -> one row per live coverage whose product element
// has no version in force on the WIP's product date: its location number, section and coverage
// codes. No row: every coverage can be rated.
void checkRatingClassDates(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipKey(ctx, 1, &wip, &iterations)) return;
    const auto date = ctx.store().query(
        QStringLiteral("SELECT product_eff_dt FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterations);
    const QString productDate = dateOrLatest(date.rows.value(0).value(0).toString());
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("loc_no"), ColumnType::Int},
                  {QStringLiteral("section_cd"), ColumnType::Char},
                  {QStringLiteral("coverage_cd"), ColumnType::Char}};
    // Each element's first version, by section code, risk and coverage code.
    std::map<std::tuple<QString, qint64, qint64>, QString> firstVersion;
    const auto elements = ctx.store().query(
        QStringLiteral("SELECT section_cd, risk_no, coverage_no, effective_dt FROM tprodcvrg WHERE ref_group_cd = ? "
                       "AND product_cd = ? ORDER BY effective_dt DESC"),
        {ctx.trimmed(3), ctx.trimmed(0)});
    for (const QVariantList& v : elements.rows)
        firstVersion[{v[0].toString().trimmed(), v[1].toLongLong(), v[2].toLongLong()}] = v[3].toString();
    const auto r = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_cd, risk_cd, cov_cd FROM twrkgrid WHERE ") + kLiveRows +
            QStringLiteral(" AND level_cd = 'C' ORDER BY loc_no, sect_no, risk_no, cov_no"),
        QVariantList{wip} + iterations);
    for (const QVariantList& v : r.rows) {
        const QString section = QString::number(v[1].toLongLong()).rightJustified(2, u'0');
        const auto found = firstVersion.find({section, v[2].toLongLong(), v[3].toLongLong()});
        // An element the product does not have is the rating's to refuse, not a date to show.
        if (found == firstVersion.end() || found->second <= productDate) continue;
        rs.rows.append({v[0].toString(), section, QString::number(v[3].toLongLong()).rightJustified(5, u'0')});
    }
    ctx.emitResult(rs);
}

// (WIP, iteration, reference group, user) -> nothing; the rating routine reads the property rows
// straight from the worksheet, so what is left to prepare is that there is a worksheet.
void preparePropertyData(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    wipWithRows(ctx, &wip, &iterations);
}

// (WIP, iteration) -> nothing; refused when an adjustment factor of a live row of section 07 is
// not above 0 (it would rate the section at nothing or below).
void checkSection07Factors(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    const auto r = ctx.store().query(
        QStringLiteral("SELECT f.factor_cd, f.factor_val FROM tadjfactw f JOIN twrkgrid g ON g.wip_no = f.wip_no AND "
                       "g.wip_iter_no = f.wip_iter_no AND g.loc_no = f.loc_no AND g.sect_no = f.sect_no AND "
                       "g.risk_no = 0 AND g.cov_no = 0 WHERE f.wip_no = ? AND f.wip_iter_no IN (?, ?) AND "
                       "f.deleted_fg IS NULL AND g.deleted_fg IS NULL AND g.sect_cd = 7 AND (f.factor_type_cd IS NULL "
                       "OR f.factor_type_cd NOT IN ('D', 'S')) ORDER BY f.factor_cd"),
        QVariantList{wip} + iterations);
    for (const QVariantList& v : r.rows)
        if (amount(v[1]) <= Currency())
            return refuseCall(ctx, kBadFactor,
                              QStringLiteral("Adjustment factor %1 of section 07 must be above 0.")
                                  .arg(v[0].toString().trimmed()));
}

// (WIP, iteration) -> nothing; refused when a live coverage has no limit to rate by.
void checkExposureDetails(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    if (liveRows(ctx, wip, iterations, QStringLiteral(" AND level_cd = 'C' AND per_occ_limit_amt IS NULL")) > 0)
        refuseCall(ctx, kNoRowsToRate,
                   which(wip, iterations) + QStringLiteral(" has a coverage without its sum insured."));
}

// (WIP, iteration) -> one row: 'Y' when the endorsement changes the premium of a live row, 'N'
// when it changes none (it is then no financial endorsement).
void checkFinancialEndorsement(ProcContext& ctx) {
    QString wip;
    QVariantList iterations;
    if (!wipWithRows(ctx, &wip, &iterations)) return;
    const auto r = ctx.store().query(QStringLiteral("SELECT endorse_premium_amt FROM twrkgrid WHERE ") + kLiveRows,
                                     QVariantList{wip} + iterations);
    bool changes = false;
    for (const QVariantList& v : r.rows) changes = changes || !amount(v[0]).isZero();
    answerYesNo(ctx, "financial_fg", changes);
}

}  // namespace

void registerRatingPipelineProcedures(engine::Catalogue& catalogue) {
    const engine::Signature rateStep{"@wip_no", "@wip_iter_no", {"@trans_type", Arg::Text, ""},
                                     {"@product_type", Arg::Text, ""}};
    const engine::Signature wipOnly{"@wip_no", "@wip_iter_no"};
    catalogue.add("CL_CHN_UPD_TWRKGRID_B4_RATE", beforeRate, rateStep);
    catalogue.add("CL_CHN_UPD_TWRKGRID_AFTER_RATE", afterRate, rateStep, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_UPD_TWRKGRID_ENDORSE_SR", endorsementPremiums, wipOnly);
    catalogue.add("cl_cr_twrkgrid_flatprem_pru", flatPremium, wipOnly, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_extend_period", extendPeriod,
                  {"@policy_no", "@policy_iss_off_cd", "@wip_no", "@wip_iter_no", "@product_cd", "@ref_group_cd",
                   {"@product_eff_dt", Arg::Text, ""}, {"@zero_endorse_premium", Arg::Integer, 0}});
    catalogue.add("cl_chl_ValidKeyLoc", validKeyLocation, wipOnly);
    catalogue.add("cl_cr_check_location_data", checkLocationData,
                  {"@wip_no", "@wip_iter_no", {"@loc_sub_no", Arg::Text, "00"}}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_ICC_DATA", checkIndustryClassData,
                  {"@wip_no", "@wip_iter_no", {"@major_line_cd", Arg::Text, ""}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_check_mmclass_dates", checkRatingClassDates,
                  {"@product_cd", "@wip_no", "@wip_iter_no", "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_property_data_prepare", preparePropertyData,
                  {"@wip_no", "@wip_iter_no", {"@ref_group_cd", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_adjfact_SEC07_pru", checkSection07Factors, wipOnly, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_CHK_EXPOSURE_DETAILS", checkExposureDetails, wipOnly, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_FINANCIAL_ENDT_CHK", checkFinancialEndorsement, wipOnly, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
