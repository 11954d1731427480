// The property details of a section as the property screens read them: the section's
// line-of-business record, its China record and further-detail rows, the location's description
// and block, the block's HRO, the SIC codes a location's property is classed by, and the business
// interruption values of a risk and the fire rate of a coverage, read and written. The locations
// themselves are in property_locations.cpp.

#include "database/procedures/issued_copies.h"
#include "database/procedures/policy_key.h"
#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QByteArray>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

// A write's signature with its WIP looked up: the property screens write only for a WIP in work.
engine::Signature wipInWork(std::vector<engine::Param> params) {
    for (engine::Param& p : params)
        if (p.name.compare(QLatin1String("@wip_no"), Qt::CaseInsensitive) == 0) p = p.naming(engine::ArgKey::Wip);
    return engine::Signature(std::move(params));
}

// A write's key as the property screens send it (policy_key.h), then the rest.
std::vector<engine::Param> workKey(std::initializer_list<engine::Param> rest) {
    return afterPolicyKey("@wip_no", "@wip_iter_no", rest);
}

// The columns of the section record in the order the screens count them (1 to 30); the gaps are
// columns no screen reads.
const QString kPropertyColumns = QStringLiteral(
    "p.loc_desc, p.qual_grade_cd, p.local_risk_cd, p.interconn_fg, p.hazard_grade_cd, NULL, p.hro_rate, NULL, "
    "NULL, p.key_loc_fg, NULL, p.sic_cd, NULL, NULL, NULL, NULL, NULL, p.icc_cd, p.sic_dtl_cd, p.mti_fg, "
    "p.replacement_cost_fg, NULL, p.no_of_stories, NULL, NULL, NULL, NULL, NULL, p.bi_split_fg, p.pd_bi_fg");

QVariantList wipKey(ProcContext& ctx, int wip, int iteration) {
    return QVariantList{ctx.trimmed(wip)} + iterationSpellings(ctx.trimmed(iteration));
}

// (WIP, iteration, location, section number, risk number, list language) -> the section's record.
void propertyRecord(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + kPropertyColumns +
                         QStringLiteral(" FROM tpprptyw p WHERE p.wip_no = ? AND p.wip_iter_no IN (?, ?) "
                                        "AND p.loc_no = ? AND p.sect_no = ? AND p.risk_no = ?"),
                     wipKey(ctx, 0, 1) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                                                      ctx.integer(4).value_or(0)});
}

// The issued rows of a policy (office, policy, certificate, renewal) ...
const QString kIssuedSection = QStringLiteral(" FROM tpprpty p WHERE p.policy_iss_off_cd = ? AND p.policy_no = ? "
                                              "AND p.certificate_no = ? AND p.renewal_cert_no = ? ");
// ... as of an endorsement: the policy's key again, then the endorsement.
const QString kAsOfEndorsement = QStringLiteral(
    "AND p.endorsement_no = (SELECT MAX(e.endorsement_no) FROM tpprpty e WHERE e.policy_iss_off_cd = ? "
    "AND e.policy_no = ? AND e.certificate_no = ? AND e.renewal_cert_no = ? AND e.endorsement_no <= ?)");

// (office, policy, certificate, renewal, endorsement, location, section number, risk number,
// list language) -> the issued section's record, as of that endorsement.
void propertyRecordIssued(ProcContext& ctx) {
    const QVariantList policy{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3)};
    ctx.selectResult(QStringLiteral("SELECT ") + kPropertyColumns + kIssuedSection +
                         QStringLiteral("AND p.loc_no = ? AND p.sect_no = ? AND p.risk_no = ? ") + kAsOfEndorsement,
                     policy + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                                           ctx.integer(7).value_or(0)} +
                         policy + QVariantList{ctx.integer(4).value_or(0)});
}

// (block, unused, unused, reference group) -> the block: construction (7), local risk grade (8),
// HRO text (11), HRO code (13), MAS % (14), PML % (15), interconnected flag (16). A block that is
// not a number has no row.
void blockDetail(ProcContext& ctx) {
    bool number = false;
    const qint64 block = ctx.trimmed(0).toLongLong(&number);
    if (!number) {
        ctx.selectResult(QStringLiteral("SELECT block_no FROM tblockno WHERE 1 = 0"));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT block_no, block_desc, NULL, NULL, NULL, NULL, construction_cd, "
                                    "local_risk_cd, NULL, NULL, hro_desc, NULL, hro_cd, mas_pct, pml_pct, interconn_fg "
                                    "FROM tblockno "
                                    "WHERE ref_group_cd = ? AND block_no = ?"),
                     {ctx.trimmed(3), block});
}

// The SIC codes of a location: those of the SIC it is classed by. Columns: SIC text, detail code,
// hazard grade, ICC code, ICC text, SIC code.
const QString kSicCodes = QStringLiteral(
    "SELECT s.sic_desc, s.sic_dtl_cd, s.hazard_grade_cd, s.icc_cd, s.icc_desc, s.sic_cd FROM tsiccode s "
    "JOIN %1 l ON l.ref_group_cd = s.ref_group_cd AND TRIM(l.industry_cd) = s.sic_cd AND l.loc_sub_no = 1 ");

// (WIP, iteration, location) -> the SIC codes of the location.
void sicCodes(ProcContext& ctx) {
    ctx.selectResult(kSicCodes.arg(QStringLiteral("tlocatew")) +
                         QStringLiteral("WHERE l.wip_no = ? AND l.wip_iter_no IN (?, ?) AND l.loc_no = ? "
                                        "ORDER BY s.sic_cd, s.sic_dtl_cd"),
                     wipKey(ctx, 0, 1) << ctx.integer(2).value_or(0));
}

// (office, policy, certificate, renewal, endorsement, location) -> the SIC codes of the issued
// location.
void sicCodesIssued(ProcContext& ctx) {
    const QVariantList policy{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3)};
    ctx.selectResult(
        kSicCodes.arg(QStringLiteral("tlocate")) +
            QStringLiteral("WHERE l.policy_iss_off_cd = ? AND l.policy_no = ? AND l.certificate_no = ? "
                           "AND l.renewal_cert_no = ? AND l.loc_no = ? AND l.endorsement_no = "
                           "(SELECT MAX(e.endorsement_no) FROM tlocate e WHERE e.policy_iss_off_cd = ? "
                           "AND e.policy_no = ? AND e.certificate_no = ? AND e.renewal_cert_no = ? "
                           "AND e.endorsement_no <= ?) ORDER BY s.sic_cd, s.sic_dtl_cd"),
        policy + QVariantList{ctx.integer(5).value_or(0)} + policy + QVariantList{ctx.integer(4).value_or(0)});
}

// "Y" as the enquiry flag reads the issued copy of the WIP, else the work copy.
QString chinaTable(ProcContext& ctx, const char* work, const char* issued) {
    return QLatin1String(ctx.trimmed(9).compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0 ? issued : work);
}

// (policy, certificate, renewal, endorsement, office, WIP, iteration, location, section, enquiry
// flag) -> the China record in the columns the screens count (1 to 30).
void chinaRecord(ProcContext& ctx) {
    ctx.selectResult(
        QStringLiteral(
            "SELECT c.product_cd, c.pd_bi_cd, c.overall_risk_pct, c.sprinkler_fg, c.sprinkler_pct, "
            "c.total_sum_insured, c.mas_pct, c.mas_amt, c.mfl_pct, c.mfl_amt, c.pml_pct, c.pml_amt, "
            "c.related_policy_no, c.related_location_no, c.annual_rate_pct, c.max_922, c.risk_desc, c.plant_year, "
            "c.fire_brigade_resp_time, NULL, c.maintenance_period_months, NULL, c.earthquake_limit, c.storm_limit, "
            "CASE WHEN (SELECT MAX(l.key_loc_fg) FROM ") +
            chinaTable(ctx, "tlocatew", "tlocate") +
            QStringLiteral(" l WHERE l.wip_no = c.wip_no AND l.wip_iter_no = c.wip_iter_no "
            "AND l.loc_no = c.loc_no) IN ('Y', '1') THEN '1' ELSE '0' END, "
            "CASE WHEN c.local_authority_ind IN ('Y', '1') THEN '1' ELSE '0' END, c.munich_hazard_eq, "
            "c.contract_months, c.tpl_limit, c.testing_period FROM ") +
            chinaTable(ctx, "tpprptyw_chn", "tpprpty_chn") +
            QStringLiteral(" c WHERE c.wip_no = ? AND c.wip_iter_no IN (?, ?) AND c.loc_no = ? AND c.section_cd = ?"),
        wipKey(ctx, 5, 6) << ctx.integer(7).value_or(0) << ctx.integer(8).value_or(0));
}

