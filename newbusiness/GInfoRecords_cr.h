#pragma once
// Two small records of the policy in work that the general information reads on load and its
// commit, Cancel and Save/Quote/Bind write: the manual endorsement count (counted by the user on
// the full screen and kept by the server as "E" and at least three digits) and the previous
// loss/claims entry of the claims-experience screen (gPrevLosses, common/globals.h).

#include <QString>

namespace koru {
class GInfoScreen;

// The previous-claims indicator of the policy in work as last read ("Y" or "N").
inline QString gstrPrevClaimsInd;
// Column 1 of the server's answer to the last update of the previous loss/claims entry.
inline QString gstrPrevClaimsReply;

}  // namespace koru

namespace koru::GInfoML_cr {

// Reads the endorsement counts of the policy in work into the full screen (m_nTmpEndorCnt and
// m_nTmpPrevEndorCnt; the issued policy's count in an enquiry) and hands back the current one, 0
// when the server has none. A resumed WIP whose two counts differ shows its count in red.
bool frmGInfoML_fManual_Endorsement_Count_Core(GInfoScreen& s, qint16& count);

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

}  // namespace koru::GInfoML_cr
