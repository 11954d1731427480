#pragma once
// The cores of the two master-processing screens: the number of linked WIPs to create, and the
// linked policies chosen for a master's renewal or reinstatement.

#include <QtGlobal>

namespace koru {

class frmMasterPolicyInitiate;
class frmMasterPolicyGrid;

namespace MasterPolicyProcess_cr {

bool frmMasterPolicyInitiate_Form_Load_Core(frmMasterPolicyInitiate& s);
bool frmMasterPolicyInitiate_optYes_Click_Core(frmMasterPolicyInitiate& s);
// "No" forces the count to 0.
bool frmMasterPolicyInitiate_optNo_Click_Core(frmMasterPolicyInitiate& s);
// The count (halves to even, kept within 0-32767); a box without a number leaves it 0 and the
// master's WIP unchanged.
bool frmMasterPolicyInitiate_cmdOK_Click_Core(frmMasterPolicyInitiate& s);

// The linked policies of the master or primary policy, with their choice flags.
bool frmMasterPolicyGrid_Form_Load_Core(frmMasterPolicyGrid& s);
// A printable key on a flag cell becomes the flag.
bool frmMasterPolicyGrid_grdGridInfo_KeyPress_Core(frmMasterPolicyGrid& s, qint16& keyAscii);
// Opens the editor over a flag cell.
bool frmMasterPolicyGrid_grdGridInfo_DblClick_Core(frmMasterPolicyGrid& s);
// The editor's first key: Esc drops the edit, any other writes it back (Up and Down move on).
bool frmMasterPolicyGrid_txtGridInfo_KeyDown_Core(frmMasterPolicyGrid& s, int key);
// An open editor's text goes into the current cell.
bool frmMasterPolicyGrid_txtGridInfo_WriteBack_Core(frmMasterPolicyGrid& s);
// The chosen policies in gcolMasterPolicies (not in enquiry mode).
bool frmMasterPolicyGrid_cmdOK_Click_Core(frmMasterPolicyGrid& s);
bool frmMasterPolicyGrid_cmdCancel_Click_Core(frmMasterPolicyGrid& s);

}  // namespace MasterPolicyProcess_cr
}  // namespace koru
