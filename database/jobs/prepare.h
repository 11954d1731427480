#pragma once
// The preparations of the request queue (tclntsvr rows of services "M", "E" and "Q"), each step
// one call that the worker (bind_worker.h) sends in its own session, as it sends the binds:
// - "exec koru_prepare_claim INSTANCE, WORKER" takes the oldest posted preparation of the server
//   instance (blank: of any), as koru_bind_claim takes a bind; its request number, 0 when none.
// - "exec koru_prepare_wip REQUEST, WORKER" does a started request by its process code, all of it
//   or nothing, after renewing the worker's claim and checking that the requesting user holds the
//   right for the transaction:
//   "11" (M; ES, OS, RS, XS) and "18" (M, a cancel-rewrite posted as ES or CS) put the policy's
//   latest bound transaction in work as the request's WIP, a new one, for the posted type ("CS"
//   for 18); a renewal or cancellation of a cancelled policy is refused;
//   "15" (E, IS) does the same from a policy whose latest bound transaction is a cancellation, for
//   "IS" dated at the reinstatement;
//   "17" (M, NS) copies the transaction the request names (else the latest) to a new business's
//   WIP: no policy key, record type "N", the worksheet with it, the source untouched; a WIP that
//   an imported bank certificate names (timpcert_chl) is that certificate under the master it
//   copies: the next certificate number, the client holding the certificate's RUT, the import
//   row marked imported;
//   "13" (Q, QN) records the quote of a WIP in work: its quote-status row takes the request's
//   date where the quote left none; no work row changes. The Quote command posts it before it has
//   written the quote's status: it is claimed once the command freed the WIP.
//   The copies are the general information's (procedures::putIssuedInWork); the key row takes the
//   request's office, WIP, iteration and policy key, the transaction type and its record type.
//   Then the request is done (bind code "Y", end time). A refusal says why under one of the
//   numbers below, whose texts the seed holds.
// - "exec koru_prepare_failed REQUEST, REASON, WORKER" marks a started preparation the worker
//   holds failed ("X", end time, the reason as remarks); a reason that is not one of the
//   preparation's own is kept behind kPrepareStoreFailure's text. An imported certificate's row
//   takes the reason as its exception status.

#include <QtGlobal>

namespace koru::engine {
class Catalogue;
}

namespace koru::jobs {

inline constexpr char kPrepareClaimJob[] = "koru_prepare_claim";
inline constexpr char kPrepareJob[] = "koru_prepare_wip";
inline constexpr char kPrepareFailedJob[] = "koru_prepare_failed";

// The result code of a refused preparation.
inline constexpr qint32 kPrepareNotDone = 1;
// Why a preparation was refused.
inline constexpr qint32 kNoIssuedTransaction = 20391;
inline constexpr qint32 kCancellationState = 20392;
inline constexpr qint32 kWipExists = 20393;
inline constexpr qint32 kNoQuoteStatus = 20394;
inline constexpr qint32 kUnknownProcess = 20395;
inline constexpr qint32 kPrepareStoreFailure = 20396;
// Why the WIP of an imported bank certificate was not made.
inline constexpr qint32 kNoCertificateClient = 23906;
inline constexpr qint32 kCertificateOtherMaster = 23907;

void registerPrepareJobs(engine::Catalogue& catalogue);

}  // namespace koru::jobs
