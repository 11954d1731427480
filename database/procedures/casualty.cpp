// The China casualty sections in work: the section row (tpcasltysectw), its detail rows
// (tpcasltydtlw) and the occupations of an employer's liability section (tpcasltyoccw), keyed by
// WIP, iteration, location and the section's number; the enquiry reads take the issued copies by
// the policy key. A casualty product's preset product type and nature of business (tcasprodtype).

#include "database/procedures/procedures.h"
#include "database/procedures/section_rows.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 24600;
constexpr qint32 kSectionRequired = 24601;
constexpr qint32 kNoBusiness = 24602;
constexpr qint32 kNoProductType = 24603;
constexpr qint32 kNoLimit = 24604;
constexpr qint32 kBadNumber = 24605;
constexpr qint32 kNotTheWipsLocation = 24606;

// The nine key columns, in the order the reads give them (columns 1 to 9).
const QString kKeyColumns = QStringLiteral("wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, "
                                           "certificate_no, renewal_cert_no, endorsement_no");
const QString kWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND sect_no = ?");
// The read's ten arguments: WIP key, policy key, location, section, enquiry flag (1: the issued copy).
void readRows(ProcContext& ctx, const QString& table, const QString& columns, const QString& order) {
    selectSectionRows(ctx, table, kKeyColumns + QStringLiteral(", ") + columns, order);
}

// (WIP key, policy key, location, section, enquiry) -> key columns, then liability type, nature
// of business, coverage type, business, jurisdiction, territory, product type, trigger, deposit
// and minimum factors, retroactive date, deposit and minimum totals, remarks, source (24), the six
// limits, user (31), two spare columns and the limit of liability code (34).
void readSection(ProcContext& ctx) {
    readRows(ctx, QStringLiteral("tpcasltysect"),
             QStringLiteral("liab_type_cd, nature_of_business_cd, cov_type_cd, business_txt, jurisdiction_cd, "
                            "territory_cd, prod_type_cd, pol_trigger_cd, dep_prem_factor_pct, min_prem_factor_pct, "
                            "one_retro_dt, tot_dep_prem_amt, tot_min_prem_amt, remarks_txt, src_sys_id, "
                            "gen_agg_lmt_amt, comp_op_agg_lmt_amt, personal_adv_lmt_amt, each_occ_lmt_amt, "
                            "fire_dmg_lmt_amt, medical_exp_lmt_amt, userid_cd, '' AS spare_1, '' AS spare_2, "
                            "liab_limit_cd"),
             QString());
}

// (as readSection) -> key columns, detail id, then the 17 detail values in the insert's order.
void readDetails(ProcContext& ctx) {
    readRows(ctx, QStringLiteral("tpcasltydtl"),
             QStringLiteral("detail_id, coverage_cd, period_cd, period_no, occ_liab_amt, agg_liab_amt, wage_pct, "
                            "pd_lmt_amt, pd_max_no, prod_txt, oper_txt, prem_rt_pct, ded_amt, prem_basis_cd, value_amt, "
                            "prem_amt, ded_type_cd, excess_amt"),
             QStringLiteral(" ORDER BY detail_id"));
}

// (as readSection) -> key columns, occupation id, then the 8 occupation values in the insert's order.
void readOccupations(ProcContext& ctx) {
    readRows(ctx, QStringLiteral("tpcasltyocc"),
             QStringLiteral("occupation_id, occupation_txt, nationality_txt, emp_cnt, payroll_amt, prem_rate_pct, "
                            "prem_amt, hosp_income_prem_rt, hosp_income_prem_amt"),
             QStringLiteral(" ORDER BY occupation_id"));
}

// The WIP key given, the section one of the WIP's location `locArg`; false after the refusal.
bool sectionOfTheWip(ProcContext& ctx, int locArg) {
    if (!requireWipKey(ctx, 0, kWipRequired, QStringLiteral("A WIP number and its iteration are required.")))
        return false;
    if (ctx.integer(locArg + 1).value_or(0) <= 0) {
        refuseCall(ctx, kSectionRequired, QStringLiteral("A casualty row needs its section's number."));
        return false;
    }
    return requireWipLocation(ctx, wipAndIterations(ctx, 0), ctx.integer(locArg).value_or(0), kNotTheWipsLocation);
}

const QStringList kKeyList{QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("loc_no"),
                           QStringLiteral("sect_no")};

// The key and policy columns of a write from its nine key arguments.
const QStringList kWriteKeyColumns = kKeyList + QStringList{QStringLiteral("policy_iss_off_cd"), QStringLiteral("policy_no"),
                                                           QStringLiteral("certificate_no"), QStringLiteral("renewal_cert_no"),
                                                           QStringLiteral("endorsement_no")};
