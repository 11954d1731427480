// Lookups of the policy in work and its product: product header, line of business, the
// statistics table of a section, the screen after the general information, and the default
// production source of a producer type.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

// Rows effective on the date; a blank date reads as the end of time, so every row counts.
const QString kEffectiveOn = QStringLiteral("effective_dt <= ?");

// (reference group, product, language) -> major line, line of business.
void productPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT major_line_cd, line_of_business_cd FROM tproduct WHERE ref_group_cd = ? "
                                    "AND product_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (producer type, date, language) -> description, production source code; English where the
// language has no row of a source.
void productionSource(ProcContext& ctx) {
    const QString date = ctx.date(1);
    const qint64 language = ctx.integer(2).value_or(0);
    ctx.selectResult(QStringLiteral("SELECT s.description, s.prodn_src_cd FROM tprodsrc s WHERE s.producer_type_cd = ? "
                                    "AND ") +
                         inLanguage("tprodsrc", "s", {"producer_type_cd", "prodn_src_cd"}) + QStringLiteral(" AND s.") +
                         kEffectiveOn + QStringLiteral(" ORDER BY s.effective_dt, s.prodn_src_cd"),
                     {ctx.trimmed(0), language, language, dateOrLatest(date)});
}

// (WIP, iteration, office) -> the line of business of the WIP's product.
void lineOfBusiness(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT p.line_of_business_cd FROM tpolicyw w JOIN tproduct p ON "
                                    "p.product_cd = w.product_cd AND p.ref_group_cd = w.ref_group_cd WHERE "
                                    "w.wip_no = ? AND w.wip_iteration_no = ? AND w.policy_iss_off_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (WIP, iteration, product, section, reference group, product date) -> the section's
// statistics table as of the product date.
void statsTable(ProcContext& ctx) {
    const QString date = ctx.date(5);
    ctx.selectResult(QStringLiteral("SELECT stats_table_nm FROM tprodsect WHERE ref_group_cd = ? AND product_cd = ? AND "
                                    "section_cd = ? AND ") +
                         kEffectiveOn + QStringLiteral(" ORDER BY effective_dt DESC LIMIT 1"),
                     {ctx.trimmed(4), ctx.trimmed(2), ctx.trimmed(3), dateOrLatest(date)});
}

// (product, level, reference group, product date) -> level, parameter, screen name.
void policyLocForm(ProcContext& ctx) {
    const QString date = ctx.date(3);
    ctx.selectResult(QStringLiteral("SELECT level_cd, form_param, form_name FROM tprodform WHERE product_cd = ? AND "
                                    "level_cd = ? AND ref_group_cd = ? AND ") +
                         kEffectiveOn + QStringLiteral(" ORDER BY effective_dt DESC LIMIT 1"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), dateOrLatest(date)});
}

}  // namespace

void registerPolicyLookupProcedures(engine::Catalogue& catalogue) {
    const Param language{"@language_id", Arg::Integer}, productDate{"@product_dt", Arg::Date};
    catalogue.add("cl_cr_tproduct_prs", productPrs, {"@ref_group_cd", "@product_cd", language}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_PRODSRC", productionSource,
                  {"@producer_type_cd", {"@effective_dt", Arg::Date}, language}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_line_of_business", lineOfBusiness, {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_lnofbusi_tbl", statsTable,
                  {"@wip_no", "@wip_iteration_no", "@product_cd", "@section_cd", "@ref_group_cd", productDate}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_policy_loc_form", policyLocForm,
                  {"@product_cd", "@level_cd", "@ref_group_cd", productDate}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
