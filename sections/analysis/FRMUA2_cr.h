/*
 * Declares the functions behind frmAnalTwo's events, each working on the controls and edit state
 * of the form it is given. Form load calls the form's InitGrid before it reads any data, and the
 * click and key functions depend on the control lists and columns set there.
 */
#pragma once
// The cores of underwriter analysis two (frmAnalTwo).

#include <QtGlobal>

class QLineEdit;

namespace koru {
class frmAnalTwo;
}

namespace koru::FRMUA2_cr {

bool frmAnalTwo_Form_Load_Core(frmAnalTwo& s);
// Returns false when entries are refused or the save fails, leaving the screen open.
bool frmAnalTwo_cmdOK_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_cmdCancel_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_cmdPolicyCmts_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_cmdUa3_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_grdMajorShare_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_grdRecntOffr_Click_Core(frmAnalTwo& s);
// keyAscii is both input and output: 0 on return means the key was swallowed.
bool frmAnalTwo_grdMajorShare_KeyPress_Core(frmAnalTwo& s, qint16& keyAscii);
bool frmAnalTwo_grdRecntOffr_KeyPress_Core(frmAnalTwo& s, qint16& keyAscii);
bool frmAnalTwo_txtEntryBar_GotFocus_Core(frmAnalTwo& s);
bool frmAnalTwo_txtEntryBar1_GotFocus_Core(frmAnalTwo& s);
bool frmAnalTwo_txtDateEntry_GotFocus_Core(frmAnalTwo& s);
bool frmAnalTwo_txtEntryBar_KeyPress_Core(frmAnalTwo& s, qint16& keyAscii);
// The offering list's two entry boxes share one key handling.
bool frmAnalTwo_offerEntry_KeyPress_Core(frmAnalTwo& s, QLineEdit* box, qint16& keyAscii);
bool frmAnalTwo_txtEntryBAr_Change_Core(frmAnalTwo& s);
bool frmAnalTwo_txtDateEntry_LostFocus_Core(frmAnalTwo& s);
bool frmAnalTwo_cmdX_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_cmdY_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_cmdX1_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_cmdY1_Click_Core(frmAnalTwo& s);
bool frmAnalTwo_countBox_KeyPress_Core(frmAnalTwo& s, qint16& keyAscii);
bool frmAnalTwo_InitGrid_Core(frmAnalTwo& s);
bool frmAnalTwo_DisplayLabels_Core(frmAnalTwo& s);
bool frmAnalTwo_SubFrmUA2XQ5Conv_Core(frmAnalTwo& s);

}  // namespace koru::FRMUA2_cr
