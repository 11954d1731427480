#pragma once
// What a transaction on an issued policy checks before it starts: the work already open on the
// policy, and the policy's link to a master policy.

namespace koru {

namespace forms {
class Grid;
}

// The WIP choice screen as the check fills it (the screen itself belongs to the selection
// screens; tests give their own).
class WipChoiceScreen {
public:
    virtual ~WipChoiceScreen() = default;
    virtual forms::Grid* wipGrid() = 0;  // column 0 the WIP, column 1 its iteration, from row 1
};

// Asks the server about the open work of the policy in work for gstrAppMode: -1 go on (the open
// WIPs, if any, are in the choice screen's grid), 0 stop (refused, a message was shown, or the
// command failed), -2 a preparation request was posted.
int CheckPolicyWipStatus(WipChoiceScreen& choice);

// The policy in work's master-policy link and its master's state into gstrMasterLinkType,
// gstrMasterPolicyNo and gMasterPolicy (renew and reinstate flags, the master's period). A new
// business WIP without a policy is not asked about outside Resume; no answer keeps the globals.
void CheckMasterPolicyStatus();

}  // namespace koru
