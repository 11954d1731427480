#pragma once
// The cores of the risk schedule screen (frmRiskSched1): the grid set up and filled from the
// stored schedule, the entry bar's edits with each row's status (column 5: "Y" stored, "C"
// changed, "N" new, "E" stored and marked for deletion, "D" new and marked), and OK, which checks
// the rows and replaces the stored schedule in one transaction before it marks the worksheet row.

#include <QtGlobal>

namespace koru {
class frmRiskSched1;
}

namespace koru::frmRiskSched1_cr {

inline constexpr int kItemRows = 10;
inline constexpr int kGridColumns = 6;

bool frmRiskSched1_Form_Load_Core(frmRiskSched1& s);
bool frmRiskSched1_DisplayGridLabels_Core(frmRiskSched1& s);
bool frmRiskSched1_InitGrid_Core(frmRiskSched1& s);
bool frmRiskSched1_RemEmptyRow_Core(frmRiskSched1& s);

// False when a row was refused or the save failed: the screen stays.
bool frmRiskSched1_cmdOK_Click_Core(frmRiskSched1& s);
bool frmRiskSched1_cmdCancel_Click_Core(frmRiskSched1& s);
bool frmRiskSched1_cmdDesc_Click_Core(frmRiskSched1& s);
bool frmRiskSched1_cmdX_Click_Core(frmRiskSched1& s);
bool frmRiskSched1_cmdY_Click_Core(frmRiskSched1& s);
bool frmRiskSched1_grdRskSched_Click_Core(frmRiskSched1& s);
bool frmRiskSched1_grdRskSched_KeyDown_Core(frmRiskSched1& s, qint16& keyCode, qint16 shift);
bool frmRiskSched1_grdRskSched_KeyPress_Core(frmRiskSched1& s, qint16& keyAscii);
bool frmRiskSched1_grdRskSched_SelChange_Core(frmRiskSched1& s);
bool frmRiskSched1_txtGridEntry_GotFocus_Core(frmRiskSched1& s);
bool frmRiskSched1_txtGridEntry_KeyPress_Core(frmRiskSched1& s, qint16& keyAscii);

}  // namespace koru::frmRiskSched1_cr
