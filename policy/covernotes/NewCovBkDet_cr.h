#pragma once
// Cores of the new cover-note book screen.

#include <QtGlobal>

class QLineEdit;

namespace koru {
class frmNewCovBkDet;
}

namespace koru::NewCovBkDet_cr {

bool Form_Load_Core(frmNewCovBkDet& s);
// Letters and digits where letters are allowed, else digits; Backspace always.
bool NoteBox_KeyPress_Core(frmNewCovBkDet& s, qint16& keyAscii, bool letters);
bool txtStartNoteNo_LostFocus_Core(frmNewCovBkDet& s);
bool txtCovBkNo_LostFocus_Core(frmNewCovBkDet& s);
bool cmdIssue_Click_Core(frmNewCovBkDet& s);
bool cmdCancel_Click_Core(frmNewCovBkDet& s);

}  // namespace koru::NewCovBkDet_cr
