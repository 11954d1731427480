// The print worker's side of the document queue (tpolprtq): the claim of the next request whose
// document can be made now, the copies it has printed, its completed and failed marks, the queue
// row of a job the print engine stored, and the users' printer and deferral settings (tdocprtset).
// A request's steps are kept as they are done (its document in the archive, the copies printed),
// so a request whose worker died is finished by the next one from where it stopped.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "database/jobs/claim_owner.h"

#include <QDateTime>
#include <QHash>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kNotWorker = 21860;     // only the server's own session runs the worker's calls
constexpr qint32 kNotClaimed = 21861;    // the request is not one in progress of that worker
constexpr qint32 kNotStored = 21862;     // no stored document of the job, or its queue row is there
constexpr qint32 kOtherUser = 21863;     // settings of another user
constexpr qint32 kQueueOffice = 21864;   // an office other than the login's own

// A claim older than this was left by a worker that died: another may take the row. A claim of a
// worker process that is gone from this machine is taken at once (claim_owner.h).
constexpr qint64 kPrintLeaseSeconds = 15 * 60;

const QString kNoTemplateReason = QStringLiteral("no template");

bool requireWorker(ProcContext& ctx) {
    if (ctx.isAdministrator()) return true;
    refuseCall(ctx, kNotWorker, QStringLiteral("Only the server's print worker takes print requests."));
    return false;
}

// What stands between a queued request and its document: "" ready, "wait" for a pending bind,
// otherwise why it fails.
// Whether a template makes the document is asked once per document code (templates).
QString readiness(ProcContext& ctx, const QString& wip, const QString& document, QHash<QString, bool>* templates) {
    const QString code = document.left(4).toUpper();
    auto known = templates->constFind(code);
    if (known == templates->constEnd())
        known = templates->insert(
            code, !ctx.store()
                       .query(QStringLiteral("SELECT 1 FROM tproddoc d JOIN tendtxt t ON t.sten_clause_no = "
                                             "d.sten_clause_no WHERE d.document_cd = ? AND t.template_txt_id IS NOT NULL"),
                              {code})
                       .rows.isEmpty());
    if (!*known) return kNoTemplateReason;
    const auto quote = ctx.store().query(
        QStringLiteral("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ? ORDER BY wip_iteration_no DESC"), {wip});
    if (!quote.rows.isEmpty() && quote.rows[0].value(0).toString().trimmed().startsWith(u'Q')) return {};
    // The WIP's latest bind decides; a policy issued without one (a reprint) is ready.
    const auto bind = ctx.store().query(
        QStringLiteral("SELECT bind_cd, remarks FROM tclntsvr WHERE wip_no = ? AND service_cd = 'B' "
                       "ORDER BY request_id DESC"),
        {wip});
    if (bind.rows.isEmpty())
        return ctx.store().query(QStringLiteral("SELECT 1 FROM tpolicy WHERE wip_no = ?"), {wip}).rows.isEmpty()
                   ? QStringLiteral("wait")
                   : QString();
    const QString bindCd = bind.rows[0].value(0).toString().trimmed().toUpper();
    if (bindCd == u"Y") return {};
    if (bindCd == u"X") {
        const QString why = bind.rows[0].value(1).toString().trimmed();
        return (QStringLiteral("the bind failed") + (why.isEmpty() ? QString() : QStringLiteral(": ") + why)).left(255);
    }
    return QStringLiteral("wait");
}

void markFailed(ProcContext& ctx, qint64 job, const QString& reason) {
    ctx.store().exec(QStringLiteral("UPDATE tpolprtq SET status_cd = 'F', fail_reason_txt = ?, completed_time = ? "
                                    "WHERE job_no = ? AND status_cd = 'Q'"),
                     {reason.left(255), engine::nowIsoText(), job});
}

// The claimed request's row as the worker reads it, with the recipients' count of its copy kind,
// whether its document is stored already ("Y") and how many of its copies are printed.
void emitClaimed(ProcContext& ctx, qint64 job) {
    ctx.selectResult(
        QStringLiteral("SELECT q.job_no, q.policy_iss_off_cd, q.wip_no, q.wip_iteration_no, q.policy_no, "
                       "q.certificate_no, q.renewal_cert_no, q.endorsement_no, q.document_cd, q.copy_col_no, "
                       "q.userid_cd, (SELECT COALESCE(MAX(r.copy_cnt), 0) FROM trecpt_cl r WHERE r.wip_no = "
                       "q.wip_no AND r.wip_iteration_no = q.wip_iteration_no AND r.document_cd = q.document_cd "
                       "AND r.copy_desc = CASE q.copy_col_no WHEN 2 THEN 'Original Copy' WHEN 3 THEN 'File Copy' "
                       "WHEN 4 THEN 'Agent/Broker''s Copy' WHEN 5 THEN 'Cashier''s Copy' WHEN 6 THEN 'Insured''s "
                       "Copy' WHEN 7 THEN 'Duplicate Copy' ELSE '' END) AS copy_cnt, CASE WHEN EXISTS (SELECT 1 FROM "
                       "tpoldoc d WHERE d.job_no = q.job_no AND d.doc_text IS NOT NULL) THEN 'Y' ELSE 'N' END AS "
                       "stored_fg, q.copies_done FROM tpolprtq q WHERE q.job_no = ?"),
        {job});
}

