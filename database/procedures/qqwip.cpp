// The quick quotes (non-binding indications) in work, listed for the WIP selection.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

// (user, WIP search code, source system, language, reference group) -> the user's quick-quote
// WIPs in the columns of the WIP list: 1 WIP, 2 iteration, 3 policy, 8 product, 10 expiry,
// 11 insured, 17 and 18 producer code and name, 19 status.
void selectAllQuickQuoteWips(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no, policy_no, NULL, NULL, NULL, NULL, product_cd, "
                                    "NULL, expiry_dt, insured_name, NULL, NULL, NULL, NULL, NULL, producer_cd, "
                                    "producer_name, wip_status_cd, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                    "NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM tpolicyw WHERE quick_quote_fg = 'Y' "
                                    "AND userid_cd = ? AND ref_group_cd = ? ORDER BY wip_no, wip_iteration_no"),
                     {ctx.text(0).trimmed(), ctx.text(4).trimmed()});
}

}  // namespace

void registerQuickQuoteWipProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_SELECT_ALL_QQWIP", selectAllQuickQuoteWips,
                  {"@userid_cd", "@wip_select_cd", "@src_sys_id", {"@language_id", Arg::Integer}, "@ref_group_cd"}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