// (WIP, iteration, location) -> "1" when the location is a key location, else "0"; no row for a
// location the WIP does not have.
void keyLocation(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT CASE WHEN MAX(l.key_loc_fg) IN ('Y', '1') THEN '1' ELSE '0' END "
                                    "FROM tlocatew l WHERE l.wip_no = ? AND l.wip_iter_no IN (?, ?) AND l.loc_no = ? "
                                    "HAVING COUNT(*) > 0"),
                     wipKey(ctx, 0, 1) << ctx.integer(2).value_or(0));
}

// The same ten values -> the further-detail rows: list name, place, code, in list and place order.
void chinaFurtherDetails(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT a.list_nm, a.seq_no, a.item_cd FROM ") +
                         chinaTable(ctx, "tpprptyw_adtnl", "tpprpty_adtnl") +
                         QStringLiteral(" a WHERE a.wip_no = ? AND a.wip_iter_no IN (?, ?) AND a.loc_no = ? "
                                        "AND a.section_cd = ? ORDER BY a.list_nm, a.seq_no"),
                     wipKey(ctx, 5, 6) << ctx.integer(7).value_or(0) << ctx.integer(8).value_or(0));
}

}  // namespace

// The Thai property details of a section: its record on the section's property row, the location's
// occupancies and the sub-SICs of its SIC, and the enquiry code lists.
namespace {

constexpr qint32 kThaiNeedWip = 20726;
constexpr qint32 kThaiPercentRefused = 20723;
constexpr qint32 kThaiHroRefused = 20724;
constexpr qint32 kThaiOccupancyNeeded = 20725;

// Columns 1 to 20 of the Thai record; 10 (the worldwide occupancy) is kept nowhere.
const QString kThaiColumns = QStringLiteral(
    "p.loc_desc, p.key_loc_fg, p.qual_grade_cd, p.local_risk_cd, p.interconn_fg, p.no_of_stories, p.local_occ_cd, "
    "p.hazard_grade_cd, p.prop_sic_cd, NULL, p.icc_cd, p.sic_cd, p.hro_cd, p.hro_rate, p.pml_pct, p.mas_pct, "
    "p.last_survey_dt, p.replacement_cost_fg, p.sic_cd, p.mti_fg");
// A row the worksheet wrote alone has no property details: no record. A saved one has both codes.
const QString kThaiGiven = QStringLiteral(" AND (p.local_occ_cd IS NOT NULL OR p.prop_sic_cd IS NOT NULL)");

// (WIP, iteration, location, section number, risk number, list language) -> the Thai record.
void thaiProperty(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + kThaiColumns +
                         QStringLiteral(" FROM tpprptyw p WHERE p.wip_no = ? AND p.wip_iter_no IN (?, ?) "
                                        "AND p.loc_no = ? AND p.sect_no = ? AND p.risk_no = ? AND p.cov_no = 0") +
                         kThaiGiven,
                     wipKey(ctx, 0, 1) << ctx.integer(2).value_or(0) << ctx.integer(3).value_or(0)
                                       << ctx.integer(4).value_or(0));
}

// (office, policy, certificate, renewal, endorsement, location, section number, risk number, list
// language) -> the issued Thai record, as of that endorsement.
void thaiPropertyIssued(ProcContext& ctx) {
    const QVariantList policy{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3)};
    ctx.selectResult(QStringLiteral("SELECT ") + kThaiColumns +
                         QStringLiteral(" FROM tpprpty p WHERE p.policy_iss_off_cd = ? AND p.policy_no = ? "
                                        "AND p.certificate_no = ? AND p.renewal_cert_no = ? AND p.loc_no = ? "
                                        "AND p.sect_no = ? AND p.risk_no = ? AND p.cov_no = 0") +
                         kThaiGiven +
                         QStringLiteral(" AND p.endorsement_no = (SELECT MAX(e.endorsement_no) FROM tpprpty e "
                                        "WHERE e.policy_iss_off_cd = ? AND e.policy_no = ? AND e.certificate_no = ? "
                                        "AND e.renewal_cert_no = ? AND e.endorsement_no <= ?)"),
                     policy +
                         QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                                      ctx.integer(7).value_or(0)} +
                         policy + QVariantList{ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, location, section number, reference group,
// kind) -> code, description: the issued policy's code lists are the office's own.
void thaiCodeList(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT prop_cd, prop_desc FROM tpropcode WHERE ref_group_cd = ? "
                                    "AND prop_kind = ? ORDER BY prop_cd"),
                     {ctx.trimmed(7), ctx.trimmed(8).toUpper()});
}

// (WIP, iteration, location) -> SIC, code, description, industry class, SIC of the occupancies the
// location's SIC has (every occupancy when it has none).
void locationOccupancies(ProcContext& ctx) {
    ctx.selectResult(
        QStringLiteral("SELECT TRIM(l.industry_cd), o.prop_cd, o.prop_desc, o.industry_class_cd, o.sic_cd "
                       "FROM tlocatew l JOIN tpolicyw w ON w.wip_no = l.wip_no AND w.wip_iteration_no = l.wip_iter_no "
                       "JOIN tpropcode o ON o.ref_group_cd = w.ref_group_cd AND o.prop_kind = 'L' "
                       "WHERE l.wip_no = ? AND l.wip_iter_no IN (?, ?) AND l.loc_no = ? AND l.loc_sub_no = 1 "
                       "AND (COALESCE(TRIM(l.industry_cd), '') = '' OR o.sic_cd IS NULL "
                       "OR o.sic_cd = TRIM(l.industry_cd)) ORDER BY o.prop_cd"),
        wipKey(ctx, 0, 1) << ctx.integer(2).value_or(0));
}

// (the SIC's first two characters and "XX") -> description, code of the SICs that begin so.
void subSics(ProcContext& ctx) {
    const QString prefix = ctx.trimmed(0).left(2).toUpper();
    ctx.selectResult(QStringLiteral("SELECT MIN(sic_desc), sic_cd FROM tsiccode WHERE SUBSTR(sic_cd, 1, 2) = ? "
                                    "GROUP BY sic_cd ORDER BY sic_cd"),
                     {prefix});
}

// The 29 values of the Thai write: the policy key at 1 to 7, section and risk numbers at 8 and 9,
// location at 10, reference group at 11, section code at 12, user, source system and transaction at
// 13 to 15, then the record (16 to 29). The section's row is updated, or inserted when the worksheet
// has not written it yet. What the screen refuses is refused here too.
void saveThaiProperty(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kThaiNeedWip, QStringLiteral("The property details need the WIP and its iteration.")))
        return;
    const Currency hundred = Currency::fromWhole(100), one = Currency::fromWhole(1);
    const Currency hroRate = ctx.amount(18).value_or(Currency());
    const Currency pml = ctx.amount(19).value_or(Currency()), mas = ctx.amount(20).value_or(Currency());
    for (Currency percent : {pml, mas}) {
        if (!percent.isZero() && (percent < one || percent > hundred)) {
            refuseCall(ctx, kThaiPercentRefused, QStringLiteral("The MAS and PML percentages are from 1 to 100."));
            return;
        }
    }
    const QString hroCode = ctx.trimmed(17), localOcc = ctx.trimmed(23), sicDetail = ctx.trimmed(24);
    if (hroCode.isEmpty() != hroRate.isZero()) {
        refuseCall(ctx, kThaiHroRefused, QStringLiteral("The HRO code and the HRO rate are given together."));
        return;
    }
    if (localOcc.isEmpty() || sicDetail.isEmpty()) {
        refuseCall(ctx, kThaiOccupancyNeeded, QStringLiteral("The local occupancy and the SIC detail are needed."));
        return;
    }
    const auto flag = [&](int i) {
        return ctx.trimmed(i).toUpper() == u"Y" ? QStringLiteral("Y") : QStringLiteral("N");
    };
    const QString survey = ctx.date(26);
    const QVariantList values{ctx.trimmed(15),     flag(16),
                              hroCode,             engine::boundAmount(hroRate),
                              engine::boundAmount(pml), engine::boundAmount(mas),
                              flag(21),            ctx.trimmed(22),
                              localOcc,            sicDetail,
                              ctx.integer(25).value_or(0), survey.isEmpty() ? QVariant() : QVariant(survey),
                              flag(27),            flag(28),
                              ctx.trimmed(12),     ctx.trimmed(13),
                              ctx.trimmed(14),     ctx.integer(9).value_or(0),
                              ctx.trimmed(10)};
    const QString columns = QStringLiteral(
        "local_risk_cd, interconn_fg, hro_cd, hro_rate, pml_pct, mas_pct, key_loc_fg, qual_grade_cd, local_occ_cd, "
        "prop_sic_cd, no_of_stories, last_survey_dt, replacement_cost_fg, mti_fg, userid_cd, src_sys_id, app_mode, "
        "loc_no, ref_group_cd");
    const QVariantList key = wipKey(ctx, 0, 1) << ctx.integer(7).value_or(0) << ctx.integer(8).value_or(0);
    QString sets = columns;
    sets.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tpprptyw SET %1 = ? WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? "
                       "AND risk_no = ? AND cov_no = 0")
            .arg(sets),
        values + key);
    if (updated > 0) return;
    const QVariantList added = values + QVariantList{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(3),
                                           ctx.integer(4).value_or(0), ctx.trimmed(5), ctx.integer(6).value_or(0),
                                           ctx.integer(7).value_or(0), ctx.integer(8).value_or(0),
                                           ctx.integer(11).value_or(0)};
    QStringList marks;
    for (qsizetype n = 0; n < added.size(); ++n) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO tpprptyw (%1, wip_no, wip_iter_no, policy_iss_off_cd, policy_no, "
                                    "certificate_no, renewal_cert_no, endorsement_no, sect_no, risk_no, sect_cd, "
                                    "cov_no) VALUES (%2, 0)")
                         .arg(columns, marks.join(QStringLiteral(", "))),
                     added);
}

