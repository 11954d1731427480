/*
 * Declares the event and helper routines that work on an frmua3 passed by reference, the form
 * holding the state they share. The OK routine alone can return false, when entries are missing or
 * the save is refused, and the form then stays open; the other bool routines return true.
 */
#pragma once
// The cores of underwriter analysis three (frmua3).

#include <QString>

namespace koru {
class frmua3;
}

namespace koru::FRMUA3_cr {

bool frmua3_Form_Load_Core(frmua3& s);
bool frmua3_cmdOK_Click_Core(frmua3& s);
bool frmua3_cmdCancel_Click_Core(frmua3& s);
bool frmua3_cmdPolicyCmts_Click_Core(frmua3& s);
bool frmua3_grdCompetDtls_Click_Core(frmua3& s);
bool frmua3_grdCompetDtls_SelChange_Core(frmua3& s);
bool frmua3_grdCompetDtls_DblClick_Core(frmua3& s);
bool frmua3_grdCompetDtls_KeyDown_Core(frmua3& s, qint16& keyCode);
bool frmua3_grdCompetDtls_KeyPress_Core(frmua3& s, qint16& keyAscii);
bool frmua3_txtEntryBar_GotFocus_Core(frmua3& s);
bool frmua3_txtEntryBar_KeyPress_Core(frmua3& s, qint16& keyAscii);
bool frmua3_txtEntryBar_Change_Core(frmua3& s);
bool frmua3_cmdX_Click_Core(frmua3& s);
bool frmua3_cmdY_Click_Core(frmua3& s);
bool frmua3_txtCommision_Change_Core(frmua3& s);
bool frmua3_txtCommision_KeyPress_Core(frmua3& s, qint16& keyAscii);
bool frmua3_txtDeduct_Change_Core(frmua3& s);
bool frmua3_InitGrid_Core(frmua3& s);
bool frmua3_ClearGrid_Core(frmua3& s);
bool frmua3_DispLabels_Core(frmua3& s);
bool frmua3_DispDefData_Core(frmua3& s);
bool frmua3_LoadEnqDetails_Core(frmua3& s);
bool frmua3_Enablefield_Core(frmua3& s);
// The outcome is in valid, not in the return value.
bool frmua3_ValidateUa3_Core(frmua3& s, bool& valid);
// Returns 0 for a refused key and zeroes keyAscii too.
qint16 frmua3_IsValidKey_Core(const QString& text, qint16& keyAscii, qint32 maxLength, const QString& allowed);
bool frmua3_SubUa3XQ5Conv_Core(frmua3& s);

}  // namespace koru::FRMUA3_cr
