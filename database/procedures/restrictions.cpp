/*
 * Builds one EXISTS test over tuserrestrict as SQL text, correlated with the search's row through
 * the expressions it passes in.
 */
#include "database/procedures/restrictions.h"

#include "database/engine/procedure.h"

namespace koru::procedures {

namespace {

// Turns NULL into '', so an unset column takes the blank branch of a test instead of making the
// comparison unknown.
QString blankOr(const QString& expression) { return "TRIM(COALESCE(" + expression + ", ''))"; }

// A list item of the user's of that kind equal to the row's value.
QString listHolds(const char* kind, const QString& value) {
    // Names the alias ur, so it only works inside the select that opens it.
    return QStringLiteral("EXISTS (SELECT 1 FROM tuserrestrlist rl WHERE rl.userid_cd = ur.userid_cd AND "
                          "rl.restrict_kind_cd = '%1' AND TRIM(rl.restrict_value) = %2)")
        .arg(QLatin1String(kind), blankOr(value));
}

}  // namespace

SqlCondition loginRestrictionCondition(engine::ProcContext& ctx, const RestrictedColumns& row) {
    // A kind '0' entry is needed even when product_restrict_fg is set: a user with only kind '2'
    // entries sees no row. A blank sub-office means no tie, but a blank company matches nothing.
    QString sql = QStringLiteral(
                      "EXISTS (SELECT 1 FROM tuserrestrict ur WHERE UPPER(ur.userid_cd) = UPPER(?) AND "
                      "ur.restrict_kind_cd = '1' AND %1 <> '' AND %1 = %2 AND (%3 = '' OR %3 = %4) AND "
                      "EXISTS (SELECT 1 FROM tuserrestrlist l0 WHERE l0.userid_cd = ur.userid_cd AND "
                      "l0.restrict_kind_cd = '0') AND ((%5 = '' AND %6) OR (%5 <> '' AND %7))")
                      .arg(blankOr(QStringLiteral("ur.company_cd")), blankOr(row.company),
                           blankOr(QStringLiteral("ur.pol_iss_off_sub_cd")), blankOr(row.subOffice),
                           blankOr(QStringLiteral("ur.product_restrict_fg")), listHolds("0", row.producerGroup),
                           listHolds("2", row.product));
    if (!row.enquiryValue.isEmpty())
        sql += QStringLiteral(" AND (%1 = '' OR %1 = %2)")
                   .arg(blankOr(QStringLiteral("ur.enquiry_restrict_cd")), blankOr(row.enquiryValue));
    // Closes the outer EXISTS last, as the enquiry test also reads ur.
    sql += u')';
    // The login is the only bound value, so the row's expressions must hold no placeholder of
    // their own.
    return {sql, {ctx.loginName().trimmed()}};
}

}  // namespace koru::procedures
