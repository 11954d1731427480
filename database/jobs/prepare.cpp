#include "database/jobs/prepare.h"

#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/jobs/bind.h"
#include "database/jobs/job.h"
#include "database/jobs/queue.h"
#include "database/procedures/certificate_numbers.h"
#include "database/procedures/issued_copies.h"
#include "database/procedures/procedures.h"
#include "database/procedures/transaction_dates.h"

namespace koru::jobs {

namespace {

using engine::Arg;
using procedures::BoundTransaction;
using procedures::PolicyKey;

const QueueServices kPreparations{"service_cd IN ('M', 'E', 'Q')"};

// The selection screen's message for a policy with work in hand.
constexpr qint32 kPolicyInWork = 343;

// The numbered reason: the seed's text, then what this request showed.
[[noreturn]] void refuse(JobContext& job, qint32 number, const QString& detail) {
    job.refuse(kPrepareNotDone, number, procedures::seededReason(job.asQuery(), number, detail));
}

QString orNone(const QString& v) { return v.isEmpty() ? QStringLiteral("(none)") : v; }

QString policyText(const PolicyKey& k) {
    return QStringLiteral("Policy %1 certificate %2 renewal %3 of office %4")
        .arg(orNone(k.policy))
        .arg(k.certificate)
        .arg(k.renewal, orNone(k.office));
}

// The items of the rights group that let a user start a transaction of the type, as the main
// menu's buttons need them; DBA holds every one.
QStringList rightsFor(const QString& type) {
    QStringList items;
    if (type == u"ES" || type == u"OS") items << QStringLiteral("Endorsement");
    else if (type == u"RS") items << QStringLiteral("Renewal");
    else if (type == u"XS") items << QStringLiteral("Cancellation");
    else if (type == u"CS") items << QStringLiteral("CancelRewrite");
    else if (type == u"IS") items << QStringLiteral("Reinstatement");
    else if (type == u"NS" || type == u"QS") items << QStringLiteral("NewBusiness") << QStringLiteral("QuickQuote");
    // A quote of work of another kind: any right to work on a WIP.
    else
        items << QStringLiteral("NewBusiness") << QStringLiteral("QuickQuote") << QStringLiteral("Endorsement")
              << QStringLiteral("Renewal") << QStringLiteral("Cancellation") << QStringLiteral("Reinstatement")
              << QStringLiteral("Resume") << QStringLiteral("CancelRewrite");
    return items << QStringLiteral("DBA");
}

// The user who asked holds, under the request's reference group, a right for the transaction:
// the worker's own session may do anything, the request must not.
void requireRequesterRight(JobContext& job, const QueueRequest& r, const QString& type) {
    const QStringList items = rightsFor(type);
    QString marks;
    QVariantList params{r.refGroup, r.user};
    for (const QString& item : items) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        params << item;
    }
    if (!job.query(QStringLiteral("SELECT 1 FROM tuserid u JOIN taccess a ON a.ref_group_cd = u.ref_group_cd AND "
                                  "a.group_id = u.user_group_cd WHERE u.ref_group_cd = ? AND UPPER(u.userid_cd) = "
                                  "UPPER(?) AND a.item_name IN (%1)")
                       .arg(marks),
                   params)
             .rows.isEmpty())
        return;
    job.refuse(kPrepareNotDone, engine::rights::kNotAllowed,
               QStringLiteral("User %1 may not ask for a %2 transaction in reference group %3: the rights group holds "
                              "none of %4.")
                   .arg(orNone(r.user), type, orNone(r.refGroup), items.join(QStringLiteral(", "))));
}

// A preparation makes its WIP: a number in use (in work or bound) is refused.
void requireNewWip(JobContext& job, const QueueRequest& r) {
    if (r.wip.isEmpty()) refuse(job, kWipExists, QStringLiteral("Request %1 names no WIP number.").arg(r.id));
    const engine::StoreResult held = job.query(
        QStringLiteral("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ? ORDER BY wip_iteration_no"), {r.wip});
    if (!held.rows.isEmpty())
        refuse(job, kWipExists,
               QStringLiteral("WIP %1 is in work already (%2).").arg(r.wip, orNone(queueText(held.rows[0].value(0)))));
}

BoundTransaction requireSource(JobContext& job, const QueueRequest& r, bool named) {
    const procedures::StoreQuery query = job.asQuery();
    BoundTransaction source;
    if (named) source = procedures::boundTransaction(query, r.key, false);
    if (!source.found) source = procedures::boundTransaction(query, r.key);
    if (!source.found) refuse(job, kNoIssuedTransaction, policyText(r.key) + QStringLiteral(" has no issued transaction."));
    return source;
}

// The request's WIP as a transaction of the type from the source, its key row first.
void putInWork(JobContext& job, const QueueRequest& r, const BoundTransaction& source, const QString& type,
               const QString& recordType, const PolicyKey& key, const QString& effectiveAt) {
    const procedures::StoreQuery query = job.asQuery();
    // The policy may have changed since the request was posted: its dates are asked again.
    if (const procedures::TransactionDateRefusal refused =
            procedures::transactionDateRefusal(query, key, type, effectiveAt))
        job.refuse(kPrepareNotDone, refused.number, refused.reason);
    // Held for the user who asked, from now: another login does not open it before them. Their
    // first write takes it for their session (wip_hold.cpp).
    job.exec(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                            "certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, "
                            "wip_userid_cd, wip_held_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {key.office, r.wip, r.iteration, key.policy.isEmpty() ? QVariant() : QVariant(key.policy), key.certificate,
              key.endorsement, key.renewal, recordType, type, r.user.isEmpty() ? QVariant() : QVariant(r.user),
              r.user.isEmpty() ? QVariant() : QVariant(queueNow())});
    const procedures::StoreAccess store{
        query, job.asExec(),
        [&job](const QString& table) { return job.columns(table); }};
    if (!procedures::putIssuedInWork(store, source, r.wip, r.iteration, type, effectiveAt, &key))
        refuse(job, kNoIssuedTransaction,
               policyText(r.key) + QStringLiteral(": WIP %1 iteration %2 left no record to copy.").arg(source.wip,
                                                                                                      source.iteration));
    // The key row names its product as a new business's does: the documents and the product's
    // rules of the WIP are found by it.
    const engine::StoreResult product = job.query(
        QStringLiteral("SELECT product_cd, product_eff_dt FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"),
        {r.wip, r.iteration});
    job.exec(QStringLiteral("UPDATE tpolkeyw SET product_cd = ?, product_eff_dt = ? WHERE policy_iss_off_cd = ? AND "
                            "wip_no = ? AND wip_iteration_no = ?"),
             {product.rows.value(0).value(0), product.rows.value(0).value(1), key.office, r.wip, r.iteration});
}

