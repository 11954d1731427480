/*
 * Declares the steps behind the premises screen's constructor, buttons and methods. They take the
 * form by reference, so a forward declaration is enough here and the generated UI header stays
 * out.
 */
#pragma once
// The cores of the crime-premises sub-screen (frmCrimePremisesDetail).

namespace koru {
class frmCrimePremisesDetail;
}

namespace koru::frmCrimePremisesDetail_cr {

bool frmCrimePremisesDetail_Form_Load_Core(frmCrimePremisesDetail& s);
bool frmCrimePremisesDetail_Display_data_Core(frmCrimePremisesDetail& s);
bool frmCrimePremisesDetail_cmdOK_Click_Core(frmCrimePremisesDetail& s);
bool frmCrimePremisesDetail_cmdCancel_Click_Core(frmCrimePremisesDetail& s);
bool frmCrimePremisesDetail_SubCrimePremXQ5Conv_Core(frmCrimePremisesDetail& s);

}  // namespace koru::frmCrimePremisesDetail_cr
