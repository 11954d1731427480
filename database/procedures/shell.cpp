// Office and user profiles, the user's date order, the password change of the login, the menu
// rights (also as the server checks them), the languages of a reference group, the start-up code
// lists, and what the process status asks of a request's policy.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::DateOrder;
using engine::ProcContext;

namespace {

// Number of the old server's "password not changed" message.
constexpr qint32 kPasswordNotChanged = 15211;
constexpr qint32 kNoProfile = 20322;
constexpr qint32 kNotYourProfile = 20323;
constexpr qint32 kAuthorityNotYours = 20324;
constexpr qint32 kBadProfileValue = 20325;
constexpr qint32 kBadPasswordDays = 21280;
constexpr qint64 kMostPasswordDays = 366;

// Rows of the session's own login in every reference group; on PostgreSQL the user id is the
// lower-case role.
const QString kOwnRows = QStringLiteral(" WHERE UPPER(userid_cd) = UPPER(?)");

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

// (old password, new password [, login [, days]]): changes the session's own password; given
// days, the login's own profile rows expire that many days after today, so an expiry is only ever
// renewed by a change. Neither password ever appears in a message.
void spPassword(ProcContext& ctx) {
    const QString login = ctx.text(2).trimmed();
    if (!login.isEmpty() && login.compare(ctx.loginName(), Qt::CaseInsensitive) != 0) {
        ctx.error(kPasswordNotChanged,
                  QStringLiteral("Only the password of your own login can be changed."));
        ctx.setReturnStatus(1);
        return;
    }
    const std::optional<qint64> days = ctx.integer(3);
    if (days && (*days < 1 || *days > kMostPasswordDays)) {
        ctx.error(kBadPasswordDays,
                  QStringLiteral("A new password is valid for 1 to %1 days, not %2.").arg(kMostPasswordDays).arg(*days));
        ctx.setReturnStatus(1);
        return;
    }
    // Written before the change: a refused change below takes it back with the call.
    if (days)
        ctx.store().exec("UPDATE tuserid SET password_exp_date = ?" + kOwnRows,
                         {engine::isoText(QDateTime(QDate::currentDate().addDays(*days), QTime(0, 0))),
                          ctx.loginName().trimmed()});
    QString reason;
    if (!ctx.changePassword(ctx.text(0), ctx.text(1), &reason)) {
        ctx.error(kPasswordNotChanged,
                  reason.isEmpty() ? QStringLiteral("Password not changed.") : reason);
        ctx.setReturnStatus(1);
        return;
    }
    ctx.setReturnStatus(0);
}

// () -> return status 0 when the session's own login is now suspended, 1 when it has no profile.
void suspendOwnLogin(ProcContext& ctx) {
    const qint64 rows =
        ctx.store().exec("UPDATE tuserid SET user_suspend_fg = 'Y'" + kOwnRows, {ctx.loginName().trimmed()});
    ctx.setReturnStatus(rows > 0 ? 0 : 1);
}

// The rights of one group: reference group, rights group and program; items compare exactly.
const QString kRightsOfGroup = QStringLiteral(
    "FROM taccess WHERE ref_group_cd = ? AND group_id = ? AND UPPER(app_name) = UPPER(?)");

// A login learns the rights of its own group only (the group is its profile row's, whatever the
// workstation's file says); an administrator keeps every group.
bool ownRightsGroup(ProcContext& ctx) {
    const QString named = ctx.text(1).trimmed();
    const engine::Caller& c = ctx.caller();
    if (c.profile && named.compare(c.rightsGroup, Qt::CaseInsensitive) == 0) return true;
    if (ctx.isAdministrator()) return true;
    ctx.error(engine::rights::kOtherRightsGroup,
              QStringLiteral("The login %1 works in the rights group %2; the rights of the group '%3' are not its "
                             "own.")
                  .arg(ctx.loginName().trimmed(), c.rightsGroup.isEmpty() ? QStringLiteral("(none)") : c.rightsGroup,
                       named));
    ctx.setReturnStatus(1);
    return false;
}

// (reference group, rights group, program) -> one row per menu item held.
void getMenuItems(ProcContext& ctx) {
    if (!ownRightsGroup(ctx)) return;
    ctx.selectResult(QStringLiteral("SELECT item_name ") + kRightsOfGroup + QStringLiteral(" ORDER BY item_name"),
                     {ctx.text(0).trimmed(), ctx.text(1).trimmed(), ctx.text(2).trimmed()});
}

// (reference group, rights group, program, item) -> a row when the item is held.
void checkMenuItem(ProcContext& ctx) {
    if (!ownRightsGroup(ctx)) return;
    ctx.selectResult(QStringLiteral("SELECT item_name ") + kRightsOfGroup + QStringLiteral(" AND item_name = ?"),
                     {ctx.text(0).trimmed(), ctx.text(1).trimmed(), ctx.text(2).trimmed(), ctx.text(3)});
}

// The profile row as the user maintenance reads it, columns by position: 1 reference group,
// 2 type, 3 rights group, 4 name, 5 company, 6 branch, 7 issuing company, 8 issuing office,
// 9 sub-office, 10 override flag, 11 country, 12 production source, 13 manager, 14 department,
// 15 manager type, 16 language, 17 override amount, 18 sub-branch, 19 initial, 20-21 address
// lines 1-2, 22 city, 23 state, 24 postal code, 25 country of the address, 26 phone, 27 fax,
// 28 address line 3.
const QString kProfileColumns = QStringLiteral(
    "ref_group_cd, user_type_cd, user_group_cd, user_nm, user_comp_cd, branch_cd, iss_comp_cd, pol_iss_off_cd, "
    "pol_iss_off_sub_cd, override_fg, country_cd, prodn_src_cd, manager_cd, dept_cd, manager_type_cd, language_id, "
    "override_amt, sub_branch_cd, user_initial, address_line1, address_line2, city_nm, state_nm, zip_cd, "
    "addr_country_nm, phone_no, fax_no, address_line3");
const QString kProfileWhere = QStringLiteral(" WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?)");
const QString kProfileOf = " FROM tuserid" + kProfileWhere;

// (reference group, user id) -> the user's profile row; none for a user without one.
void useridfrmSelect(ProcContext& ctx) {
    ctx.selectResult("SELECT " + kProfileColumns + kProfileOf, {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group) -> user id and name of every profile of the group.
void tuseridList(ProcContext& ctx) { selectUsersOfGroup(ctx, ctx.trimmed(0)); }

// (reference group) -> the rights groups the group's rights are kept for.
void userGroups(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT DISTINCT group_id FROM taccess WHERE ref_group_cd = ? ORDER BY group_id"),
                     {ctx.trimmed(0)});
}

// (reference group, user id, name, type, address lines 1-3, city, state, postal code, phone,
// fax, country of the address, issuing office, sub-office, branch, production source, issuing
// company, country, manager, manager type, rights group, company, language id, department,
// sub-branch, initial, override amount, override flag): saves the profile. A login changes only
// its own profile and never its type, group or override authority; an administrator any.
void useridfrmUpdt(ProcContext& ctx) {
    const QString refGroup = ctx.trimmed(0), user = ctx.trimmed(1);
    const engine::StoreResult stored = ctx.store().query(
        "SELECT user_type_cd, user_group_cd, override_fg, override_amt" + kProfileOf, {refGroup, user});
    if (stored.rows.isEmpty()) {
        refuseCall(ctx, kNoProfile, QStringLiteral("User %1 has no profile in reference group %2.").arg(user, refGroup));
        return;
    }
    const QString flag = ctx.trimmed(28).isEmpty() ? QStringLiteral("0") : ctx.trimmed(28);
    if (flag != u"0" && flag != u"1") {
        refuseCall(ctx, kBadProfileValue, QStringLiteral("The override flag must be 0 or 1, not '%1'.").arg(flag));
        return;
    }
    const std::optional<Currency> amount = ctx.amount(27);
    if (amount && *amount < Currency()) {
        refuseCall(ctx, kBadProfileValue, QStringLiteral("The override amount may not be negative."));
        return;
    }
    const bool administrator = ctx.isAdministrator();
    if (!administrator) {
        if (user.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) != 0) {
            refuseCall(ctx, kNotYourProfile, QStringLiteral("Only an administrator may change another user's profile."));
            return;
        }
        const QVariantList& row = stored.rows.first();
        const auto same = [](const QVariant& v, const QString& sent) { return v.toString().trimmed() == sent; };
        const std::optional<Currency> storedAmount =
            row[3].isNull() ? std::nullopt : Currency::fromWire(row[3].toString());
        const QString storedFlag = row[2].toString().trimmed().isEmpty() ? QStringLiteral("0") : row[2].toString().trimmed();
        if (!same(row[0], ctx.trimmed(3)) || !same(row[1], ctx.trimmed(21)) || storedFlag != flag ||
            storedAmount.value_or(Currency()) != amount.value_or(Currency())) {
            refuseCall(ctx, kAuthorityNotYours,
                       QStringLiteral("Only an administrator may change a user's type, group or override authority."));
            return;
        }
    }
    // The user's own save leaves the columns of its authority alone (they are the stored ones,
    // checked above): on PostgreSQL a user may not write them at all.
    QString set = QStringLiteral(
        "UPDATE tuserid SET user_nm = ?, address_line1 = ?, address_line2 = ?, address_line3 = ?, city_nm = ?, "
        "state_nm = ?, zip_cd = ?, phone_no = ?, fax_no = ?, addr_country_nm = ?, pol_iss_off_cd = ?, "
        "pol_iss_off_sub_cd = ?, branch_cd = ?, prodn_src_cd = ?, iss_comp_cd = ?, country_cd = ?, manager_cd = ?, "
        "manager_type_cd = ?, user_comp_cd = ?, language_id = ?, dept_cd = ?, sub_branch_cd = ?, user_initial = ?");
    QVariantList values{textOrNull(ctx, 2),  textOrNull(ctx, 4),  textOrNull(ctx, 5),  textOrNull(ctx, 6),
                        textOrNull(ctx, 7),  textOrNull(ctx, 8),  textOrNull(ctx, 9),  textOrNull(ctx, 10),
                        textOrNull(ctx, 11), textOrNull(ctx, 12), textOrNull(ctx, 13), textOrNull(ctx, 14),
                        textOrNull(ctx, 15), textOrNull(ctx, 16), textOrNull(ctx, 17), textOrNull(ctx, 18),
                        textOrNull(ctx, 19), textOrNull(ctx, 20), textOrNull(ctx, 22),
                        ctx.integer(23) ? QVariant(*ctx.integer(23)) : QVariant(), textOrNull(ctx, 24),
                        textOrNull(ctx, 25), textOrNull(ctx, 26)};
    if (administrator) {
        set += QStringLiteral(", user_type_cd = ?, user_group_cd = ?, override_amt = ?, override_fg = ?");
        values << textOrNull(ctx, 3) << textOrNull(ctx, 21) << amountArg(ctx, 27) << flag;
    }
    values << refGroup << user;
    ctx.store().exec(set + kProfileWhere, values);
    ctx.setReturnStatus(0);
}

// (bind code, WIP, iteration, policy, endorsement, certificate, renewal certificate) -> the record
// type the request's work opens as: "K" for a policy-maintenance WIP, else the first letter of
// its transaction; the WIP's key row decides, an issued policy's row when the WIP has none.
void bindRecordType(ProcContext& ctx) {
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("record_type_cd"), ColumnType::Char}};
    const engine::StoreResult key =
        ctx.store().query(QStringLiteral("SELECT record_type_cd, trans_type_cd FROM tpolkeyw "
                                         "WHERE wip_no = ? AND wip_iteration_no = ?"),
                          {ctx.trimmed(1), ctx.trimmed(2)});
    QString type;
    if (!key.rows.isEmpty()) {
        const QString record = key.rows[0][0].toString().trimmed().toUpper();
        type = record == u"PM" ? QStringLiteral("K") : key.rows[0][1].toString().trimmed().left(1).toUpper();
    } else if (!ctx.trimmed(3).isEmpty()) {
        const engine::StoreResult policy = ctx.store().query(
            QStringLiteral("SELECT trans_type_cd FROM tpolicy WHERE policy_no = ? AND certificate_no = ? "
                           "AND endorsement_no = ? ORDER BY renewal_cert_no DESC"),
            {ctx.trimmed(3), ctx.integer(5).value_or(0), ctx.integer(4).value_or(0)});
        if (!policy.rows.isEmpty()) type = policy.rows[0][0].toString().trimmed().left(1).toUpper();
    }
    if (!type.isEmpty()) rs.rows.append({type});
    ctx.emitResult(rs);
}

