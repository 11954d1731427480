#pragma once
// The cores of the renewal review list: load and activation, the underwriter list, the search
// options and inputs, the list with its rows, the row selection, the decisions, the notice,
// comments, claims, opening a renewal for work and Close.

#include <QString>
#include <QStringList>

namespace koru {

class frmMLRenewalReviewList;

namespace RenewalReview_cr {

// The 29 cell texts of a list row from the 33 columns of a result row (column 1 at index 0).
QStringList RenewalRowCells(const QStringList& result);
// The fore colour (hexadecimal BGR) of the claims cell for a claim code; -1 leaves the cell as it is.
qint32 ClaimForeColor(const QString& claimCode);
// The list call for the screen's last search arguments and its current options.
QString PolicyRenewCommand(const frmMLRenewalReviewList& s);

bool Form_Load_Before(frmMLRenewalReviewList& s);
bool Form_Load_Core(frmMLRenewalReviewList& s);
bool Form_Activate_Core(frmMLRenewalReviewList& s);
bool cmbUserID_Click_Core(frmMLRenewalReviewList& s);
bool optAll_Click_Core(frmMLRenewalReviewList& s);
bool optPolicy_Click_Core(frmMLRenewalReviewList& s);
bool optProducer_Click_Core(frmMLRenewalReviewList& s);
bool optExpiry_Click_Core(frmMLRenewalReviewList& s);
bool optProduct_Click_Core(frmMLRenewalReviewList& s);
bool txtValue_GotFocus_Core(frmMLRenewalReviewList& s);
bool txtProducer_GotFocus_Core(frmMLRenewalReviewList& s);
bool txtProducer_KeyPress_Core(frmMLRenewalReviewList& s, qint16& keyAscii);
bool cmdSearch_Click_Core(frmMLRenewalReviewList& s);
bool SprRenew_Click_Core(frmMLRenewalReviewList& s, int col, int row);
bool SprRenew_DblClick_Core(frmMLRenewalReviewList& s, int col, int row);
bool CmdAccept_Click_Core(frmMLRenewalReviewList& s);
bool cmdAcceptNow_Click_Core(frmMLRenewalReviewList& s);
bool cmdLapse_Click_Core(frmMLRenewalReviewList& s);
bool cmdRelease_Click_Core(frmMLRenewalReviewList& s);
bool cmdIssueNotice_Click_Core(frmMLRenewalReviewList& s);
bool cmdComments_Click_Core(frmMLRenewalReviewList& s);
bool CmdClaims_Click_Core(frmMLRenewalReviewList& s);
bool cmdCancel_Click_Core(frmMLRenewalReviewList& s);
// The list into a workbook: its Save As or its Print dialog. True whatever the export gave.
bool cmdExport_Click_Core(frmMLRenewalReviewList& s);
bool cmdPrint_Click_Core(frmMLRenewalReviewList& s);

// The grid's 29 columns with their design widths, empty.
void SetGridLayout(frmMLRenewalReviewList& s);
void GetUserList(frmMLRenewalReviewList& s);
void GetHeader(frmMLRenewalReviewList& s);
void GetPolicyRenew(frmMLRenewalReviewList& s);
void SetRowDets(frmMLRenewalReviewList& s, const QStringList& result);

}  // namespace RenewalReview_cr
}  // namespace koru