QVariantList writeKeyValues(ProcContext& ctx) {
    return {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(7).value_or(0), ctx.integer(8).value_or(0), ctx.trimmed(2),
            ctx.trimmed(3), ctx.integer(4).value_or(0), renewalCertArg(ctx, 5), ctx.integer(6).value_or(0)};
}

QVariant dateOrNull(ProcContext& ctx, int i) {
    const QString date = ctx.date(i);
    return date.isEmpty() ? QVariant() : QVariant(date);
}

// (WIP key, policy key, location, section, liability type, nature of business, coverage type,
// business, jurisdiction, territory, product type, trigger, deposit and minimum factors,
// retroactive date (blank: none), deposit and minimum totals, remarks, the six limits, source,
// user, limit of liability code): the section row in place of the stored one. A section has its
// nature of business, product type and limit of liability, as every casualty screen asks.
void saveSection(ProcContext& ctx) {
    if (!sectionOfTheWip(ctx, 7)) return;
    if (ctx.trimmed(10).isEmpty())
        return refuseCall(ctx, kNoBusiness, QStringLiteral("A casualty section needs its nature of business."));
    if (ctx.trimmed(15).isEmpty())
        return refuseCall(ctx, kNoProductType, QStringLiteral("A casualty section needs its product type."));
    if (ctx.trimmed(31).isEmpty())
        return refuseCall(ctx, kNoLimit, QStringLiteral("A casualty section needs its limit of liability."));
    replaceRow(ctx, QStringLiteral("tpcasltysectw"), kKeyList,
               kWriteKeyColumns + QStringList{"liab_type_cd", "nature_of_business_cd", "cov_type_cd", "business_txt",
                                              "jurisdiction_cd", "territory_cd", "prod_type_cd", "pol_trigger_cd",
                                              "dep_prem_factor_pct", "min_prem_factor_pct", "one_retro_dt",
                                              "tot_dep_prem_amt", "tot_min_prem_amt", "remarks_txt", "gen_agg_lmt_amt",
                                              "comp_op_agg_lmt_amt", "personal_adv_lmt_amt", "each_occ_lmt_amt",
                                              "fire_dmg_lmt_amt", "medical_exp_lmt_amt", "src_sys_id", "userid_cd",
                                              "liab_limit_cd"},
               writeKeyValues(ctx) +
                   QVariantList{ctx.trimmed(9), ctx.trimmed(10), ctx.trimmed(11), ctx.trimmed(12), ctx.trimmed(13),
                                ctx.trimmed(14), ctx.trimmed(15), ctx.trimmed(16), amountOrZero(ctx, 17),
                                amountOrZero(ctx, 18), dateOrNull(ctx, 19), amountOrZero(ctx, 20),
                                amountOrZero(ctx, 21), ctx.trimmed(22), amountOrZero(ctx, 23), amountOrZero(ctx, 24),
                                amountOrZero(ctx, 25), amountOrZero(ctx, 26), amountOrZero(ctx, 27),
                                amountOrZero(ctx, 28), ctx.trimmed(29), ctx.loginName(), ctx.trimmed(31)});
}

// The id a row is written under: its own, or the next of its section for -1; 0 and other
// negatives are no id.
std::optional<qint64> rowId(ProcContext& ctx, const QString& table, const QString& column) {
    const qint64 n = ctx.integer(9).value_or(0);
    if (n > 0) return n;
    if (n != -1) {
        refuseCall(ctx, kBadNumber, QStringLiteral("%1 is not a %2 to write (-1 for a new one).").arg(n).arg(column));
        return std::nullopt;
    }
    const engine::StoreResult top = ctx.store().query(
        QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(column, table) + kWhere,
        wipAndIterations(ctx, 0) + QVariantList{ctx.integer(7).value_or(0), ctx.integer(8).value_or(0)});
    return top.rows.value(0).value(0).toLongLong() + 1;
}

// Writes a detail or occupation row under its id (a new one for -1) and answers with the id.
void saveNumbered(ProcContext& ctx, const QString& table, const QString& idColumn, const QStringList& columns,
                  const QVariantList& values) {
    if (!sectionOfTheWip(ctx, 7)) return;
    const auto id = rowId(ctx, table, idColumn);
    if (!id) return;
    replaceRow(ctx, table, kKeyList + QStringList{idColumn}, kWriteKeyColumns + QStringList{idColumn} + columns,
               writeKeyValues(ctx) + QVariantList{*id} + values);
    ctx.selectResult(QStringLiteral("SELECT CAST(? AS int) AS %1").arg(idColumn), {*id});
}