void unknownProcess(JobContext& job, const QueueRequest& r) {
    refuse(job, kUnknownProcess,
           QStringLiteral("Request %1 asks for process '%2' of service %3 with transaction type '%4'.")
               .arg(r.id)
               .arg(r.processCode, r.service, r.transType));
}

// "11", "18", "15": a mid-term transaction from the policy's latest bound one.
void prepareMidterm(JobContext& job, const QueueRequest& r, const QString& type) {
    requireRequesterRight(job, r, type);
    requireNewWip(job, r);
    const BoundTransaction source = requireSource(job, r, false);
    const bool cancelled = source.recordType == u"X";
    if (type == u"IS" && !cancelled)
        refuse(job, kCancellationState,
               policyText(r.key) + QStringLiteral(" is not cancelled: its latest issued transaction (WIP %1) is of "
                                                  "record type %2, so there is nothing to reinstate.")
                                       .arg(source.wip, orNone(source.recordType)));
    if ((type == u"RS" || type == u"XS") && cancelled)
        refuse(job, kCancellationState,
               policyText(r.key) + QStringLiteral(" is cancelled (WIP %1): it is reinstated before it is %2.")
                                       .arg(source.wip, type == u"RS" ? QStringLiteral("renewed")
                                                                      : QStringLiteral("cancelled again")));
    // The request's post made sure the policy had no other work in hand; one queued before that
    // check (or put in work since by another way) meets it here.
    const engine::StoreResult open = job.query(
        QStringLiteral("SELECT k.wip_no, k.trans_type_cd FROM tpolkeyw k WHERE k.policy_no = ? AND k.certificate_no = ? "
                       "AND (k.pol_status_cd IS NULL OR k.pol_status_cd NOT IN ('BD', 'NX', 'EX', 'RX', 'IX', 'XX', "
                       "'QC', 'CQ', 'RC')) AND NOT EXISTS (SELECT 1 FROM tpolkey b WHERE b.wip_no = k.wip_no AND "
                       "b.wip_iteration_no = k.wip_iteration_no) ORDER BY k.wip_no LIMIT 1"),
        {r.key.policy, r.key.certificate});
    if (!open.rows.isEmpty())
        refuse(job, kPolicyInWork,
               policyText(r.key) + QStringLiteral(" has work in hand: WIP %1 (%2).")
                                       .arg(queueText(open.rows[0].value(0)), queueText(open.rows[0].value(1))));
    const QString recordType = type == u"OS" ? QStringLiteral("E") : type.left(1);
    putInWork(job, r, source, type, recordType, r.key, r.effectiveAt);
}

