// The rating worksheet's rows in the work grid, as the worksheet reads them back after rating.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"

namespace koru::procedures {

using engine::ProcContext;

namespace {

constexpr qint32 kBadWorksheetArgument = 20130;

// The WIP number and its iteration, both required.
bool wipGiven(ProcContext& ctx, QString* wip, QString* iteration) {
    *wip = ctx.trimmed(0);
    *iteration = ctx.trimmed(1);
    if (!wip->isEmpty() && !iteration->isEmpty()) return true;
    ctx.error(kBadWorksheetArgument, QStringLiteral("A WIP number and its iteration are required."));
    ctx.setReturnStatus(1);
    return false;
}

// (WIP, iteration) -> one row: how many of the worksheet's rows the rating routine has rated.
void ratedCount(ProcContext& ctx) {
    QString wip, iteration;
    if (!wipGiven(ctx, &wip, &iteration)) return;
    ctx.selectResult(QStringLiteral("SELECT COUNT(*) AS rated_rows FROM twrkgrid WHERE wip_no = ? AND "
                                    "wip_iter_no = ? AND rated_fg = 'Y'"),
                     {wip, iteration});
}

// (WIP, iteration) -> the rated values of every worksheet row; read: 3 location, 4 section,
// 5 risk, 6 coverage (element codes), 8 rate, 9 premium, 10 endorsement premium, 11 user rate,
// 18 deductible text.
void ratedPremiums(ProcContext& ctx) {
    QString wip, iteration;
    if (!wipGiven(ctx, &wip, &iteration)) return;
    const QString list = positionalColumns(18, {{1, "w.wip_no"},
                                                {2, "w.wip_iter_no"},
                                                {3, "w.loc_no"},
                                                {4, "w.sect_cd"},
                                                {5, "w.risk_cd"},
                                                {6, "w.cov_cd"},
                                                {7, "w.level_cd"},
                                                {8, "w.rate"},
                                                {9, "w.premium_amt"},
                                                {10, "w.endorse_premium_amt"},
                                                {11, "w.user_rate"},
                                                {12, "w.per_occ_limit_amt"},
                                                {13, "w.agg_limit_amt"},
                                                {14, "w.other_limit_amt"},
                                                {15, "w.user_premium_amt"},
                                                {16, "w.addl_premium_amt"},
                                                {17, "w.row_nm"},
                                                {18, "w.deductible_txt"}});
    ctx.selectResult(QStringLiteral("SELECT ") + list +
                         QStringLiteral(" FROM twrkgrid w WHERE w.wip_no = ? AND w.wip_iter_no = ? "
                                        "ORDER BY w.loc_no, w.sect_no, w.risk_no, w.cov_no"),
                     {wip, iteration});
}

}  // namespace

void registerWorksheetProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    catalogue.add("cl_cr_twrkgrid_rbreturn", ratedCount, {"@wip_no", "@wip_iter_no"}, reads);
    catalogue.add("cl_cr_twrkgrid_rateprem_prs", ratedPremiums, {"@wip_no", "@wip_iter_no"}, reads);
}

}  // namespace koru::procedures
