#pragma once
// The cores of the older renewal review list: load, the user list, the search options and
// inputs, the list with its rows, the row selection, the decisions, the notice, opening a
// renewal and Close.

#include <QString>
#include <QStringList>

namespace koru {

class frmRenewalReviewList;

namespace RenewalReviewOld_cr {

// The 17 cell texts of a list row from the 17 columns of a result row (column 1 at index 0).
QStringList OldRenewalRowCells(const QStringList& result, int dateOrder);
// The list call for the screen's last search arguments and its sort option.
QString OldPolicyRenewCommand(const frmRenewalReviewList& s);

bool Form_Load_Core(frmRenewalReviewList& s);
bool cmbUserID_Click_Core(frmRenewalReviewList& s);
bool optAll_Click_Core(frmRenewalReviewList& s);
bool optPolicy_Click_Core(frmRenewalReviewList& s);
bool optProducer_Click_Core(frmRenewalReviewList& s);
bool optExpiry_Click_Core(frmRenewalReviewList& s);
bool txtValue_GotFocus_Core(frmRenewalReviewList& s);
bool txtValue_LostFocus_Core(frmRenewalReviewList& s);
bool txtProducer_GotFocus_Core(frmRenewalReviewList& s);
bool txtProducer_KeyPress_Core(frmRenewalReviewList& s, qint16& keyAscii);
bool cmdSearch_Click_Core(frmRenewalReviewList& s);
bool SprRenew_Click_Core(frmRenewalReviewList& s, int col, int row);
bool SprRenew_DblClick_Core(frmRenewalReviewList& s, int col, int row);
bool CmdAccept_Click_Core(frmRenewalReviewList& s);
bool cmdAcceptNow_Click_Core(frmRenewalReviewList& s);
bool cmdLapse_Click_Core(frmRenewalReviewList& s);
bool cmdRelease_Click_Core(frmRenewalReviewList& s);
bool cmdIssueNotice_Click_Core(frmRenewalReviewList& s);
bool cmdCancel_Click_Core(frmRenewalReviewList& s);

void SetGridLayout(frmRenewalReviewList& s);
void GetUserList(frmRenewalReviewList& s);
void GetHeader(frmRenewalReviewList& s);
void GetPolicyRenew(frmRenewalReviewList& s);

}  // namespace RenewalReviewOld_cr
}  // namespace koru
