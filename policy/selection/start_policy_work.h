#pragma once
// OK on an issued policy: the key from the picked row once more, the record type of an enquiry,
// the open work of the policy (an open renewal the user may go on beside), its WIPs to pick from
// or the preparation the server is asked for and waited on, and the endorsement's changes.

#include "policy/selection/selection_ok.h"

namespace koru {

class frmPolicySelect;

namespace SelectionOk {

// GoOn: the general information opens next (OpenNextScreen); End: the OK is over (its boxes shown,
// the screen closed where the work went on elsewhere).
OkStep StartPolicyWork(frmPolicySelect& s, int row);

// Waits on the selection screen for the preparation posted for gstrRefNo: only Cancel is usable
// meanwhile. True when the WIP is ready; a failed preparation (its text shown) and a Cancel close
// the screen, a time-out or an unreadable status leaves it usable.
bool WaitForPreparedWip(frmPolicySelect& s);

}  // namespace SelectionOk
}  // namespace koru
