#pragma once
// The hooks of the policy endorsement screen that do something: OK keeps the first chosen change
// code for the screens that follow, Cancel forgets it.

namespace koru {

class frmPolicyEndorsement;

namespace PolicyEndorsement_ba {

bool cmdOK_Click_Before(frmPolicyEndorsement& s);
bool cmdCancel_Click_Before(frmPolicyEndorsement& s);

}  // namespace PolicyEndorsement_ba
}  // namespace koru
