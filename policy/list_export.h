#pragma once
// Export List and Print List of the lists of the policy and WIP selection, the enquiry, the
// renewal review and the reinstatement screens: the grid, title row and all, into a new workbook of
// the spreadsheet program, formatted for printing landscape one page wide, and then its Save As
// (export true) or Print dialog (export false). True when the workbook was built and the dialog
// shown; after any failure the program is quit without a question, message 12059 is shown and the
// result is false. The screen itself is left as it was.

namespace koru {

class SelectionGridScreen;
namespace forms {
class Grid;
}

// frmPolicySelect (its policy or WIP list by gbSelectPolicyMode) or frmEnquiryPolicySelect.
bool ExportPolicyList(SelectionGridScreen& form, bool exportList);
// frmMLRenewalReviewList's SprRenew; the columns the grid hides are left out.
bool ExportRenewalReviewList(const forms::Grid& SprRenew, bool exportList);
// frmReinstatement's grdPolicySelect.
bool ExportReinstatementList(const forms::Grid& grdPolicySelect, bool exportList);

}  // namespace koru