void registerThaiPropertyProcedures(engine::Catalogue& catalogue) {
    const engine::Param language{"@language_id", Arg::Integer, 1};
    const engine::Param location{"@location_no", Arg::Integer}, sectNo{"@sect_no", Arg::Integer},
        riskNo{"@risk_no", Arg::Integer, 0};
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorse{"@endorsement_no", Arg::Integer};
    catalogue.add("cl_cr_property_prs", thaiProperty, {"@wip_no", "@wip_iter_no", location, sectNo, riskNo, language},
                  engine::Access::ReadsOnly);
    catalogue.add(
        "cl_cr_enq_property_prs", thaiPropertyIssued,
        {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, location, sectNo, riskNo, language},
        engine::Access::ReadsOnly);
    catalogue.add("cl_cr_thprop_select_prs", thaiCodeList,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, location, sectNo,
                   "@ref_group_cd", "@prop_kind"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_tsiclocc", locationOccupancies, {"@wip_no", "@wip_iter_no", location},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_subsic_cd", subSics, {"@sic_pattern"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_thproperty_pri", saveThaiProperty,
                  wipInWork(workKey({{"@sect_no", Arg::Integer},
                                     {"@risk_no", Arg::Integer},
                                     location,
                                     "@ref_group_cd",
                                     {"@sect_cd", Arg::Integer},
                                     "@userid_cd",
                                     "@src_sys_id",
                                     "@app_mode",
                                     "@local_risk_cd",
                                     "@interconn_fg",
                                     "@hro_cd",
                                     {"@hro_rate", Arg::Number},
                                     {"@pml_pct", Arg::Number},
                                     {"@mas_pct", Arg::Number},
                                     "@key_loc_fg",
                                     "@qual_grade_cd",
                                     "@local_occ_cd",
                                     "@sic_dtl_cd",
                                     {"@no_of_stories", Arg::Integer},
                                     {"@last_survey_dt", Arg::Date},
                                     "@replacement_cost_fg",
                                     "@mti_fg"})));
}

}  // namespace

// The PD/BI single-block figures of a section: one record of kind 'P' on the section's row of the
// property or the boiler table.
namespace {

constexpr qint32 kPdBiNeedWip = 20720;
constexpr qint32 kPdBiPercentRefused = 20721;
constexpr qint32 kPdBiAmountRefused = 20722;

const QString kPdBiColumns = QStringLiteral("t.pdbi_mas_pct, t.pdbi_pml_pct, t.pdbi_tsi_amt, t.pdbi_stop_loss_amt");
const Currency kPdBiMaxAmount = Currency::fromWhole(1000000000);

// (WIP, iteration, section number, risk number, kind) -> MAS %, PML %, TSI, stop loss.
void pdBiFigures(ProcContext& ctx, const QString& table) {
    ctx.selectResult(QStringLiteral("SELECT %1 FROM %2 t WHERE t.wip_no = ? AND t.wip_iter_no IN (?, ?) "
                                    "AND t.sect_no = ? AND t.risk_no = ? AND t.cov_no = 0 AND t.pdbi_kind_cd = ?")
                         .arg(kPdBiColumns, table),
                     wipKey(ctx, 0, 1) << ctx.integer(2).value_or(0) << ctx.integer(3).value_or(0)
                                       << ctx.trimmed(4).toUpper());
}

// (office, policy, certificate, renewal, endorsement, section number, risk number, kind) -> the
// issued figures as of that endorsement.
void pdBiFiguresIssued(ProcContext& ctx, const QString& table) {
    const QVariantList policy{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3)};
    ctx.selectResult(QStringLiteral("SELECT %1 FROM %2 t WHERE t.policy_iss_off_cd = ? AND t.policy_no = ? "
                                    "AND t.certificate_no = ? AND t.renewal_cert_no = ? AND t.sect_no = ? "
                                    "AND t.risk_no = ? AND t.cov_no = 0 AND t.pdbi_kind_cd = ? "
                                    "AND t.endorsement_no = (SELECT MAX(e.endorsement_no) FROM %2 e "
                                    "WHERE e.policy_iss_off_cd = ? AND e.policy_no = ? AND e.certificate_no = ? "
                                    "AND e.renewal_cert_no = ? AND e.endorsement_no <= ?)")
                         .arg(kPdBiColumns, table),
                     policy + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                                           ctx.trimmed(7).toUpper()} +
                         policy + QVariantList{ctx.integer(4).value_or(0)});
}

// (WIP, iteration, section number, risk number, PML %, MAS %, TSI, stop loss, source system, user,
// kind, transaction, office) -> nothing; the section's row is updated, or inserted when the
// worksheet has not written it yet. What the screen refuses is refused here too: percentages above
// 100, amounts below 0 or above 1,000,000,000.
void savePdBiFigures(ProcContext& ctx, const QString& table) {
    if (!requireWipKey(ctx, 0, kPdBiNeedWip, QStringLiteral("The PD/BI figures need the WIP and its iteration.")))
        return;
    const Currency hundred = Currency::fromWhole(100);
    const std::optional<Currency> pml = ctx.amount(4), mas = ctx.amount(5), tsi = ctx.amount(6),
                                  stopLoss = ctx.amount(7);
    if (!pml || !mas || *pml > hundred || *mas > hundred) {
        refuseCall(ctx, kPdBiPercentRefused, QStringLiteral("The MAS and PML percentages cannot be more than 100."));
        return;
    }
    for (const std::optional<Currency>& amount : {tsi, stopLoss}) {
        if (!amount || amount->units() < 0 || *amount > kPdBiMaxAmount) {
            refuseCall(ctx, kPdBiAmountRefused,
                       QStringLiteral("The TSI and the stop loss are amounts from 0 to 1,000,000,000."));
            return;
        }
    }
    const QVariantList values{engine::boundAmount(*mas),    engine::boundAmount(*pml), engine::boundAmount(*tsi),
                              engine::boundAmount(*stopLoss), ctx.trimmed(10).toUpper(), ctx.trimmed(8),
                              ctx.trimmed(9),                 ctx.trimmed(11)};
    const QVariantList key = wipKey(ctx, 0, 1) << ctx.integer(2).value_or(0) << ctx.integer(3).value_or(0);
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE %1 SET pdbi_mas_pct = ?, pdbi_pml_pct = ?, pdbi_tsi_amt = ?, pdbi_stop_loss_amt = ?, "
                       "pdbi_kind_cd = ?, src_sys_id = ?, userid_cd = ?, app_mode = ? WHERE wip_no = ? "
                       "AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? AND cov_no = 0")
            .arg(table),
        values + key);
    if (updated > 0) return;
    ctx.store().exec(QStringLiteral("INSERT INTO %1 (pdbi_mas_pct, pdbi_pml_pct, pdbi_tsi_amt, pdbi_stop_loss_amt, "
                                    "pdbi_kind_cd, src_sys_id, userid_cd, app_mode, wip_no, wip_iter_no, sect_no, "
                                    "risk_no, cov_no, policy_iss_off_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)")
                         .arg(table),
                     values + QVariantList{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0),
                                           ctx.integer(3).value_or(0), ctx.trimmed(12)});
}

