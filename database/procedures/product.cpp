// The structure of a product as the worksheet reads it: the product header, its sections, the
// risks of a section and the coverages of a risk (each as of the product date), the links
// between elements, the product's own label captions, and the user's rights on the product.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QMap>
#include <QRegularExpression>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

// A caller's argument that cannot name an element.
constexpr qint32 kBadProductArgument = 20100;

bool productGiven(ProcContext& ctx, int i) {
    if (!ctx.trimmed(i).isEmpty()) return true;
    ctx.error(kBadProductArgument, QStringLiteral("A product code is required."));
    ctx.setReturnStatus(1);
    return false;
}

// The element's name column: with the list-language switch on (1), the name in the office's own
// language where the product has one.
QString elementName(ProcContext& ctx, int toggleArg, const char* nameColumn) {
    const QString name = QStringLiteral("e.") + QString::fromLatin1(nameColumn);
    if (ctx.integer(toggleArg).value_or(0) != 1) return name;
    return QStringLiteral("COALESCE(NULLIF(e.local_nm, ''), %1) AS %2").arg(name, QString::fromLatin1(nameColumn));
}

// (product, reference group, product date) -> the product header: location screen, name, type,
// two flags, minimum premium, policy form, term days off, deductible type, default deductible,
// deductible kind, the two policy-number range codes.
void productInfo(ProcContext& ctx) {
    if (!productGiven(ctx, 0)) return;
    ctx.selectResult(QStringLiteral("SELECT loc_detail_form_cd, product_nm, product_type_cd, rate_basis_fg, "
                                    "coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off, deduct_type_cd, "
                                    "default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd "
                                    "FROM tproduct WHERE product_cd = ? AND ref_group_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (product, reference group, product date, list-language toggle) -> the sections: number, name,
// statistics table, effective date, screen, indicator, mandatory-screen flag, deductible kind,
// type and default.
void sections(ProcContext& ctx) {
    if (!productGiven(ctx, 0)) return;
    const QString date = ctx.date(2);
    ctx.selectResult(QStringLiteral("SELECT e.section_cd, ") + elementName(ctx, 3, "section_nm") +
                         QStringLiteral(", e.stats_table_nm, e.effective_dt, e.form_cd, "
                                    "e.indicator_cd, e.mandatory_form_fg, e.deduct_kind_cd, e.deduct_type_cd, "
                                    "e.default_deduct_val FROM tprodsect e WHERE e.product_cd = ? AND "
                                    "e.ref_group_cd = ? AND ") +
                         latestVersion(QStringLiteral("tprodsect"), QStringLiteral("section_cd")) +
                         QStringLiteral(" ORDER BY e.section_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), dateOrLatest(date)});
}

// (product, section, reference group, product date, toggle) -> the section's risks, 36 columns;
// read: 1 number, 2 name, 3 screen, 8 sort order, 17 default limit, 31 indicator, 33 deductible
// kind, 34 type, 35 default, 36 mandatory-screen flag.
void risks(ProcContext& ctx) {
    QString section;
    if (!productGiven(ctx, 0) || !sectionCode(ctx, 1, &section, kBadProductArgument)) return;
    const QString date = ctx.date(3);
    const QString list = positionalColumns(36, {{1, "e.risk_no"},
                                                {2, elementName(ctx, 4, "risk_nm")},
                                                {3, "e.form_cd"},
                                                {4, "e.section_cd"},
                                                {5, "e.effective_dt"},
                                                {8, "e.sort_order_no"},
                                                {17, "e.default_limit_amt"},
                                                {31, "e.indicator_cd"},
                                                {33, "e.deduct_kind_cd"},
                                                {34, "e.deduct_type_cd"},
                                                {35, "e.default_deduct_val"},
                                                {36, "e.mandatory_form_fg"}});
    ctx.selectResult(QStringLiteral("SELECT ") + list +
                         QStringLiteral(" FROM tprodrisk e WHERE e.product_cd = ? AND e.section_cd = ? AND "
                                        "e.ref_group_cd = ? AND ") +
                         latestVersion(QStringLiteral("tprodrisk"), QStringLiteral("section_cd, risk_no")) +
                         QStringLiteral(" ORDER BY e.risk_no"),
                     {ctx.trimmed(0), section, ctx.trimmed(2), dateOrLatest(date)});
}

// (product, section, risk, reference group, product date, toggle) -> the risk's coverages, 40
// columns; read: 1 number, 2 name, 7 sort order, 8 screen, 28 default limit, 34 indicator,
// 36 deductible kind, 37 type, 38 default, 39 mandatory-screen flag, 40 what may be modified.
void coverages(ProcContext& ctx) {
    QString section;
    if (!productGiven(ctx, 0) || !sectionCode(ctx, 1, &section, kBadProductArgument)) return;
    const QString date = ctx.date(4);
    const QString list = positionalColumns(40, {{1, "e.coverage_no"},
                                                {2, elementName(ctx, 5, "coverage_nm")},
                                                {3, "e.section_cd"},
                                                {4, "e.risk_no"},
                                                {5, "e.effective_dt"},
                                                {7, "e.sort_order_no"},
                                                {8, "e.form_cd"},
                                                {28, "e.default_limit_amt"},
                                                {34, "e.indicator_cd"},
                                                {36, "e.deduct_kind_cd"},
                                                {37, "e.deduct_type_cd"},
                                                {38, "e.default_deduct_val"},
                                                {39, "e.mandatory_form_fg"},
                                                {40, "e.rate_modify_allowed"}});
    ctx.selectResult(
        QStringLiteral("SELECT ") + list +
            QStringLiteral(" FROM tprodcvrg e WHERE e.product_cd = ? AND e.section_cd = ? AND "
                           "e.risk_no = ? AND e.ref_group_cd = ? AND ") +
            latestVersion(QStringLiteral("tprodcvrg"), QStringLiteral("section_cd, risk_no, coverage_no")) +
            QStringLiteral(" ORDER BY e.coverage_no"),
        {ctx.trimmed(0), section, ctx.integer(2).value_or(0), ctx.trimmed(3), dateOrLatest(date)});
}

// (product, reference group, product date) -> the links in force on the date (a blank date: all):
// parent level and number, child level and number, link type, effective and expiry dates.
void productLinks(ProcContext& ctx) {
    if (!productGiven(ctx, 0)) return;
    const QString date = ctx.date(2);
    const QString columns = QStringLiteral(
        "SELECT parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd, "
        "effective_dt, expiry_dt FROM tprodlink WHERE product_cd = ? AND "
        "ref_group_cd = ?");
    const QString order =
        QStringLiteral(" ORDER BY parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd");
    if (date.isEmpty()) ctx.selectResult(columns + order, {ctx.trimmed(0), ctx.trimmed(1)});
    else
        ctx.selectResult(columns + QStringLiteral(" AND effective_dt <= ? AND expiry_dt >= ?") + order,
                         {ctx.trimmed(0), ctx.trimmed(1), date, date});
}

// (login, product, reference group) -> the user's premium permission on the product.
void userPermission(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT user_permission_cd FROM tproduqt WHERE userid_cd = ? AND product_cd = ? "
                                    "AND ref_group_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (reference group, product, product date) -> 'Y' when the product's liability may stay blank.
void blankLiability(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT blank_liab_fg FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group, product) -> "1" for a multi-line product, else "0"; no row for an unknown one.
void multiLine(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT CASE WHEN multi_line_fg = 'Y' THEN '1' ELSE '0' END AS multi_line "
                                    "FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group, login, product) -> the user's authority limit on the product; no row: none.
void authorityLimit(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT autho_limit FROM tproduqt WHERE ref_group_cd = ? AND userid_cd = ? AND "
                                    "product_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (reference group, product, label number, language) -> the product's caption of that label, in
// English when the language has none.
void productLabel(ProcContext& ctx) {
    const qint64 language = ctx.integer(3).value_or(0);
    ctx.selectResult(QStringLiteral("SELECT l.label_text FROM tprodlabel l WHERE l.ref_group_cd = ? AND "
                                    "l.product_cd = ? AND l.label_id = ? AND ") +
                         inLanguage("tprodlabel", "l", {"ref_group_cd", "product_cd", "label_id"}),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), language, language});
}

}  // namespace

QString dateOrLatest(const QString& date) { return date.isEmpty() ? QStringLiteral("9999-12-31T00:00:00.000") : date; }

QString latestVersion(const QString& table, const QString& keyColumns) {
    QString match;
    for (const QString& c : keyColumns.split(u',')) match += QStringLiteral(" AND v.%1 = e.%1").arg(c.trimmed());
    return QStringLiteral(
               "e.effective_dt = (SELECT MAX(v.effective_dt) FROM %1 v WHERE v.ref_group_cd = "
               "e.ref_group_cd AND v.product_cd = e.product_cd%2 AND v.effective_dt <= ?)")
        .arg(table, match);
}

bool sectionCode(ProcContext& ctx, int i, QString* code, qint32 errorNumber) {
    const QString t = ctx.trimmed(i);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,2}$"));
    if (!digits.match(t).hasMatch()) {
        ctx.error(errorNumber, QStringLiteral("Section '%1' is not a section number of two digits.").arg(t));
        ctx.setReturnStatus(1);
        return false;
    }
    *code = t.rightJustified(2, u'0');
    return true;
}

// Refusals of the section-account check.
constexpr qint32 kSectionAccountArgument = 20700;
constexpr qint32 kSectionAccountSection = 20701;

// (reference group, manager, product, two-digit section) -> the answer whether the section may be
// offered to the manager (1 yes, 0 no); no row when the table says nothing.
void sectionAccount(ProcContext& ctx) {
    for (int i = 0; i < 3; ++i)
        if (ctx.trimmed(i).isEmpty()) {
            ctx.error(kSectionAccountArgument,
                      QStringLiteral("The section-account check needs a reference group, a manager and a product."));
            ctx.setReturnStatus(1);
            return;
        }
    QString section;
    if (!sectionCode(ctx, 3, &section, kSectionAccountSection)) return;
    ctx.selectResult(QStringLiteral("SELECT offer_fg FROM tsectaccnt WHERE ref_group_cd = ? AND manager_cd = ? "
                                    "AND product_cd = ? AND section_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), section});
}

QString positionalColumns(int count, const QMap<int, QString>& columns) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << (columns.contains(i) ? columns.value(i) : QStringLiteral("NULL AS col%1").arg(i));
    return list.join(QStringLiteral(", "));
}

void registerProductProcedures(engine::Catalogue& catalogue) {
    const Param productDate{"@product_dt", Arg::Date, ""}, toggle{"@list_lang_fg", Arg::Integer, 0};
    const auto reads = engine::Access::ReadsOnly;
    catalogue.add("cl_chn_get_product_info", productInfo, {"@product_cd", "@ref_group_cd", productDate}, reads);
    catalogue.add("cl_cr_GetSections", sections, {"@product_cd", "@ref_group_cd", productDate, toggle}, reads);
    catalogue.add("cl_cr_get_risks", risks, {"@product_cd", "@section_cd", "@ref_group_cd", productDate, toggle},
                  reads);
    catalogue.add("cl_cr_get_coverages", coverages,
                  {"@product_cd", "@section_cd", {"@risk_no", Arg::Integer}, "@ref_group_cd", productDate, toggle},
                  reads);
    catalogue.add("cl_cr_get_prod_link_info", productLinks, {"@product_cd", "@ref_group_cd", productDate}, reads);
    catalogue.add("cl_cr_user_permission_prs", userPermission, {"@userid_cd", "@product_cd", "@ref_group_cd"}, reads);
    catalogue.add("cl_cr_tprd_blank_liab_prs", blankLiability, {"@ref_group_cd", "@product_cd", productDate}, reads);
    catalogue.add("cl_cr_get_multiline", multiLine, {"@ref_group_cd", "@product_cd"}, reads);
    catalogue.add("koru_cr_get_autho_limit", authorityLimit, {"@ref_group_cd", "@userid_cd", "@product_cd"}, reads);
    catalogue.add("CL_CHN_SELECT_SECTACCNT", sectionAccount,
                  {"@ref_group_cd", "@manager_cd", "@product_cd", "@section_cd"}, reads);
    catalogue.add("cl_cr_get_prod_label", productLabel,
                  {"@ref_group_cd", "@product_cd", {"@label_id", Arg::Integer}, {"@language_id", Arg::Integer, 1}},
                  reads);
}

}  // namespace koru::procedures
