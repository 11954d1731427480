// The standard endorsement screen's reads and writes: the endorsements stored on a worksheet row
// (in work and issued), the product's mutually exclusive pairs, the clause text ids of stored
// endorsements, the removal of a row's stored selection and the policy's RI-attachment flag.
#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/procedures/procedures.h"

#include <vector>

namespace koru::procedures {

namespace {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

constexpr qint32 kStdEndWipNotInWork = 21530;
constexpr qint32 kStdEndBadFlag = 21531;

const QString kLive = QStringLiteral("COALESCE(deleted_fg, 'N') <> 'Y'");

// Worksheet row numbers at the given positions, in that order; a blank one is 0.
QVariantList numbers(ProcContext& ctx, std::initializer_list<int> positions) {
    QVariantList out;
    for (int i : positions) out << ctx.integer(i).value_or(0);
    return out;
}

// (WIP, iteration, location, section, risk, coverage) -> the endorsement codes stored on that
// worksheet row of the WIP with their clause text ids (empty for none), by code.
void storedCodes(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT stend_cd, COALESCE(CAST(clause_txt_id AS varchar(12)), '') FROM tpolstenw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                    "loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = ? AND ") +
                         kLive + QStringLiteral(" ORDER BY stend_cd"),
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + numbers(ctx, {2, 3, 4, 5}));
}

// The issued policy's rows of tpolsten for (office, policy, certificate, renewal certificate,
// reference group, risk, section, coverage, location, endorsement): its WHERE and values.
QString issuedRow(ProcContext& ctx, QVariantList* values) {
    *values = {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.trimmed(4)};
    *values += numbers(ctx, {8, 6, 5, 7, 9});
    return QStringLiteral(" FROM tpolsten WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                          "renewal_cert_no = ? AND ref_group_cd = ? AND loc_no = ? AND sect_no = ? AND risk_no = ? AND "
                          "cov_no = ? AND endorsement_no = ? AND ") +
           kLive;
}

// (office, policy, certificate, renewal certificate, reference group, risk, section, coverage,
// location, endorsement) -> the endorsement codes the issued policy holds on that row, by code.
void issuedCodes(ProcContext& ctx) {
    QVariantList values;
    const QString from = issuedRow(ctx, &values);
    ctx.selectResult(QStringLiteral("SELECT stend_cd") + from + QStringLiteral(" ORDER BY stend_cd"), values);
}

// (... as issuedCodes, endorsement code) -> the clause text id the issued policy keeps with it;
// none without one.
void issuedClauseId(ProcContext& ctx) {
    QVariantList values;
    const QString from = issuedRow(ctx, &values);
    ctx.selectResult(QStringLiteral("SELECT clause_txt_id") + from + QStringLiteral(" AND stend_cd = ? AND clause_txt_id IS NOT NULL"),
                     values + QVariantList{ctx.trimmed(10).toUpper()});
}

// (... as issuedCodes) -> the clause text ids the issued policy keeps on that row, by code.
void issuedClauseIds(ProcContext& ctx) {
    QVariantList values;
    const QString from = issuedRow(ctx, &values);
    ctx.selectResult(QStringLiteral("SELECT clause_txt_id") + from +
                         QStringLiteral(" AND clause_txt_id IS NOT NULL ORDER BY stend_cd"),
                     values);
}

// (WIP, iteration, risk, endorsement code, section, coverage, location) -> the clause text id
// stored with that endorsement on the worksheet row; none without one.
void storedClauseId(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT clause_txt_id FROM tpolstenw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                    "loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = ? AND stend_cd = ? AND "
                                    "clause_txt_id IS NOT NULL AND ") +
                         kLive,
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + numbers(ctx, {6, 4, 2, 5}) +
                         QVariantList{ctx.trimmed(3).toUpper()});
}

// (product, reference group, product date, endorsement code, kind) -> the codes the product
// declares mutually exclusive with the code on that date (a pair holds both ways).
void exclusiveCodes(ProcContext& ctx) {
    const QString date = dateOrLatest(ctx.date(2));
    const QString code = ctx.trimmed(3).toUpper();
    ctx.selectResult(QStringLiteral("SELECT CASE WHEN stend_cd = ? THEN excl_stend_cd ELSE stend_cd END FROM "
                                    "tprodstendx WHERE ref_group_cd = ? AND product_cd = ? AND excl_kind_cd = ? AND "
                                    "(stend_cd = ? OR excl_stend_cd = ?) AND effective_dt <= ? AND "
                                    "(expiry_dt IS NULL OR expiry_dt >= ?) ORDER BY 1"),
                     {code, ctx.trimmed(1), ctx.trimmed(0), ctx.trimmed(4).toUpper(), code, code, date, date});
}

