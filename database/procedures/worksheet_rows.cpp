// New worksheet rows of a policy in work: the work grid rows a row already has, the standard
// endorsements its product attaches to it and their wordings, and the address of a plan
// product's location.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QRegularExpression>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kBadRowArgument = 20131;

bool refuseRowArgument(ProcContext& ctx, const QString& text) {
    refuseCall(ctx, kBadRowArgument, text);
    return false;
}

// The WIP number and its iteration at positions i and i + 1, both required.
bool wipKey(ProcContext& ctx, int i, QVariantList* key) {
    const QString wip = ctx.trimmed(i), iteration = ctx.trimmed(i + 1);
    if (wip.isEmpty() || iteration.isEmpty()) return refuseRowArgument(ctx, QStringLiteral("A WIP number and its iteration are required."));
    *key = {wip, iteration};
    return true;
}

// Object numbers of a worksheet row (location, section, risk, coverage) at the given positions;
// none may be negative.
bool rowNumbers(ProcContext& ctx, std::initializer_list<int> positions, QVariantList* numbers) {
    for (int i : positions) {
        const qint64 n = ctx.integer(i).value_or(0);
        if (n < 0) return refuseRowArgument(ctx, QStringLiteral("Worksheet row numbers cannot be negative (%1).").arg(n));
        numbers->append(n);
    }
    return true;
}

// A product element code sent as digits ('01', '00001'); blank reads as 0.
bool rowElementCode(ProcContext& ctx, int i, int width, const char* what, qint64* code) {
    const QString t = ctx.trimmed(i);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,5}$"));
    if (t.isEmpty()) {
        *code = 0;
        return true;
    }
    if (!digits.match(t).hasMatch() || t.size() > width)
        return refuseRowArgument(ctx, QStringLiteral("%1 '%2' is not a code of %3 digits.").arg(QLatin1String(what), t).arg(width));
    *code = t.toLongLong();
    return true;
}

bool rowProductGiven(ProcContext& ctx, int product, int refGroup) {
    if (!ctx.trimmed(product).isEmpty() && !ctx.trimmed(refGroup).isEmpty()) return true;
    return refuseRowArgument(ctx, QStringLiteral("A product and its reference group are required."));
}

// A blank product date reads as the end of time, so only endorsements still in force come back.
QString dateOrLatest(const QString& date) { return date.isEmpty() ? QStringLiteral("9999-12-31T00:00:00.000") : date; }

// The product's endorsements of one attach level on an element, in force on the date: code,
// description, mandatory flag, document kind.
void selectEndorsements(ProcContext& ctx, const QString& level, const QVariantList& productKey,
                        const QString& section, qint64 risk, qint64 coverage, const QString& date) {
    ctx.selectResult(QStringLiteral("SELECT stend_cd, stend_desc, mandatory_fg, doc_kind_cd FROM tprodstend "
                                    "WHERE ref_group_cd = ? AND product_cd = ? AND attach_level_cd = ? "
                                    "AND section_cd = ? AND risk_no = ? AND coverage_no = ? AND effective_dt <= ? "
                                    "AND (expiry_dt IS NULL OR expiry_dt >= ?) ORDER BY stend_cd"),
                     productKey + QVariantList{level, section, risk, coverage, date, date});
}

// (WIP, iteration, location, section, risk, coverage numbers) -> the work grid rows of that
// worksheet row (none while it was never stored): numbers, codes, level and name.
void workGridRow(ProcContext& ctx) {
    QVariantList key;
    if (!wipKey(ctx, 0, &key) || !rowNumbers(ctx, {2, 3, 4, 5}, &key)) return;
    ctx.selectResult(QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, "
                                    "row_nm FROM twrkgrid WHERE wip_no = ? AND wip_iter_no = ? AND loc_no = ? "
                                    "AND sect_no = ? AND risk_no = ? AND cov_no = ?"),
                     key);
}

// (product, reference group, section code, risk code, coverage code, product date) -> the
// endorsements the product offers on that element (codes 0: the policy): code, description,
// mandatory flag ('Y', 'M' or blank), document kind.
void elementEndorsements(ProcContext& ctx) {
    if (!rowProductGiven(ctx, 0, 1)) return;
    qint64 section = 0, risk = 0, coverage = 0;
    if (!rowElementCode(ctx, 2, 2, "Section", &section) || !rowElementCode(ctx, 3, 5, "Risk", &risk) ||
        !rowElementCode(ctx, 4, 5, "Coverage", &coverage))
        return;
    selectEndorsements(ctx, QStringLiteral("E"), {ctx.trimmed(1), ctx.trimmed(0)},
                       QString::number(section).rightJustified(2, u'0'), risk, coverage, dateOrLatest(ctx.date(5)));
}

