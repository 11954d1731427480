// What the Save/Quote/Bind screen's quote, suspend, delete, cover-note and renewal-decision
// commands write, and the undo of a master-to-work copy: the quick-quote fields of a WIP, its
// quote status and days of validity, its delete code and the report control row; and what the
// cash-before-cover and cover-note checks read: the user's authority, the producer's restriction,
// vehicles without registration, the product's reinsurance and the payment numbers.

#include "database/procedures/issued_copies.h"
#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kNoWip = 20800;
constexpr qint32 kBadCode = 20801;
constexpr qint32 kOthersWip = 20802;
constexpr qint32 kBadValidity = 20803;
constexpr qint32 kNotSeniorUnderwriter = 20840;

constexpr int kMaxValidityDays = 999;

QString now() { return engine::isoText(QDateTime::currentDateTime()); }

void answerCode(ProcContext& ctx, int code) {
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("return_cd"), ColumnType::Int}};
    rs.rows.append({QString::number(code)});
    ctx.emitResult(rs);
}

// (WIP, proposal date, inception date, user, record type, quick-quote status, transaction code)
// -> nothing; the WIP's quick-quote fields as the command left it. A blank date stays unknown.
void tqqAddFieldsPriu(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    if (wip.isEmpty()) {
        refuseCall(ctx, kNoWip, QStringLiteral("A WIP number is required."));
        return;
    }
    for (int i : {4, 5, 6})
        if (ctx.trimmed(i).size() > 2) {
            refuseCall(ctx, kBadCode, QStringLiteral("'%1' is not a quick-quote code.").arg(ctx.trimmed(i)));
            return;
        }
    const auto dateOrNull = [&](int i) { return ctx.date(i).isEmpty() ? QVariant() : QVariant(ctx.date(i)); };
    const QVariantList values{dateOrNull(1), dateOrNull(2), textOrNull(ctx, 3), textOrNull(ctx, 4),
                              textOrNull(ctx, 5), textOrNull(ctx, 6)};
    if (ctx.store().exec(QStringLiteral("UPDATE tqqaddflds_chl SET proposal_dt = ?, inception_dt = ?, userid_cd = ?, "
                                        "record_type_cd = ?, qq_status = ?, trans_cd = ? WHERE wip_no = ?"),
                         values + QVariantList{wip}) == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tqqaddflds_chl (proposal_dt, inception_dt, userid_cd, "
                                        "record_type_cd, qq_status, trans_cd, wip_no) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         values + QVariantList{wip});
    ctx.setReturnStatus(0);
}

// Upserts the iteration's quote row with the given column values.
void writeQuoteRow(ProcContext& ctx, const QString& wip, const QString& iteration, const QString& setColumns,
                   const QString& insertColumns, const QVariantList& values) {
    if (ctx.store().exec(QStringLiteral("UPDATE tquotevalidity SET %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?)")
                             .arg(setColumns),
                         values + QVariantList{wip} + iterationSpellings(iteration)) > 0)
        return;
    QString marks;
    for (qsizetype i = 0; i < values.size(); ++i) marks += QStringLiteral(", ?");
    ctx.store().exec(QStringLiteral("INSERT INTO tquotevalidity (wip_no, wip_iteration_no, %1) VALUES (?, ?%2)")
                         .arg(insertColumns, marks),
                     QVariantList{wip, iteration} + values);
}

// (WIP, iteration, quote status, user, source system) -> one row 0; the iteration is quoted today.
void quoteStatusPri(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QString status = ctx.trimmed(2).toUpper();
    if (status.size() != 1) {
        refuseCall(ctx, kBadCode, QStringLiteral("'%1' is not a quote status.").arg(status));
        return;
    }
    writeQuoteRow(ctx, ctx.trimmed(0), ctx.trimmed(1), QStringLiteral("quote_status_cd = ?, quote_dt = ?, userid_cd = ?"),
                  QStringLiteral("quote_status_cd, quote_dt, userid_cd"), {status, now(), textOrNull(ctx, 3)});
    answerCode(ctx, 0);
    ctx.setReturnStatus(0);
}

// (WIP, days, iteration) -> one row: 0 when the days were kept for the iteration's quote, 1 when
// they are not a number of days (then nothing is written).
void saveValidityPeriod(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString iteration = ctx.trimmed(2);
    if (!requireWipInWork(ctx, 0, 2, kNoWip)) return;
    bool ok = false;
    const int days = ctx.trimmed(1).isEmpty() ? 0 : ctx.trimmed(1).toInt(&ok);
    if ((!ok && !ctx.trimmed(1).isEmpty()) || days < 0 || days > kMaxValidityDays) {
        // The screen lets only 0 to 999 through: anything else is a caller's fault, told as an error.
        ctx.error(kBadValidity, QStringLiteral("@validity_days: '%1' is not a number of days from 0 to %2.")
                                    .arg(ctx.trimmed(1))
                                    .arg(kMaxValidityDays));
        answerCode(ctx, 1);
        ctx.setReturnStatus(1);
        return;
    }
    writeQuoteRow(ctx, wip, iteration, QStringLiteral("validity_days = ?"), QStringLiteral("validity_days"), {days});
    answerCode(ctx, 0);
    ctx.setReturnStatus(0);
}

// (kind "P", WIP, iteration) -> one row: 0 when the WIP's quote has what its submission needs (the
// quote is recorded), else 1.
void quoteSubmissionDetailPru(ProcContext& ctx) {
    const QString wip = ctx.trimmed(1);
    const auto r = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterationSpellings(ctx.trimmed(2)));
    answerCode(ctx, r.rows.isEmpty() || ctx.trimmed(0).toUpper() != u"P" ? 1 : 0);
    ctx.setReturnStatus(0);
}

// (WIP) -> nothing; every iteration of the WIP in work is a non-binding quote (record type "Q").
void updateRecordTypeToQuote(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, -1, kNoWip)) return;
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET record_type_cd = 'Q' WHERE wip_no = ?"), {ctx.trimmed(0)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, delete code or blank, user) -> one row 0; the WIP's policy status.
void polStatusPru(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QString code = ctx.trimmed(2).toUpper();
    // What the screens write: a delete code, a quick quote's state, or none. A bind's status is the
    // bind's own to write.
    static const QStringList kStatuses = {"NX", "EX", "RX", "IX", "XX", "NQ", "QS", "CQ", "QC"};
    if (!code.isEmpty() && !kStatuses.contains(code)) {
        refuseCall(ctx, kBadCode, QStringLiteral("'%1' is not a policy status.").arg(code));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     QVariantList{code.isEmpty() ? QVariant() : QVariant(code), ctx.trimmed(0)} +
                         iterationSpellings(ctx.trimmed(1)));
    answerCode(ctx, 0);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement) -> one row 0; the
