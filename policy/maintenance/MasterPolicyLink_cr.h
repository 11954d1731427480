#pragma once
// The cores of the master-policy link dialog.

namespace koru {

class frmMasterPolicyLink;

namespace MasterPolicyLink_cr {

// The proposed number in the box, or the product's master policies in the list for an
// underlyer; without any master policy only Cancel is left.
bool Form_Load_Core(frmMasterPolicyLink& s);
// An existing policy of the office becomes gstrMasterPolicyNo with its period; else 1773.
bool cmdOK_Click_Core(frmMasterPolicyLink& s);
bool cmdCancel_Click_Core(frmMasterPolicyLink& s);

}  // namespace MasterPolicyLink_cr
}  // namespace koru
