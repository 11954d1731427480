/*
 * Registers three queue jobs and runs them: one claims a posted bind, one turns the claimed
 * request's work rows into issued ones, one marks it failed. The bind job reloads the request by
 * number and renews the worker's claim before it checks anything else, so it trusts the queue row
 * and not what the caller remembers. A failed check leaves through refuse(), which does not
 * return, and the issued tables are written only after the last check. The jobs share two
 * process-wide settings, the lease and the test hold, which other threads may change while a bind
 * runs.
 */
#include "database/jobs/bind.h"

#include "database/engine/decimal.h"
#include "database/engine/wire.h"
#include "database/jobs/job.h"
#include "database/jobs/queue.h"
#include "database/procedures/issued_copies.h"
#include "database/procedures/period_premium.h"
#include "database/procedures/procedures.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace koru::jobs {

namespace {

using engine::Arg;

// Guards holdForTests, which a test may replace while a worker's thread is reading it.
std::mutex holdMu;
std::function<void()> holdForTests;

// The function is copied under the lock and called after the lock is released. A hold that blocks
// for long would otherwise also block setBindHoldForTests and the end of every other bind.
void holdIfAsked() {
    std::function<void()> hold;
    {
        std::lock_guard lock(holdMu);
        hold = holdForTests;
    }
    if (hold) hold();
}

// The lease in milliseconds, 300000 (five minutes) until a test changes it. It is atomic because
// it is read and set without a lock.
std::atomic<qint64> leaseMs{std::chrono::duration_cast<std::chrono::milliseconds>(kBindLease).count()};

// Limits the shared queue functions to bind rows; claiming, renewing and failing must all pass
// this same filter.
const QueueServices kBinds{"service_cd = 'B'"};

// N new business, E endorsement (also out of sequence), R renewal, X cancellation, I reinstatement.
QString recordType(const QString& transType) {
    if (transType == u"NB") return QStringLiteral("N");
    if (transType == u"ES" || transType == u"OS") return QStringLiteral("E");
    if (transType == u"RS") return QStringLiteral("R");
    if (transType == u"XS") return QStringLiteral("X");
    if (transType == u"IS") return QStringLiteral("I");
    // Any other transaction type gives an empty string, which bindWip turns into a refusal before
    // it looks at the WIP.
    return {};
}

using Request = QueueRequest;

// Callers go on without an else or a return after this, so it must keep leaving by an exception or
// the like: the code below each call assumes that the check held.
[[noreturn]] void refuse(JobContext& job, const QString& why) { job.refuse(kBindNotDone, kBindRefused, why); }

// A reinstatement brings back a policy whose term ends in its cancellation; what it charges is the
// server's (period_premium.h), whatever the worksheet's rating left in the rows.
void chargeReinstatement(JobContext& job, const Request& r, const QVariantList& iterations, const QString& which) {
    const procedures::StoreQuery query = job.asQuery();
    const procedures::BoundTransaction cancellation = procedures::boundTransaction(query, r.key);
    // Only the latest issued transaction counts: a policy cancelled and since reinstated has a
    // later record that is not 'X', and is refused here.
    if (!cancellation.found || cancellation.recordType != u"X")
        refuse(job, QStringLiteral("Policy %1 certificate %2 renewal %3 is not cancelled (its latest issued "
                                   "transaction is of record type %4): %5 has nothing to reinstate.")
                        .arg(r.key.policy)
                        .arg(r.key.certificate)
                        .arg(r.key.renewal,
                             cancellation.found ? cancellation.recordType : QStringLiteral("(none)"), which));
    // The charges go into the WIP's work rows, not the issued ones, so this has to run before
    // those rows are copied.
    procedures::writeEndorsePremiums(job.asExec(),
                                     r.wip, iterations,
                                     procedures::reinstatementPremiums(query, r.wip, iterations, cancellation));
}

// (instance or blank, worker) -> the request number of the bind it started, 0 when none was waiting.
qint32 claimBind(JobContext& job) { return claimQueueRequest(job, kBinds); }

// The requesting user may issue the WIP's product (a tproduqt row of the request's reference
// group), and the WIP has a worksheet to issue.
void requireAuthorityAndWorksheet(JobContext& job, const Request& r, const QVariantList& iterations,
                                  const QString& which) {
    // The left join keeps the key row when the WIP has no tpolicyw row; the product is then taken
    // from the key row alone.
    const engine::StoreResult products = job.query(
        QStringLiteral("SELECT k.product_cd, p.product_cd FROM tpolkeyw k LEFT JOIN tpolicyw p ON p.wip_no = k.wip_no "
                       "AND p.wip_iteration_no = k.wip_iteration_no WHERE k.policy_iss_off_cd = ? AND k.wip_no = ? "
                       "AND k.wip_iteration_no IN (?, ?)"),
        QVariantList{r.key.office, r.wip} + iterations);
    // value(0) gives an empty list when no row came back, where an index would run past the end.
    const QVariantList p = products.rows.value(0);
    // The key row keeps the product chosen on the general information; the record has it too.
    const QString product = queueText(p.value(0)).isEmpty() ? queueText(p.value(1)) : queueText(p.value(0));
    // The user is compared without regard to case, as sign-on names may be typed either way, while
    // the product and reference group must match as the store compares them.
    if (job.query(QStringLiteral("SELECT 1 FROM tproduqt WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?) AND "
                                 "product_cd = ?"),
                  {r.refGroup, r.user, product})
            .rows.isEmpty())
        refuse(job, QStringLiteral("User %1 has no authority for product %2 in reference group %3: %4 is not bound.")
                        .arg(r.user.isEmpty() ? QStringLiteral("(none)") : r.user,
                             product.isEmpty() ? QStringLiteral("(none)") : product,
                             r.refGroup.isEmpty() ? QStringLiteral("(none)") : r.refGroup, which));
    // A row whose deleted_fg is null counts as live, so only rows marked 'Y' are left out.
    if (job.query(QStringLiteral("SELECT 1 FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                 "COALESCE(deleted_fg, 'N') <> 'Y' LIMIT 1"),
                  QVariantList{r.wip} + iterations)
            .rows.isEmpty())
        refuse(job, which + QStringLiteral(" has no worksheet rows to issue."));
}

// (request, worker) -> the WIP of a started bind request copied to the issued tables under its policy key.
qint32 bindWip(JobContext& job) {
    const qint64 id = job.call().integer(0).value_or(-1);
    Request r;
    if (!readQueueRequest(job, id, &r)) refuse(job, QStringLiteral("There is no request %1 in the queue.").arg(id));
    if (r.service != u"B") refuse(job, QStringLiteral("Request %1 is not a bind (service %2).").arg(id).arg(r.service));
    // The started test means that a request must be claimed first: a posted row that no worker has
    // taken cannot be bound by number.
    if (r.bindCode != u"N" || !r.started || r.ended)
        refuse(job, QStringLiteral("Request %1 is not a bind in progress (bind code %2).").arg(id).arg(r.bindCode));
    // The worker name is cut to kWorkerWidth here and in bindFailed alike, so that a long name is
    // the same text in both calls.
    renewQueueClaim(job, kBinds, r, job.call().trimmed(1).left(kWorkerWidth), kBindNotDone, kBindRefused);
    const QString type = recordType(r.transType);
    if (type.isEmpty())
        refuse(job, QStringLiteral("Request %1 has transaction type '%2'; a bind takes NB, ES, OS, RS, XS or IS.")
                        .arg(id)
                        .arg(r.transType));
    // The queries here have exactly two places for the iteration, IN (?, ?), so this list must
    // hold two values or the later parameters shift.
    const QVariantList iterations = procedures::iterationSpellings(r.iteration);
    const QString which = QStringLiteral("WIP %1 iteration %2").arg(r.wip, r.iteration);

    const QString blocker = procedures::wipBindBlocker(
        job.asQuery(), r.wip, iterations,
        r.key.office);
    if (!blocker.isEmpty()) refuse(job, blocker);
    requireAuthorityAndWorksheet(job, r, iterations, which);
    // Read once, before any copying; the row serves both the policy number check and the 'PM' test
    // further down.
    const engine::StoreResult keyRow =
        job.query(QStringLiteral("SELECT policy_no, record_type_cd FROM tpolkeyw WHERE policy_iss_off_cd = ? AND "
                                 "wip_no = ? AND wip_iteration_no IN (?, ?)"),
                  QVariantList{r.key.office, r.wip} + iterations);
    // Tested before the comparison below, where a blank number in the request would match a blank
    // one in the key row.
    if (r.key.policy.isEmpty()) refuse(job, QStringLiteral("Request %1 names no policy number.").arg(id));
    // The first row is taken without an emptiness test: this relies on wipBindBlocker having
    // refused a WIP with no key row under the request's office.
    const QString held = queueText(keyRow.rows[0].value(0));
    if (held != r.key.policy)
        refuse(job, QStringLiteral("The request's policy number %1 is not the one %2 holds (%3).")
                        .arg(r.key.policy, which, held.isEmpty() ? QStringLiteral("none") : held));
    // The order matters: these five values fill the places of the query below and the middle
    // columns of the tpolkey insert.
    const QVariantList key{r.key.office, r.key.policy, r.key.certificate, r.key.renewal, r.key.endorsement};
    const engine::StoreResult bound = job.query(
        QStringLiteral("SELECT wip_no FROM tpolkey WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                       "certificate_no = ? AND renewal_cert_no = ? AND eff_dt_seq_no = ?"),
        key);
    if (!bound.rows.isEmpty())
        refuse(job, QStringLiteral("Policy %1 certificate %2 renewal %3 endorsement %4 is bound already, by WIP %5.")
                        .arg(r.key.policy)
                        .arg(r.key.certificate)
                        .arg(r.key.renewal)
                        .arg(r.key.endorsement)
                        .arg(queueText(bound.rows[0].value(0))));

    // A new business opens a term: under a policy number issued before (its prior policy's) it
    // takes a renewal certificate of its own, never one of the issued terms.
    if (type == u"N") {
        // Wider than the check above, as it leaves out the office and the endorsement number. A
        // key that differs from an issued one only in its endorsement passes that check but stops
        // here.
        const engine::StoreResult term = job.query(
            QStringLiteral("SELECT wip_no FROM tpolkey WHERE policy_no = ? AND certificate_no = ? AND "
                           "renewal_cert_no = ?"),
            {r.key.policy, r.key.certificate, r.key.renewal});
        if (!term.rows.isEmpty())
            refuse(job, QStringLiteral("Policy %1 certificate %2 renewal %3 is issued already, by WIP %4: a new business "
                                       "opens a term of its own.")
                            .arg(r.key.policy)
                            .arg(r.key.certificate)
                            .arg(r.key.renewal, queueText(term.rows[0].value(0))));
    }

    if (type == u"I") chargeReinstatement(job, r, iterations, which);

    // The column list is asked for each work table, and the statements of a copy run in the order
    // copyToIssued returns them.
    for (const procedures::IssuedCopy& copy : procedures::issuedCopies())
        for (const procedures::Statement& s :
             procedures::copyToIssued(copy, job.columns(QString::fromLatin1(copy.work)), r.wip, iterations, r.key))
            job.exec(s.sql, s.params);

    // A policy maintenance's key row is marked 'PM' before its bind (the copies leave the key
    // rows as read above): its record is a 'K'.
    const bool maintenance = std::any_of(keyRow.rows.cbegin(), keyRow.rows.cend(), [](const QVariantList& row) {
        // Both iteration spellings may have brought a row, so one marked 'PM' is enough.
        return !row.value(1).isNull() && row.value(1).toString() == u"PM";
    });
    // Only the record written to tpolkey changes: an 'ES' request on a 'PM' row went through the
    // checks as 'E' and is stored as 'K'.
    const QString recordTypeCd = maintenance ? QStringLiteral("K") : type;
    // Eight places: WIP and iteration, the five key values, then the record type. The iteration is
    // stored as the request spells it.
    job.exec(QStringLiteral("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                            "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'BD')"),
             QVariantList{r.wip, r.iteration} + key + QVariantList{recordTypeCd});
    // The work row keeps the endorsement number in endorsement_no, while tpolkey holds the same
    // value in eff_dt_seq_no.
    job.exec(QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = 'BD', policy_no = ?, certificate_no = ?, "
                            "renewal_cert_no = ?, endorsement_no = ? WHERE policy_iss_off_cd = ? AND wip_no = ? AND "
                            "wip_iteration_no IN (?, ?)"),
             QVariantList{r.key.policy, r.key.certificate, r.key.renewal, r.key.endorsement, r.key.office, r.wip} +
                 iterations);
    // With this code and end time set, a second call for the same request fails the in-progress
    // test at the top.
    job.exec(QStringLiteral("UPDATE tclntsvr SET bind_cd = 'Y', end_dt = ? WHERE request_id = ?"), {queueNow(), id});
    holdIfAsked();
    return kJobDone;
}

// (request, reason, worker) -> the started request the worker holds failed, with its reason.
qint32 bindFailed(JobContext& job) {
    // A missing number is looked up as -1, so it takes the same path as an unknown request.
    const qint64 id = job.call().integer(0).value_or(-1);
    const QString worker = job.call().trimmed(2).left(kWorkerWidth);
    if (!markQueueRequestFailed(job, kBinds, id, job.call().trimmed(1), worker))
        refuse(job, QStringLiteral("Request %1 is not a bind in progress of worker %2.").arg(id).arg(worker));
    return kJobDone;
}

}  // namespace

void setBindHoldForTests(std::function<void()> hold) {
    std::lock_guard lock(holdMu);
    holdForTests = std::move(hold);
}

std::chrono::milliseconds bindLease() { return std::chrono::milliseconds(leaseMs.load()); }

void setBindLeaseForTests(std::chrono::milliseconds lease) {
    leaseMs = (lease.count() > 0 ? lease : std::chrono::duration_cast<std::chrono::milliseconds>(kBindLease)).count();
}

// With the five-minute lease, a clock at 2026-12-15T20:08:43.000 gives 2026-12-15T20:03:43.000.
// The lease is read at each call, so a changed one applies from the next claim on.
QString staleClaimBefore() { return engine::isoText(QDateTime::currentDateTime().addMSecs(-leaseMs.load())); }

// The order of the parameters is the contract with the jobs, which read them by position: the
// worker is argument 1 of the bind but argument 2 of the failed mark.
void registerBindJobs(engine::Catalogue& catalogue) {
    const engine::Param worker{"@worker_id", Arg::Text, ""};
    addJob(catalogue, QString::fromLatin1(kBindClaimJob), claimBind, {{"@server_inst_no", Arg::Text, ""}, worker});
    addJob(catalogue, QString::fromLatin1(kBindJob), bindWip, {{"@request_id", Arg::Integer}, worker});
    addJob(catalogue, QString::fromLatin1(kBindFailedJob), bindFailed,
           {{"@request_id", Arg::Integer}, "@remarks", worker});
}

}  // namespace koru::jobs
