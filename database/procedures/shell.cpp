// Office and user profiles, the user's date order, the password change of the login, the menu
// rights, the languages of a reference group and the start-up code lists.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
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

// The rights of one group: reference group, rights group and program; items compare exactly.
const QString kRightsOfGroup = QStringLiteral(
    "FROM taccess WHERE ref_group_cd = ? AND group_id = ? AND UPPER(app_name) = UPPER(?)");

// (reference group, rights group, program) -> one row per menu item held.
void getMenuItems(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT item_name ") + kRightsOfGroup + QStringLiteral(" ORDER BY item_name"),
                     {ctx.text(0).trimmed(), ctx.text(1).trimmed(), ctx.text(2).trimmed()});
}

// (reference group, rights group, program, item) -> a row when the item is held.
void checkMenuItem(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT item_name ") + kRightsOfGroup + QStringLiteral(" AND item_name = ?"),
                     {ctx.text(0).trimmed(), ctx.text(1).trimmed(), ctx.text(2).trimmed(), ctx.text(3)});
}

// (reference group) -> language id, language name.
void getAllLanguages(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT language_id, language_name FROM tlanguage WHERE ref_group_cd = ? "
                                    "ORDER BY language_id"),
                     {ctx.text(0).trimmed()});
}

// Code lists by kind: 0 offices, 1 countries, 2 payment methods; code and description in the
// language (English where it has none of its own).
constexpr qint64 kEnglish = 1;

void systemMisc(ProcContext& ctx, qint64 languageId) {
    const qint64 kind = ctx.integer(0).value_or(-1);
    switch (kind) {
    case 0:
        ctx.selectResult(QStringLiteral("SELECT pol_iss_off_cd, pol_iss_off_name FROM toffprof ORDER BY pol_iss_off_cd"),
                         {});
        return;
    case 1:
        ctx.selectResult(QStringLiteral("SELECT c.country_cd, COALESCE(l.country_name, c.country_name) FROM tcountry c "
                                        "LEFT JOIN tcountry l ON l.country_cd = c.country_cd AND l.language_id = ? "
                                        "WHERE c.language_id = ? ORDER BY c.country_cd"),
                         {languageId, kEnglish});
        return;
    case 2:
        ctx.selectResult(QStringLiteral("SELECT DISTINCT r.code, COALESCE(l.description, r.description) FROM treftab r "
                                        "LEFT JOIN treftab l ON l.ref_group_cd = r.ref_group_cd AND "
                                        "l.table_name = r.table_name AND l.code = r.code AND l.language_id = ? "
                                        "WHERE r.table_name = 'PAYMENT-METHOD' AND r.language_id = ? ORDER BY r.code"),
                         {languageId, kEnglish});
        return;
    default: {
        engine::ResultSet empty;
        empty.columns = {{QStringLiteral("code"), ColumnType::Char}, {QStringLiteral("description"), ColumnType::Char}};
        ctx.emitResult(empty);
    }
    }
}

}  // namespace

void registerShellProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_toffprof_prs", toffprofPrs, {"@pol_iss_off_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tuserid_prs", tuseridPrs, {"@userid_cd", "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_datefmt", getDatefmt, {"@userid_cd"}, engine::Access::ReadsOnly);
    catalogue.add("SP_PASSWORD", spPassword, {"@old", "@new", {"@loginame", Arg::Text, nullptr}});
    catalogue.add("CL_CHN_GET_MENU_ITEMS", getMenuItems, {"@ref_group_cd", "@group_id", "@app_name"}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_MENU_ITEM", checkMenuItem, {"@ref_group_cd", "@group_id", "@app_name", "@item_name"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_all_languages", getAllLanguages, {"@ref_group_cd"}, engine::Access::ReadsOnly);
    // (kind) in English; (kind, language id) in that language.
    catalogue.add(
        "cl_cr_system_misc", [](ProcContext& ctx) { systemMisc(ctx, kEnglish); }, {{"@misc_kind", Arg::Integer}});
    catalogue.add(
        "CL_CHN_SYSTEM_MISC", [](ProcContext& ctx) { systemMisc(ctx, ctx.integer(1).value_or(kEnglish)); },
        {{"@misc_kind", Arg::Integer}, {"@language_id", Arg::Integer}});
}

}  // namespace koru::procedures