// (WIP, iteration[, office, policy, certificate, renewal certificate]) -> the expiry date of the
// WIP's policy period; with a blank WIP, that of the issued policy's term (its latest when the
// renewal certificate is blank), as its last transaction left it.
void getPolicyExpDate(ProcContext& ctx) {
    if (!ctx.trimmed(0).isEmpty() || ctx.trimmed(3).isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT expiry_dt FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {ctx.trimmed(0), ctx.trimmed(1)});
        return;
    }
    QString sql = QStringLiteral(
        "SELECT expiry_dt FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ?");
    QVariantList params{ctx.trimmed(2), ctx.trimmed(3), ctx.integer(4).value_or(0)};
    if (const QString renewal = ctx.trimmed(5); !renewal.isEmpty()) {
        sql += QStringLiteral(" AND renewal_cert_no = ?");
        params << renewal;
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY renewal_cert_no DESC, endorsement_no DESC LIMIT 1"), params);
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

bool loginHoldsRight(ProcContext& ctx, const QString& item) { return ctx.holds(item); }

void selectUsersOfGroup(ProcContext& ctx, const QString& refGroup) {
    ctx.selectResult(QStringLiteral("SELECT userid_cd, user_nm FROM tuserid WHERE ref_group_cd = ? ORDER BY userid_cd"),
                     {refGroup});
}

void registerShellProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_toffprof_prs", toffprofPrs, {"@pol_iss_off_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tuserid_prs", tuseridPrs, {"@userid_cd", "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_datefmt", getDatefmt, {"@userid_cd"}, engine::Access::ReadsOnly);
    catalogue.add("SP_PASSWORD", spPassword,
                  {"@old", "@new", {"@loginame", Arg::Text, nullptr}, {"@password_days", Arg::Integer, nullptr}});
    // Any signed-on user: it only ever suspends the caller's own login.
    catalogue.add("koru_cr_tuserid_suspend_pru", suspendOwnLogin, {});
    catalogue.add("CL_CHN_GET_MENU_ITEMS", getMenuItems, {"@ref_group_cd", "@group_id", "@app_name"}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_MENU_ITEM", checkMenuItem, {"@ref_group_cd", "@group_id", "@app_name", "@item_name"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_all_languages", getAllLanguages, {"@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_useridfrm_select", useridfrmSelect, {"@ref_group_cd", "@userid_cd"}, engine::Access::ReadsOnly);
    catalogue.add("koru_cr_tuserid_list", tuseridList, {"@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("koru_cr_user_groups_prs", userGroups, {"@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_useridfrm_updt", useridfrmUpdt,
                  {"@ref_group_cd", "@userid_cd", "@user_nm", "@user_type_cd", "@address_line1", "@address_line2",
                   "@address_line3", "@city_nm", "@state_nm", "@zip_cd", "@phone_no", "@fax_no", "@addr_country_nm",
                   "@pol_iss_off_cd", "@pol_iss_off_sub_cd", "@branch_cd", "@prodn_src_cd", "@iss_comp_cd",
                   "@country_cd", "@manager_cd", "@manager_type_cd", "@user_group_cd", "@user_comp_cd",
                   {"@language_id", Arg::Integer}, "@dept_cd", "@sub_branch_cd", "@user_initial",
                   {"@override_amt", Arg::Number}, "@override_fg"});
    catalogue.add("cl_cr_bind_record_type", bindRecordType,
                  {"@bind_cd", "@wip_no", "@wip_iteration_no", "@policy_no", {"@endorsement_no", Arg::Integer},
                   {"@certificate_no", Arg::Integer}, "@renewal_cert_no"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_policy_exp_date", getPolicyExpDate,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    // (kind) in English; (kind, language id) in that language.
    catalogue.add(
        "cl_cr_system_misc", [](ProcContext& ctx) { systemMisc(ctx, kEnglish); }, {{"@misc_kind", Arg::Integer}});
    catalogue.add(
        "CL_CHN_SYSTEM_MISC", [](ProcContext& ctx) { systemMisc(ctx, ctx.integer(1).value_or(kEnglish)); },
        {{"@misc_kind", Arg::Integer}, {"@language_id", Arg::Integer}});
}

}  // namespace koru::procedures
