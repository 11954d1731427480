// Office and user profiles, the user's date order and the password change of the login.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"

namespace koru::procedures {

using engine::ColumnType;
using engine::DateOrder;
using engine::ProcContext;

namespace {

// Number of the old server's "password not changed" message.
constexpr qint32 kPasswordNotChanged = 15211;

// (office) -> the office profile, columns in the order the session's defaults are read.
void toffprofPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral(
                         "SELECT pol_iss_off_cd, pol_iss_off_sub_cd, repl_iss_off_cd, iss_comp_cd, "
                         "currency_cd, manager_cd, manager_type_cd, country_cd, language_id, "
                         "pol_iss_off_name FROM toffprof WHERE pol_iss_off_cd = ?"),
                     {ctx.text(0).trimmed()});
}

// (user id, reference group) -> the user's own defaults; a blank one leaves the office's.
void tuseridPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral(
                         "SELECT pol_iss_off_cd, pol_iss_off_sub_cd, iss_comp_cd, country_cd, "
                         "prodn_src_cd, manager_cd, manager_type_cd, language_id, branch_cd "
                         "FROM tuserid WHERE userid_cd = ? AND ref_group_cd = ?"),
                     {ctx.text(0).trimmed(), ctx.text(1).trimmed()});
}

// (user id) -> the date order the server reads dates in for that user. The order belongs to
// the session, so only the session's own login gets a row.
void getDatefmt(ProcContext& ctx) {
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("dateformat"), ColumnType::Char}};
    if (ctx.text(0).trimmed().compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0) {
        switch (ctx.dateOrder()) {
        case DateOrder::MDY: rs.rows.append({QStringLiteral("MDY")}); break;
        case DateOrder::DMY: rs.rows.append({QStringLiteral("DMY")}); break;
        case DateOrder::YMD: rs.rows.append({QStringLiteral("YMD")}); break;
        }
    }
    ctx.emitResult(rs);
}

// (old password, new password [, login]): changes the session's own password. Neither
// password ever appears in a message.
void spPassword(ProcContext& ctx) {
    const QString login = ctx.text(2).trimmed();
    if (!login.isEmpty() && login.compare(ctx.loginName(), Qt::CaseInsensitive) != 0) {
        ctx.error(kPasswordNotChanged,
                  QStringLiteral("Only the password of your own login can be changed."));
        ctx.setReturnStatus(1);
        return;
    }
    QString reason;
    if (!ctx.changePassword(ctx.text(0), ctx.text(1), &reason)) {
        ctx.error(kPasswordNotChanged,
                  reason.isEmpty() ? QStringLiteral("Password not changed.") : reason);
        ctx.setReturnStatus(1);
        return;
    }
    ctx.setReturnStatus(0);
}

}  // namespace

void registerShellProcedures(engine::Catalogue& catalogue) {
    catalogue.add(QStringLiteral("cl_cr_toffprof_prs"), toffprofPrs);
    catalogue.add(QStringLiteral("cl_cr_tuserid_prs"), tuseridPrs);
    catalogue.add(QStringLiteral("cl_cr_get_datefmt"), getDatefmt);
    catalogue.add(QStringLiteral("SP_PASSWORD"), spPassword);
}

}  // namespace koru::procedures
