#pragma once
// The client search's link tree (outSearch): clients found by number with the clients linked
// beneath them loaded on demand, a link parent chosen ("Select a Group"), clients linked under
// it, links deleted through the link deletion screen, and the client link list.

#include <QString>

namespace koru {

class frmClientLookA;

namespace ClientLinkTree_cr {

bool outSearch_Click_Core(frmClientLookA& s);
// The chosen client's tax id into the (hidden) tax-id box.
bool outSearch_Click_After(frmClientLookA& s);
bool outSearch_DblClick_Core(frmClientLookA& s);
// Insert runs Create, Delete runs Delete Links, Enter the double-click.
bool outSearch_KeyUp_Core(frmClientLookA& s, qint16 keyCode, qint16 shift);
bool outSearch_PictureDblClick_Core(frmClientLookA& s, int index);
bool outSearch_Expand_Core(frmClientLookA& s, int index);
bool outSearch_Collapse_Core(frmClientLookA& s, int index);
bool cmdGroup_Click_Core(frmClientLookA& s);
bool cmdAddlLink_Click_Core(frmClientLookA& s);
bool cmdDelete_Click_Core(frmClientLookA& s);
bool CmdViewLinks_Click_Core(frmClientLookA& s);

// Adds the clients linked beneath the entry at index as its sub-entries and expands it.
void sql_get_sub(frmClientLookA& s, const QString& entryText, int index);

}  // namespace ClientLinkTree_cr
}  // namespace koru