// (WIP key, policy key, location, section, detail id (-1: new), coverage, period, number of
// periods, occurrence and aggregate limits, wage percentage, period limit, most periods, product,
// operations, rate, deductible, premium basis, value, premium, deductible type, excess, source,
// user) -> the detail's id.
void saveDetail(ProcContext& ctx) {
    saveNumbered(ctx, QStringLiteral("tpcasltydtlw"), QStringLiteral("detail_id"),
                 {"coverage_cd", "period_cd", "period_no", "occ_liab_amt", "agg_liab_amt", "wage_pct", "pd_lmt_amt",
                  "pd_max_no", "prod_txt", "oper_txt", "prem_rt_pct", "ded_amt", "prem_basis_cd", "value_amt",
                  "prem_amt", "ded_type_cd", "excess_amt", "src_sys_id", "userid_cd"},
                 {ctx.trimmed(10), ctx.trimmed(11), amountOrZero(ctx, 12), amountOrZero(ctx, 13),
                  amountOrZero(ctx, 14), amountOrZero(ctx, 15), amountOrZero(ctx, 16), ctx.integer(17).value_or(0),
                  ctx.trimmed(18), ctx.trimmed(19), amountOrZero(ctx, 20), amountOrZero(ctx, 21), ctx.trimmed(22),
                  amountOrZero(ctx, 23), amountOrZero(ctx, 24), ctx.trimmed(25), amountOrZero(ctx, 26),
                  ctx.trimmed(27), ctx.loginName()});
}

// (WIP key, policy key, location, section, occupation id (-1: new), occupation, nationality,
// employees, payroll, rate, premium, hospital income rate and premium, source, user) -> the id.
void saveOccupation(ProcContext& ctx) {
    saveNumbered(ctx, QStringLiteral("tpcasltyoccw"), QStringLiteral("occupation_id"),
                 {"occupation_txt", "nationality_txt", "emp_cnt", "payroll_amt", "prem_rate_pct", "prem_amt",
                  "hosp_income_prem_rt", "hosp_income_prem_amt", "src_sys_id", "userid_cd"},
                 {ctx.trimmed(10), ctx.trimmed(11), amountOrZero(ctx, 12), amountOrZero(ctx, 13),
                  amountOrZero(ctx, 14), amountOrZero(ctx, 15), amountOrZero(ctx, 16), amountOrZero(ctx, 17),
                  ctx.trimmed(18), ctx.loginName()});
}

// (WIP, iteration, location, section, id, transaction): the row of that id goes; a row never
// stored (-1) or already gone leaves nothing to do.
void deleteNumbered(ProcContext& ctx, const QString& table, const QString& column) {
    if (!requireWipKey(ctx, 0, kWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    const qint64 id = ctx.integer(4).value_or(0);
    if (id <= 0) return;
    ctx.store().exec(QStringLiteral("DELETE FROM %1").arg(table) + kWhere + QStringLiteral(" AND %1 = ?").arg(column),
                     wipAndIterations(ctx, 0) +
                         QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0), id});
}
void deleteDetail(ProcContext& ctx) { deleteNumbered(ctx, QStringLiteral("tpcasltydtlw"), QStringLiteral("detail_id")); }
void deleteOccupation(ProcContext& ctx) {
    deleteNumbered(ctx, QStringLiteral("tpcasltyoccw"), QStringLiteral("occupation_id"));
}

// (WIP, iteration, product type ('' all)) -> product type and nature of business preset for the
// WIP's product, in the product's order.
void selectProductType(ProcContext& ctx) {
    const QString type = ctx.trimmed(2);
    ctx.selectResult(QStringLiteral("SELECT t.prod_type_cd, t.nature_of_business_cd FROM tcasprodtype t "
                                    "JOIN tpolicyw p ON p.product_cd = t.product_cd AND p.ref_group_cd = t.ref_group_cd "
                                    "WHERE p.wip_no = ? AND p.wip_iteration_no IN (?, ?) AND (? = '' OR "
                                    "t.prod_type_cd = ?) ORDER BY t.sort_order_no, t.prod_type_cd"),
                     wipAndIterations(ctx, 0) + QVariantList{type, type});
}

}  // namespace

void registerCasualtyProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param office{"@policy_iss_off_cd", Arg::Text, ""};
    const Param policy{"@policy_no", Arg::Text, ""};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param loc{"@loc_no", Arg::Integer, 0};
    const Param sect{"@sect_no", Arg::Integer, 0};
    const Param source{"@src_sys_id", Arg::Text, ""};
    const Param user{"@user_id", Arg::Text, ""};
    const auto amount = [](const char* name) {
        return Param(name, Arg::Number, 0).within("-999999999999.99", "999999999999.99");
    };
    const auto rate = [](const char* name) { return Param(name, Arg::Number, 0).within("-999.9999", "999.9999"); };
    const auto factor = [](const char* name) { return Param(name, Arg::Number, 0).within("0", "100"); };
    const auto code = [](const char* name, const char* list) { return Param(name, Arg::Text, "").codeOf(list); };
    const engine::Signature read{"@wip_no", "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc,
                                 sect, {"@enquiry_fg", Arg::Integer, 0}};
    const engine::Signature remove{wip, "@wip_iter_no", loc, sect, {"@row_id", Arg::Integer, -1},
                                   {"@app_mode", Arg::Text, ""}};

    catalogue.add("CL_CHN_TPCASLTYSECTW_PRS", readSection, read, reads);
    catalogue.add("CL_CHN_TPCASLTYDTLW_PRS", readDetails, read, reads);
    catalogue.add("CL_CHN_TPCASLTYOCCW_PRS", readOccupations, read, reads);
    catalogue.add("CL_CHN_TPCASLTYSECTW_PRI", saveSection,
                  {wip, "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc, sect,
                   {"@liab_type_cd", Arg::Text, ""}, code("@nature_of_business_cd", "NATURE-OF-BUSINESS-CODE"),
                   code("@cov_type_cd", "CASUALTY-COVERAGE-TYPE"), {"@business_txt", Arg::Text, ""},
                   code("@jurisdiction_cd", "JURISDICTION"), code("@territory_cd", "CASUALTY-TERRITORY-CODE"),
                   code("@prod_type_cd", "CASUALTY-PRODUCT-TYPE-CODE"),
                   {"@pol_trigger_cd", Arg::Text, ""}, factor("@dep_prem_factor_pct"),
                   factor("@min_prem_factor_pct"), {"@one_retro_dt", Arg::Date, nullptr},
                   amount("@tot_dep_prem_amt"), amount("@tot_min_prem_amt"), {"@remarks_txt", Arg::Text, ""},
                   amount("@gen_agg_lmt_amt"), amount("@comp_op_agg_lmt_amt"), amount("@personal_adv_lmt_amt"),
                   amount("@each_occ_lmt_amt"), amount("@fire_dmg_lmt_amt"), amount("@medical_exp_lmt_amt"), source,
                   user, code("@liab_limit_cd", "VUKE-LIABILITY-LIMIT-CODE")});
    catalogue.add("CL_CHN_TPCASLTYDTLW_PRI", saveDetail,
                  {wip, "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc, sect,
                   {"@detail_id", Arg::Integer, -1}, code("@coverage_cd", "CASUALTY-COVERAGE-CODE"),
                   code("@period_cd", "CASUALTY-PERIOD-CODE"), amount("@period_no"), amount("@occ_liab_amt"),
                   amount("@agg_liab_amt"), rate("@wage_pct"), amount("@pd_lmt_amt"),
                   Param("@pd_max_no", Arg::Integer, 0).within("0", "32767"), {"@prod_txt", Arg::Text, ""},
                   {"@oper_txt", Arg::Text, ""}, rate("@prem_rt_pct"), amount("@ded_amt"),
                   code("@prem_basis_cd", "CASUALTY-PREMIUM-BASIS-CODE"), amount("@value_amt"), amount("@prem_amt"),
                   code("@ded_type_cd", "CASUALTY-DEDUCTIBLE-TYPE-CODE"), amount("@excess_amt"), source, user});
    catalogue.add("CL_CHN_TPCASLTYOCCW_PRI", saveOccupation,
                  {wip, "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc, sect,
                   {"@occupation_id", Arg::Integer, -1}, {"@occupation_txt", Arg::Text, ""},
                   {"@nationality_txt", Arg::Text, ""}, Param("@emp_cnt", Arg::Number, 0).within("0", "99999999999"),
                   amount("@payroll_amt"), rate("@prem_rate_pct"), amount("@prem_amt"), rate("@hosp_income_prem_rt"),
                   amount("@hosp_income_prem_amt"), source, user});
    catalogue.add("CL_CHN_TPCASLTYDTLW_PRD", deleteDetail, remove);
    catalogue.add("CL_CHN_TPCASLTYOCCW_PRD", deleteOccupation, remove);
    catalogue.add("CL_CHN_SELECT_CASPRODTYPE", selectProductType,
                  {"@wip_no", "@wip_iter_no", {"@prod_type_cd", Arg::Text, ""}}, reads);
}

}  // namespace koru::procedures
