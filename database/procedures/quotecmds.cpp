// What the Save/Quote/Bind screen's quote, suspend, delete, cover-note and renewal-decision
// commands write, and the undo of a master-to-work copy: the quick-quote fields of a WIP, its
// quote status and days of validity, its delete code and the report control row.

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
        ctx.message(kBadValidity, 10,
                    QStringLiteral("'%1' is not a number of days from 0 to %2.").arg(ctx.trimmed(1)).arg(kMaxValidityDays));
        answerCode(ctx, 1);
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
    if (code.size() > 3) {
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

// (WIP, iteration, user, office, flag "0" or "1") -> one row 0; the WIP's paid mark.
void updatePolicyPaidFlag(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QString flag = ctx.trimmed(4);
    if (flag != u"0" && flag != u"1") {
        refuseCall(ctx, kBadCode, QStringLiteral("'%1' is not a paid flag (0 or 1).").arg(flag));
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
}

}  // namespace koru::procedures
