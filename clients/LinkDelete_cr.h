#pragma once
// The link deletion's behaviour: the boxes that choose what goes, and OK deleting it with one call
// each (links above the client first, then below it, else the one to its predecessor).

namespace koru {

class frmLinkDelete;

namespace LinkDelete_cr {

bool Form_Load_Core(frmLinkDelete& s);
bool Form_Activate_Core(frmLinkDelete& s);
// Any of the three boxes: OK is usable while one is ticked.
bool chk_Click_Core(frmLinkDelete& s);
bool cmdOK_Click_Core(frmLinkDelete& s);
bool cmdCancel_Click_Core(frmLinkDelete& s);

}  // namespace LinkDelete_cr
}  // namespace koru
