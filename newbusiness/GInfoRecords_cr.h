#pragma once
// Two small records of the policy in work that the general information reads on load and its
// commit, Cancel and Save/Quote/Bind write: the manual endorsement count (counted by the user on
// the full screen and kept by the server as "E" and at least three digits) and the previous
// loss/claims entry of the claims-experience screen (newbusiness/previous_claims.h).

#include "newbusiness/previous_claims.h"

#include <QString>

namespace koru {
class GInfoScreen;
}  // namespace koru

namespace koru::GInfoML_cr {

// Reads the endorsement counts of the policy in work into the full screen (m_nTmpEndorCnt and
// m_nTmpPrevEndorCnt; the issued policy's count in an enquiry) and hands back the current one, 0
// when the server has none. A resumed WIP whose two counts differ shows its count in red.
bool frmGInfoML_fManual_Endorsement_Count_Core(GInfoScreen& s, qint16& count);

}  // namespace koru::GInfoML_cr
