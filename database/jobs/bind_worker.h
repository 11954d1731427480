#pragma once
// The worker that does the request queue's binds (bind.h) and preparations (prepare.h), in a
// session of its own: koru-admin worker on a shared server, a background thread of koru on the
// embedded one. Each request is taken by a claim, then done or, when it is refused or fails,
// marked failed with the server's numbered message; a deadlock victim's call is sent again. One
// worker per server instance. A request claimed by a worker that died is taken up by another once
// the claim's lease ran out (bind.h).

#include "database/engine/engine.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace koru::jobs {

// What became of one request, for the worker's log.
struct BindOutcome {
    qint64 request = 0;
    bool bound = false;  // done
    QString remarks;     // why it failed: "Msg <number>: <text>"
    bool preparation = false;  // a preparation (prepare.h), not a bind
};
using BindLog = std::function<void(const BindOutcome&)>;
// Work a worker does after each pass of its requests, on the same session (the print worker's
// documents): how many it finished; false in *alive when the session died under it.
using AfterPass = std::function<int(engine::Session&, bool* alive)>;

// A worker's name in its claims: the machine, the process and a number of its own.
QString newWorkerId();

class BindWorker {
public:
    // instance: the server instance whose binds it takes (empty: any).
    explicit BindWorker(QString instance = QString(), BindLog log = {});

    // What its claims record: the machine, the process and a number of its own.
    const QString& workerId() const { return id_; }

    // Claims and does every bind, then every preparation (prepare.h), waiting now, in turn; how
    // many it finished. False in *alive when the session died under it: a request it had started
    // is finished first by the next pass, on a new session.
    int runPass(engine::Session& session, bool* alive = nullptr);
    // Runs after every pass, once the requests are done.
    void setAfterPass(AfterPass after) { after_ = std::move(after); }
    // Which requests it takes: the binds, the preparations (both at first).
    void setKinds(bool binds, bool preparations) {
        binds_ = binds;
        preparations_ = preparations;
    }

private:
    int runRequests(engine::Session& session, bool* alive);

    enum class Sent { Done, Refused, Lost };
    Sent send(engine::Session& session, const QString& command, qint32* status, QString* why);

    QString instance_;
    QString id_;
    BindLog log_;
    AfterPass after_;
    bool binds_ = true;
    bool preparations_ = true;
    // A started request of a kind (its index in the worker's table of jobs), cut off with the session.
    struct Unfinished {
        int kind = 0;
        qint64 id = 0;
    };
    std::optional<Unfinished> unfinished_;
};

// A BindWorker on a thread of its own: it signs on with connect (again after a lost session),
// runs a pass at once and then every interval, until it is stopped.
class BindWorkerThread {
public:
    using Connect = std::function<std::unique_ptr<engine::Session>()>;
    // binds, preparations: which requests it takes (BindWorker::setKinds).
    BindWorkerThread(Connect connect, QString instance, std::chrono::milliseconds interval, BindLog log = {},
                     AfterPass after = {}, bool binds = true, bool preparations = true);
    ~BindWorkerThread();  // stops it
    BindWorkerThread(const BindWorkerThread&) = delete;
    BindWorkerThread& operator=(const BindWorkerThread&) = delete;

    // Ends the thread after the call it is in; waits for it.
    void stop();
    // The next pass starts now.
    void wake();

private:
    void run();

    Connect connect_;
    BindWorker worker_;
    std::chrono::milliseconds interval_;
    std::mutex mu_;
    std::condition_variable cv_;
    bool stopping_ = false;
    bool woken_ = false;
    std::thread thread_;
};

// The embedded server's worker: koru starts it when the user has signed on to a sqlite: place,
// with the user's sign-on (the worker's session is the user's login, in the database the user
// works in), and stops it when the program ends (also when the program ends by exit()).
struct WorkerSignOn {
    QString place, user, password, database, workstation;
};
void startEmbeddedBindWorker(const WorkerSignOn& signOn);
// What the embedded worker does after its binds, made for the place it serves (the documents
// library gives the print worker's pass); an empty one, nothing.
void setEmbeddedAfterPass(std::function<AfterPass(const QString& place)> maker);
void stopEmbeddedBindWorker();
bool embeddedBindWorkerRunning();
// Tests: the embedded worker's next pass starts now.
void wakeEmbeddedBindWorker();

}  // namespace koru::jobs