// A copy whose WIP an imported bank certificate names is that certificate: a certificate of the
// master it copies, of the client holding the certificate's RUT. Nothing when none names it.
void makeImportedCertificate(JobContext& job, const QueueRequest& r) {
    const engine::StoreResult row = job.query(
        QStringLiteral("SELECT import_no, client_rut_no, master_policy_no, ref_group_cd FROM timpcert_chl WHERE "
                       "wip_no = ? ORDER BY import_no LIMIT 1"),
        {r.wip});
    if (row.rows.isEmpty()) return;
    const QVariantList& cert = row.rows[0];
    const QString rut = queueText(cert.value(1)), master = queueText(cert.value(2));
    const QString refGroup = queueText(cert.value(3)).isEmpty() ? r.refGroup : queueText(cert.value(3));
    if (master != r.key.policy)
        refuse(job, kCertificateOtherMaster,
               QStringLiteral("WIP %1 is a certificate of %2; the request copies %3.").arg(r.wip, orNone(master),
                                                                                       orNone(r.key.policy)));
    const engine::StoreResult client = job.query(
        QStringLiteral("SELECT client_no, last_name FROM tclient WHERE ref_group_cd = ? AND rut_no IS NOT NULL AND "
                       "REPLACE(rut_no, ' ', '') = REPLACE(?, ' ', '') AND ? <> '' ORDER BY client_no LIMIT 1"),
        {refGroup, rut, rut});
    if (client.rows.isEmpty())
        refuse(job, kNoCertificateClient,
               QStringLiteral("No client of reference group %1 holds the tax id %2.").arg(orNone(refGroup), orNone(rut)));
    const procedures::StoreAccess store{job.asQuery(), job.asExec(),
                                        [&job](const QString& table) { return job.columns(table); }};
    const qint64 number = procedures::takeNextCertificateNo(store.query, master);
    procedures::recordWipCertificate(store, {r.wip, r.iteration, r.key.office, master, number,
                                             QStringLiteral("000000"), 0, r.user});
    const QVariantList wip{r.wip, r.iteration};
    job.exec(QStringLiteral("UPDATE tpolicyw SET policy_no = ?, certificate_no = ?, client_no = ?, insured_name = ? "
                            "WHERE wip_no = ? AND wip_iteration_no = ?"),
             QVariantList{master, number, client.rows[0].value(0), client.rows[0].value(1)} + wip);
    job.exec(QStringLiteral("UPDATE tpolkeyw SET certificate_no = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
             QVariantList{number} + wip);
    job.exec(QStringLiteral("UPDATE timpcert_chl SET import_status = ?, certificate_no = ? WHERE import_no = ?"),
             {procedures::kImportedIntoWipStatus, number, cert.value(0)});
}

// "17": a new business copied from an issued transaction; the source stays as it is.
void prepareCopy(JobContext& job, const QueueRequest& r) {
    requireRequesterRight(job, r, QStringLiteral("NS"));
    requireNewWip(job, r);
    const BoundTransaction source = requireSource(job, r, true);
    PolicyKey blank;
    blank.office = r.key.office;
    blank.renewal = QStringLiteral("000000");
    putInWork(job, r, source, QStringLiteral("NS"), QStringLiteral("N"), blank, QString());
    makeImportedCertificate(job, r);
}

// "13": the quote of a WIP in work is recorded.
void recordQuote(JobContext& job, const QueueRequest& r) {
    requireRequesterRight(job, r, r.transType);
    const QVariantList where = QVariantList{r.wip} + procedures::iterationSpellings(r.iteration);
    const engine::StoreResult key = job.query(
        QStringLiteral("SELECT trans_type_cd, record_type_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN "
                       "(?, ?) AND policy_iss_off_cd = ?"),
        where + QVariantList{r.key.office});
    const QString which = QStringLiteral("WIP %1 iteration %2").arg(r.wip, r.iteration);
    if (key.rows.isEmpty())
        refuse(job, kNoQuoteStatus, which + QStringLiteral(" is not in work under office %1.").arg(orNone(r.key.office)));
    const QString status = queueText(key.rows[0].value(0)).toUpper();
    const QString record = queueText(key.rows[0].value(1)).toUpper();
    // A reviewed renewal keeps its type and is marked a quote by its record type.
    if (status != u"QN" && !(status == u"RS" && record == u"Q"))
        refuse(job, kNoQuoteStatus, which + QStringLiteral(" is in work for '%1', not for a quote.").arg(status));
    if (job.query(QStringLiteral("SELECT 1 FROM tquotevalidity WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), where)
            .rows.isEmpty())
        refuse(job, kNoQuoteStatus, which + QStringLiteral(" has no quote status row."));
    // The quote's own date stays; the request's fills only a missing one.
    job.exec(QStringLiteral("UPDATE tquotevalidity SET quote_dt = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?) "
                            "AND quote_dt IS NULL"),
             QVariantList{r.postedAt.isEmpty() ? queueNow() : r.postedAt} + where);
}

// A quote's request is posted before its command has written the quote's status; the command
// frees the WIP when it is through. Until then, while the holder's session lives, it waits.
bool readyToWork(JobContext& job, qint64 id) {
    const engine::StoreResult held = job.query(
        QStringLiteral("SELECT k.wip_userid_cd, k.wip_session_key FROM tclntsvr c JOIN tpolkeyw k ON k.wip_no = c.wip_no "
                       "WHERE c.request_id = ? AND c.service_cd = 'Q' AND k.wip_userid_cd IS NOT NULL"),
        {id});
    for (const QVariantList& row : held.rows) {
        const QString session = queueText(row.value(1));
        // A hold without a session is of nobody known to have gone.
        if (!queueText(row.value(0)).isEmpty() && (session.isEmpty() || job.sessionAlive(session))) return false;
    }
    return true;
}

// (instance or blank, worker) -> the request number of the preparation it started, 0 when none waited.
qint32 claimPreparation(JobContext& job) { return claimQueueRequest(job, kPreparations, readyToWork); }

// (request, worker) -> the started preparation done by its process code.
qint32 prepareWip(JobContext& job) {
    const qint64 id = job.call().integer(0).value_or(-1);
    QueueRequest r;
    if (!readQueueRequest(job, id, &r))
        job.refuse(kPrepareNotDone, kBindRefused, QStringLiteral("There is no request %1 in the queue.").arg(id));
    if (r.bindCode != u"N" || !r.started || r.ended || (r.service != u"M" && r.service != u"E" && r.service != u"Q"))
        job.refuse(kPrepareNotDone, kBindRefused,
                   QStringLiteral("Request %1 is not a preparation in progress (service %2, bind code %3).")
                       .arg(id)
                       .arg(r.service, r.bindCode));
    renewQueueClaim(job, kPreparations, r, job.call().trimmed(1).left(kWorkerWidth), kPrepareNotDone, kBindRefused);

    const QString& type = r.transType;
    if (r.service == u"M" && r.processCode == u"11" &&
        (type == u"ES" || type == u"OS" || type == u"RS" || type == u"XS"))
        prepareMidterm(job, r, type);
    else if (r.service == u"M" && r.processCode == u"18" && (type == u"ES" || type == u"CS"))
        prepareMidterm(job, r, QStringLiteral("CS"));
    else if (r.service == u"E" && r.processCode == u"15" && type == u"IS")
        prepareMidterm(job, r, type);
    else if (r.service == u"M" && r.processCode == u"17" && (type == u"NS" || type == u"QS"))
        prepareCopy(job, r);
    else if (r.service == u"Q" && r.processCode == u"13")
        recordQuote(job, r);
    else
        unknownProcess(job, r);
    job.exec(QStringLiteral("UPDATE tclntsvr SET bind_cd = 'Y', end_dt = ? WHERE request_id = ?"), {queueNow(), id});
    return kJobDone;
}

// (request, reason, worker) -> the started preparation the worker holds failed, with its reason.
qint32 preparationFailed(JobContext& job) {
    const qint64 id = job.call().integer(0).value_or(-1);
    const QString worker = job.call().trimmed(2).left(kWorkerWidth);
    QString reason = job.call().trimmed(1);
    bool own = false;
    for (qint32 n : {kNoIssuedTransaction, kCancellationState, kWipExists, kNoQuoteStatus, kUnknownProcess,
                     kPrepareStoreFailure, kPolicyInWork, kNoCertificateClient, kCertificateOtherMaster,
                     qint32(engine::rights::kNotAllowed)})
        own = own || reason.startsWith(QStringLiteral("Msg %1: ").arg(n));
    for (qint32 n : procedures::transactionDateMessages())
        own = own || reason.startsWith(QStringLiteral("Msg %1: ").arg(n));
    // A failure of the store (or of anything but the preparation's checks) keeps the server's words.
    if (!own) {
        reason = QStringLiteral("Msg %1: ").arg(kPrepareStoreFailure) +
                 procedures::seededReason(job.asQuery(), kPrepareStoreFailure, u'(' + reason + u')');
    }
    if (!markQueueRequestFailed(job, kPreparations, id, reason, worker))
        job.refuse(kPrepareNotDone, kBindRefused,
                   QStringLiteral("Request %1 is not a preparation in progress of worker %2.").arg(id).arg(worker));
    // The import screen shows why its certificate did not become a WIP.
    QueueRequest r;
    if (readQueueRequest(job, id, &r) && !r.wip.isEmpty())
        job.exec(QStringLiteral("UPDATE timpcert_chl SET ExceptionStatus = ? WHERE wip_no = ? AND "
                                "(import_status IS NULL OR TRIM(import_status) <> ?)"),
                 {reason.left(60), r.wip, procedures::kImportedIntoWipStatus});
    return kJobDone;
}

}  // namespace

void registerPrepareJobs(engine::Catalogue& catalogue) {
    const engine::Param worker{"@worker_id", Arg::Text, ""};
    addJob(catalogue, QString::fromLatin1(kPrepareClaimJob), claimPreparation,
           {{"@server_inst_no", Arg::Text, ""}, worker});
    addJob(catalogue, QString::fromLatin1(kPrepareJob), prepareWip, {{"@request_id", Arg::Integer}, worker});
    addJob(catalogue, QString::fromLatin1(kPrepareFailedJob), preparationFailed,
           {{"@request_id", Arg::Integer}, "@remarks", worker});
}

}  // namespace koru::jobs
