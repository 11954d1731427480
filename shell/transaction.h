#pragma once
// Starting a transaction from the main menu: the dispatcher that shows the next screen with a new
// WIP when it is the general information, the enquiry start and the master-policy reset.

#include <functional>

namespace koru {

// The client's message when the server gives no WIP number.
constexpr int kNoWipNumber = 20430;

// A new WIP for the policy in work: a number of kind "WIP" (10 wide), iteration "1", no policy,
// endorsement or renewal certificate yet. Without a number: the message, false, nothing changed.
bool StartNewWip();
// Shows gfrmNext modeless, with a new WIP number when it is the general-information screen; for
// every transaction but new business the process status comes first while the user has requests
// pending. False (nothing started) when the screen is not built yet or no WIP number came.
bool load_clntsrvr();
// Starts an enquiry: "QS", the enquiry selection shown, the menu disabled.
void DoEnquiryMode();
// The master-policy processing state and the selection's row count to their start values.
void ResetMasterPolicyState();

// Calls into links that later work builds; each says it is not available yet.
// F3 on the main menu: the Vireo link's start, which links/ installs at start-up.
void VireoModeStart();
std::function<void()>& VireoModeStartHook();
// The main menu's DURL command: the run the loss-history link installs (links/); without it the
// command says it is not available and gives the menu back.
void CreateWIPFromDurlRequest();
std::function<void()>& DurlRequestHook();

}  // namespace koru
