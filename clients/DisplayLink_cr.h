#pragma once
// The two link lists: the producer's links (listed from the producer chosen on the producer
// search, deleted by the chosen rows) and the client link list, which only shows its headings.

namespace koru {

class frmDisplayLink;
class frmDisplayClntLinks;

namespace DisplayLink_cr {

bool Form_Load_Core(frmDisplayLink& s);
bool grdDisp_Click_Core(frmDisplayLink& s);
bool cmdDelete_Click_Core(frmDisplayLink& s);
bool cmdOK_Click_Core(frmDisplayLink& s);
void DisplayLinkGridLabels(frmDisplayLink& s);
// The producer of the producer search's chosen row, and its links into the grid.
void LoadLinkProd(frmDisplayLink& s);

}  // namespace DisplayLink_cr

namespace DisplayClntLinks_cr {

bool Form_Load_Core(frmDisplayClntLinks& s);
bool grdDisp_Click_Core(frmDisplayClntLinks& s);
bool cmdOK_Click_Core(frmDisplayClntLinks& s);
void DisplayClntGridLabels(frmDisplayClntLinks& s);

}  // namespace DisplayClntLinks_cr
}  // namespace koru
