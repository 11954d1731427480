#pragma once
// Cores of the client information screen: the load by mode and right, showing the client and
// copying the screen back into the record, the activation's address layout, the client type,
// the sub-screen buttons, closing the sub-screens and Cancel.

#include <QString>

class QWidget;

namespace koru {
class frmThClientInfo;
}

namespace koru::ThClientInfo_cr {

bool Form_Load_Core(frmThClientInfo& screen);
// Shows the client in work: an existing one through Country_ShowClientRecord (its type then
// fixed), a new one with the names and type it already has.
bool LoadClientData_Core(frmThClientInfo& screen);
// Copies the screen into gClientRecord; nothing is checked or written to the database.
bool Loaddata_Core(frmThClientInfo& screen);
bool Form_Activate_Core(frmThClientInfo& screen);
bool Form_Activate_After(frmThClientInfo& screen);
bool cmbInsuredType_Click_Core(frmThClientInfo& screen);
bool cmdAddInsInfo_Click_Core(frmThClientInfo& screen);
bool cmdAddress2_Click_Core(frmThClientInfo& screen);
bool cmdContact_Click_Core(frmThClientInfo& screen);
bool cmdCRM_Click_Core(frmThClientInfo& screen);
bool cmdViewPolicies_Click_Core(frmThClientInfo& screen);
// Unloads the open sub-screens (additional information, contacts, CRM); creates none.
bool UnloadForms_Core(frmThClientInfo& screen);
// Cancel's question and what follows it; false when the user keeps the screen open.
bool Cancel_Steps(frmThClientInfo& screen);
bool cmdCancel_Click_Core(frmThClientInfo& screen);

// The code of the country a client-screen country list shows (3 characters from position 46).
QString CountryCodeOf(const QWidget* countryList);

}  // namespace koru::ThClientInfo_cr
