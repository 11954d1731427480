#pragma once
// What the request queue's jobs share (bind.h, prepare.h): a request row as they read it, its
// claim by a worker, the renewal of that claim and the failed mark. A claim sets the start and
// claim times and the worker; a claim older than the lease (its worker died) is free again; a
// started request that another worker holds now is never touched.

#include "database/jobs/job.h"
#include "database/procedures/issued_copies.h"

#include <QString>

#include <functional>

namespace koru::jobs {

// The worker and remarks columns' widths.
inline constexpr int kWorkerWidth = 60;
inline constexpr int kRemarksWidth = 255;

// A request of the queue as its jobs read it.
struct QueueRequest {
    qint64 id = 0;
    QString wip, iteration, service, bindCode, transType, processCode, refGroup, user;
    QString postedAt, effectiveAt;  // ISO texts; empty when NULL
    bool started = false, ended = false;
    procedures::PolicyKey key;  // renewal "000000" when blank
};

// The services a job takes, as an SQL condition on tclntsvr ("service_cd = 'B'").
struct QueueServices {
    const char* where;
};

QString queueText(const QVariant& v);
// Now, as the store keeps a date-time.
QString queueNow();

bool readQueueRequest(JobContext& job, qint64 id, QueueRequest* r);

// (instance or blank, worker) -> the request number of the oldest waiting request of the services
// it started, 0 when none was waiting. ready, when given, may leave a request for a later pass.
qint32 claimQueueRequest(JobContext& job, const QueueServices& services,
                         const std::function<bool(JobContext&, qint64 request)>& ready = {});

// Renews the claim of a started request for the worker that holds it; refused (code, number) when
// it is not theirs (any more). Its write locks the row until the job ends, so no one takes it meanwhile.
void renewQueueClaim(JobContext& job, const QueueServices& services, const QueueRequest& r, const QString& worker,
                     qint32 code, qint32 number);

// Marks a started request the worker holds failed: bind code "X", end time, the reason as its
// remarks (cut to the column). False when it is not one in progress of that worker.
bool markQueueRequestFailed(JobContext& job, const QueueServices& services, qint64 id, const QString& reason,
                            const QString& worker);

// The condition of a request of the services free to claim (one bound value: staleClaimBefore()),
// and of one started and not ended.
QString freeToClaim(const QueueServices& services);
QString inProgress(const QueueServices& services);

}  // namespace koru::jobs