void registerPdBiProcedures(engine::Catalogue& catalogue) {
    const engine::Param sectNo{"@sect_no", Arg::Integer}, riskNo{"@risk_no", Arg::Integer},
        kind{"@kind_cd", Arg::Text, "P"};
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorse{"@endorsement_no", Arg::Integer};
    const engine::Signature work{"@wip_no", "@wip_iter_no", sectNo, riskNo, kind};
    const engine::Signature issued{"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse,
                                   sectNo,              riskNo,       kind};
    const engine::Signature save = wipInWork({"@wip_no",
                                              "@wip_iter_no",
                                              sectNo,
                                              riskNo,
                                              {"@pml_pct", Arg::Number},
                                              {"@mas_pct", Arg::Number},
                                              {"@tsi_amt", Arg::Number},
                                              {"@stop_loss_amt", Arg::Number},
                                              "@src_sys_id",
                                              "@userid_cd",
                                              "@kind_cd",
                                              "@app_mode",
                                              "@policy_iss_off_cd"});
    const QString property = QStringLiteral("tpprptyw"), boiler = QStringLiteral("tpboilmcw");
    catalogue.add("cl_cr_tpprptyw_prop_prs", [=](ProcContext& ctx) { pdBiFigures(ctx, property); }, work,
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tpboilmcw_prs", [=](ProcContext& ctx) { pdBiFigures(ctx, boiler); }, work,
                  engine::Access::ReadsOnly);
    const QString propertyIssued = QStringLiteral("tpprpty"), boilerIssued = QStringLiteral("tpboilmc");
    catalogue.add("cl_cr_enq_tpprpty_prop_prs", [=](ProcContext& ctx) { pdBiFiguresIssued(ctx, propertyIssued); },
                  issued, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_enq_tpboilmc_prs", [=](ProcContext& ctx) { pdBiFiguresIssued(ctx, boilerIssued); }, issued,
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tpprptyw_prop_pri", [=](ProcContext& ctx) { savePdBiFigures(ctx, property); }, save);
    catalogue.add("cl_cr_tpboilmcw_pdbi_pri", [=](ProcContext& ctx) { savePdBiFigures(ctx, boiler); }, save);
}

}  // namespace

// The business interruption values of a risk and the fire rate of a coverage's extension.
namespace {

constexpr qint32 kRiskValuesNeedWip = 20600;
constexpr qint32 kIndemnityPeriodRefused = 20601;
constexpr qint32 kBiValueRefused = 20602;
constexpr qint32 kFirePremiumAndRate = 20603;

// The issued copy's policy key (office, policy, certificate, renewal at 0 to 3), its endorsement
// (at 4) the latest one up to that given; then the object columns named, bound from `from` on.
void selectIssuedAsOf(ProcContext& ctx, const QString& columns, const QString& table, const QStringList& objects,
                      int from, const QString& condition = QString()) {
    const QVariantList policy{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3)};
    QString where;
    QVariantList objectValues;
    for (int i = 0; i < objects.size(); ++i) {
        where += QStringLiteral(" AND t.%1 = ?").arg(objects[i]);
        objectValues << ctx.integer(from + i).value_or(0);
    }
    where += condition;
    ctx.selectResult(QStringLiteral("SELECT %1 FROM %2 t WHERE t.policy_iss_off_cd = ? AND t.policy_no = ? "
                                    "AND t.certificate_no = ? AND t.renewal_cert_no = ?%3 "
                                    "AND t.endorsement_no = (SELECT MAX(e.endorsement_no) FROM %2 e "
                                    "WHERE e.policy_iss_off_cd = ? AND e.policy_no = ? AND e.certificate_no = ? "
                                    "AND e.renewal_cert_no = ? AND e.endorsement_no <= ?)")
                         .arg(columns, table, where),
                     policy + objectValues + policy + QVariantList{ctx.integer(4).value_or(0)});
}

// Inserts a work row: the policy in work from the arguments 0 to 6 (WIP, iteration, office,
// policy, certificate, renewal, endorsement), then that many object numbers from 7 on (location,
// section, risk, coverage), then the value columns with their values.
void insertWorkRow(ProcContext& ctx, const QString& table, int objects, const QStringList& valueColumns,
                   const QVariantList& values) {
    static const char* const keyColumns[] = {"wip_no",          "wip_iter_no",    "policy_iss_off_cd", "policy_no",
                                             "certificate_no",  "renewal_cert_no", "endorsement_no",   "loc_no",
                                             "sect_no",         "risk_no",        "cov_no"};
    QStringList columns;
    QVariantList bound;
    for (int i = 0; i < 7 + objects; ++i) {
        columns << QLatin1String(keyColumns[i]);
        const bool number = i == 4 || i >= 6;
        bound << (number ? QVariant(ctx.integer(i).value_or(0)) : QVariant(ctx.trimmed(i)));
    }
    columns << valueColumns;
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     bound + values);
}

const QString kBiColumns = QStringLiteral("t.indemnity_period_months, t.bi_value");
// A risk's row written by the worksheet alone has no BI values yet: no row.
const QString kBiGiven = QStringLiteral(" AND (t.indemnity_period_months IS NOT NULL OR t.bi_value IS NOT NULL)");

// (WIP, iteration, location, section number, risk number) -> indemnity period, BI value. Object
// numbers are WIP-wide: the location is not needed to find the risk.
void businessInterruption(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + kBiColumns +
                         QStringLiteral(" FROM tpprptyw t WHERE t.wip_no = ? AND t.wip_iter_no IN (?, ?) "
                                        "AND t.sect_no = ? AND t.risk_no = ? AND t.cov_no = 0") +
                         kBiGiven,
                     wipKey(ctx, 0, 1) << ctx.integer(3).value_or(0) << ctx.integer(4).value_or(0));
}

// (office, policy, certificate, renewal, endorsement, location, section number, risk number) ->
// the issued risk's indemnity period and BI value, as of that endorsement.
void businessInterruptionIssued(ProcContext& ctx) {
    selectIssuedAsOf(ctx, kBiColumns, QStringLiteral("tpprpty"), {QStringLiteral("sect_no"), QStringLiteral("risk_no")},
                     6, QStringLiteral(" AND t.cov_no = 0") + kBiGiven);
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, location, section number,
// risk number, indemnity period, BI value, source system, user) -> nothing; the risk's row is
// updated, or inserted when the worksheet has not written it yet. The values the screen refuses
// are refused here too: whole months from 0 to 36, a BI value from 0 to 3 in steps of 0.5.
void saveBusinessInterruption(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kRiskValuesNeedWip, QStringLiteral("The BI values need the WIP and its iteration.")))
        return;
    const std::optional<engine::Decimal> period = ctx.decimal(10);
    const std::optional<qint64> months = period ? period->toInteger() : std::nullopt;
    if (!months || *months < 0 || *months > 36) {
        refuseCall(ctx, kIndemnityPeriodRefused, QStringLiteral("The indemnity period is whole months from 0 to 36."));
        return;
    }
    const std::optional<Currency> value = ctx.amount(11);
    if (!value || value->units() < 0 || *value > Currency::fromWhole(3) || value->units() % 5000 != 0) {
        refuseCall(ctx, kBiValueRefused, QStringLiteral("The BI value is from 0 to 3 in steps of 0.5."));
        return;
    }
    const QVariantList values{*months, engine::boundAmount(*value), ctx.trimmed(12), ctx.trimmed(13)};
    const QVariantList key = wipKey(ctx, 0, 1) << ctx.integer(8).value_or(0) << ctx.integer(9).value_or(0);
    const qint64 updated =
        ctx.store().exec(QStringLiteral("UPDATE tpprptyw SET indemnity_period_months = ?, bi_value = ?, src_sys_id = ?, "
                                        "userid_cd = ? WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? "
                                        "AND risk_no = ? AND cov_no = 0"),
                         values + key);
    if (updated > 0) return;
    insertWorkRow(ctx, QStringLiteral("tpprptyw"), 3,
                  {QStringLiteral("cov_no"), QStringLiteral("indemnity_period_months"), QStringLiteral("bi_value"),
                   QStringLiteral("src_sys_id"), QStringLiteral("userid_cd")},
                  QVariantList{0} + values);
}

const QString kFireColumns = QStringLiteral("COALESCE(t.fire_prem_amt, 0), COALESCE(t.fire_rate, 0)");

// (office, policy, certificate, renewal, endorsement, section number, risk number, coverage
// number[, WIP, iteration]) -> fire premium, fire rate. With the WIP, its work copy; without, the
// issued copy as of that endorsement.
void fireRate(ProcContext& ctx) {
    if (ctx.trimmed(8).isEmpty()) {
        selectIssuedAsOf(ctx, kFireColumns, QStringLiteral("tcovextn"),
                         {QStringLiteral("sect_no"), QStringLiteral("risk_no"), QStringLiteral("cov_no")}, 5);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT ") + kFireColumns +
                         QStringLiteral(" FROM tcovextnw t WHERE t.wip_no = ? AND t.wip_iter_no IN (?, ?) "
                                        "AND t.sect_no = ? AND t.risk_no = ? AND t.cov_no = ?"),
                     wipKey(ctx, 8, 9) << ctx.integer(5).value_or(0) << ctx.integer(6).value_or(0)
                                       << ctx.integer(7).value_or(0));
}

