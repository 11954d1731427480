#pragma once
// Work the old server did on its own (the rating of a policy in work, the request queue's binds),
// run as one call in a session of the engine: the signed-on user's own session for the rating
// routine, the worker's for the queue. The frame gives a job
// - one transaction: the engine's around the call, so everything the job wrote stays, or nothing;
// - its arguments, and the session's database through bound statements only;
// - a trace of information messages (number 0, as the old server's print) that its caller may ask for;
// - one way to refuse: a result code with a numbered server message; nothing the job wrote stays.
// Any other failure is the engine's: a store error or an amount too large comes back as the old
// server's message, the call fails and is undone.

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace koru::jobs {

// The result code of a job that did its work.
inline constexpr qint32 kJobDone = 0;

class JobContext {
public:
    explicit JobContext(engine::ProcContext& call) : call_(call) {}

    // The call's arguments, read as a procedure reads them.
    const engine::ProcContext& call() const { return call_; }
    QString loginName() const { return call_.loginName(); }

    // Statements on the session's database, values bound.
    engine::StoreResult query(const QString& sql, const QVariantList& params = {});
    qint64 exec(const QString& sql, const QVariantList& params = {});
    // The same statements as functions, for the helpers that take their store so.
    std::function<engine::StoreResult(const QString&, const QVariantList&)> asQuery() {
        return [this](const QString& sql, const QVariantList& params) { return query(sql, params); };
    }
    std::function<qint64(const QString&, const QVariantList&)> asExec() {
        return [this](const QString& sql, const QVariantList& params) { return exec(sql, params); };
    }
    // The declared columns of a table of the session's database.
    QVector<engine::StoreColumn> columns(const QString& table);
    // Whether the session a key names (a WIP's holder) is still connected.
    bool sessionAlive(const QString& key) { return call_.sessionAlive(key); }

    void setTracing(bool on) { tracing_ = on; }
    bool tracing() const { return tracing_; }
    // One line of the trace, while tracing is on.
    void trace(const QString& line);

    // Ends the job: the caller reads the code as the call's return status and the reason under the
    // message number; nothing the job wrote stays.
    [[noreturn]] void refuse(qint32 code, qint32 number, const QString& reason);

private:
    void countStatement();

    engine::ProcContext& call_;
    bool tracing_ = false;
};

// A job: its result code (kJobDone, or a code of its own that it answers without refusing).
using Job = std::function<qint32(JobContext&)>;

// Registers a job under the procedure name its callers send ("exec <name> ...").
void addJob(engine::Catalogue& catalogue, const QString& name, Job job, engine::Signature signature);

// Every job of the server; the engine's catalogue takes them with the procedures.
void registerJobs(engine::Catalogue& catalogue);

// The command text that runs a job: its name, then each argument as a number (an integer) or a
// text in apostrophes with inner apostrophes doubled. The engine binds them; nothing is pasted.
QString jobCommand(const QString& job, const QVariantList& args);

// Tests: after `after` more job statements have run, the next one fails as a refused write does
// (547), once. A negative count takes the fault back.
void failJobStatementAfter(int after);

}  // namespace koru::jobs
