#pragma once
// The cores of the policy-add dialog: its load (header, captions by level), the pick list of what
// may still be added under the row in gGridRow, the moves between the pick list and the chosen
// list, and OK, which adds every chosen entry with its mandatory children or, on a failure, none.

#include <QString>

namespace koru {

class frmPolicyAdd;

// The level letter of the rows the open dialog adds: "S", "R" or "C".
inline QString gstrAddLevel;

namespace PolicyAdd_cr {

bool frmPolicyAdd_Form_Load_Core(frmPolicyAdd& s);
bool frmPolicyAdd_cmdAdd_Click_Core(frmPolicyAdd& s);
bool frmPolicyAdd_cmdRemove_Click_Core(frmPolicyAdd& s);
bool frmPolicyAdd_cmdSelectAll_Click_Core(frmPolicyAdd& s);
bool frmPolicyAdd_cmdOK_Click_Core(frmPolicyAdd& s);
bool frmPolicyAdd_cmdCancel_Click_Core(frmPolicyAdd& s);
bool frmPolicyAdd_lstSelect_Click_Core(frmPolicyAdd& s);
bool frmPolicyAdd_lstSelect_DblClick_Core(frmPolicyAdd& s);
bool frmPolicyAdd_lstAdd_Click_Core(frmPolicyAdd& s);
bool frmPolicyAdd_lstAdd_DblClick_Core(frmPolicyAdd& s);

// Rebuilds the pick list for gGridRow: 0, or 1000 after the internal error box (the entries
// offered until then stay).
qint16 RefreshAddList(frmPolicyAdd& s);
// Moves the pick (the first one in automobile-application mode) to the chosen list.
void PolicyAdd(frmPolicyAdd& s);
// Adds the chosen entries and closes; false when a failure put the worksheet back (the dialog
// stays open with its lists).
bool PolicyOK(frmPolicyAdd& s);

}  // namespace PolicyAdd_cr
}  // namespace koru
