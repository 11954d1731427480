#pragma once
// Cores of the renewal-date rules screen (frmRenewalDateInfo).

class QLineEdit;

namespace koru {
class frmRenewalDateInfo;
}

namespace koru::RENEW_cr {

// Enquiries, other view-only types ("O"), every endorsement and cancellations only show the rules.
bool IsRenewalInfoViewOnly();

bool frmRenewalDateInfo_Form_Load_Core(frmRenewalDateInfo& s);
bool frmRenewalDateInfo_DispDetails_Core(frmRenewalDateInfo& s);
// A value above the box's limit (185 for the extract point, 255 for the others) is refused: its
// message, the box emptied and focused.
bool frmRenewalDateInfo_txtRule_Change_Core(frmRenewalDateInfo& s, QLineEdit* box);
bool frmRenewalDateInfo_cmdOK_Click_Core(frmRenewalDateInfo& s);
bool frmRenewalDateInfo_addupdaterec_Core(frmRenewalDateInfo& s);
bool frmRenewalDateInfo_cmdCancel_Click_Core(frmRenewalDateInfo& s);
// The close box asks as Cancel does; No keeps the screen open.
bool frmRenewalDateInfo_Form_QueryUnload_Core(frmRenewalDateInfo& s, bool& cancel, int unloadMode);

}  // namespace koru::RENEW_cr