// documents of the WIP go to the report run.
void reportControlPri(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1)};
    ctx.store().exec(QStringLiteral("DELETE FROM trptcntl WHERE wip_no = ? AND wip_iteration_no = ?"), key);
    ctx.store().exec(QStringLiteral("INSERT INTO trptcntl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                    "certificate_no, renewal_cert_no, endorsement_no, posted_dt, userid_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{textOrNull(ctx, 2), textOrNull(ctx, 3), ctx.integer(4).value_or(0),
                                        textOrNull(ctx, 5), ctx.integer(6).value_or(0), now(), ctx.loginName()});
    answerCode(ctx, 0);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> nothing; the work copy of the WIP goes: its rows of every work table and its
// key row. Another user's WIP only for an administrator of the office.
void masterToWorkUndo(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    if (!mayTouchWip(ctx, ctx.trimmed(0), ctx.trimmed(1))) return;
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    for (const IssuedCopy& copy : issuedCopies())
        ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND %2 IN (?, ?)")
                             .arg(QLatin1String(copy.work), QLatin1String(copy.iteration)),
                         key);
    ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?)")
                         .arg(QLatin1String(kKeyWorkTable)),
                     key);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office) -> one row: "Y" when the WIP's premium is marked paid, else "N".
void cashBeforeCoverCheck(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT paid_fg FROM tcbcpaid WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    const bool paid = !r.rows.isEmpty() && r.rows[0].value(0).toString().trimmed() == u"1";
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("cbc_fg"), ColumnType::Char}};
    rs.rows.append({paid ? QStringLiteral("Y") : QStringLiteral("N")});
    ctx.emitResult(rs);
}

