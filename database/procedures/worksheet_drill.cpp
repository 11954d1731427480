// The pick lists and entry rules behind the worksheet's limits and deductible cells: how an
// element's limits are entered, and the limits and deductible texts the product offers.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QRegularExpression>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadDrillArgument = 20133;

bool refuseDrillArgument(ProcContext& ctx, const QString& text) {
    refuseCall(ctx, kBadDrillArgument, text);
    return false;
}

bool drillProductGiven(ProcContext& ctx, int product, int group) {
    if (!ctx.trimmed(product).isEmpty() && !ctx.trimmed(group).isEmpty()) return true;
    return refuseDrillArgument(ctx, QStringLiteral("A product code and its reference group are required."));
}

// Argument i as exactly `width` digits ('' or blank allowed when `blankAs` is given).
bool digitsOf(ProcContext& ctx, int i, int width, const char* what, QString* code, const char* blankAs = nullptr) {
    *code = ctx.trimmed(i);
    if (code->isEmpty() && blankAs) *code = QLatin1String(blankAs);
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (code->size() == width && digits.match(*code).hasMatch()) return true;
    return refuseDrillArgument(ctx, QStringLiteral("%1 '%2' is not a code of %3 digits.").arg(QLatin1String(what), ctx.trimmed(i))
                           .arg(width));
}

// An element's code text: digits only, at most a section, a risk and a coverage code.
bool codeText(ProcContext& ctx, int i, QString* code) {
    *code = ctx.trimmed(i);
    static const QRegularExpression digits(QStringLiteral("^\\d{0,12}$"));
    if (digits.match(*code).hasMatch()) return true;
    return refuseDrillArgument(ctx, QStringLiteral("'%1' is not an element code text.").arg(*code));
}

// (reference group, product, product date, section (2 digits), risk (5), coverage (5 or blank),
// level) -> the element's liability types in force on the date, oldest first: the last one holds.
void defaultLiabilityType(ProcContext& ctx) {
    QString section, risk, coverage;
    if (!drillProductGiven(ctx, 1, 0) || !digitsOf(ctx, 3, 2, "Section", &section) ||
        !digitsOf(ctx, 4, 5, "Risk", &risk) || !digitsOf(ctx, 5, 5, "Coverage", &coverage, "00000"))
        return;
    const QString level = ctx.trimmed(6).toUpper();
    if (level.size() != 1 || !QStringLiteral("PLSRC").contains(level))
        return (void)refuseDrillArgument(ctx, QStringLiteral("'%1' is not a worksheet row level.").arg(ctx.trimmed(6)));
    ctx.selectResult(QStringLiteral("SELECT liab_type_cd FROM tliabtype WHERE ref_group_cd = ? AND product_cd = ? "
                                    "AND section_cd = ? AND risk_cd = ? AND coverage_cd = ? AND level_cd = ? "
                                    "AND effective_dt <= ? ORDER BY effective_dt"),
                     {ctx.trimmed(0), ctx.trimmed(1), section, risk, coverage, level, dateOrLatest(ctx.date(2))});
}

// (product, code text, reference group, product date) -> the limits texts of the element's list
// in its version in force on the date, in list order.
void limitsList(ProcContext& ctx) {
    QString code;
    if (!drillProductGiven(ctx, 0, 2) || !codeText(ctx, 1, &code)) return;
    ctx.selectResult(QStringLiteral("SELECT e.limit_txt, e.seq_no FROM tliabamt e WHERE e.ref_group_cd = ? AND "
                                    "e.product_cd = ? AND e.code_txt = ? AND e.effective_dt = (SELECT "
                                    "MAX(v.effective_dt) FROM tliabamt v WHERE v.ref_group_cd = e.ref_group_cd AND "
                                    "v.product_cd = e.product_cd AND v.code_txt = e.code_txt AND v.effective_dt <= ?) "
                                    "ORDER BY e.seq_no"),
                     {ctx.trimmed(2), ctx.trimmed(0), code, dateOrLatest(ctx.date(3))});
}

// (reference group, product, code text) -> sequence number, deductible text of each entry of
// the element's deductible list, in list order.
void deductibleList(ProcContext& ctx) {
    QString code;
    if (!drillProductGiven(ctx, 1, 0) || !codeText(ctx, 2, &code)) return;
    ctx.selectResult(QStringLiteral("SELECT seq_no, deduct_txt FROM tdeduct WHERE ref_group_cd = ? AND "
                                    "product_cd = ? AND code_txt = ? ORDER BY seq_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), code});
}

}  // namespace

void registerWorksheetDrillProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param date{"@product_dt", Arg::Date, ""};
    // The date stands before the codes, so it cannot be left out.
    catalogue.add("cl_cr_get_deflt_liabtype", defaultLiabilityType,
                  {"@ref_group_cd", "@product_cd", {"@product_dt", Arg::Date}, "@section_cd", "@risk_cd", "@cov_cd", "@level_cd"}, reads);
    catalogue.add("cl_cr_tliabamt_prs", limitsList, {"@product_cd", "@code_txt", "@ref_group_cd", date}, reads);
    catalogue.add("cl_cr_tdeduct_prs", deductibleList, {"@ref_group_cd", "@product_cd", "@code_txt"}, reads);
}

}  // namespace koru::procedures
