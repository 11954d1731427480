#pragma once
// Copy on the selection screens: the server copies the picked policy into a new-business WIP,
// which opens on the general information.

namespace koru {

class frmPolicySelect;
class frmEnquiryPolicySelect;

// The policy screen closes in every case.
void CopyPolicyFromSelection(frmPolicySelect& s);
// The enquiry screen closes only after a copy that opened; in marine certificate mode the new
// WIP becomes a certificate of the copied policy and no question is asked.
void CopyPolicyFromEnquiry(frmEnquiryPolicySelect& s);

}  // namespace koru