// The user types on the login's own profile rows, one a reference group.
QStringList loginUserTypes(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT user_type_cd FROM tuserid WHERE UPPER(userid_cd) = UPPER(?) ORDER BY ref_group_cd"),
        {ctx.loginName().trimmed()});
    QStringList types;
    for (const auto& row : r.rows) types << row.value(0).toString().trimmed().toUpper();
    return types;
}

bool loginIsSeniorUnderwriter(ProcContext& ctx) { return loginUserTypes(ctx).contains(QStringLiteral("SUW")); }

// (authority office, user) -> one row, the user's policy-change authority (the user type of their
// profile, "SUW" when any of their profile rows says so), for the login's own user only: no row
// for another user or for a login without a profile. Every caller sends the office "132000";
// the authority is the user's wherever they work, so the office selects nothing.
void polChangeAuthority(ProcContext& ctx) {
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("user_type_cd"), ColumnType::Char}};
    const QString user = ctx.trimmed(1);
    if (!user.isEmpty() && user.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0) {
        const QStringList types = loginUserTypes(ctx);
        if (!types.isEmpty()) {
            QString type = types.contains(QStringLiteral("SUW")) ? QStringLiteral("SUW") : QString();
            for (const QString& t : types)
                if (type.isEmpty() && !t.isEmpty()) type = t;
            rs.rows.append({type});
        }
    }
    ctx.emitResult(rs);
}

// (WIP, iteration, user, office, flag "0" or "1") -> one row 0; the WIP's paid mark. Marking it
// paid without the payment is a senior underwriter's override: only a login whose own profile
// says "SUW" may.
void updatePolicyPaidFlag(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QString flag = ctx.trimmed(4);
    if (flag != u"0" && flag != u"1") {
        refuseCall(ctx, kBadCode, QStringLiteral("'%1' is not a paid flag (0 or 1).").arg(flag));
        return;
    }
    if (flag == u"1" && !ctx.isAdministrator() && !loginIsSeniorUnderwriter(ctx)) {
        refuseCall(ctx, kNotSeniorUnderwriter,
                   QStringLiteral("Only a senior underwriter may override cash before cover."));
        return;
    }
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1)};
    ctx.store().exec(QStringLiteral("DELETE FROM tcbcpaid WHERE wip_no = ? AND wip_iteration_no = ?"), key);
    ctx.store().exec(QStringLiteral("INSERT INTO tcbcpaid (wip_no, wip_iteration_no, policy_iss_off_cd, paid_fg, "
                                    "userid_cd, paid_dt) VALUES (?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{textOrNull(ctx, 3), flag, textOrNull(ctx, 2), now()});
    answerCode(ctx, 0);
    ctx.setReturnStatus(0);
}

constexpr int kFewestCoverDays = 1;
constexpr int kMostCoverDays = 120;

// (WIP, iteration, proposal date, status "HC", blank, days, policy, certificate, renewal
// certificate, endorsement, office, source system, user, transaction type) -> nothing; the cover
// note's days of validity (1 to 120) for the WIP's iteration, recorded by the login.
void coverNoteValidityPriu(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    bool ok = false;
    const int days = ctx.trimmed(5).toInt(&ok);
    if (!ok || days < kFewestCoverDays || days > kMostCoverDays) {
        refuseCall(ctx, kBadValidity,
                   QStringLiteral("'%1' is not a number of days from %2 to %3.")
                       .arg(ctx.trimmed(5))
                       .arg(kFewestCoverDays)
                       .arg(kMostCoverDays));
        return;
    }
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1)};
    ctx.store().exec(QStringLiteral("DELETE FROM tcvrnotevalidity WHERE wip_no = ? AND wip_iteration_no = ?"), key);
    const QString proposal = ctx.date(2);
    ctx.store().exec(QStringLiteral("INSERT INTO tcvrnotevalidity (wip_no, wip_iteration_no, proposal_dt, status_cd, "
                                    "validity_days, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                                    "policy_iss_off_cd, src_sys_id, userid_cd, trans_type_cd, recorded_dt) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{proposal.isEmpty() ? QVariant() : QVariant(proposal), textOrNull(ctx, 3), days,
                                        textOrNull(ctx, 6), ctx.integer(7).value_or(0), textOrNull(ctx, 8),
                                        ctx.integer(9).value_or(0), textOrNull(ctx, 10), textOrNull(ctx, 11),
                                        ctx.loginName().trimmed(), textOrNull(ctx, 13), now()});
    ctx.setReturnStatus(0);
}

