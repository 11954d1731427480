#pragma once
// The cores of the organisation's and group's additional information screen.

namespace koru {
class frmOrgGroupDetail;
}

namespace koru::OrgGroupDetail_cr {

bool Form_Load_Core(frmOrgGroupDetail& s);
// A new industry class offers its SICs; a new SIC its sub-SICs.
bool cmbIndustryClass_Click_Core(frmOrgGroupDetail& s);
bool cmbSIC_Click_Core(frmOrgGroupDetail& s);
// Every entry back into the record, or none when one is refused.
bool cmdOK_Click_Core(frmOrgGroupDetail& s);
bool cmdCancel_Click_Core(frmOrgGroupDetail& s);

}  // namespace koru::OrgGroupDetail_cr
