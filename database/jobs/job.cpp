/*
 * Runs each job as a catalogue procedure: the registered wrapper builds a JobContext around the
 * engine's call, runs the job on it and turns its result or refusal into the call's return status.
 * Jobs reach the store through query and exec, which first pass a countdown shared by the whole
 * process that can inject one failure.
 */
#include "database/jobs/job.h"

#include "database/jobs/bind.h"
#include "database/jobs/prepare.h"
#include "database/jobs/rating.h"

#include <atomic>

namespace koru::jobs {

namespace {

// A job's refusal on its way out of the job to the frame (not a std::exception: nothing between
// may take it for a failure of its own).
struct Refusal {
    qint32 code;
    qint32 number;
    QString reason;
};

// Statements still to run before the injected one fails; -1: none injected.
std::atomic<int> faultAfter{-1};

}  // namespace

void failJobStatementAfter(int after) { faultAfter = after < 0 ? -1 : after; }

void JobContext::countStatement() {
    int left = faultAfter.load();
    // A failed exchange reloads left, so concurrent statements each take their own count. With 2
    // set, two statements pass (2 to 1, 1 to 0); the third reads 0, leaves -1 and throws, and
    // later ones run normally.
    while (left >= 0 && !faultAfter.compare_exchange_weak(left, left - 1)) {
    }
    if (left != 0) return;
    engine::StoreError e(engine::StoreError::Kind::Check, "an injected failure of a job statement");
    e.statement = QStringLiteral("UPDATE");
    throw e;
}

engine::StoreResult JobContext::query(const QString& sql, const QVariantList& params) {
    countStatement();
    return call_.store().query(sql, params);
}

qint64 JobContext::exec(const QString& sql, const QVariantList& params) {
    countStatement();
    return call_.store().exec(sql, params);
}

// Column lookups are not counted as statements, so they neither use up nor trigger an injected
// failure.
QVector<engine::StoreColumn> JobContext::columns(const QString& table) { return call_.store().tableColumns(table); }

void JobContext::trace(const QString& line) {
    if (tracing_) call_.message(0, 0, line);
}

void JobContext::refuse(qint32 code, qint32 number, const QString& reason) { throw Refusal{code, number, reason}; }

void addJob(engine::Catalogue& catalogue, const QString& name, Job job, engine::Signature signature) {
    catalogue.add(
        name,
        [job = std::move(job)](engine::ProcContext& call) {
            JobContext context(call);
            try {
                // Only a Refusal is caught below; a store error passes through to the engine with
                // no status set here.
                call.setReturnStatus(job(context));
            } catch (const Refusal& r) {
                // An error message: the engine keeps none of the call's writes.
                call.error(r.number, r.reason);
                call.setReturnStatus(r.code);
            }
        },
        std::move(signature));
}

void registerJobs(engine::Catalogue& catalogue) {
    registerRatingJob(catalogue);
    registerBindJobs(catalogue);
    registerPrepareJobs(catalogue);
}

QString jobCommand(const QString& job, const QVariantList& args) {
    QStringList texts;
    for (const QVariant& a : args) {
        const auto type = a.metaType().id();
        // Only these integer types go out bare; a bool or double is quoted as text. The arguments
        // 7 and it's give: 7, 'it''s'.
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short ||
            type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::UShort)
            texts << QString::number(a.toLongLong());
        else texts << u'\'' + a.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    return QStringLiteral("exec ") + job + (texts.isEmpty() ? QString() : u' ' + texts.join(QStringLiteral(", ")));
}

}  // namespace koru::jobs
