// The product list of the general information: the products of a reference group offered at a
// date for a market segment, in the session's list language or the other one; and the products a
// user's rights group works with.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

// A login whose rights group holds it offers any product to any producer; any other login only
// the products the producer has a rate for.
const QString kProducerProductLink = QStringLiteral("ProducerProductLink");

// (producer, user, reference group, date, transaction type, loaded product, loaded product
// date, producer-product link "Y"/"N", market segment "MA"/"CO"/"CA"/blank) -> code, name,
// product date, flag, a date-time text ending in the effective time ("12:00AM"). A blank date
// offers every product; the loaded product is offered whatever its dates and links, so a policy
// in work keeps it; a product without a segment is offered for every segment. The link flag sent
// is not read: the server asks the login's own rights.
void selectProducts(ProcContext& ctx, const QString& nameColumn) {
    const QString date = ctx.date(3);
    const QString segment = ctx.trimmed(8);
    QString sql = QStringLiteral("SELECT product_cd, ") + nameColumn +
                  QStringLiteral(" AS product_nm, effective_dt, product_fg, "
                                 "'Jan  1 1900 ' || COALESCE(effective_tm, '12:00AM') AS effective_tm "
                                 "FROM tproduct WHERE ref_group_cd = ?");
    QVariantList params{ctx.trimmed(2)};
    if (!ctx.holds(kProducerProductLink)) {
        sql += QStringLiteral(" AND (product_cd = ? OR EXISTS (SELECT 1 FROM tprodcom c WHERE c.ref_group_cd = "
                              "tproduct.ref_group_cd AND c.product_cd = tproduct.product_cd AND c.producer_cd = ?))");
        params << ctx.trimmed(5) << ctx.trimmed(0);
    }
    // Only a real date is compared with the product's dates (a blank one is no date at all).
    if (!date.isEmpty()) {
        sql += QStringLiteral(" AND (product_cd = ? OR ((effective_dt IS NULL OR effective_dt <= ?) "
                              "AND (expiry_dt IS NULL OR expiry_dt >= ?)))");
        params << ctx.trimmed(5) << date << date;
    }
    if (!segment.isEmpty()) {
        sql += QStringLiteral(" AND (market_segment_cd IS NULL OR market_segment_cd = '' OR market_segment_cd = ?)");
        params << segment;
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY product_nm, product_cd"), params);
}

void selectProductList(ProcContext& ctx) { selectProducts(ctx, QStringLiteral("product_nm")); }

// The other list language: the product's other name where it has one.
void selectProductListAlt(ProcContext& ctx) {
    selectProducts(ctx, QStringLiteral("COALESCE(NULLIF(product_alt_nm, ''), product_nm)"));
}

constexpr qint32 kOtherGroupsProducts = 20431;

void groupProducts(ProcContext& ctx, const QString& refGroup, const QString& group) {
    ctx.selectResult(QStringLiteral("SELECT p.product_cd, p.product_nm FROM tgrpprod g JOIN tproduct p ON "
                                    "p.ref_group_cd = g.ref_group_cd AND p.product_cd = g.product_cd WHERE "
                                    "g.ref_group_cd = ? AND UPPER(g.group_id) = UPPER(?) ORDER BY p.product_nm, "
                                    "p.product_cd"),
                     {refGroup, group});
}

// (flag 'N', reference group, rights group) -> code and name of each product the group works
// with, by name. The group is the login's own (from its profile); another group's list only for
// an administrator.
void selectProductName(ProcContext& ctx) {
    const QString refGroup = ctx.trimmed(1), group = ctx.trimmed(2);
    if (!ctx.isAdministrator()) {
        const auto own = ctx.store().query(
            QStringLiteral("SELECT user_group_cd FROM tuserid WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?)"),
            {refGroup, ctx.loginName().trimmed()});
        const QString ownGroup = own.rows.isEmpty() ? QString() : own.rows[0].value(0).toString().trimmed();
        if (ownGroup.compare(group, Qt::CaseInsensitive) != 0)
            return refuseCall(ctx, kOtherGroupsProducts,
                              QStringLiteral("The product list of rights group '%1' is not this user's.").arg(group));
    }
    groupProducts(ctx, refGroup, group);
}

// (flag 'N', reference group, login) -> the same list for the login's own rights group; another
// login's only for an administrator.
void selectProductOfLogin(ProcContext& ctx) {
    const QString refGroup = ctx.trimmed(1), login = ctx.trimmed(2);
    if (!ctx.isAdministrator() && login.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) != 0)
        return refuseCall(ctx, kOtherGroupsProducts,
                          QStringLiteral("The product list of user '%1' is not this user's.").arg(login));
    const auto own = ctx.store().query(
        QStringLiteral("SELECT user_group_cd FROM tuserid WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?)"),
        {refGroup, login});
    groupProducts(ctx, refGroup, own.rows.isEmpty() ? QString() : own.rows[0].value(0).toString().trimmed());
}

}  // namespace

void registerProductListProcedures(engine::Catalogue& catalogue) {
    const engine::Signature signature{"@producer_cd",     "@userid_cd",  "@ref_group_cd",
                                      {"@eff_dt", Arg::Date}, "@trans_type", "@product_cd",
                                      {"@product_eff_dt", Arg::Date}, "@prdr_prod_link_fg", "@market_segment_cd"};
    catalogue.add("cl_chl_select_tproduct", selectProductList, signature, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_select_tproduct_alt", selectProductListAlt, signature, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_PRODUCT_NAME", selectProductName, {"@list_fg", "@ref_group_cd", "@group_id"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_product", selectProductOfLogin, {"@list_fg", "@ref_group_cd", "@login_id"},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
