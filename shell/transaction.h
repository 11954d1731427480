#pragma once
// Starting a transaction from the main menu: the dispatcher that shows the next screen with a new
// WIP when it is the general information, the enquiry start and the master-policy reset.

namespace koru {

// A new WIP for the policy in work: a number of kind "WIP", iteration "1", no policy, endorsement
// or renewal certificate yet.
void StartNewWip();
// Shows gfrmNext modeless, with a new WIP number when it is the general-information screen.
// False (nothing started, no WIP number taken) when the screen is not built yet.
bool load_clntsrvr();
// Starts an enquiry: "QS", the enquiry selection shown, the menu disabled.
void DoEnquiryMode();
// The master-policy processing state and the selection's row count to their start values.
void ResetMasterPolicyState();

// Calls into links that later work builds; each says it is not available yet.
void VireoModeStart();
void CreateWIPFromDurlRequest();

}  // namespace koru
