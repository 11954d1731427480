/*
 * Declares the work behind the screen's events as free functions. Each takes the screen it acts on
 * by reference, so the forward declared class is enough here and the controls are needed only
 * where the functions are defined.
 */
#pragma once
// The cores of the crime and fidelity screen (frmCrimeFidelityDetail).

namespace koru {
class frmCrimeFidelityDetail;
}

namespace koru::Crime_cr {

bool frmCrimeFidelityDetail_Form_Load_Core(frmCrimeFidelityDetail& s);
bool frmCrimeFidelityDetail_PopulateLists_Core(frmCrimeFidelityDetail& s);
bool frmCrimeFidelityDetail_Display_data_Core(frmCrimeFidelityDetail& s);
bool frmCrimeFidelityDetail_cmbClassDesc_Click_Core(frmCrimeFidelityDetail& s);
bool frmCrimeFidelityDetail_chkLocnCharge_Click_Core(frmCrimeFidelityDetail& s);
bool frmCrimeFidelityDetail_cmdSection2_Click_Core(frmCrimeFidelityDetail& s);
bool frmCrimeFidelityDetail_cmdOK_Click_Core(frmCrimeFidelityDetail& s);
bool frmCrimeFidelityDetail_cmdCancel_Click_Core(frmCrimeFidelityDetail& s);
// Leaves OK disabled after a successful conversion.
bool frmCrimeFidelityDetail_SubCrimeXQ5Conv_Core(frmCrimeFidelityDetail& s);

}  // namespace koru::Crime_cr
