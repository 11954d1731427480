/*
 * Reads, claims, renews and fails the rows of tclntsvr for the jobs that work the queue. A request
 * goes from free (bind code "N", no end time) through started to ended, and the conditions built
 * by freeToClaim and inProgress decide which step it may take. Workers settle a claim by repeating
 * the condition in the UPDATE and looking at the number of rows it changed, so none of them relies
 * on what its earlier SELECT told it. The claim comes first; the renewal and the failed mark then
 * work only for the worker named on the row.
 */
#include "database/jobs/queue.h"

#include "database/engine/wire.h"
#include "database/jobs/bind.h"
#include "database/jobs/claim_owner.h"

#include <QDateTime>

namespace koru::jobs {

// NULL and blanks both come out as empty text, so callers test isEmpty() and need no NULL test of
// their own.
QString queueText(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
QString queueNow() { return engine::isoText(QDateTime::currentDateTime()); }

// COALESCE: a row claimed before claims had their own time counts from its start.
QString freeToClaim(const QueueServices& services) {
    // The one placeholder is the lease limit. It is bound right after the values of the text the
    // caller puts before this condition, as the UPDATE in claimQueueRequest binds it after the
    // request number.
    return QLatin1String(services.where) +
           QStringLiteral(" AND bind_cd = 'N' AND end_dt IS NULL AND (start_dt IS NULL OR COALESCE(claim_dt, start_dt) < ?)");
}

QString inProgress(const QueueServices& services) {
    // No time limit here: a started request stays in progress after its lease has run out, so a
    // slow worker can still renew or fail it as long as its name is on the row.
    return QLatin1String(services.where) +
           QStringLiteral(" AND bind_cd = 'N' AND start_dt IS NOT NULL AND end_dt IS NULL");
}

bool readQueueRequest(JobContext& job, qint64 id, QueueRequest* r) {
    const engine::StoreResult rows = job.query(
        QStringLiteral(
            "SELECT wip_no, wip_iteration_no, service_cd, bind_cd, start_dt, end_dt, trans_type, "
            "pol_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, ref_group_cd, userid_cd, "
            "process_cd, posted_dt, trans_eff_dt FROM tclntsvr WHERE request_id = ?"),
        {id});
    // r keeps its earlier contents when there is no such request, so the result must be looked at
    // first.
    if (rows.rows.isEmpty()) return false;
    const QVariantList& v = rows.rows.first();
    r->id = id;
    r->wip = queueText(v[0]);
    r->iteration = queueText(v[1]);
    r->service = queueText(v[2]).toUpper();
    r->bindCode = queueText(v[3]).toUpper();
    r->started = !v[4].isNull();
    r->ended = !v[5].isNull();
    r->transType = queueText(v[6]).toUpper();
    r->key.office = queueText(v[7]);
    r->key.policy = queueText(v[8]);
    r->key.certificate = v[9].toLongLong();
    r->key.renewal = queueText(v[10]).isEmpty() ? QStringLiteral("000000") : queueText(v[10]);
    r->key.endorsement = v[11].toLongLong();
    r->refGroup = queueText(v[12]);
    r->user = queueText(v[13]);
    r->processCode = queueText(v[14]);
    r->postedAt = queueText(v[15]);
    r->effectiveAt = queueText(v[16]);
    return true;
}

qint32 claimQueueRequest(JobContext& job, const QueueServices& services,
                         const std::function<bool(JobContext&, qint64 request)>& ready) {
    const QString instance = job.call().trimmed(0);
    const QString worker = job.call().trimmed(1).left(kWorkerWidth);
    // Taken once, so that the SELECT and the UPDATE below judge a lease by the same limit.
    const QString stale = staleClaimBefore();
    QString sql = QStringLiteral("SELECT request_id FROM tclntsvr WHERE ") + freeToClaim(services);
    QVariantList params{stale};
    if (!instance.isEmpty()) {
        sql += QStringLiteral(" AND server_inst_no = ?");
        params << instance;
    }
    sql += QStringLiteral(" ORDER BY posted_dt, request_id");
    for (const QVariantList& row : job.query(sql, params).rows) {
        const qint64 id = row.value(0).toLongLong();
        // A request that is not ready is passed over without a write, and the next one in posting
        // order gets its turn.
        if (ready && !ready(job, id)) continue;
        const QString at = queueNow();
        // Another worker may have claimed it since the read: then it is theirs.
        if (job.exec(QStringLiteral("UPDATE tclntsvr SET start_dt = ?, claim_dt = ?, worker_id = ? WHERE "
                                    "request_id = ? AND ") +
                         freeToClaim(services),
                     {at, at, worker, id, stale}) == 1)
            return qint32(id);
    }
    // A request held by a worker whose process is gone from this machine is taken at once, without
    // waiting for its lease: what it had begun was undone with its session. Only while the claim
    // still names the dead worker, so that two live workers never both take it.
    QString held = QStringLiteral("SELECT request_id, worker_id FROM tclntsvr WHERE ") + inProgress(services);
    QVariantList heldParams;
    if (!instance.isEmpty()) {
        held += QStringLiteral(" AND server_inst_no = ?");
        heldParams << instance;
    }
    held += QStringLiteral(" ORDER BY posted_dt, request_id");
    for (const QVariantList& row : job.query(held, heldParams).rows) {
        const qint64 id = row.value(0).toLongLong();
        const QString holder = queueText(row.value(1));
        if (!claimOwnerGone(holder) || (ready && !ready(job, id))) continue;
        const QString at = queueNow();
        if (job.exec(QStringLiteral("UPDATE tclntsvr SET start_dt = ?, claim_dt = ?, worker_id = ? WHERE request_id = ? "
                                    "AND ") +
                         inProgress(services) + QStringLiteral(" AND COALESCE(worker_id, '') = ?"),
                     {at, at, worker, id, holder}) == 1)
            return qint32(id);
    }
    return 0;
}

void renewQueueClaim(JobContext& job, const QueueServices& services, const QueueRequest& r, const QString& worker,
                     qint32 code, qint32 number) {
    if (job.exec(QStringLiteral("UPDATE tclntsvr SET claim_dt = ? WHERE request_id = ? AND ") + inProgress(services) +
                     QStringLiteral(" AND COALESCE(worker_id, '') = ?"),
                 {queueNow(), r.id, worker}) == 1)
        return;
    // Reached only when the claim could not be renewed. The row is read again just to name its
    // present holder in the message; a request that is gone gives an empty name.
    const engine::StoreResult holder =
        job.query(QStringLiteral("SELECT worker_id FROM tclntsvr WHERE request_id = ?"), {r.id});
    job.refuse(code, number,
               QStringLiteral("Request %1 is held by worker %2 now: the claim of worker %3 ran out.")
                   .arg(r.id)
                   .arg(queueText(holder.rows.value(0).value(0)), worker.isEmpty() ? QStringLiteral("(none)") : worker));
}

bool markQueueRequestFailed(JobContext& job, const QueueServices& services, qint64 id, const QString& reason,
                            const QString& worker) {
    // The worker's name is cut as claimQueueRequest cuts it, or a longer one would not match the
    // stored claim. A request already ended, or held by another worker, changes no row and gives
    // false.
    return job.exec(QStringLiteral("UPDATE tclntsvr SET bind_cd = 'X', end_dt = ?, remarks = ? WHERE request_id = ? AND ") +
                        inProgress(services) + QStringLiteral(" AND COALESCE(worker_id, '') = ?"),
                    {queueNow(), reason.left(kRemarksWidth), id, worker.left(kWorkerWidth)}) > 0;
}

}  // namespace koru::jobs