// (WIP, iteration, reference group, location, section, risk, coverage numbers, product, product
// date as text, product again, product date) -> the endorsements the product carries on the
// coverage element that this worksheet row of the WIP stands for; none for a row above coverage
// level or one the work grid does not hold. Columns as the element's endorsements.
void coverageEndorsements(ProcContext& ctx) {
    QVariantList key;
    if (!wipKey(ctx, 0, &key) || !rowNumbers(ctx, {3, 4, 5, 6}, &key) || !rowProductGiven(ctx, 7, 2)) return;
    const QVariantList productKey{ctx.trimmed(2), ctx.trimmed(7)};
    const QString date = dateOrLatest(ctx.date(10));
    // No coverage row: an empty result of the same columns.
    if (key.last().toLongLong() <= 0)
        return selectEndorsements(ctx, QStringLiteral("C"), productKey, QStringLiteral("-1"), -1, -1, date);
    // The element the work grid row stands for, read with its endorsements in one statement: its
    // section code as the product writes it, two digits at least.
    ctx.selectResult(QStringLiteral("SELECT s.stend_cd, s.stend_desc, s.mandatory_fg, s.doc_kind_cd FROM twrkgrid g "
                                    "JOIN tprodstend s ON s.section_cd = CASE WHEN g.sect_cd < 10 THEN '0' || "
                                    "CAST(g.sect_cd AS varchar(10)) ELSE CAST(g.sect_cd AS varchar(10)) END AND "
                                    "s.risk_no = g.risk_cd AND s.coverage_no = g.cov_cd "
                                    "WHERE s.ref_group_cd = ? AND s.product_cd = ? AND s.attach_level_cd = 'C' "
                                    "AND s.effective_dt <= ? AND (s.expiry_dt IS NULL OR s.expiry_dt >= ?) "
                                    "AND g.wip_no = ? AND g.wip_iter_no = ? AND g.loc_no = ? AND g.sect_no = ? "
                                    "AND g.risk_no = ? AND g.cov_no = ? AND g.level_cd = 'C' ORDER BY s.stend_cd"),
                     productKey + QVariantList{date, date} + key);
}

