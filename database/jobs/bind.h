#pragma once
// The binds of the request queue (tclntsvr rows of service "B"), each step one call that the
// worker (bind_worker.h) sends in its own session:
// - "exec koru_bind_claim INSTANCE, WORKER" takes the oldest posted bind of the server instance
//   (blank: of any instance) that nobody has started, or whose claim is older than the lease (its
//   worker died), by setting its start and claim times and the worker that holds it, and answers
//   its request number as the return status (0: none waiting). A live claim is never taken.
// - "exec koru_bind_wip REQUEST, WORKER" binds a started request, all of it or nothing: it first
//   renews the worker's claim (refused when another worker holds it now, so a worker that comes
//   back late binds nothing), then checks the WIP (its key row under the request's office and its
//   general information are there, it is neither bound nor deleted, the request's policy number
//   is the one the WIP holds, the policy key is not bound yet, the requesting user has authority
//   for the WIP's product, its worksheet has rows; a reinstatement's policy ends in its
//   cancellation, and its rows' endorsement premiums become what the reinstatement charges,
//   period_premium.h), copies every work table to its issued copy
//   with the request's policy key (database/procedures/issued_copies.h), writes the key to
//   tpolkey, marks the WIP bound (key row status "BD") and the request done (bind code "Y", end
//   time). A refusal says why under kBindRefused.
// - "exec koru_bind_failed REQUEST, REASON, WORKER" marks a started request the worker holds
//   failed: bind code "X", end time, the reason as its remarks.
// A claim stays the worker's while its bind runs (the bind's first write locks the row), so a bind
// is done once whatever the lease.
// Rows of the other services (M, E, Q) are the preparations' (prepare.h), claimed the same way
// under the same lease.

#include <QString>

#include <chrono>
#include <functional>

namespace koru::engine {
class Catalogue;
}

namespace koru::jobs {

inline constexpr char kBindClaimJob[] = "koru_bind_claim";
inline constexpr char kBindJob[] = "koru_bind_wip";
inline constexpr char kBindFailedJob[] = "koru_bind_failed";

// The result code of a refused bind, and its message number (the reason follows).
inline constexpr qint32 kBindNotDone = 1;
inline constexpr qint32 kBindRefused = 20390;

void registerBindJobs(engine::Catalogue& catalogue);

// How long a claim holds without its worker renewing or finishing it.
inline constexpr std::chrono::milliseconds kBindLease = std::chrono::minutes(5);
std::chrono::milliseconds bindLease();
// Tests: a shorter lease; zero or less: kBindLease again.
void setBindLeaseForTests(std::chrono::milliseconds lease);
// The claim time before which a started, unfinished bind is free to claim again: now less the lease.
QString staleClaimBefore();

// Tests: runs in every bind after its last write, before its transaction ends (a bind that holds
// what it wrote for a while). Empty: none.
void setBindHoldForTests(std::function<void()> hold);

}  // namespace koru::jobs