// (WIP, iteration, policy, certificate, renewal certificate, endorsement, risk, location, section,
// coverage) -> removes the endorsements stored on that worksheet row of the WIP in work.
void removeStored(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kStdEndWipNotInWork)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpolstenw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? "
                                    "AND sect_no = ? AND risk_no = ? AND cov_no = ?"),
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + numbers(ctx, {7, 8, 6, 9}));
}

// (office, policy, certificate, renewal certificate, endorsement, WIP, iteration, mode) -> the
// RI-attachment flag ("1" or "0") of the WIP: of its issued copy in an enquiry (mode 0), else of
// the work copy.
void riAttachFlag(ProcContext& ctx) {
    const bool issued = ctx.integer(7).value_or(-1) == 0;
    ctx.selectResult(QStringLiteral("SELECT COALESCE(ri_attach_fg, '0') FROM %1 WHERE wip_no = ? AND "
                                    "wip_iteration_no IN (?, ?)")
                         .arg(issued ? QStringLiteral("tpolicy") : QStringLiteral("tpolicyw")),
                     QVariantList{ctx.trimmed(5)} + iterationSpellings(ctx.trimmed(6)));
}

// (WIP, iteration, flag) -> keeps the RI-attachment flag ("1" or "0") of the WIP in work.
void keepRiAttachFlag(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kStdEndWipNotInWork)) return;
    const QString flag = ctx.trimmed(2);
    if (flag != u"1" && flag != u"0") {
        refuseCall(ctx, kStdEndBadFlag, QStringLiteral("The RI attachment flag '%1' is neither 1 nor 0.").arg(flag));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET ri_attach_fg = ? WHERE wip_no = ? AND wip_iteration_no IN "
                                    "(?, ?)"),
                     QVariantList{flag, ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
}

}  // namespace

void registerStdEndorsementProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const std::vector<Param> issuedKey{"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                                 "@renewal_cert_no", "@ref_group_cd", {"@risk_no", Arg::Integer},
                                 {"@sect_no", Arg::Integer}, {"@cov_no", Arg::Integer},
                                 {"@loc_no", Arg::Integer}, {"@endorsement_no", Arg::Integer}};
    catalogue.add("cl_ch_tpolstenw_prs", storedCodes,
                  {"@wip_no", "@wip_iter_no", {"@loc_no", Arg::Integer}, {"@sect_no", Arg::Integer},
                   {"@risk_no", Arg::Integer}, {"@cov_no", Arg::Integer}},
                  reads);
    catalogue.add("CL_CHN_ENQ_TPOLSTEN_PRS", issuedCodes, engine::Signature(issuedKey), reads);
    catalogue.add("cl_cr_enq_tpolsten_prs", issuedClauseIds, engine::Signature(issuedKey), reads);
    std::vector<Param> withCode = issuedKey;
    withCode.emplace_back("@stend_cd");
    catalogue.add("cl_ch_enq_tpolsten_doc_id_prs", issuedClauseId, engine::Signature(withCode), reads);
    catalogue.add("cl_ch_tpolstenw_doc_id_prs", storedClauseId,
                  {"@wip_no", "@wip_iter_no", {"@risk_no", Arg::Integer}, "@stend_cd", {"@sect_no", Arg::Integer},
                   {"@cov_no", Arg::Integer}, {"@loc_no", Arg::Integer}},
                  reads);
    catalogue.add("cl_cr_mutially_excl_stdend", exclusiveCodes,
                  {"@product_cd", "@ref_group_cd", {"@product_eff_dt", Arg::Date}, "@stend_cd",
                   {"@excl_kind_cd", Arg::Text, "E"}},
                  reads);
    catalogue.add("cl_cr_tpolstenw_del", removeStored,
                  {Param("@wip_no").naming(ArgKey::Wip), "@wip_iter_no", "@policy_no",
                   {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, {"@risk_no", Arg::Integer}, {"@loc_no", Arg::Integer},
                   {"@sect_no", Arg::Integer}, {"@cov_no", Arg::Integer}});
    catalogue.add("cl_chn_ri_attach_prs", riAttachFlag,
                  {"@policy_iss_off_cd", "@policy_no",
                   {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, "@wip_no", "@wip_iteration_no", {"@mode", Arg::Integer, -1}},
                  reads);
    catalogue.add("cl_chn_ri_attach_pru", keepRiAttachFlag,
                  {Param("@wip_no").naming(ArgKey::Wip), "@wip_iteration_no", "@ri_attach_fg"});
}

}  // namespace koru::procedures
