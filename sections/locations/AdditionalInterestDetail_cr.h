#pragma once
// The cores of the additional interests screen. Three do their work here: the additional insurance
// of the client, and the lien holder's address on picking and leaving the (hidden) name list. The
// others are the seams of the load, list, save, options, close and address work: each does nothing
// and returns True until that work is built; Close only closes.

#include <QtGlobal>

class QWidget;

namespace koru {

class frmAdditionalInterestDetail;

namespace AdditionalInterestDetail_cr {

// Shows the client's additional insurance screen modally.
bool frmAdditionalInterestDetail_cmdAddlInsu_Click_Core(frmAdditionalInterestDetail& s);
// A picked lien holder fills the interest's name and address.
bool frmAdditionalInterestDetail_cmbAddIntName_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbAddIntName_LostFocus_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_Form_Activate_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbCountry_LostFocus_Core(frmAdditionalInterestDetail& s);

// --- Seams -------------------------------------------------------------------------------------------
bool frmAdditionalInterestDetail_Form_Load_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmdOK_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmdCancel_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_lstInterest_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_optAddModDel_Click_Core(frmAdditionalInterestDetail& s, qint16 index);
bool frmAdditionalInterestDetail_cmbAddlIntType_LostFocus_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbCountry_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_clearall_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_FillupForm_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetAddIntData_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetLienHolderAddress_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetLienHolders_Core(frmAdditionalInterestDetail& s, QWidget* list, qint16 width);
bool frmAdditionalInterestDetail_ProtectAddressDetail_Core(frmAdditionalInterestDetail& s, bool flag);
bool frmAdditionalInterestDetail_SetLocalAddressControls_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_SetForeignAddressControls_Core(frmAdditionalInterestDetail& s);

}  // namespace AdditionalInterestDetail_cr
}  // namespace koru
