#pragma once
// The cores of the coinsurance screen (frmCoInsureDetail): the load and its three modes, the
// worksheet's figures and the totals, the participation-level and indicator rules, the grid's
// entry with the two coinsurer lists, the validation and the save that replaces the WIP's
// coinsurance in one transaction, Cancel, and the display-currency view.
//
// Grid rows 1 to 99 hold the coinsurers in order (row 1 the lead); a row is filled while its
// coinsurer number is there. Coinsurer numbers are whole codes: the lists carry them as their
// items' data.

#include "money/currency.h"

#include <QString>

namespace koru {
class frmCoInsureDetail;
}

namespace koru::Coindet_cr {

enum CoinsuranceGridColumn : int {
    kColRowNo = 0,
    kColNumber = 1,
    kColName = 2,
    kColShare = 3,
    kColLiability = 4,
    kColPremium = 5,
    kColEndPremium = 6,
    kColPolicyNo = 7,
    kColMgtFee = 8,
    kColCommission = 9,
};
inline constexpr int kGridColumns = 10;
inline constexpr int kMaxCoinsurers = 99;
// The item width of the coinsurer lists: the number or name padded to it, then the other.
inline constexpr qint16 kCoinListWidth = 50;

// The modes the load fixes: the WIP editable, the WIP view only, the issued policy view only.
enum class CoinsuranceMode { Editable, WipViewOnly, IssuedViewOnly };
CoinsuranceMode ModeOfTransaction();
// The grid takes no entry: an enquiry, or an endorsement of change code 80 or 81 or out of sequence.
bool GridViewOnly();

bool frmCoInsureDetail_Form_Load_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmdOK_Click_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmdCancel_Click_Core(frmCoInsureDetail& s);
// Cancel's question; true when the screen may close.
bool CancelConfirmed();
bool frmCoInsureDetail_cmbPartLevel_LostFocus_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmbCoinIndicator_Click_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_txtQORShare_Lostfocus_Core(frmCoInsureDetail& s);

// --- Public methods ------------------------------------------------------------------------------
bool frmCoInsureDetail_InitGrid_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_DisplayGridLabels_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_GetCoinsuranceDetails_Core(frmCoInsureDetail& s, qint16 mode);
bool frmCoInsureDetail_SetLimits_Core(frmCoInsureDetail& s, const QString& action);
bool frmCoInsureDetail_CoinsuranceValidations_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_ins_coindtls_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_del_coindtls_Core(frmCoInsureDetail& s);
Currency frmCoInsureDetail_GetLiability_Core();
Currency frmCoInsureDetail_GetPremium_Core();
Currency frmCoInsureDetail_GetEndPremium_Core();
qint32 frmCoInsureDetail_ValidateShare_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_RedistributeCoinsurance_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_DisplayTotals_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_populate_coinname_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_populate_coinno_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_SubCoindetXQ5Conv_Core(frmCoInsureDetail& s);

// --- Entry ---------------------------------------------------------------------------------------
bool frmCoInsureDetail_txtEntry_KeyPress_Core(frmCoInsureDetail& s, qint16& keyAscii);
bool frmCoInsureDetail_txtEntry_LostFocus_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_grdCoInDetail_click_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_grdCoInDetail_dblclick_Core(frmCoInsureDetail& s);
// Delete asks and removes the row; Ctrl+D opens a list as the double-click does, Ctrl+S is a click.
bool frmCoInsureDetail_grdCoInDetail_KeyDown_Core(frmCoInsureDetail& s, qint16& keyCode, qint16 shift);
bool frmCoInsureDetail_grdCoInDetail_SelChange_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmbCoInsureNo_Click_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmbCoInsureNo_Change_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmbCoInsureNo_LostFocus_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmbCoInsureName_Click_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmbCoInsureName_Change_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmbCoInsureName_LostFocus_Core(frmCoInsureDetail& s);
// The cell editor's accept (as Enter) and cancel (the text as it was) buttons; never shown.
bool frmCoInsureDetail_cmdY_Click_Core(frmCoInsureDetail& s);
bool frmCoInsureDetail_cmdX_Click_Core(frmCoInsureDetail& s);

// The code of a list item: its item data.
QString CoinsurerCodeOf(const frmCoInsureDetail& s, bool numberList, int index);

}  // namespace koru::Coindet_cr