// (group, producer) -> the producer's reserve, one row or none: bank guarantee, total net premium
// issued, total money received and the reserve available (money received and guarantee less the
// net premium).
void producerReserve(ProcContext& ctx) {
    const auto r = ctx.store().query(QStringLiteral("SELECT bank_guarantee, total_net_prem, total_money_recv FROM "
                                                    "tprodres WHERE ref_group_cd = ? AND producer_cd = ?"),
                                     {ctx.trimmed(0), ctx.trimmed(1)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("bank_guarantee"), ColumnType::Money},
                  {QStringLiteral("total_net_prem"), ColumnType::Money},
                  {QStringLiteral("total_money_recv"), ColumnType::Money},
                  {QStringLiteral("reserve_available"), ColumnType::Money}};
    for (const auto& row : r.rows) {
        const auto money = [&row](int i) { return engine::storedAmount(row.value(i)).value_or(Currency()); };
        const Currency reserve = money(2) + money(0) - money(1);
        rs.rows.append({money(0).toText(2), money(1).toText(2), money(2).toText(2), reserve.toText(2)});
    }
    ctx.emitResult(rs);
}

// The rows of a WIP's table (WIP, iteration and office in arguments 0 to 2; a blank office or
// a row without one matches) that meet the further condition, in the order given.
void selectWipRows(ProcContext& ctx, const QString& select, const QString& condition, const QString& orderBy) {
    QString sql = select + QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no IN (?, ?)") + condition;
    QVariantList params = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    if (!ctx.trimmed(2).isEmpty()) {
        sql += QStringLiteral(" AND (policy_iss_off_cd IS NULL OR policy_iss_off_cd = ?)");
        params << ctx.trimmed(2);
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY ") + orderBy, params);
}

// (WIP, iteration, office) -> the WIP's vehicles without a registration number: number and
// description, one a row; those of the cover-note vehicle list, then the vehicle schedules'
// (by make and model) still on them.
void vehiclesWithoutRegistration(ProcContext& ctx) {
    QVariantList params = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    QString office;
    if (!ctx.trimmed(2).isEmpty()) {
        office = QStringLiteral(" AND (policy_iss_off_cd IS NULL OR policy_iss_off_cd = ?)");
        params << ctx.trimmed(2);
    }
    params += QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    if (!office.isEmpty()) params << ctx.trimmed(2);
    ctx.selectResult(QStringLiteral("SELECT vehicle_no, vehicle_desc FROM tvehiclew WHERE wip_no = ? AND "
                                    "wip_iteration_no IN (?, ?) AND COALESCE(TRIM(registration_no), '') = ''") +
                         office +
                         QStringLiteral(" UNION ALL SELECT vehicle_no, make_model_txt FROM tvehschdw WHERE wip_no = ? "
                                        "AND wip_iter_no IN (?, ?) AND COALESCE(TRIM(license_tag_no), '') = '' AND "
                                        "COALESCE(status_cd, '') <> 'E'") +
                         office + QStringLiteral(" ORDER BY 1"),
                     params);
}

// (office, WIP, iteration, group, product, product effective date) -> one row: "Y" when the
// product's policies are placed with reinsurers on that date (today when none is given), else "N".
void reinsuranceFlag(ProcContext& ctx) {
    const QString on = ctx.date(5).isEmpty() ? now() : ctx.date(5);
    const auto r = ctx.store().query(QStringLiteral("SELECT ri_fg FROM tprodri WHERE ref_group_cd = ? AND product_cd "
                                                    "= ? AND eff_dt <= ? ORDER BY eff_dt DESC"),
                                     {ctx.trimmed(3), ctx.trimmed(4), on});
    const bool placed = !r.rows.isEmpty() && r.rows[0].value(0).toString().trimmed().toUpper() == u"Y";
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("ri_fg"), ColumnType::Char}};
    rs.rows.append({placed ? QStringLiteral("Y") : QStringLiteral("N")});
    ctx.emitResult(rs);
}

