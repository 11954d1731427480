/*
 * Builds one SELECT from the caller's table, columns and order text, and binds the key values to
 * placeholders. Argument 9 picks the policy key or the WIP key; location and section narrow either
 * one.
 */
#include "database/procedures/section_rows.h"

#include "database/engine/procedure.h"
#include "database/procedures/procedures.h"

namespace koru::procedures {

void selectSectionRows(engine::ProcContext& ctx, const QString& table, const QString& columns, const QString& order) {
    // Bound last in both branches, because loc_no and sect_no are the last placeholders of both
    // conditions.
    const QVariantList place{ctx.integer(7).value_or(0), ctx.integer(8).value_or(0)};
    const QString select = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table;
    if (ctx.integer(9).value_or(0) == 1) {
        ctx.selectResult(select +
                             QStringLiteral(" WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                                            "renewal_cert_no = ? AND endorsement_no = ? AND loc_no = ? AND sect_no = ?") +
                             order,
                         QVariantList{ctx.trimmed(2), ctx.trimmed(3), ctx.integer(4).value_or(0),
                                      renewalCertArg(ctx, 5), ctx.integer(6).value_or(0)} +
                             place);
        return;
    }
    // The "w" joins directly onto the table name that ends the select text, so nothing may come
    // between them.
    ctx.selectResult(select + QStringLiteral("w WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND sect_no = ?") +
                         order,
                     wipAndIterations(ctx, 0) + place);
}

}  // namespace koru::procedures
