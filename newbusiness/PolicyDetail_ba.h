#pragma once
// Hooks of the policy details screen that do something; every other hook returns True and is
// not written.

namespace koru {
class frmPolicyDetail;
}

namespace koru::PolicyDetail_ba {

// Before the load: the fields the policy in work must have are painted yellow.
bool frmPolicyDetail_Form_Load_Before(frmPolicyDetail& s);
// After a production source or a bank is chosen: the list's text in its tool tip.
bool frmPolicyDetail_cmbProdSource_Click_After(frmPolicyDetail& s);
bool frmPolicyDetail_cmbBankCd_Click_After(frmPolicyDetail& s);

}  // namespace koru::PolicyDetail_ba
