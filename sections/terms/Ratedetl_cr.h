#pragma once
// The cores of the liability rating screen (frmLiabRatingDet): the two grids' layout and formats,
// the load of the section's lines with the worksheet's risks and of the adjustment premiums (a
// default schedule by the audit code when none is stored), the premium arithmetic of the rate
// types, the grid, tab and button rules, Insert and Delete, and OK, which checks the lines and
// dates and writes them in one transaction.
//
// A line's risk code is the worksheet's risk number in five digits on a worksheet-risk line; the
// code of a list cell is the last four characters of its text.

#include <QString>

namespace koru {
class frmLiabRatingDet;
}

namespace koru::Ratedetl_cr {

enum BreakdownColumn : int {
    kColRiskCode = 1,
    kColRiskDesc = 2,
    kColExposureBasis = 3,
    kColExposure = 4,
    kColRateType = 5,
    kColRate = 6,
    kColCalculated = 7,
    kColDeposit = 8,
    kColMinimum = 9,
    kColComments = 10,
    kColDetailNo = 11,
    kColWorksheetRisk = 12,
};
inline constexpr int kBreakdownColumns = 12;
enum AdjustmentColumn : int { kColDueDate = 1, kColReceived = 2, kColComment = 3 };
inline constexpr int kAdjustmentColumns = 3;

// The lines may be changed and written: new business, renewal, or an endorsement other than 80 and 81.
bool Editable();
// Cancel's question; true when the screen may close.
bool CancelConfirmed();
// The code of a list cell or item: its last four characters, blanks trimmed.
QString CellCode(const QString& text);

bool frmLiabRatingDet_Form_Load_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_DisplayGridLabels_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_InitGridPremBrk_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_InitGridAdjPrem_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_PopulateListBoxes_Core(frmLiabRatingDet& s, const QString& premiumType);
bool frmLiabRatingDet_cmbPremiumType_Click_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_cmdInsert_Click_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_cmdDelete_Click_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_cmdOK_Click_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_cmdCancel_Click_Core(frmLiabRatingDet& s);
bool frmLiabRatingDet_grdPremDet_Change_Core(frmLiabRatingDet& s, int col, int row);
bool frmLiabRatingDet_grdPremDet_Click_Core(frmLiabRatingDet& s, int col, int row);
bool frmLiabRatingDet_grdPremDet_DblClick_Core(frmLiabRatingDet& s, int col, int row);
bool frmLiabRatingDet_grdPremDet_ColWidthChange_Core(frmLiabRatingDet& s, int col1, int col2);
bool frmLiabRatingDet_grdAdjPrem_Click_Core(frmLiabRatingDet& s, int col, int row);
bool frmLiabRatingDet_SSTabLiabDet_Click_Core(frmLiabRatingDet& s, int previousTab);
bool frmLiabRatingDet_txtFutureAnnPrem_Change_Core(frmLiabRatingDet& s);

}  // namespace koru::Ratedetl_cr
