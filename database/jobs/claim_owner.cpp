#include "database/jobs/claim_owner.h"

#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace koru::jobs {

namespace {

// The machine's name as a worker's name holds it (newWorkerId keeps its first 30 characters).
QString thisHost() { return QSysInfo::machineHostName().left(30); }

// Whether a process of that id runs on this machine; one of another user's counts as running.
bool processRuns(qint64 pid) {
    if (pid <= 0 || pid != qint64(pid_t(pid))) return true;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

std::optional<ClaimOwner> claimOwnerOf(const QString& worker) {
    const QString w = worker.trimmed();
    const qsizetype first = w.indexOf(u':');
    if (first <= 0) return std::nullopt;
    const qsizetype second = w.indexOf(u':', first + 1);
    if (second < 0) return std::nullopt;
    bool ok = false;
    const qint64 pid = w.mid(first + 1, second - first - 1).toLongLong(&ok);
    if (!ok || pid <= 0) return std::nullopt;
    return ClaimOwner{w.left(first), pid};
}

bool claimOwnerGone(const QString& worker) {
    const std::optional<ClaimOwner> owner = claimOwnerOf(worker);
    if (!owner || owner->host.compare(thisHost(), Qt::CaseInsensitive) != 0) return false;
    return !processRuns(owner->pid);
}

}  // namespace koru::jobs
