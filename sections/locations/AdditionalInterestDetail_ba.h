#pragma once
// The edition's hooks of the additional interests screen. The load, a pick in the list, the save,
// the country click and the public methods that clear the entry and list the interests do their
// whole work in their before-hooks, which return False; activation hides the province and district
// numbers. Leaving the country list and protecting the address do nothing: their hooks stop the
// event. The lien-holder methods are never reached here and return True.

#include <QtGlobal>

class QWidget;

namespace koru {

class frmAdditionalInterestDetail;

namespace AdditionalInterestDetail_ba {

bool frmAdditionalInterestDetail_Form_Load_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_Form_Activate_After(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmdOK_Click_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_lstInterest_Click_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbCountry_Click_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbCountry_LostFocus_Before(frmAdditionalInterestDetail& s);

bool frmAdditionalInterestDetail_clearall_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetAddIntData_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetLienHolderAddress_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetLienHolders_Before(frmAdditionalInterestDetail& s, QWidget* list, qint16 width);
bool frmAdditionalInterestDetail_ProtectAddressDetail_Before(frmAdditionalInterestDetail& s, bool flag);
bool frmAdditionalInterestDetail_SetLocalAddressControls_Before(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_SetForeignAddressControls_Before(frmAdditionalInterestDetail& s);

}  // namespace AdditionalInterestDetail_ba
}  // namespace koru
