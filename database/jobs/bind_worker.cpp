#include "database/jobs/bind_worker.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/jobs/bind.h"
#include "database/jobs/job.h"
#include "database/jobs/prepare.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <iterator>
#include <atomic>
#include <exception>
#include <utility>
#include <variant>

namespace koru::jobs {

namespace {

using engine::kDeadlockVictim;
// A deadlock victim's call was undone whole: it is sent again, a few times.
constexpr int kDeadlockResends = 3;

// Whether any request waits to be started, or may be taken up: its claim ran out, or it is held
// (the claim finds out whether its worker's process is gone): read without a transaction, so that an
// idle worker never takes the embedded store's write lock. A quote whose WIP its command still
// holds is not waiting yet (prepare.h).
QString anyWaitingQuery() {
    return QStringLiteral(
        "select count(*) from tclntsvr where service_cd in ('B', 'M', 'E', 'Q') and bind_cd = 'N' and end_dt "
        "is null and not (service_cd = 'Q' and exists (select 1 from tpolkeyw k where k.wip_no = tclntsvr.wip_no "
        "and k.wip_userid_cd is not null))");
}

// The jobs of one kind of request: its claim, its work and its failed mark.
struct RequestJobs {
    const char* claim;
    const char* work;
    const char* failed;
    bool preparation;
};
// Binds first: a bind the user waits on at the issue is not held up by a copy.
constexpr RequestJobs kRequestJobs[] = {{kBindClaimJob, kBindJob, kBindFailedJob, false},
                                        {kPrepareClaimJob, kPrepareJob, kPrepareFailedJob, true}};


// How soon a worker whose sign-on failed tries again.
constexpr std::chrono::milliseconds kSignOnRetry{10000};

bool anyWaiting(engine::Session& session) {
    const engine::BatchOutcome o = session.execute(anyWaitingQuery());
    for (const engine::BatchItem& item : o.items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item))
            return !rs->rows.isEmpty() && rs->rows[0].value(0).toLongLong() > 0;
    // The count could not be read (a deadlock victim, say): the claim finds out.
    return true;
}

}  // namespace

QString newWorkerId() {
    static std::atomic<int> made{0};
    return QStringLiteral("%1:%2:%3-%4")
        .arg(QSysInfo::machineHostName().left(30))
        .arg(QCoreApplication::applicationPid())
        .arg(++made)
        .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QChar(u'0'));
}

BindWorker::BindWorker(QString instance, BindLog log)
    : instance_(std::move(instance)), id_(newWorkerId()), log_(std::move(log)) {}

BindWorker::Sent BindWorker::send(engine::Session& session, const QString& command, qint32* status, QString* why) {
    for (int sent = 0;; ++sent) {
        const engine::BatchOutcome o = session.execute(command);
        if (session.isDead()) return Sent::Lost;
        bool deadlocked = false;
        const engine::ServerMessage* error = nullptr;
        for (const engine::BatchItem& item : o.items) {
            if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) *status = r->status;
            const auto* m = std::get_if<engine::ServerMessage>(&item);
            if (!m || m->severity < engine::kErrorSeverity) continue;
            if (m->number == kDeadlockVictim) deadlocked = true;
            else if (!error) error = m;
        }
        if (deadlocked && !error && sent < kDeadlockResends) continue;
        if (error) {
            *why = QStringLiteral("Msg %1: %2").arg(error->number).arg(error->text.trimmed());
            return Sent::Refused;
        }
        if (deadlocked) {
            *why = QStringLiteral("Msg %1: The call was chosen as a deadlock victim %2 times in a row.")
                       .arg(kDeadlockVictim)
                       .arg(kDeadlockResends + 1);
            return Sent::Refused;
        }
        if (!o.ok) {
            *why = o.timedOut ? QStringLiteral("The bind ran past the statement time-out and was undone.")
                              : QStringLiteral("The bind failed without a message from the server.");
            return Sent::Refused;
        }
        return Sent::Done;
    }
}

int BindWorker::runPass(engine::Session& session, bool* alive) {
    bool up = true;
    int finished = runRequests(session, &up);
    if (up && after_) finished += after_(session, &up);
    if (alive) *alive = up;
    return finished;
}