// (WIP, iteration, office) -> the payment numbers of the WIP in the order paid: sequence, date,
// number and amount.
void policyPaymentNumbers(ProcContext& ctx) {
    selectWipRows(ctx, QStringLiteral("SELECT payment_seq_no, payment_dt, payment_no, payment_amt FROM tpolpayno"),
                  QString(), QStringLiteral("payment_seq_no"));
}

}  // namespace

bool mayTouchWip(ProcContext& ctx, const QString& wip, const QString& iteration) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterationSpellings(iteration));
    for (const auto& row : r.rows) {
        const QString holder = row.value(0).toString().trimmed();
        if (holder.isEmpty() || holder.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0) continue;
        if (loginHoldsRight(ctx, QStringLiteral("DBA"))) return true;
        refuseCall(ctx, kOthersWip, QStringLiteral("WIP %1 is held by %2; only an administrator may change it.")
                                        .arg(wip, holder));
        return false;
    }
    return true;
}

void registerQuoteCommandProcedures(engine::Catalogue& catalogue) {
    const engine::Signature wipKey{"@wip_no", "@wip_iteration_no"};
    catalogue.add("CL_CHN_TQQADDFLDS_PRIU", tqqAddFieldsPriu,
                  {"@wip_no", {"@proposal_dt", Arg::Date, nullptr}, {"@inception_dt", Arg::Date, nullptr},
                   {"@userid_cd", Arg::Text, ""}, {"@record_type_cd", Arg::Text, ""}, {"@qq_status", Arg::Text, ""},
                   {"@trans_cd", Arg::Text, ""}});
    catalogue.add("cl_cr_tquotstatw_pri", quoteStatusPri,
                  {"@wip_no", "@wip_iteration_no", "@quote_status_cd", {"@userid_cd", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""}});
    catalogue.add("CL_CHN_SAVE_VALIDITY_PERIOD", saveValidityPeriod, {"@wip_no", "@validity_days", "@wip_iteration_no"});
    catalogue.add("CL_CHN_QUOTESUBMISSIONDTL_PRU", quoteSubmissionDetailPru, {"@kind_cd", "@wip_no", "@wip_iteration_no"},
                  Access::ReadsOnly);
    catalogue.add("cl_chn_update_record_type_cd", updateRecordTypeToQuote, {"@wip_no"});
    catalogue.add("cl_cr_polstatus_pru", polStatusPru,
                  {"@wip_no", "@wip_iteration_no", {"@pol_status_cd", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}});
    catalogue.add("cl_cr_trptcntl_pri", reportControlPri,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}});
    catalogue.add("cl_cr_m2w_undo", masterToWorkUndo, wipKey);
    catalogue.add("cl_cr_cbc_check", cashBeforeCoverCheck, {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_UpdatePolicyPaidFlag", updatePolicyPaidFlag,
                  {"@wip_no", "@wip_iteration_no", "@userid_cd", "@policy_iss_off_cd", "@paid_fg"});
    catalogue.add("CL_CHN_CVRNOTE_VALPRD_PRIU", coverNoteValidityPriu,
                  {"@wip_no", "@wip_iteration_no", {"@proposal_dt", Arg::Date}, "@status_cd", "@lost_cd", "@validity_days", {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}, {"@trans_type_cd", Arg::Text, ""}});
    // A cover note's submission detail is the quote's.
    catalogue.add("CL_CHN_CNOTESUBMISSIONDTL_PRU", quoteSubmissionDetailPru, {"@kind_cd", "@wip_no", "@wip_iteration_no"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_GetPolChangeAutho", polChangeAuthority, {"@pol_iss_off_cd", "@userid_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_prod_res", producerReserve, {"@ref_group_cd", "@producer_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_get_lic_plate", vehiclesWithoutRegistration,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}}, Access::ReadsOnly);
    catalogue.add("koru_cr_select_polriflag", reinsuranceFlag,
                  {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no", "@ref_group_cd", "@product_cd",
                   {"@product_eff_dt", Arg::Date, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_SelectPolPayNo", policyPaymentNumbers,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}}, Access::ReadsOnly);
}

}  // namespace koru::procedures
