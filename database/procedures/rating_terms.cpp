// What the rating screen asks about a policy in work besides its worksheet: the property
// deductible check before rating, the tax codes after it, and the indemnity period of the
// products that carry one.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kRatingTermsWipRequired = 20860;
constexpr qint32 kPeriodRefused = 20861;
constexpr qint64 kLongestPeriod = 99;  // the box takes two digits

bool ratingTermsWipGiven(ProcContext& ctx) {
    return requireWipKey(ctx, 0, kRatingTermsWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

QString yesNo(bool yes) { return yes ? QStringLiteral("Y") : QStringLiteral("N"); }

void oneColumnRow(ProcContext& ctx, const QString& name, const QString& value) {
    engine::ResultSet rs;
    rs.columns = {{name, engine::ColumnType::Char}};
    rs.rows = {{value}};
    ctx.emitResult(rs);
}

// (WIP, iteration, source system) -> one row: "N" when a live section of the worksheet has no
// deductible, else "Y".
void propertyDeductibleCheck(ProcContext& ctx) {
    if (!ratingTermsWipGiven(ctx)) return;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND level_cd = 'S' "
                       "AND (deleted_fg IS NULL OR deleted_fg <> 'Y') AND "
                       "(deductible_txt IS NULL OR TRIM(deductible_txt) = '')"),
        wipAndIterations(ctx));
    const bool missing = !r.rows.isEmpty() && r.rows.first().value(0).toLongLong() > 0;
    oneColumnRow(ctx, QStringLiteral("deductible_fg"), yesNo(!missing));
}

// (WIP, iteration, office): the WIP's charge rows without an issuing office take the office the
// policy is rated for.
void taxCodesAfterRating(ProcContext& ctx) {
    if (!ratingTermsWipGiven(ctx)) return;
    ctx.store().exec(QStringLiteral("UPDATE tpolchgw SET policy_iss_off_cd = ? WHERE wip_no = ? AND "
                                    "wip_iteration_no IN (?, ?) AND (policy_iss_off_cd IS NULL OR "
                                    "TRIM(policy_iss_off_cd) = '')"),
                     QVariantList{ctx.trimmed(2)} + wipAndIterations(ctx));
    ctx.setReturnStatus(0);
}

// (reference group, language, product) -> one row "Y" when the product carries an indemnity
// period; no row otherwise.
void isIndemnityPeriodProduct(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT DISTINCT 'Y' FROM treftab WHERE table_name = 'INDEMNITYPRODUCT' AND "
                                    "ref_group_cd = ? AND code = ?"),
                     {ctx.trimmed(0), ctx.trimmed(2)});
}

// (reference group, language) -> code, months of the periods offered, shortest first; entries of
// the language, else those of language 1.
void indemnityPeriodList(ProcContext& ctx) {
    const qint64 language = ctx.integer(1).value_or(1);
    ctx.selectResult(QStringLiteral("SELECT t.code, t.description FROM treftab t WHERE t.table_name = "
                                    "'INDEMNITYPERIOD' AND t.ref_group_cd = ? AND ") +
                         inLanguage("treftab", "t", {"ref_group_cd", "table_name", "code"}) +
                         QStringLiteral(" ORDER BY t.code"),
                     {ctx.trimmed(0), language, language});
}

// (WIP, iteration, policy, office, endorsement, certificate, renewal certificate) -> the months
// stored for the WIP; without a WIP (an enquiry) those the policy was issued with. No row before
// the first save.
void indemnityPeriodOfWip(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT indemnity_period_months FROM twipindem WHERE policy_iss_off_cd = ? AND "
                                        "policy_no = ? AND endorsement_no = ? AND certificate_no = ? AND "
                                        "renewal_cert_no = ?"),
                         {ctx.trimmed(3), ctx.trimmed(2), ctx.integer(4).value_or(0), ctx.integer(5).value_or(0),
                          ctx.trimmed(6)});
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT indemnity_period_months FROM twipindemw WHERE wip_no = ? AND "
                                    "wip_iter_no IN (?, ?)"),
                     wipAndIterations(ctx));
}

// (WIP, iteration, months): stores the WIP's period, 0 to 99 whole months.
void indemnityPeriodUpdate(ProcContext& ctx) {
    if (!ratingTermsWipGiven(ctx)) return;
    const std::optional<double> months = ctx.number(2);
    if (!months || *months < 0 || *months > double(kLongestPeriod) || *months != double(qint64(*months))) {
        refuseCall(ctx, kPeriodRefused, QStringLiteral("The indemnity period is whole months from 0 to 99."));
        return;
    }
    const QVariantList key = wipAndIterations(ctx);
    ctx.store().exec(QStringLiteral("DELETE FROM twipindemw WHERE wip_no = ? AND wip_iter_no IN (?, ?)"), key);
    ctx.store().exec(QStringLiteral("INSERT INTO twipindemw (wip_no, wip_iter_no, indemnity_period_months) "
                                    "VALUES (?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), qint64(*months)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerRatingTermProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    catalogue.add("CL_CHN_PROPERTY_DEDUCTIBLE_CHK", propertyDeductibleCheck,
                  {"@wip_no", "@wip_iter_no", {"@src_sys_id", Arg::Text, ""}}, reads);
    catalogue.add("cl_cr_taxcode_pru", taxCodesAfterRating, {"@wip_no", "@wip_iter_no", "@policy_iss_off_cd"});
    catalogue.add("CL_CHN_IS_INDEMNITYPERIODPROD", isIndemnityPeriodProduct,
                  {"@ref_group_cd", {"@language_id", Arg::Integer}, "@product_cd"}, reads);
    catalogue.add("CL_CHN_GET_INDEMNITYPERIODLIST", indemnityPeriodList,
                  {"@ref_group_cd", {"@language_id", Arg::Integer, 1}}, reads);
    catalogue.add("CL_CHN_GET_INDEMNITYPERIOD", indemnityPeriodOfWip,
                  {"@wip_no", "@wip_iter_no", {"@policy_no", Arg::Text, ""}, {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}},
                  reads);
    catalogue.add("CL_CHN_INDEMNITYPERIOD_UPD", indemnityPeriodUpdate,
                  {"@wip_no", "@wip_iter_no", {"@indemnity_period_months", Arg::Number, 0}});
}

}  // namespace koru::procedures
