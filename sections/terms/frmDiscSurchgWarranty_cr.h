#pragma once
// The cores of the adjustment factor screen (frmDiscSurchgWarranty): the load for the worksheet
// row in gGridRow with the level boxes and the factors of the WIP (the issued policy's in
// enquiry), the factor edit and Reset Factors, the save of every factor and the discount in one
// transaction, and Cancel. Grid rows 1 to MaxRows hold the rating factors: description, value,
// type and code (the last two hidden).

#include <QString>

namespace koru {
class frmDiscSurchgWarranty;
}

namespace koru::frmDiscSurchgWarranty_cr {

enum FactorGridColumn : int { kColDescription = 1, kColValue = 2, kColType = 3, kColCode = 4 };

// The screen shows and saves nothing: enquiry, cancellation, or an endorsement of change code 80 or 81.
bool ViewOnly();
// The worksheet's Rate command's way to the screen: loaded unseen for gGridRow (installed by
// registerTermsScreens).
void InstallRateLoader();

bool frmDiscSurchgWarranty_Form_Load_Core(frmDiscSurchgWarranty& s);
bool frmDiscSurchgWarranty_DisplayAttachmentLvl_Core(frmDiscSurchgWarranty& s, QString& level);
bool frmDiscSurchgWarranty_GridLabels_Core(frmDiscSurchgWarranty& s);
bool frmDiscSurchgWarranty_PopulateForm_Core(frmDiscSurchgWarranty& s, const QString& level, QString& discountCd,
                                             QString& surchargeCd, bool& changed);
// False when a step of the save was refused: nothing of it is kept and the screen stays open.
bool frmDiscSurchgWarranty_cmdOK_Click_Core(frmDiscSurchgWarranty& s, const QString& level, const QString& discountCd,
                                            const QString& surchargeCd, bool& changed);
bool frmDiscSurchgWarranty_cmdCancel_Click_Core(frmDiscSurchgWarranty& s);
bool frmDiscSurchgWarranty_cmdResetFactors_Click_Core(frmDiscSurchgWarranty& s, bool& changed);
bool frmDiscSurchgWarranty_grdFactors_Change_Core(frmDiscSurchgWarranty& s, int col, int row, bool& changed);
bool frmDiscSurchgWarranty_txtDiscountPercent_Change_Core(frmDiscSurchgWarranty& s, bool& changed);
bool frmDiscSurchgWarranty_txtSurchargePercent_Change_Core(frmDiscSurchgWarranty& s, bool& changed);

}  // namespace koru::frmDiscSurchgWarranty_cr
