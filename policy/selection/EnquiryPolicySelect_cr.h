#pragma once
// The enquiry selection screen's behaviour: its load with the criteria lists and a restricted
// user's fixed producer or client, Clear and the close, the search keys of its boxes, Retrieve
// and the pages of fifty with their status line, and the premiums in the display currency.

#include "policy/selection/enquiry_pick.h"
#include "policy/selection/enquiry_search_text.h"

#include <QString>

namespace koru {

class frmEnquiryPolicySelect;

namespace EnquiryPolicySelect_cr {

bool Form_Load_Core(frmEnquiryPolicySelect& s);
void LoadEnquiryCodeLists(frmEnquiryPolicySelect& s);
bool cmdClear_Click_Core(frmEnquiryPolicySelect& s);
bool cmdExit_Click_Core(frmEnquiryPolicySelect& s);
bool cmdCopyPolicy_Click_Core(frmEnquiryPolicySelect& s);
// False while a copy waits: the close is refused and the wait ends.
bool QueryUnload_Steps(frmEnquiryPolicySelect& s);
bool cmbDateOption_Click_Core(frmEnquiryPolicySelect& s);
bool cmbUserId_Click_Core(frmEnquiryPolicySelect& s);
// True when the list is empty or the user lets it go (message 133).
bool ClearGrid(frmEnquiryPolicySelect& s);
void ClearEnquiryGrid(frmEnquiryPolicySelect& s);

// Retrieve and its parts.
bool cmdRetrieve_Click_Core(frmEnquiryPolicySelect& s);
bool ValidateSearchCriteria(frmEnquiryPolicySelect& s);
EnquiryCriteria ScreenCriteria(frmEnquiryPolicySelect& s);
// The policy is one of major line "08".
bool IsMarinePolicy(const QString& policyNo);

// The grid, the page load, the fill and the page commands.
void SetEnquiryGridLayout(frmEnquiryPolicySelect& s);
void GetPolicyRecords(frmEnquiryPolicySelect& s, const QString& command);
void LoadEnquiryDataInGrid(frmEnquiryPolicySelect& s);
bool cmdMore_Click_Core(frmEnquiryPolicySelect& s);
bool cmdBack_Click_Core(frmEnquiryPolicySelect& s);
// The status line from the last fill's figures.
QString StatusLineText(const frmEnquiryPolicySelect& s);

// The premiums of every listed row and the status line's total into the display currency: all
// or nothing.
void ConvertPremiumsToDisplayCurrency(frmEnquiryPolicySelect& s);

bool txtPolicyNo_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool txtCertificateNo_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool txtClientId_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool txtClientName_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool txtProducerCd_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool txtProdName_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool txtUnderwritingYear_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool txtClientID_Change_Core(frmEnquiryPolicySelect& s);
bool txtProducerCd_Change_Core(frmEnquiryPolicySelect& s);
bool txtInceptDate_LostFocus_Core(frmEnquiryPolicySelect& s, bool fromDate);

}  // namespace EnquiryPolicySelect_cr
}  // namespace koru