// The 38 values of the coverage extension's write: the key at 1 to 11, the fire rate at 16, the
// user at 31, the transaction at 32 and the fire premium at 38; the blank ones are not written.
// The coverage's row is updated, or inserted when the worksheet has not written it yet.
void saveFireRate(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kRiskValuesNeedWip, QStringLiteral("The fire rate needs the WIP and its iteration.")))
        return;
    const Currency rate = ctx.amount(15).value_or(Currency()), premium = ctx.amount(37).value_or(Currency());
    if (!rate.isZero() && !premium.isZero()) {
        refuseCall(ctx, kFirePremiumAndRate, QStringLiteral("Enter a fire premium or a fire rate, not both."));
        return;
    }
    const QVariantList values{engine::boundAmount(rate), engine::boundAmount(premium), ctx.trimmed(30),
                              ctx.trimmed(31)};
    const QVariantList key = wipKey(ctx, 0, 1) << ctx.integer(8).value_or(0) << ctx.integer(9).value_or(0)
                                               << ctx.integer(10).value_or(0);
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tcovextnw SET fire_rate = ?, fire_prem_amt = ?, userid_cd = ?, app_mode = ? "
                       "WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? AND cov_no = ?"),
        values + key);
    if (updated > 0) return;
    insertWorkRow(ctx, QStringLiteral("tcovextnw"), 4,
                  {QStringLiteral("fire_rate"), QStringLiteral("fire_prem_amt"), QStringLiteral("userid_cd"),
                   QStringLiteral("app_mode")},
                  values);
}