// (worker) -> one row of the oldest queued request that can be made now, claimed for the worker:
// job, office, WIP, iteration, policy, certificate, renewal certificate, endorsement, document,
// copy column, user, copy description count, document stored, copies printed; none when nothing
// is ready. Requests whose document has no template, or whose bind failed, are marked failed on
// the way; a pending bind waits. A request another worker claimed is taken once its lease ran out,
// or at once when that worker's process is gone.
void claimPrintRequest(ProcContext& ctx) {
    if (!requireWorker(ctx)) return;
    const QString worker = ctx.trimmed(0).left(60);
    const QString stale = engine::isoText(QDateTime::currentDateTime().addSecs(-kPrintLeaseSeconds));
    // Claim: 0 none, 1 its lease ran out, 2 held.
    const auto waiting = ctx.store().query(
        QStringLiteral("SELECT job_no, wip_no, document_cd, CASE WHEN start_time IS NULL THEN 0 WHEN start_time < ? "
                       "THEN 1 ELSE 2 END, worker_cd FROM tpolprtq WHERE status_cd = 'Q' AND completed_time IS NULL "
                       "ORDER BY job_no"),
        {stale});
    QHash<QString, bool> templates;
    QHash<QString, bool> gone;
    for (const QVariantList& w : waiting.rows) {
        const qint64 job = w.value(0).toLongLong();
        const bool unclaimed = w.value(3).toInt() == 0;
        const QString holder = w.value(4).toString().trimmed();
        if (w.value(3).toInt() == 2) {
            auto known = gone.constFind(holder);
            if (known == gone.constEnd()) known = gone.insert(holder, jobs::claimOwnerGone(holder));
            if (!*known) continue;
        }
        const QString why = readiness(ctx, w.value(1).toString().trimmed(), w.value(2).toString().trimmed(), &templates);
        if (why == u"wait") continue;
        if (!why.isEmpty()) {
            markFailed(ctx, job, why);
            continue;
        }
        // Another worker may have taken it since the read: then it is theirs.
        const QString claim = QStringLiteral("UPDATE tpolprtq SET start_time = ?, worker_cd = ? WHERE job_no = ? AND "
                                             "status_cd = 'Q' AND ");
        const qint64 taken =
            unclaimed ? ctx.store().exec(claim + QStringLiteral("start_time IS NULL"), {engine::nowIsoText(), worker, job})
                      : ctx.store().exec(claim + QStringLiteral("(start_time < ? OR COALESCE(worker_cd, '') = ?)"),
                                         {engine::nowIsoText(), worker, job, stale, w.value(4).toString()});
        if (taken != 1) continue;
        emitClaimed(ctx, job);
        ctx.setReturnStatus(0);
        return;
    }
    emitClaimed(ctx, -1);  // none: no row
    ctx.setReturnStatus(0);
}

// Whether the job is claimed by the worker and still queued; refused otherwise.
bool claimedBy(ProcContext& ctx, qint64 job, const QString& worker) {
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tpolprtq WHERE job_no = ? AND status_cd = 'Q' AND worker_cd = ?"),
                    {job, worker})
             .rows.isEmpty())
        return true;
    refuseCall(ctx, kNotClaimed, QStringLiteral("Print request %1 is not in progress of this worker.").arg(job));
    return false;
}

// (job, copies printed, worker) -> nothing; how many of the request's copies its worker has
// printed, so that a worker taking it up again prints only the others. The count never goes back.
void recordCopiesPrinted(ProcContext& ctx) {
    if (!requireWorker(ctx)) return;
    const qint64 job = ctx.integer(0).value_or(0);
    if (!claimedBy(ctx, job, ctx.trimmed(2))) return;
    ctx.store().exec(QStringLiteral("UPDATE tpolprtq SET copies_done = ? WHERE job_no = ? AND copies_done < ?"),
                     {ctx.integer(1).value_or(0), job, ctx.integer(1).value_or(0)});
    ctx.setReturnStatus(0);
}

