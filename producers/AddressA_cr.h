#pragma once
// Cores of the address screen. The load, the two layouts, the country's second step, the district
// and city choices, the city's leaving and Add are done by the hooks (AddressA_ba); the cores of
// those events are the province-first variant, run only on the hidden province and postal-code
// lists.

#include <QString>

class QLineEdit;

namespace koru {

class frmAddressA;

namespace AddressA_cr {

// The steps of the load; provinceFirst fills the province list instead of the district and
// city lists.
void LoadAddressScreen(frmAddressA& s, bool provinceFirst);
// Add: the shown address stored and a new one opened; false when the shown one failed its checks.
void AddAddress(frmAddressA& s);
// The country rule: the layout of the chosen country; a country the user changed clears the
// address fields (blankListText: the lists' texts become one blank, else they lose their choice).
void ApplyCountryChoice(frmAddressA& s, bool blankListText);
// The layout that gbUseLocalAddress names.
void ShowMatchingLayout(frmAddressA& s);

bool frmAddressA_Form_Load_Core(frmAddressA& s);
bool frmAddressA_Form_Activate_Core(frmAddressA& s);
bool frmAddressA_SetLocalAddressControls_Core(frmAddressA& s);
bool frmAddressA_SetForeignAddressControls_Core(frmAddressA& s);
bool frmAddressA_cmbCountry_Click_Core(frmAddressA& s);
bool frmAddressA_cmbCountry_Click_Core2(frmAddressA& s);
bool frmAddressA_cmbDistrict_Click_Core(frmAddressA& s);
bool frmAddressA_cmbCity_Click_Core(frmAddressA& s);
bool frmAddressA_cmbCity_LostFocus_Core(frmAddressA& s);
bool frmAddressA_cmdAdd_Click_Core(frmAddressA& s);
bool frmAddressA_cmbProvince_Click_Core(frmAddressA& s);
bool frmAddressA_cmbProvince_Change_Core(frmAddressA& s);
bool frmAddressA_cmbProvince_DropDown_Core(frmAddressA& s);
bool frmAddressA_cmbPostalCode_DropDown_Core(frmAddressA& s);
bool frmAddressA_cmbPostalCode_LostFocus_Core(frmAddressA& s);

bool cmbCity_Change_Core(frmAddressA& s);
bool lstAddress_Click_Core(frmAddressA& s);
bool cmdSave_Click_Core(frmAddressA& s);
bool cmdDelete_Click_Core(frmAddressA& s);
bool cmdCancel_Click_Core(frmAddressA& s);
bool cmdOK_Click_Core(frmAddressA& s);
bool Form_QueryUnload_Core(frmAddressA& s, bool& cancel, int unloadMode);
bool txtAddress_GotFocus_Core(frmAddressA& s, QLineEdit* line);
// An edit of an entry field: the list has changes.
bool MarkChanged_Core();

}  // namespace AddressA_cr

}  // namespace koru
