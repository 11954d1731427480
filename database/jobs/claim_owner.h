#pragma once
// Who holds a claim on a queued request (a print job, a bind, a preparation): the claim names its
// worker as newWorkerId() makes it, "machine:process:number-tag". A worker killed in the middle of
// a request leaves its claim behind; on the machine that named it, a claim whose process is gone
// is seen at once as left, so the request is taken up again without waiting for the claim's lease.
// A claim of another machine, or one that names no process, is never taken for left here: its
// lease decides.

#include <QString>

#include <optional>

namespace koru::jobs {

struct ClaimOwner {
    QString host;
    qint64 pid = 0;
};

// The machine and process a claim's worker name holds; nullopt when it holds none.
std::optional<ClaimOwner> claimOwnerOf(const QString& worker);

// True when the claim was surely left by a worker that died: it names this machine and a process
// that is no longer there. A blank claim is nobody's (false: the caller sees it is free).
bool claimOwnerGone(const QString& worker);

}  // namespace koru::jobs