void registerRiskValueProcedures(engine::Catalogue& catalogue) {
    const engine::Param location{"@location_no", Arg::Integer}, sectNo{"@sect_no", Arg::Integer},
        riskNo{"@risk_no", Arg::Integer}, covNo{"@cov_no", Arg::Integer};
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorse{"@endorsement_no", Arg::Integer};
    catalogue.add("cl_cr_tpprptyw_bi_prs", businessInterruption, {"@wip_no", "@wip_iter_no", location, sectNo, riskNo},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tpprpty_bi_enq_prs", businessInterruptionIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, location, sectNo, riskNo},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tpprptyw_bi_priu", saveBusinessInterruption,
                  wipInWork(workKey({location,
                                     sectNo,
                                     riskNo,
                                     {"@indemnity_period", Arg::Number},
                                     {"@bi_value", Arg::Number},
                                     "@src_sys_id",
                                     "@userid_cd"})));
    catalogue.add("cl_chl_tcovextn_enq_prs", fireRate,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, sectNo, riskNo, covNo,
                   {"@wip_no", Arg::Text, ""}, {"@wip_iter_no", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    // Thirty-eight values by position, most of them blank.
    std::vector<engine::Param> fireParams = workKey({location, sectNo, riskNo, covNo});
    for (int at = 12; at <= 38; ++at) {
        const QByteArray filler = "@filler" + QByteArray::number(at);
        const char* name = at == 16 ? "@fire_rate" : at == 31 ? "@userid_cd" : at == 32 ? "@app_mode"
                                    : at == 38 ? "@fire_prem_amt" : filler.constData();
        fireParams.emplace_back(name, at == 16 || at == 38 ? Arg::Number : Arg::Text, nullptr);
    }
    catalogue.add("cl_chl_tcovextnw_pru", saveFireRate, wipInWork(std::move(fireParams)));
}

}  // namespace

// --- The property details save: the section's record, its China record, its further details ---

namespace {

constexpr qint32 kPropertyKeyRefused = 20580;
constexpr qint32 kPropertyNumberRefused = 20581;
constexpr qint32 kPropertyPercentRefused = 20582;
constexpr qint32 kPropertyUpdateMissing = 20583;
constexpr qint32 kFurtherDetailRefused = 20584;

// A whole-number argument not below 0, else refused by its name.
bool countArg(ProcContext& ctx, int i, const QString& what, qint64* out) {
    const qint64 v = ctx.integer(i).value_or(0);
    if (v < 0) {
        refuseCall(ctx, kPropertyNumberRefused,
                   QStringLiteral("The %1 %2 is not a number the property details can hold.").arg(what).arg(v));
        return false;
    }
    *out = v;
    return true;
}

// A percentage not below 0 (and, capped, not above 100), else refused by its name.
bool percentArg(ProcContext& ctx, int i, const QString& what, bool capped) {
    const Currency v = ctx.amount(i).value_or(Currency());
    if (v < Currency() || (capped && v > Currency::fromWhole(100))) {
        refuseCall(ctx, kPropertyPercentRefused,
                   QStringLiteral("The %1 must be a percentage%2.")
                       .arg(what, capped ? QStringLiteral(" from 0 to 100") : QStringLiteral(" not below 0")));
        return false;
    }
    return true;
}

QString flagArg(ProcContext& ctx, int i) {
    return ctx.trimmed(i).compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Y")
                                                                                   : QStringLiteral("N");
}

// The section record's values by argument position (from 0) and the column each goes to; the
// positions between are the caller's fixed fillers.
struct RecordArg {
    int at;
    const char* column;
    enum Kind { Text, Flag, Percent, Whole } kind;
};
constexpr RecordArg kRecordArgs[] = {
    {2, "policy_iss_off_cd", RecordArg::Text},    {3, "policy_no", RecordArg::Text},
    {5, "renewal_cert_no", RecordArg::Text},      {10, "constr_cd", RecordArg::Text},
    {11, "local_risk_cd", RecordArg::Text},       {13, "interconn_fg", RecordArg::Flag},
    {15, "sic_cd", RecordArg::Text},              {16, "hazard_grade_cd", RecordArg::Text},
    {17, "prop_desc", RecordArg::Text},           {18, "abonnement_fg", RecordArg::Flag},
    {19, "elec_verified_fg", RecordArg::Flag},    {20, "hro_cd", RecordArg::Text},
    {21, "hro_rate", RecordArg::Percent},         {22, "pml_pct", RecordArg::Percent},
    {23, "mas_pct", RecordArg::Percent},          {24, "key_loc_fg", RecordArg::Flag},
    {26, "userid_cd", RecordArg::Text},           {28, "qual_grade_cd", RecordArg::Text},
    {29, "src_sys_id", RecordArg::Text},          {30, "app_mode", RecordArg::Text},
    {42, "icc_cd", RecordArg::Text},              {49, "mti_fg", RecordArg::Flag},
    {50, "replacement_cost_fg", RecordArg::Flag}, {56, "local_occ_cd", RecordArg::Text},
    {79, "sic_dtl_cd", RecordArg::Text},          {80, "mfl_pct", RecordArg::Percent},
    {82, "no_of_stories", RecordArg::Whole},      {83, "year_built", RecordArg::Whole},
    {84, "sprinkler_fg", RecordArg::Flag},        {85, "sprinkler_pct", RecordArg::Percent},
    {86, "fire_brigade_cd", RecordArg::Text},
};
constexpr int kRecordArgCount = 87;

// The kinds of the 87 values: the key first (required), then texts but for the numbers below.
engine::Signature propertyRecordSignature() {
    static const std::vector<std::pair<int, Arg>> numbers = {
        {4, Arg::Integer},  {6, Arg::Integer},  {7, Arg::Integer},  {8, Arg::Integer}, {9, Arg::Integer},
        {21, Arg::Number},  {22, Arg::Number},  {23, Arg::Number},  {35, Arg::Number}, {36, Arg::Number},
        {37, Arg::Number},  {38, Arg::Number},  {39, Arg::Number},  {45, Arg::Number}, {46, Arg::Number},
        {47, Arg::Number},  {48, Arg::Number},  {52, Arg::Number},  {66, Arg::Number}, {67, Arg::Number},
        {68, Arg::Number},  {69, Arg::Number},  {70, Arg::Number},  {71, Arg::Number}, {72, Arg::Number},
        {73, Arg::Number},  {75, Arg::Number},  {78, Arg::Number},  {80, Arg::Number}, {82, Arg::Integer},
        {83, Arg::Integer}, {85, Arg::Number}};
    std::vector<engine::Param> params;
    for (int i = 0; i < kRecordArgCount; ++i) {
        Arg kind = Arg::Text;
        for (const auto& [at, k] : numbers)
            if (at == i) kind = k;
        const QByteArray name = i == 0 ? QByteArray("@wip_no")
                                : i == 1 ? QByteArray("@wip_iter_no")
                                         : "@value" + QByteArray::number(i + 1);
        if (i < 10) params.emplace_back(name.constData(), kind);
        else params.emplace_back(name.constData(), kind, nullptr);
    }
    return wipInWork(std::move(params));
}

// Writes the columns named into the row the condition finds, or into a new row that also takes the
// key columns' values.
void updateOrInsert(ProcContext& ctx, const QString& table, bool exists, QStringList names, QVariantList values,
                    const QString& where, const QVariantList& whereParams, const QStringList& keyNames,
                    const QVariantList& keyValues) {
    if (exists) {
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral(" = ?");
        ctx.store().exec(QStringLiteral("UPDATE %1 SET ").arg(table) + sets.join(QStringLiteral(", ")) + where,
                         values + whereParams);
        return;
    }
    names += keyNames;
    values += keyValues;
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        values);
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, section number, risk number,
// location, the screen's codes, flags and percentages ...: 87 values) -> 1 when stored. The
// section's line-of-business row takes the property details; a section the worksheet has not
// written yet gets its row here, described by its location's name. The update refuses a section
// without a row.
void writePropertyRecord(ProcContext& ctx, bool update) {
    if (!requireWipKey(ctx, 0, kPropertyKeyRefused,
                       QStringLiteral("The property details of a section need the WIP and its iteration.")) ||
        !requireWipInWork(ctx, 0, 1, kPropertyKeyRefused))
        return;
    qint64 sectNo = 0, riskNo = 0, locNo = 0, stories = 0, year = 0;
    bool sectCdGiven = false;
    const qint64 sectCd = ctx.trimmed(25).toLongLong(&sectCdGiven);
    if (!countArg(ctx, 7, QStringLiteral("section number"), &sectNo) ||
        !countArg(ctx, 8, QStringLiteral("risk number"), &riskNo) ||
        !countArg(ctx, 9, QStringLiteral("location number"), &locNo) ||
        !countArg(ctx, 82, QStringLiteral("number of stories"), &stories) ||
        !countArg(ctx, 83, QStringLiteral("year built"), &year))
        return;
    if (!sectCdGiven || sectCd < 0) {
        refuseCall(ctx, kPropertyNumberRefused,
                   QStringLiteral("The section code '%1' is not a number the property details can hold.")
                       .arg(ctx.trimmed(25)));
        return;
    }
    if (!percentArg(ctx, 85, QStringLiteral("sprinklered percentage"), true) ||
        !percentArg(ctx, 22, QStringLiteral("PML"), false) || !percentArg(ctx, 23, QStringLiteral("MAS"), false) ||
        !percentArg(ctx, 80, QStringLiteral("MFL"), false) || !percentArg(ctx, 21, QStringLiteral("HRO rate"), false))
        return;

    QStringList names{QStringLiteral("loc_no"), QStringLiteral("sect_cd"), QStringLiteral("certificate_no"),
                      QStringLiteral("endorsement_no")};
    QVariantList values{locNo, sectCd, ctx.integer(4).value_or(0), ctx.integer(6).value_or(0)};
    for (const RecordArg& a : kRecordArgs) {
        names << QLatin1String(a.column);
        switch (a.kind) {
        case RecordArg::Text: values << ctx.trimmed(a.at); break;
        case RecordArg::Flag: values << flagArg(ctx, a.at); break;
        case RecordArg::Percent: values << amountOrZero(ctx, a.at); break;
        case RecordArg::Whole: values << ctx.integer(a.at).value_or(0); break;
        }
    }
    const QString wip = ctx.trimmed(0);
    const QVariantList key = QVariantList{wip} + iterationSpellings(ctx.trimmed(1)) + QVariantList{sectNo, riskNo};
    const QString where =
        QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? AND cov_no = 0");
    const bool exists = !ctx.store().query(QStringLiteral("SELECT 1 FROM tpprptyw") + where, key).rows.isEmpty();
    if (update && !exists) {
        refuseCall(ctx, kPropertyUpdateMissing,
                   QStringLiteral("Section %1 has no property details to change: they may have been removed meanwhile.")
                       .arg(sectNo));
        return;
    }
    updateOrInsert(ctx, QStringLiteral("tpprptyw"), exists, names, values, where, key,
                   {QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("sect_no"),
                    QStringLiteral("risk_no"), QStringLiteral("cov_no")},
                   {wip, ctx.trimmed(1), sectNo, riskNo, 0});
    // The description the screen shows for the section: its location's name until it has one.
    ctx.store().exec(QStringLiteral("UPDATE tpprptyw SET loc_desc = (SELECT MAX(l.loc_nm) FROM tlocatew l "
                                    "WHERE l.wip_no = tpprptyw.wip_no AND l.wip_iter_no = tpprptyw.wip_iter_no "
                                    "AND l.loc_no = tpprptyw.loc_no)") +
                         where + QStringLiteral(" AND loc_desc IS NULL"),
                     key);
    ctx.selectResult(QStringLiteral("SELECT 1 AS stored"));
}

// The China record's columns by argument position (from 0); positions 23 and 25 carry nothing.
struct ChinaArg {
    int at;
    const char* column;
    enum Kind { Text, Whole, Amount } kind;
};
constexpr ChinaArg kChinaArgs[] = {
    {4, "product_cd", ChinaArg::Text},
    {5, "pd_bi_cd", ChinaArg::Text},
    {6, "overall_risk_pct", ChinaArg::Amount},
    {7, "sprinkler_fg", ChinaArg::Whole},
    {8, "sprinkler_pct", ChinaArg::Amount},
    {9, "total_sum_insured", ChinaArg::Amount},
    {10, "mas_pct", ChinaArg::Amount},
    {11, "mas_amt", ChinaArg::Amount},
    {12, "mfl_pct", ChinaArg::Amount},
    {13, "mfl_amt", ChinaArg::Amount},
    {14, "pml_pct", ChinaArg::Amount},
    {15, "pml_amt", ChinaArg::Amount},
    {16, "related_policy_no", ChinaArg::Text},
    {17, "related_location_no", ChinaArg::Whole},
    {18, "annual_rate_pct", ChinaArg::Amount},
    {19, "max_922", ChinaArg::Amount},
    {20, "risk_desc", ChinaArg::Text},
    {21, "plant_year", ChinaArg::Whole},
    {22, "fire_brigade_resp_time", ChinaArg::Text},
    {24, "maintenance_period_months", ChinaArg::Amount},
    {26, "earthquake_limit", ChinaArg::Amount},
    {27, "storm_limit", ChinaArg::Amount},
    {28, "src_sys_id", ChinaArg::Text},
    {29, "userid_cd", ChinaArg::Text},
    {31, "munich_hazard_eq", ChinaArg::Text},
    {32, "contract_months", ChinaArg::Amount},
    {33, "tpl_limit", ChinaArg::Amount},
    {34, "testing_period", ChinaArg::Text},
    {35, "risk_cd", ChinaArg::Whole},
};

engine::Signature chinaRecordSignature() {
    std::vector<engine::Param> params{"@wip_no", "@wip_iter_no", {"@loc_no", Arg::Integer},
                                      {"@section_cd", Arg::Integer}};
    for (int i = 4; i < 36; ++i) {
        Arg kind = Arg::Text;
        for (const ChinaArg& a : kChinaArgs)
            if (a.at == i && a.kind != ChinaArg::Text) kind = a.kind == ChinaArg::Whole ? Arg::Integer : Arg::Number;
        if (i == 24 || i == 25) kind = Arg::Number;
        const QByteArray name = i == 0 ? QByteArray("@wip_no")
                                : i == 1 ? QByteArray("@wip_iter_no")
                                         : "@value" + QByteArray::number(i + 1);
        params.emplace_back(name.constData(), kind, nullptr);
    }
    return wipInWork(std::move(params));
}

// The key of a section's China record and further details: WIP, iteration, location, section.
bool sectionKey(ProcContext& ctx, QVariantList* key) {
    if (!requireWipKey(ctx, 0, kPropertyKeyRefused,
                       QStringLiteral("The property details of a section need the WIP and its iteration.")))
        return false;
    qint64 loc = 0, section = 0;
    if (!countArg(ctx, 2, QStringLiteral("location number"), &loc) ||
        !countArg(ctx, 3, QStringLiteral("section number"), &section))
        return false;
    *key = {ctx.trimmed(0), ctx.trimmed(1), loc, section};
    return true;
}

const QString kChinaKeyWhere =
    QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND section_cd = ?");

QVariantList chinaWhere(const QVariantList& key) {
    return QVariantList{key[0]} + iterationSpellings(key[1].toString()) + QVariantList{key[2], key[3]};
}

// (WIP, iteration, location, section, product, PD/BI, ... : 36 values) -> the section's China
// record, written or rewritten.
void writeChinaRecord(ProcContext& ctx) {
    QVariantList key;
    if (!sectionKey(ctx, &key)) return;
    if (!percentArg(ctx, 8, QStringLiteral("sprinklered percentage"), true)) return;
    // A share of the total sum insured, and the rate on it, is never above the whole.
    if (!percentArg(ctx, 10, QStringLiteral("MAS %"), true) || !percentArg(ctx, 12, QStringLiteral("MFL %"), true) ||
        !percentArg(ctx, 14, QStringLiteral("PML %"), true) ||
        !percentArg(ctx, 18, QStringLiteral("annual rate %"), true))
        return;
    QStringList names;
    QVariantList values;
    for (const ChinaArg& a : kChinaArgs) {
        names << QLatin1String(a.column);
        switch (a.kind) {
        case ChinaArg::Text: values << ctx.trimmed(a.at); break;
        case ChinaArg::Whole: values << ctx.integer(a.at).value_or(0); break;
        case ChinaArg::Amount: values << amountOrZero(ctx, a.at); break;
        }
    }
    names << QStringLiteral("local_authority_ind");
    // The property screen sends "1"/"0", the energy screens "Y"/"N".
    const QString local = ctx.trimmed(30).toUpper();
    values << (local == u"1" || local == u"Y" ? QStringLiteral("Y") : QStringLiteral("N"));
    const QVariantList where = chinaWhere(key);
    const bool exists =
        !ctx.store().query(QStringLiteral("SELECT 1 FROM tpprptyw_chn") + kChinaKeyWhere, where).rows.isEmpty();
    updateOrInsert(ctx, QStringLiteral("tpprptyw_chn"), exists, names, values, kChinaKeyWhere, where,
                   {QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("loc_no"),
                    QStringLiteral("section_cd")},
                   key);
    ctx.selectResult(QStringLiteral("SELECT 1 AS stored"));
}

// (WIP, iteration, location, section) -> the section's further details are gone.
void deleteFurtherDetails(ProcContext& ctx) {
    QVariantList key;
    if (!sectionKey(ctx, &key)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpprptyw_adtnl") + kChinaKeyWhere, chinaWhere(key));
    ctx.selectResult(QStringLiteral("SELECT 1 AS stored"));
}

// (WIP, iteration, location, section, product, code type, place, code, source, user, mode) ->
// one more further detail of the section.
void insertFurtherDetail(ProcContext& ctx) {
    QVariantList key;
    if (!sectionKey(ctx, &key)) return;
    const QString list = ctx.trimmed(5), code = ctx.trimmed(7);
    // No place: the code is the section's one code of the list, replacing the one it had.
    const bool only = ctx.arg(6).isNull();
    const qint64 seq = only ? 1 : ctx.integer(6).value_or(0);
    if (only && !list.isEmpty())
        ctx.store().exec(QStringLiteral("DELETE FROM tpprptyw_adtnl") + kChinaKeyWhere + QStringLiteral(" AND list_nm = ?"),
                         chinaWhere(key) + QVariantList{list});
    if (list.isEmpty() || code.isEmpty() || seq < 1) {
        refuseCall(ctx, kFurtherDetailRefused,
                   QStringLiteral("A further detail of a section needs its code list, a place from 1 and a code."));
        return;
    }
    const QVariantList where = chinaWhere(key) + QVariantList{list, seq};
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tpprptyw_adtnl") + kChinaKeyWhere +
                        QStringLiteral(" AND list_nm = ? AND seq_no = ?"),
                    where)
             .rows.isEmpty()) {
        refuseCall(ctx, kFurtherDetailRefused,
                   QStringLiteral("The section already has a %1 in place %2.").arg(list).arg(seq));
        return;
    }
    ctx.store().exec(QStringLiteral("INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, "
                                    "seq_no, item_cd, product_cd, src_sys_id, userid_cd, app_mode) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{list, seq, code, ctx.trimmed(4), ctx.trimmed(8), ctx.trimmed(9),
                                        ctx.trimmed(10)});
    ctx.selectResult(QStringLiteral("SELECT 1 AS stored"));
}

void registerPropertySave(engine::Catalogue& catalogue) {
    const engine::Param location{"@location_no", Arg::Integer}, sectNo{"@sect_no", Arg::Integer},
        riskNo{"@risk_no", Arg::Integer, 0};
    // The save's existence check: any row of the section is its record.
    catalogue.add("cl_chl_property_prs", propertyRecord,
                  {"@wip_no", "@wip_iter_no", location, sectNo, riskNo, {"@language_id", Arg::Integer, 1}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_PROPERTY_PRI", [](ProcContext& ctx) { writePropertyRecord(ctx, false); },
                  propertyRecordSignature());
    catalogue.add("CL_CHN_PROPERTY_PRU", [](ProcContext& ctx) { writePropertyRecord(ctx, true); },
                  propertyRecordSignature());
    catalogue.add("CL_CHN_INSUPD_TPPRPTYW_CHN", writeChinaRecord, chinaRecordSignature());
    catalogue.add("CL_CHN_DEL_TPPRPTYW_ADTNL_CHN", deleteFurtherDetails,
                  {"@wip_no", "@wip_iter_no", {"@loc_no", Arg::Integer}, {"@section_cd", Arg::Integer}});
    catalogue.add("CL_CHN_INS_TPPRPTYW_ADTNL_CHN", insertFurtherDetail,
                  wipInWork({"@wip_no",
                             "@wip_iter_no",
                             {"@loc_no", Arg::Integer},
                             {"@section_cd", Arg::Integer},
                             "@product_cd",
                             "@list_nm",
                             {"@seq_no", Arg::Integer},
                             "@item_cd",
                             {"@src_sys_id", Arg::Text, nullptr},
                             {"@userid_cd", Arg::Text, nullptr},
                             {"@app_mode", Arg::Text, nullptr}}));
}

// --- The PD/BI split of a section: property damage and business interruption ---

constexpr qint32 kSplitKeyRefused = 20740;
constexpr qint32 kSplitNumberRefused = 20741;
constexpr qint32 kSplitPercentRefused = 20742;
constexpr qint32 kSplitAmountRefused = 20743;
constexpr qint32 kSplitCodeRefused = 20744;

// The split's columns in the order the screen counts them (1 to 10), BI first; 0 where none is kept.
const QString kSplitColumns = QStringLiteral(
    "COALESCE(p.bi_mas_pct, 0), COALESCE(p.bi_pml_pct, 0), COALESCE(p.bi_tsi_amt, 0), "
    "COALESCE(p.bi_stop_loss_amt, 0), COALESCE(p.pd_mas_pct, 0), COALESCE(p.pd_pml_pct, 0), "
    "COALESCE(p.pd_tsi_amt, 0), COALESCE(p.pd_stop_loss_amt, 0), COALESCE(p.pd_mfl_pct, 0), "
    "COALESCE(p.bi_mfl_pct, 0)");

// (WIP, iteration, section number, risk number) -> the section's PD/BI split; no row without one.
void pdBiSplit(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + kSplitColumns +
                         QStringLiteral(" FROM tpprptyw p WHERE p.wip_no = ? AND p.wip_iter_no IN (?, ?) "
                                        "AND p.sect_no = ? AND p.risk_no = ? AND p.cov_no = 0"),
                     wipKey(ctx, 0, 1) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, section number, risk number) -> the issued
// section's PD/BI split, as of that endorsement.
void pdBiSplitIssued(ProcContext& ctx) {
    const QVariantList policy{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3)};
    ctx.selectResult(QStringLiteral("SELECT ") + kSplitColumns + kIssuedSection +
                         QStringLiteral("AND p.sect_no = ? AND p.risk_no = ? AND p.cov_no = 0 ") + kAsOfEndorsement,
                     policy + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)} + policy +
                         QVariantList{ctx.integer(4).value_or(0)});
}

