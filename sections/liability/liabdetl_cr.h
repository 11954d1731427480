#pragma once
// The cores of the liability details screen (frmLiabDetail).

#include <QString>

class QComboBox;

namespace koru {
class frmLiabDetail;
}

namespace koru::liabdetl_cr {

// Grid columns and rows of the periods.
inline constexpr int kColInception = 1;
inline constexpr int kColExpiry = 2;

// The screen changes nothing: enquiry, cancellation, or an endorsement of change code 80 or 81.
bool ReadOnlyTransaction();
// Cancel closes without asking in enquiry and cancellation; else the user says so (1752).
bool CancelConfirmed();

bool frmLiabDetail_Form_Load_Core(frmLiabDetail& s);
bool frmLiabDetail_cmdOK_Click_Core(frmLiabDetail& s);
bool frmLiabDetail_cmdCancel_Click_Core(frmLiabDetail& s);
bool frmLiabDetail_cmdClMade_Click_Core(frmLiabDetail& s);
bool frmLiabDetail_cmdX_Click_Core(frmLiabDetail& s);
bool frmLiabDetail_cmdY_Click_Core(frmLiabDetail& s);
bool frmLiabDetail_grdDates_click_Core(frmLiabDetail& s);
bool frmLiabDetail_grdDates_KeyDown_Core(frmLiabDetail& s, qint16& keyCode, qint16 shift);
bool frmLiabDetail_grdDates_KeyPress_Core(frmLiabDetail& s, qint16& keyAscii);
bool frmLiabDetail_grdDates_SelChange_Core(frmLiabDetail& s);
bool frmLiabDetail_txtGridEntry_GotFocus_Core(frmLiabDetail& s);
bool frmLiabDetail_txtGridEntry_KeyPress_Core(frmLiabDetail& s, qint16& keyAscii);
bool frmLiabDetail_txtExpAmt_LostFocus_Core(frmLiabDetail& s);

bool frmLiabDetail_InitGrid_Core(frmLiabDetail& s);
bool frmLiabDetail_DisplayGridLabels_Core(frmLiabDetail& s);
bool frmLiabDetail_InitVars_Core(frmLiabDetail& s);
bool frmLiabDetail_SetTPOL3WKey_Core(frmLiabDetail& s);
bool frmLiabDetail_GetTPOL3WData_Core(frmLiabDetail& s);
bool frmLiabDetail_get_NOB_from_Location_Core(frmLiabDetail& s);
bool frmLiabDetail_SetupForm_Core(frmLiabDetail& s);
bool frmLiabDetail_GetExpBasis_Core(frmLiabDetail& s, QComboBox* list, const QString& code);
QString frmLiabDetail_GetExpCd_Core(frmLiabDetail& s);
bool frmLiabDetail_ValidateDates_Core(frmLiabDetail& s);
bool frmLiabDetail_SetupColVals_Core(frmLiabDetail& s);
bool frmLiabDetail_InsertTPOL3W_Core(frmLiabDetail& s);

}  // namespace koru::liabdetl_cr
