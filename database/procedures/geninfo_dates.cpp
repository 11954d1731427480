// The date rules of the general information: the product's date-rule code of a kind on the
// product date.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

// (reference group, product, product date, rule kind) -> the kind and the code in force on
// the product date; no row when the product has no rule of that kind. A blank date takes the
// latest rule.
void productDateRulePrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT rule_type_cd, date_rule_cd FROM tprdtrul WHERE ref_group_cd = ? AND "
                                    "product_cd = ? AND rule_type_cd = ? AND effective_dt <= ? "
                                    "ORDER BY effective_dt DESC LIMIT 1"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3), dateOrLatest(ctx.date(2))});
}

}  // namespace

void registerGenInfoDateProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_tprdtrul_prs", productDateRulePrs,
                  {"@ref_group_cd", "@product_cd", {"@product_dt", Arg::Date}, "@rule_type_cd"},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
