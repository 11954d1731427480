#pragma once
// What the policy selection hands on to the transaction it starts.

#include <QDate>
#include <QString>

namespace koru {

// The extend-policy-period endorsement is barred until a row allows it (the endorsement screen
// reads it).
inline bool gbExtPeriodBarred = false;
// Record type (1 character) and cancellation date of the picked row, kept by OK for an
// endorsement on a cancelled policy.
inline QString gstrPickRecTypeCd;
inline QString gstrPickCancelDt;
// The effective date typed when the policy was picked, as the box showed it.
inline QString gstrPickEffDt;
// The out-of-sequence prompt's One Time was confirmed.
inline bool gbOSPOneTime = false;
// The record type of the resumed WIP's previous transaction, kept for an undo.
inline QString gstrUndoPrevTranCd;
// The user whose policies or WIPs are listed (10 characters), as the user combo chose it.
inline QString gstrUserIDCd;
// The policy's expiry the extend-period endorsement extends from, as the date box showed it.
inline QDate gdtExtPolExpDt;

}  // namespace koru