// The split's values by argument position (from 0) and their columns.
struct PdBiArg {
    int at;
    const char* column;
    enum Kind { Percent, Sum, StopLoss } kind;
    const char* what;
};
constexpr PdBiArg kPdBiArgs[] = {
    {4, "pd_mas_pct", PdBiArg::Percent, "PD MAS %"},        {5, "pd_pml_pct", PdBiArg::Percent, "PD PML %"},
    {6, "bi_mas_pct", PdBiArg::Percent, "BI MAS %"},        {7, "bi_pml_pct", PdBiArg::Percent, "BI PML %"},
    {8, "pd_tsi_amt", PdBiArg::Sum, "PD TSI"},              {9, "bi_tsi_amt", PdBiArg::Sum, "BI TSI"},
    {10, "pd_stop_loss_amt", PdBiArg::StopLoss, "PD stop loss"},
    {11, "bi_stop_loss_amt", PdBiArg::StopLoss, "BI stop loss"},
    {16, "pd_mfl_pct", PdBiArg::Percent, "PD MFL %"},       {17, "bi_mfl_pct", PdBiArg::Percent, "BI MFL %"},
};

// A block's share of the combined percentage: the percentage weighted by the block's TSI.
Currency combinedPercent(Currency pdPct, Currency pdTsi, Currency biPct, Currency biTsi) {
    return ((pdPct * pdTsi + biPct * biTsi) / (pdTsi + biTsi)).round(2, Rounding::HalfAwayFromZero);
}

