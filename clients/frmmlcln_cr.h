#pragma once
// Cores of Client Address Two of the Malaysia layout: the load from the record, the territory,
// the state, postal-code, city and district cascade, "Same as Mailing Address", the public
// methods, OK and Cancel.

namespace koru {
class frmMlClientAddress2;
}

namespace koru::frmmlcln_cr {

bool frmMlClientAddress2_Form_Load_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_chkEastMalaysia_Click_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_chkWestMalaysia_Click_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_cmbState2_Click_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_cmbState2_DropDown_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_cmbPostalCd2_DropDown_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_cmbCity2_DropDown_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_cmbDistrict2_DropDown_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_chkSameAs_Click_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_ClearControls_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_DisableControls_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_EnableControls_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_FormValid_Core(frmMlClientAddress2& screen, bool& valid);
bool frmMlClientAddress2_cmdOK_Click_Core(frmMlClientAddress2& screen);
bool frmMlClientAddress2_cmdCancel_Click_Core(frmMlClientAddress2& screen);

}  // namespace koru::frmmlcln_cr