int BindWorker::runRequests(engine::Session& session, bool* alive) {
    if (alive) *alive = true;
    const auto lost = [alive] {
        if (alive) *alive = false;
    };
    int finished = 0;
    for (;;) {
        Unfinished request;
        if (unfinished_) {
            request = *unfinished_;
        } else {
            if (!(binds_ || preparations_) || !anyWaiting(session)) {
                if (session.isDead()) lost();
                return finished;
            }
            bool claimed = false;
            for (int kind = 0; kind < int(std::size(kRequestJobs)) && !claimed; ++kind) {
                if (!(kRequestJobs[kind].preparation ? preparations_ : binds_)) continue;
                qint32 id = 0;
                QString why;
                const Sent s = send(session,
                                    jobCommand(QString::fromLatin1(kRequestJobs[kind].claim), {instance_, id_}), &id,
                                    &why);
                if (s == Sent::Lost) {
                    lost();
                    return finished;
                }
                // A refused claim is tried again at the next pass.
                if (s == Sent::Refused) return finished;
                if (id > 0) {
                    request = {kind, id};
                    claimed = true;
                }
            }
            if (!claimed) return finished;
        }
        unfinished_ = request;
        const RequestJobs& jobs = kRequestJobs[request.kind];
        qint32 status = 0;
        BindOutcome outcome{request.id, false, {}, jobs.preparation};
        const Sent s = send(session, jobCommand(QString::fromLatin1(jobs.work), {qlonglong(request.id), id_}), &status,
                            &outcome.remarks);
        if (s == Sent::Lost) {
            lost();
            return finished;
        }
        outcome.bound = s == Sent::Done;
        if (!outcome.bound) {
            QString why;
            const Sent f = send(
                session, jobCommand(QString::fromLatin1(jobs.failed), {qlonglong(request.id), outcome.remarks, id_}),
                &status, &why);
            if (f == Sent::Lost) {
                lost();
                return finished;
            }
            // Refused: the request was removed, ended or taken over meanwhile: nothing to mark.
        }
        unfinished_.reset();
        ++finished;
        if (log_) log_(outcome);
    }
}

BindWorkerThread::BindWorkerThread(Connect connect, QString instance, std::chrono::milliseconds interval, BindLog log,
                                   AfterPass after, bool binds, bool preparations)
    : connect_(std::move(connect)), worker_(std::move(instance), std::move(log)), interval_(interval) {
    worker_.setAfterPass(std::move(after));
    worker_.setKinds(binds, preparations);
    thread_ = std::thread([this] { run(); });
}

BindWorkerThread::~BindWorkerThread() { stop(); }

void BindWorkerThread::stop() {
    {
        std::lock_guard lock(mu_);
        stopping_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BindWorkerThread::wake() {
    {
        std::lock_guard lock(mu_);
        woken_ = true;
    }
    cv_.notify_all();
}

void BindWorkerThread::run() {
    // The session lives and ends on this thread, as the engine's sessions do.
    std::unique_ptr<engine::Session> session;
    for (;;) {
        {
            std::unique_lock lock(mu_);
            if (stopping_) break;
        }
        bool refused = false;
        try {
            if (!session || session->isDead()) {
                session = connect_ ? connect_() : nullptr;
                refused = !session;
            }
            bool alive = true;
            if (session) worker_.runPass(*session, &alive);
            if (!alive) session.reset();
        } catch (const std::exception&) {
            // The next pass tries again with a new session.
            session.reset();
        }
        // A server that refused the sign-on is asked again only after a while.
        const auto wait = refused ? std::max(interval_, kSignOnRetry) : interval_;
        std::unique_lock lock(mu_);
        cv_.wait_for(lock, wait, [this] { return stopping_ || woken_; });
        woken_ = false;
    }
    session.reset();
}

namespace {

std::mutex embeddedMu;
std::function<AfterPass(const QString&)> embeddedAfterPass;

// Made on the first start, after the engine's own state: so at exit() it ends before that state.
std::unique_ptr<BindWorkerThread>& embedded() {
    static std::unique_ptr<BindWorkerThread> worker;
    return worker;
}

// How soon a bind posted on the embedded server is taken up.
constexpr std::chrono::milliseconds kEmbeddedInterval{500};

}  // namespace

void startEmbeddedBindWorker(const WorkerSignOn& signOn) {
    std::lock_guard lock(embeddedMu);
    embedded().reset();
    embedded() = std::make_unique<BindWorkerThread>(
        [signOn]() -> std::unique_ptr<engine::Session> {
            // The binds are the server's own work, as koru-admin worker's: the directory's owner
            // does them (whoever signed on, this program can open the files only as the owner).
            engine::LoginOutcome login = engine::connectAsOwner(signOn.place, QStringLiteral("KORU-WORKER"));
            if (!login.session) return nullptr;
            login.session->use(signOn.database);
            if (login.session->currentDatabase().compare(signOn.database, Qt::CaseInsensitive) != 0) return nullptr;
            return std::move(login.session);
        },
        QString(), kEmbeddedInterval, BindLog(), embeddedAfterPass ? embeddedAfterPass(signOn.place) : AfterPass());
}

void setEmbeddedAfterPass(std::function<AfterPass(const QString& place)> maker) {
    std::lock_guard lock(embeddedMu);
    embeddedAfterPass = std::move(maker);
}

void stopEmbeddedBindWorker() {
    std::lock_guard lock(embeddedMu);
    embedded().reset();
}

bool embeddedBindWorkerRunning() {
    std::lock_guard lock(embeddedMu);
    return embedded() != nullptr;
}

void wakeEmbeddedBindWorker() {
    std::lock_guard lock(embeddedMu);
    if (embedded()) embedded()->wake();
}

}  // namespace koru::jobs
