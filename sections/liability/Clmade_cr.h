#pragma once
// The cores of the claims-made screen (frmCl_Made).

#include <QString>

namespace koru {
class frmCl_Made;
}

namespace koru::Clmade_cr {

// Enquiry, a view-only transaction, or an endorsement of change code 80 or 81: nothing is saved.
bool ViewOnlyTransaction();
// Cancel closes without asking in enquiry, cancellation and "PS"; else the user says so (1752).
bool CancelConfirmed();

bool frmCl_Made_Form_Load_Core(frmCl_Made& s);
bool frmCl_Made_cmdOK_Click_Core(frmCl_Made& s);
bool frmCl_Made_cmdCancel_Click_Core(frmCl_Made& s);
bool frmCl_Made_txt_NoDays_Click_Core(frmCl_Made& s);
bool frmCl_Made_txt_NoDays_LostFocus_Core(frmCl_Made& s);
// Leaving one of the checked date boxes (retroactive coverage and the continuity dates).
bool frmCl_Made_DateBox_LostFocus_Core(frmCl_Made& s, QWidget* box);

QString frmCl_Made_Parent_Form_Core(frmCl_Made& s);
bool frmCl_Made_Load_Pl_data_Core(frmCl_Made& s);
bool frmCl_Made_Load_Gl_Data_Core(frmCl_Made& s);
bool frmCl_Made_Enquiry_Data_Core(frmCl_Made& s);
bool frmCl_Made_Validate_Data_Core(frmCl_Made& s);
bool frmCl_Made_Update_Rec_Gl_Core(frmCl_Made& s);
bool frmCl_Made_Update_Rec_Pl_Core(frmCl_Made& s);

}  // namespace koru::Clmade_cr
