#pragma once
// The cores of the copy menu (frmCopyLocation).

#include <QString>

namespace koru {
class frmCopyLocation;
}

namespace koru::CopyLocation_cr {

// Load: reads the worksheet's current row, fills the location lists and presets the option, the
// source and its items from that row; closes with a warning when the row cannot be read.
bool frmCopyLocation_Form_Load_Core(frmCopyLocation& s);
// An option button chosen: level, all-targets flag, frames, colours and enabling.
bool OptionChosen(frmCopyLocation& s, const QString& option);
// The source and target choices.
bool cmbLocation_Click(frmCopyLocation& s);
bool cmBSection_Click(frmCopyLocation& s);
bool cmbRisk_Click(frmCopyLocation& s);
bool cmbToLocation_Click(frmCopyLocation& s);
bool cmbToSection_Click(frmCopyLocation& s);
bool cmbToRisk_Click(frmCopyLocation& s);
// Copy: the whole-location copy with Copy Location chosen, else the list-based copy pass. Every
// item of a pass is copied or none (one transaction); a failure names the item and leaves the
// screen as it was.
bool cmdCopy_Click(frmCopyLocation& s);
// The whole-location copy: the location 1 to 25 times in one transaction; gbCopyLocationDone only
// when it committed. The copy menu closes after a run, not after a refused input.
bool frmCopyLocation_cmdCopy_Click_Core(frmCopyLocation& s);
// Digits, Backspace, Tab and Enter pass; Enter runs the whole-location copy; any other key beeps
// and is discarded (keyAscii 0).
bool frmCopyLocation_txtCopies_KeyPress_Core(frmCopyLocation& s, qint16& keyAscii);
// Copy is enabled when the source list holds an item or Copy Location is chosen.
bool RefreshCopyEnabled(frmCopyLocation& s);
// Exit: after copies the worksheet reloads (gbCopyLocationDone).
bool cmdEXIT_Click(frmCopyLocation& s);

}  // namespace koru::CopyLocation_cr