// (job, printer or blank when deferred, worker) -> nothing; the request printed (or archived only).
void completePrintRequest(ProcContext& ctx) {
    if (!requireWorker(ctx)) return;
    const qint64 job = ctx.integer(0).value_or(0);
    if (!claimedBy(ctx, job, ctx.trimmed(2))) return;
    const QString at = engine::nowIsoText();
    ctx.store().exec(QStringLiteral("UPDATE tpolprtq SET status_cd = 'P', completed_time = ?, printer_name = ?, "
                                    "print_dt = ? WHERE job_no = ?"),
                     {at, textOrNull(ctx, 1), ctx.trimmed(1).isEmpty() ? QVariant() : QVariant(at), job});
    ctx.setReturnStatus(0);
}

// (job, reason, worker) -> nothing; the request failed with the reason, still listed in the queue.
void failPrintRequest(ProcContext& ctx) {
    if (!requireWorker(ctx)) return;
    const qint64 job = ctx.integer(0).value_or(0);
    if (!claimedBy(ctx, job, ctx.trimmed(2))) return;
    markFailed(ctx, job, ctx.trimmed(1).isEmpty() ? QStringLiteral("failed") : ctx.trimmed(1));
    ctx.setReturnStatus(0);
}

// (office, WIP, iteration, policy, certificate, renewal certificate, endorsement, document code,
// job, user) -> nothing; the queue row of a document the print engine stored under the job, done.
// The job must hold its stored document and have no queue row yet.
void insertJobRow(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    const qint64 job = ctx.integer(8).value_or(0);
    if (!requireOwnOffice(ctx, office, kQueueOffice)) return;
    const auto stored = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tpoldoc d WHERE d.job_no = ? AND d.doc_text IS NOT NULL AND UPPER(d.policy_iss_off_cd) "
                       "= UPPER(?) AND NOT EXISTS (SELECT 1 FROM tpolprtq q WHERE q.job_no = d.job_no)"),
        {job, office});
    if (stored.rows.isEmpty()) {
        refuseCall(ctx, kNotStored,
                   QStringLiteral("Print job %1 has no stored document of office %2, or is queued already.").arg(job).arg(office));
        return;
    }
    QString user = ctx.trimmed(9);
    if (user.isEmpty()) user = ctx.caller().profile ? ctx.caller().userId : ctx.loginName();
    const QString at = engine::nowIsoText();
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                       "certificate_no, renewal_cert_no, endorsement_no, document_cd, userid_cd, queued_time, "
                       "status_cd, completed_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'P', ?)"),
        {job, ctx.trimmed(1), ctx.trimmed(2), office, textOrNull(ctx, 3), ctx.integer(4).value_or(0), textOrNull(ctx, 5),
         ctx.integer(6).value_or(0), ctx.trimmed(7).toUpper().left(10), user.left(30), at, at});
    ctx.setReturnStatus(0);
}

// (user) -> one row per document of the user's settings: document name, printer, defer flag,
// document number. A user reads their own and "ALL USER"; the administrator and the worker any.
void selectDeferPrinting(ProcContext& ctx) {
    const QString user = ctx.trimmed(0);
    const QString self = ctx.caller().profile ? ctx.caller().userId.trimmed() : ctx.loginName();
    if (!ctx.isAdministrator() && user.compare(self, Qt::CaseInsensitive) != 0 &&
        user.compare(QLatin1String("ALL USER"), Qt::CaseInsensitive) != 0) {
        refuseCall(ctx, kOtherUser, QStringLiteral("The settings of user %1 are not yours to read.").arg(user));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT COALESCE(document_nm, document_cd) AS document_nm, printer_name, defer_fg, "
                                    "document_cd FROM tdocprtset WHERE UPPER(user_id_cd) = UPPER(?) ORDER BY document_cd"),
                     {user});
}

}  // namespace

void registerPrintWorkerProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    const Param job{"@job_no", Arg::Integer};
    catalogue.add("koru_ml_print_claim", claimPrintRequest, {"@worker_cd"});
    catalogue.add("koru_ml_print_copied", recordCopiesPrinted, {job, {"@copies_done", Arg::Integer}, "@worker_cd"});
    catalogue.add("koru_ml_print_done", completePrintRequest, {job, "@printer_name", "@worker_cd"});
    catalogue.add("koru_ml_print_failed", failPrintRequest, {job, "@reason_txt", "@worker_cd"});
    catalogue.add("koru_gr_tpolprtq_job_pri", insertJobRow,
                  {"@policy_iss_off_cd", Param("@wip_no").naming(engine::ArgKey::None), "@wip_iteration_no", "@policy_no",
                   {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no", {"@endorsement_no", Arg::Integer}, "@document_cd", job,
                   {"@userid_cd", Arg::Text, ""}});
    catalogue.add("koru_ml_SelectDeferPrinting", selectDeferPrinting, {"@userid_cd"}, Access::ReadsOnly);
}

}  // namespace koru::procedures
