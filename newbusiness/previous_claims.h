#pragma once
// The previous loss/claims entry of the policy in work (gPrevLosses, common/globals.h): the
// claims-experience screen keeps it pending, the general information's commit, Cancel and
// Save/Quote/Bind write, delete and read it.

#include <QString>

namespace koru {

// The previous-claims indicator of the policy in work as last read ("Y" or "N").
inline QString gstrPrevClaimsInd;
// Column 1 of the server's answer to the last update of the previous loss/claims entry.
inline QString gstrPrevClaimsReply;

// Writes the pending previous loss/claims entry over the WIP's stored one; True only when the
// server answers "Y", which ends the pending state.
bool UpdatePreviousClaims();
// Inserts the pending entry for the WIP; an entry without a previous insurer is not sent and stays
// pending. True when the server took it.
bool InsertPreviousClaims();
// Ends the pending entry; in new business the WIP's stored entries go too, and a deletion the
// server refuses leaves the entry pending and answers False.
bool DeletePreviousClaims();
// Reads gstrPrevClaimsInd from the server; a call that brings no row leaves it as it was.
void GetPreviousClaims();

}  // namespace koru