// (WIP, iteration, section number, risk number, PD MAS %, PD PML %, BI MAS %, BI PML %, PD TSI,
// BI TSI, PD stop loss, BI stop loss, source, user, mode, office, PD MFL %, BI MFL %, location, key
// loss estimate code) -> the section's combined PML %, MFL % and MAS %: each block's percentage
// weighted by its TSI. The section's line-of-business row takes the split; a section without one
// gets it here. What the screen refuses is refused: a percentage outside 0 to 200, a TSI not
// above 0 or above 1,000,000,000, a stop loss outside 0 to 1,000,000,000.
void writePdBiSplit(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kSplitKeyRefused, QStringLiteral("The PD/BI split of a section needs the WIP and its iteration.")))
        return;
    const qint64 sectNo = ctx.integer(2).value_or(0), riskNo = ctx.integer(3).value_or(0),
                 locNo = ctx.integer(18).value_or(0);
    if (sectNo < 1 || riskNo < 0 || locNo < 0) {
        refuseCall(ctx, kSplitNumberRefused,
                   QStringLiteral("Section %1, risk %2 of location %3 is no section the PD/BI split can be kept for.")
                       .arg(sectNo)
                       .arg(riskNo)
                       .arg(locNo));
        return;
    }
    const Currency limitPct = Currency::fromWhole(200), limitAmount = Currency::fromWhole(1000000000);
    Currency v[20];
    QStringList names{QStringLiteral("loc_no"), QStringLiteral("key_loss_est_cd"), QStringLiteral("src_sys_id"),
                      QStringLiteral("userid_cd"), QStringLiteral("app_mode")};
    QVariantList values{locNo, ctx.trimmed(19), ctx.trimmed(12), ctx.trimmed(13), ctx.trimmed(14)};
    for (const PdBiArg& a : kPdBiArgs) {
        std::optional<Currency> given;
        try {
            given = ctx.amount(a.at);
        } catch (const CurrencyOverflow&) {
            given = Currency::max();
        }
        const Currency x = given.value_or(Currency());
        const bool percent = a.kind == PdBiArg::Percent;
        const bool bad = percent ? (x < Currency() || x > limitPct)
                                 : (x > limitAmount || (a.kind == PdBiArg::Sum ? x <= Currency() : x < Currency()));
        if (bad) {
            refuseCall(ctx, percent ? kSplitPercentRefused : kSplitAmountRefused,
                       percent ? QStringLiteral("The %1 must be from 0 to 200.").arg(QLatin1String(a.what))
                       : a.kind == PdBiArg::Sum
                           ? QStringLiteral("The %1 must be above 0 and not above 1,000,000,000.").arg(QLatin1String(a.what))
                           : QStringLiteral("The %1 must be from 0 to 1,000,000,000.").arg(QLatin1String(a.what)));
            return;
        }
        v[a.at] = x;
        names << QLatin1String(a.column);
        values << x.toWire();
    }
    const QString code = ctx.trimmed(19);
    static const QRegularExpression band(QStringLiteral("^(0[1-9])?$"));
    if (!band.match(code).hasMatch()) {
        refuseCall(ctx, kSplitCodeRefused,
                   QStringLiteral("The key loss estimate code '%1' is none of the bands 01 to 09.").arg(code));
        return;
    }
    const QString wip = ctx.trimmed(0);
    const QVariantList key = QVariantList{wip} + iterationSpellings(ctx.trimmed(1)) + QVariantList{sectNo, riskNo};
    const QString where =
        QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? AND cov_no = 0");
    const bool exists = !ctx.store().query(QStringLiteral("SELECT 1 FROM tpprptyw") + where, key).rows.isEmpty();
    if (!exists) {
        names << QStringLiteral("policy_iss_off_cd");
        values << ctx.trimmed(15);
    }
    updateOrInsert(ctx, QStringLiteral("tpprptyw"), exists, names, values, where, key,
                   {QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("sect_no"),
                    QStringLiteral("risk_no"), QStringLiteral("cov_no")},
                   {wip, ctx.trimmed(1), sectNo, riskNo, 0});
    const Currency pdTsi = v[8], biTsi = v[9];
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("pml_pct"), engine::ColumnType::Numeric},
                  {QStringLiteral("mfl_pct"), engine::ColumnType::Numeric},
                  {QStringLiteral("mas_pct"), engine::ColumnType::Numeric}};
    rs.rows = {{combinedPercent(v[5], pdTsi, v[7], biTsi).toText(2),
                combinedPercent(v[16], pdTsi, v[17], biTsi).toText(2),
                combinedPercent(v[4], pdTsi, v[6], biTsi).toText(2)}};
    ctx.emitResult(std::move(rs));
}

}  // namespace


void registerPropertyProcedures(engine::Catalogue& catalogue) {
    registerThaiPropertyProcedures(catalogue);
    registerPdBiProcedures(catalogue);
    registerRiskValueProcedures(catalogue);
    registerPropertyLocationProcedures(catalogue);
    const engine::Param language{"@language_id", Arg::Integer, 1};
    const engine::Param location{"@location_no", Arg::Integer}, sectNo{"@sect_no", Arg::Integer},
        riskNo{"@risk_no", Arg::Integer, 0};
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorse{"@endorsement_no", Arg::Integer};
    catalogue.add("CL_CHN_PROPERTY_PRS", propertyRecord,
                  {"@wip_no", "@wip_iter_no", location, sectNo, riskNo, language}, engine::Access::ReadsOnly);
    catalogue.add(
        "CL_CHN_ENQ_PROPERTY_PRS", propertyRecordIssued,
        {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, location, sectNo, riskNo, language},
        engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tblockno_prs", blockDetail, {"@block_no", "@addr", "@kind", "@ref_group_cd"},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_TSICCODES", sicCodes, {"@wip_no", "@wip_iter_no", location},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_TSICCODES_ENQ", sicCodesIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, location},
                  engine::Access::ReadsOnly);
    const engine::Signature chinaKey{"@policy_no",
                                     cert,
                                     "@renewal_cert_no",
                                     endorse,
                                     "@policy_iss_off_cd",
                                     "@wip_no",
                                     "@wip_iter_no",
                                     location,
                                     {"@section_cd", Arg::Integer},
                                     {"@enquiry_fg", Arg::Text, "N"}};
    catalogue.add("CL_CHN_GET_TPPRPTY_CHN", chinaRecord, chinaKey, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_TPPRPTY_ADTNL_CHN", chinaFurtherDetails, chinaKey, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_IS_KEY_LOCATION", keyLocation, {"@wip_no", "@wip_iter_no", location},
                  engine::Access::ReadsOnly);
    registerPropertySave(catalogue);
    catalogue.add("cl_cr_tpprptyw_prs", pdBiSplit,
                  {"@wip_no", "@wip_iter_no", {"@sect_no", Arg::Integer}, {"@risk_no", Arg::Integer, 0}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_enq_tpprpty_prs", pdBiSplitIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, {"@sect_no", Arg::Integer},
                   {"@risk_no", Arg::Integer, 0}},
                  engine::Access::ReadsOnly);
    std::vector<engine::Param> split{"@wip_no", "@wip_iter_no", {"@sect_no", Arg::Integer}, {"@risk_no", Arg::Integer}};
    for (const char* name : {"@pd_mas_pct", "@pd_pml_pct", "@bi_mas_pct", "@bi_pml_pct", "@pd_tsi_amt", "@bi_tsi_amt",
                             "@pd_stop_loss_amt", "@bi_stop_loss_amt"})
        split.emplace_back(name, Arg::Number);
    for (const char* name : {"@src_sys_id", "@userid_cd", "@app_mode", "@policy_iss_off_cd"})
        split.emplace_back(name, Arg::Text, nullptr);
    split.emplace_back("@pd_mfl_pct", Arg::Number, 0);
    split.emplace_back("@bi_mfl_pct", Arg::Number, 0);
    split.emplace_back("@loc_no", Arg::Integer, 0);
    split.emplace_back("@key_loss_est_cd", Arg::Text, nullptr);
    catalogue.add("cl_cr_tpprptyw_pdbi_pri", writePdBiSplit, wipInWork(std::move(split)));
}

}  // namespace koru::procedures
