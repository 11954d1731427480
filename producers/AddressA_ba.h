#pragma once
// Hooks of the address screen that do this edition's work and return False, so that the
// province-first cores of those events do not run; the Activate after-hook hides the code boxes.

namespace koru {

class frmAddressA;

namespace AddressA_ba {

bool frmAddressA_Form_Load_Before(frmAddressA& s);
bool frmAddressA_Form_Activate_After(frmAddressA& s);
bool frmAddressA_SetLocalAddressControls_Before(frmAddressA& s);
bool frmAddressA_SetForeignAddressControls_Before(frmAddressA& s);
bool frmAddressA_cmbCountry_Click_Before2(frmAddressA& s);
bool frmAddressA_cmbDistrict_Click_Before(frmAddressA& s);
bool frmAddressA_cmbCity_Click_Before(frmAddressA& s);
bool frmAddressA_cmbCity_LostFocus_Before(frmAddressA& s);
bool frmAddressA_cmdAdd_Click_Before(frmAddressA& s);

}  // namespace AddressA_ba

}  // namespace koru
