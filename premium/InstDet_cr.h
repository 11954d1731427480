#pragma once
// The cores of the instalment detail: the load by transaction type, the plans, the arithmetic of
// the grid (equal split, amounts and percentages, totals, the checks before saving), Save in one
// unit, Close, and the conversion into the display currency.

#include "money/currency.h"

#include <QString>

#include <optional>

namespace koru {
class frmInstalmentDetail;
}

namespace koru::InstDet_cr {

bool frmInstalmentDetail_Form_Load_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_cmdOK_Click_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_cmdCancel_Click_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_cmdDivide_Click_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_optPercentage_Click_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_optAmount_Click_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_optExclude_Click_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_optInclude_Click_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_sprInstDet_Click_Core(frmInstalmentDetail& s, int col, int row);
bool frmInstalmentDetail_sprInstDet_Change_Core(frmInstalmentDetail& s, int col, int row);
bool frmInstalmentDetail_txtNumInst_KeyPress_Core(frmInstalmentDetail& s, qint16& keyAscii);
bool frmInstalmentDetail_txtNumInst_Change_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_txtNumInst_LostFocus_Core(frmInstalmentDetail& s);

bool frmInstalmentDetail_Load_labels_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_load_Grid_Header_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_SpreadProps_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_Load_Grid_Core(frmInstalmentDetail& s, const QVector<QStringList>& rows);
bool frmInstalmentDetail_InstPlanNS_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_InstPlanES_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_InstPlanQS_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_InstPlanRS_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_ChangeForeColor_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_VariableInst_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_CalcPremPer_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_CalcPremAmt_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_AddInstAmt_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_ValidateRows_Core(frmInstalmentDetail& s, bool& valid);
bool frmInstalmentDetail_SubInstDetXQ5Conv_Core(frmInstalmentDetail& s);
bool frmInstalmentDetail_placeTotals_Core(frmInstalmentDetail& s);

// A percentage cell or total as its column shows it, four decimals (amounts show the
// "Standard" way, StandardText).
QString PercentText(Currency value);
// A cell's or box's text as a number (the workstation's separators); nullopt when it is none.
std::optional<Currency> NumberOf(const QString& text);

}  // namespace koru::InstDet_cr
