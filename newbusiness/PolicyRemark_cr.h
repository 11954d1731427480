#pragma once
// Cores of the policy remarks screen (frmPolicyRemark).

namespace koru {
class frmPolicyRemark;
}

namespace koru::PolicyRemark_cr {

// Enquiries ("Q"), cancellations ("X") and the endorsements of change code 80 or 81 show the
// remarks without saving them.
bool IsPolicyRemarkViewOnly();

bool frmPolicyRemark_Form_Load_Core(frmPolicyRemark& s);
bool frmPolicyRemark_cmdOK_Click_Core(frmPolicyRemark& s);
bool frmPolicyRemark_cmdCancel_Click_Core(frmPolicyRemark& s);
bool frmPolicyRemark_grdRemarks_DblClick_Core(frmPolicyRemark& s);
// The close box asks as Cancel does; No keeps the screen open.
bool frmPolicyRemark_Form_QueryUnload_Core(frmPolicyRemark& s, bool& cancel, int unloadMode);

}  // namespace koru::PolicyRemark_cr
