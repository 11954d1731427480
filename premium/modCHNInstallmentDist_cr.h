#pragma once
// The cores of the instalment distribution: the load, the layout of an option's instalments,
// the check of a moved date, Save (dates and amounts checked, the WIP's instalments replaced in
// one unit) and Close.

namespace koru {
class frmCHNInstallmentDist;
}

namespace koru::modCHNInstallmentDist_cr {

bool frmCHNInstallmentDist_Form_Load_Core(frmCHNInstallmentDist& s);
bool frmCHNInstallmentDist_cmbInstallmentType_Click_Core(frmCHNInstallmentDist& s);
// A date edited in column 2: refused (cancel set, the last accepted date back) unless it lies
// strictly between its neighbours; the first instalment stays on the inception date.
bool frmCHNInstallmentDist_grdInstallmentDist_Change_Core(frmCHNInstallmentDist& s, int col, int row, bool& cancel);
bool frmCHNInstallmentDist_cmdSave_Click_Core(frmCHNInstallmentDist& s, bool& cancel);
bool frmCHNInstallmentDist_cmdClose_Click_Core(frmCHNInstallmentDist& s);
bool sDisplayGridLabelsInstallmentDist_Core(frmCHNInstallmentDist& s);
bool sClrGrdInstallmentDist_Core(frmCHNInstallmentDist& s);

// The number of instalments an option gives; 0 for another code.
int InstalmentCount(const QString& option);

}  // namespace koru::modCHNInstallmentDist_cr
