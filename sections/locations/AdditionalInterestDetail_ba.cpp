#include "sections/locations/AdditionalInterestDetail_ba.h"

namespace koru::AdditionalInterestDetail_ba {

bool frmAdditionalInterestDetail_Form_Load_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_Form_Activate_After(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmdOK_Click_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_lstInterest_Click_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmbCountry_Click_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmbCountry_LostFocus_Before(frmAdditionalInterestDetail&) { return false; }

bool frmAdditionalInterestDetail_clearall_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetAddIntData_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetLienHolderAddress_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetLienHolders_Before(frmAdditionalInterestDetail&, QWidget*, qint16) { return true; }
bool frmAdditionalInterestDetail_ProtectAddressDetail_Before(frmAdditionalInterestDetail&, bool) { return false; }
bool frmAdditionalInterestDetail_SetLocalAddressControls_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_SetForeignAddressControls_Before(frmAdditionalInterestDetail&) { return true; }

}  // namespace koru::AdditionalInterestDetail_ba