// (reference group, product, endorsement code) -> one row: the text id of the template of the
// endorsement's wording on the product; none when it has no template.
void templateCode(ProcContext& ctx) {
    if (!rowProductGiven(ctx, 1, 0)) return;
    ctx.selectResult(QStringLiteral("SELECT template_txt_id FROM tstendtmpl WHERE ref_group_cd = ? AND product_cd = ? "
                                    "AND stend_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2).toUpper()});
}

// (WIP, iteration, policy, certificate, renewal certificate, endorsement number, endorsement
// code, user, issuing office, reference group, source system, level 'R' or 'P', risk number,
// location number, spare text, spare number, section number, coverage number, spare text
// [, wording text id]) -> attaches the endorsement to the worksheet row. The row keeps one entry
// per code: attaching a code again replaces it.
void attachEndorsement(ProcContext& ctx) {
    QVariantList key;
    if (!wipKey(ctx, 0, &key) || !rowNumbers(ctx, {13, 16, 12, 17}, &key)) return;
    const QString code = ctx.trimmed(6).toUpper();
    if (code.isEmpty()) {
        refuseRowArgument(ctx, QStringLiteral("An endorsement code is required."));
        return;
    }
    const QString level = ctx.trimmed(11).toUpper();
    if (level != u"R" && level != u"P") {
        refuseRowArgument(ctx, QStringLiteral("The endorsement level '%1' is neither R nor P.").arg(level));
        return;
    }
    key.append(code);
    const auto clauseId = ctx.integer(19);
    // Its count is not read: it goes to the store without waiting for its answer. One attached
    // before is replaced whole, as if it had gone first: every column is the call's, none is deleted.
    static const QString attach = [] {
        const QStringList columns = {"policy_no",      "certificate_no",    "renewal_cert_no", "endorsement_no",
                                     "stend_level_cd", "clause_txt_id",     "spare_txt_1",     "spare_no",
                                     "spare_txt_2",    "policy_iss_off_cd", "ref_group_cd",    "src_sys_id",
                                     "userid_cd"};
        QStringList set;
        for (const QString& c : columns) set << c + QStringLiteral(" = excluded.") + c;
        set << QStringLiteral("deleted_fg = NULL");
        return QStringLiteral(
                   "INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd, ") +
               columns.join(QStringLiteral(", ")) +
               QStringLiteral(
                   ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (wip_no, "
                   "wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd) DO UPDATE SET ") +
               set.join(QStringLiteral(", "));
    }();
    ctx.store().send(attach,
                     key + QVariantList{ctx.trimmed(2), ctx.integer(3).value_or(0), ctx.trimmed(4),
                                        ctx.integer(5).value_or(0), level, clauseId ? QVariant(*clauseId) : QVariant(),
                                        ctx.trimmed(14), ctx.integer(15).value_or(0), ctx.trimmed(18), ctx.trimmed(8),
                                        ctx.trimmed(9), ctx.trimmed(10), ctx.trimmed(7)});
}

// (issuing office, template text id, document sequence, source system, user) -> the office's
// text document of that template, made from the template's text when the office has none yet
// (one already there keeps its edits).
void templateDocument(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    const qint64 id = ctx.integer(1).value_or(0);
    const qint64 seq = ctx.integer(2).value_or(0);
    if (office.isEmpty() || id <= 0 || seq <= 0) {
        refuseRowArgument(ctx, QStringLiteral("An issuing office, a template text id and a document number are required."));
        return;
    }
    const auto source = ctx.store().query(
        QStringLiteral("SELECT template_txt FROM tstendtmpl WHERE template_txt_id = ? ORDER BY ref_group_cd, product_cd"),
        {id});
    if (source.rows.isEmpty()) {
        refuseRowArgument(ctx, QStringLiteral("Template text %1 is not known.").arg(id));
        return;
    }
    const QVariantList key{office, id, seq};
    const auto there = ctx.store().query(
        QStringLiteral("SELECT COUNT(*) FROM ttextdoc WHERE policy_iss_off_cd = ? AND text_doc_id = ? AND text_seq_no = ?"),
        key);
    if (there.rows[0][0].toLongLong() > 0) return;
    ctx.store().exec(QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, doc_txt, "
                                    "src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{source.rows[0][0], ctx.trimmed(3), ctx.trimmed(4)});
}

// (transaction type, location number, sub number, WIP, iteration, policy, certificate, renewal
// certificate, endorsement number, street number, address lines 1 to 3, two spare values, city,
// district, province, country, postal code, location name, country code, user, reference group,
// issuing office, location flag, region code) -> writes the location's name and address, adding
// the location when the WIP does not have it yet.
void locationAddress(ProcContext& ctx) {
    QVariantList key;
    if (!wipKey(ctx, 3, &key)) return;
    const qint64 loc = ctx.integer(1).value_or(0), sub = ctx.integer(2).value_or(0);
    if (loc < 1 || sub < 1) {
        refuseRowArgument(ctx, QStringLiteral("A location number and sub number of 1 or more are required."));
        return;
    }
    key << loc << sub;
    const QVariantList values{ctx.trimmed(5),  ctx.integer(6).value_or(0), ctx.trimmed(7), ctx.integer(8).value_or(0),
                              ctx.trimmed(20), ctx.trimmed(9),  ctx.trimmed(10), ctx.trimmed(11), ctx.trimmed(12),
                              ctx.trimmed(15), ctx.trimmed(16), ctx.trimmed(26), ctx.trimmed(17), ctx.trimmed(18),
                              ctx.trimmed(19), ctx.trimmed(21), ctx.trimmed(25), ctx.trimmed(0),  ctx.trimmed(24),
                              ctx.trimmed(23), ctx.trimmed(22)};
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tlocatew SET policy_no = ?, certificate_no = ?, renewal_cert_no = ?, endorsement_no = ?, "
                       "loc_nm = ?, street_no = ?, addr_line_1 = ?, addr_line_2 = ?, addr_line_3 = ?, city_nm = ?, "
                       "district_nm = ?, region_cd = ?, province_nm = ?, country_nm = ?, postal_cd = ?, country_cd = ?, "
                       "location_fg = ?, app_mode_cd = ?, policy_iss_off_cd = ?, ref_group_cd = ?, userid_cd = ? "
                       "WHERE wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND loc_sub_no = ?"),
        values + key);
    if (updated > 0) return;
    ctx.store().exec(
        QStringLiteral("INSERT INTO tlocatew (policy_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm, "
                       "street_no, addr_line_1, addr_line_2, addr_line_3, city_nm, district_nm, region_cd, province_nm, "
                       "country_nm, postal_cd, country_cd, location_fg, app_mode_cd, policy_iss_off_cd, ref_group_cd, "
                       "userid_cd, wip_no, wip_iter_no, loc_no, loc_sub_no) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values + key);
}

}  // namespace

void registerWorksheetRowProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    catalogue.add("cl_chl_Twrkgrid_prs", workGridRow,
                  {"@wip_no", "@wip_iter_no", {"@loc_no", Arg::Integer}, {"@sect_no", Arg::Integer},
                   {"@risk_no", Arg::Integer}, {"@cov_no", Arg::Integer}},
                  reads);
    catalogue.add("cl_ch_standard_endor_prs", elementEndorsements,
                  {"@product_cd", "@ref_group_cd", "@section_cd", "@risk_cd", "@coverage_cd",
                   {"@product_eff_dt", Arg::Date, nullptr}},
                  reads);
    catalogue.add("cl_cr_cov_lvl_endor_prs", coverageEndorsements,
                  {"@wip_no", "@wip_iter_no", "@ref_group_cd", {"@loc_no", Arg::Integer}, {"@sect_no", Arg::Integer},
                   {"@risk_no", Arg::Integer}, {"@cov_no", Arg::Integer}, "@product_cd",
                   {"@product_eff_txt", Arg::Text, nullptr}, {"@product_cd_2", Arg::Text, nullptr},
                   {"@product_eff_dt", Arg::Date, nullptr}},
                  reads);
    catalogue.add("cl_ch_template_cd_prs", templateCode, {"@ref_group_cd", "@product_cd", "@stend_cd"}, reads);
    catalogue.add("cl_cr_template_cd_prs", templateCode, {"@ref_group_cd", "@product_cd", "@stend_cd"}, reads);
    catalogue.add("cl_ch_tpolstenw_pri", attachEndorsement,
                  {engine::Param("@wip_no").naming(engine::ArgKey::Wip),
                   "@wip_iter_no",
                   "@policy_no",
                   {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer},
                   "@stend_cd",
                   "@userid_cd",
                   "@policy_iss_off_cd",
                   "@ref_group_cd",
                   "@src_sys_id",
                   "@stend_level_cd",
                   {"@risk_no", Arg::Integer},
                   {"@loc_no", Arg::Integer},
                   "@spare_txt_1",
                   {"@spare_no", Arg::Integer},
                   {"@sect_no", Arg::Integer},
                   {"@cov_no", Arg::Integer},
                   "@spare_txt_2",
                   {"@clause_txt_id", Arg::Integer, nullptr}});
    catalogue.add("cl_cr_ttextdoc_pri", templateDocument,
                  {"@policy_iss_off_cd", {"@text_doc_id", Arg::Integer}, {"@text_seq_no", Arg::Integer},
                   "@src_sys_id", "@userid_cd"});
    catalogue.add("cl_cra_tlocatew_addr_pru", locationAddress,
                  {"@app_mode_cd",
                   {"@loc_no", Arg::Integer},
                   {"@loc_sub_no", Arg::Integer},
                   engine::Param("@wip_no").naming(engine::ArgKey::Wip),
                   "@wip_iter_no",
                   "@policy_no",
                   {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer},
                   "@street_no",
                   "@addr_line_1",
                   "@addr_line_2",
                   "@addr_line_3",
                   "@spare_txt_1",
                   "@spare_txt_2",
                   "@city_nm",
                   "@district_nm",
                   "@province_nm",
                   "@country_nm",
                   "@postal_cd",
                   "@loc_nm",
                   "@country_cd",
                   "@userid_cd",
                   "@ref_group_cd",
                   "@policy_iss_off_cd",
                   "@location_fg",
                   "@region_cd"});
}

}  // namespace koru::procedures
