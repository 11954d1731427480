#include "sections/locations/AdditionalInterestDetail_cr.h"

#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "sections/locations/frmAdditionalInterestDetail.h"

namespace koru::AdditionalInterestDetail_cr {

bool frmAdditionalInterestDetail_cmdAddlInsu_Click_Core(frmAdditionalInterestDetail&) {
    if (QWidget* insurance = LoadScreen(QStringLiteral("frmClientAdditionalInsuranceDetail")))
        forms::ShowModal(insurance);
    return true;
}

bool frmAdditionalInterestDetail_cmbAddIntName_Click_Core(frmAdditionalInterestDetail& s) {
    if (s.cmbAddIntName->currentIndex() >= 0) s.frmAdditionalInterestDetail_GetLienHolderAddress();
    return true;
}

bool frmAdditionalInterestDetail_cmbAddIntName_LostFocus_Core(frmAdditionalInterestDetail& s) {
    s.frmAdditionalInterestDetail_GetLienHolderAddress();
    return true;
}

bool frmAdditionalInterestDetail_Form_Activate_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmbCountry_LostFocus_Core(frmAdditionalInterestDetail&) { return true; }

// --- Seams -------------------------------------------------------------------------------------------

bool frmAdditionalInterestDetail_Form_Load_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmdOK_Click_Core(frmAdditionalInterestDetail&) { return true; }

bool frmAdditionalInterestDetail_cmdCancel_Click_Core(frmAdditionalInterestDetail& s) {
    forms::Unload(&s);
    return true;
}

bool frmAdditionalInterestDetail_lstInterest_Click_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_optAddModDel_Click_Core(frmAdditionalInterestDetail&, qint16) { return true; }
bool frmAdditionalInterestDetail_cmbAddlIntType_LostFocus_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmbCountry_Click_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_clearall_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_FillupForm_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetAddIntData_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetLienHolderAddress_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetLienHolders_Core(frmAdditionalInterestDetail&, QWidget*, qint16) { return true; }
bool frmAdditionalInterestDetail_ProtectAddressDetail_Core(frmAdditionalInterestDetail&, bool) { return true; }
bool frmAdditionalInterestDetail_SetLocalAddressControls_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_SetForeignAddressControls_Core(frmAdditionalInterestDetail&) { return true; }

}  // namespace koru::AdditionalInterestDetail_cr
