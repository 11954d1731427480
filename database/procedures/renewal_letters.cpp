// Renewal reminder letters: the request (who asked, for which expiry range), the office's issued
// policies expiring in the range queued in the print queue, and the printer they go to.
#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kBadRange = 22400;

// The queue rows of the letters carry this document; no template makes it yet.
const QString kLetterDocument = QStringLiteral("RWLREM");
const QString kLetterName = QStringLiteral("Renewal Reminder Letter");

// Arguments from and to as an expiry range; false after a refusal.
bool expiryRange(ProcContext& ctx, int from, int to, QString* start, QString* end) {
    return requirePeriod(ctx, from, to, kBadRange, QStringLiteral("The letters need a From date on or before their To date."),
                         start, end);
}

QString callerUser(ProcContext& ctx) {
    return (ctx.caller().profile ? ctx.caller().userId : ctx.loginName()).trimmed();
}

// The printer settings of the letters for the caller: every user's first, the user's own last,
// so that the last row read is the one that counts.
const QString kPrinterRows = QStringLiteral(
    "SELECT printer_name FROM tdocprtset WHERE document_cd = ? AND (UPPER(user_id_cd) = UPPER(?) OR user_id_cd = "
    "'ALL USER') ORDER BY CASE WHEN user_id_cd = 'ALL USER' THEN 0 ELSE 1 END");

// The printer of the letters; empty for none.
QString letterPrinter(ProcContext& ctx) {
    const auto r = ctx.store().query(kPrinterRows, {kLetterDocument, callerUser(ctx)});
    return r.rows.isEmpty() ? QString() : r.rows.last().value(0).toString().trimmed();
}

// (user name, extension, from, to, login, office) -> nothing; the request recorded under the
// caller's own user id, whatever login the call names.
void insertRequest(ProcContext& ctx) {
    const QString office = ctx.trimmed(5);
    QString from, to;
    if (!requireOwnOffice(ctx, office) || !expiryRange(ctx, 2, 3, &from, &to)) return;
    const qint64 id = takeNextId(ctx, QStringLiteral("trwlrem"), QStringLiteral("request_id"));
    ctx.store().exec(QStringLiteral("INSERT INTO trwlrem (request_id, user_nm, extension_no, from_dt, to_dt, userid_cd, "
                                    "policy_iss_off_cd, requested_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, ctx.trimmed(0).left(40), ctx.trimmed(1).left(5), from, to, callerUser(ctx).left(30), office,
                      engine::nowIsoText()});
    ctx.setReturnStatus(0);
}

// (from, to, office) -> nothing; a letter queued for each issued policy of the office whose latest
// record expires in the range, for the letters' printer.
void queueLetters(ProcContext& ctx) {
    const QString office = ctx.trimmed(2);
    QString from, to;
    if (!requireOwnOffice(ctx, office) || !expiryRange(ctx, 0, 1, &from, &to)) return;
    const auto policies = ctx.store().query(
        QStringLiteral("SELECT k.wip_no, k.wip_iteration_no, k.policy_no, k.certificate_no, k.renewal_cert_no, "
                       "p.endorsement_no FROM tpolkey k JOIN tpolicy p ON p.wip_no = k.wip_no AND p.wip_iteration_no = "
                       "k.wip_iteration_no AND p.policy_iss_off_cd = k.policy_iss_off_cd WHERE k.policy_iss_off_cd = ? "
                       "AND p.expiry_dt >= ? AND p.expiry_dt <= ? AND k.eff_dt_seq_no = (SELECT MAX(l.eff_dt_seq_no) "
                       "FROM tpolkey l WHERE l.policy_iss_off_cd = k.policy_iss_off_cd AND l.policy_no = k.policy_no "
                       "AND l.certificate_no = k.certificate_no AND l.renewal_cert_no = k.renewal_cert_no) "
                       "ORDER BY k.policy_no, k.certificate_no, k.renewal_cert_no"),
        {office, from, to});
    const QString printer = letterPrinter(ctx);
    const QString user = callerUser(ctx).left(30);
    const QString at = engine::nowIsoText();
    for (const QVariantList& p : policies.rows) {
        const qint64 job = takeNextId(ctx, QStringLiteral("tpolprtq"), QStringLiteral("job_no"));
        ctx.store().exec(
            QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                           "certificate_no, renewal_cert_no, endorsement_no, document_cd, document_nm, copy_col_no, "
                           "userid_cd, printer_name, queued_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
            {job, p.value(0), p.value(1), office, p.value(2), p.value(3), p.value(4), p.value(5), kLetterDocument,
             kLetterName, user, printer.isEmpty() ? QVariant() : QVariant(printer), at});
    }
    ctx.setReturnStatus(0);
}

// () -> one row: the printer of the caller's letters; none when no printer is set.
void printerName(ProcContext& ctx) {
    ctx.selectResult(kPrinterRows, {kLetterDocument, callerUser(ctx)});
}

// (office) -> the office's letters in the print queue, newest first: job, policy, certificate,
// status (Q queued, P printed, F failed), the reason of a failure.
void queuedLetters(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    if (!requireOwnOffice(ctx, office)) return;
    ctx.selectResult(QStringLiteral("SELECT job_no, policy_no, certificate_no, status_cd, fail_reason_txt FROM tpolprtq "
                                    "WHERE policy_iss_off_cd = ? AND document_cd = ? ORDER BY job_no DESC"),
                     {office, kLetterDocument});
}

}  // namespace

void registerRenewalLetterProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    const engine::Param from{"@from_dt", Arg::Date}, to{"@to_dt", Arg::Date};
    catalogue.add("koru_gr_rwlrem_pri", insertRequest,
                  {"@user_nm", "@extension_no", from, to, "@userid_cd", "@policy_iss_off_cd"});
    catalogue.add("koru_gr_tpolprtq_pri", queueLetters, {from, to, "@policy_iss_off_cd"});
    catalogue.add("koru_gr_printername_prs", printerName, {}, Access::ReadsOnly);
    catalogue.add("koru_gr_rwlrem_queue_prs", queuedLetters, {"@policy_iss_off_cd"}, Access::ReadsOnly);
}

}  // namespace koru::procedures
