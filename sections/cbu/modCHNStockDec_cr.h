#pragma once
// The cores of the stock declaration screen (frmCHNstockdec).

#include <QString>

namespace koru {
class frmCHNstockdec;
}

namespace koru::modCHNStockDec_cr {

inline constexpr qint16 kKeyEnter = 13;
inline constexpr qint16 kKeyEscape = 27;
// The risk grid's deposit-factor column, the one a factor is typed in.
inline constexpr int kDepositCol = 5;

// A deposit factor as both grids show it: "100.00" for a "CBU" product or a new business whose
// premium audit code is 1, and for a factor stored as 0 or not at all; else the stored factor.
QString DepositFactorText(const QString& stored, const QString& productType);
// Whether a deposit factor may be typed: not view-only, not "CBU", audit code not 1.
bool DepositFactorEditable(const QString& productType);

bool Form_Load_Core(frmCHNstockdec& s);
void grdStockDecINI_Core(frmCHNstockdec& s);
void grdStockDecFill_Core(frmCHNstockdec& s);
void GrdRiskINI_Core(frmCHNstockdec& s);
void GrdRiskFill_Core(frmCHNstockdec& s);
QString StockDecI_Core(const frmCHNstockdec& s, int row);
int CheckDeposit_Core(const frmCHNstockdec& s);
bool GrdRisk_Click_Core(frmCHNstockdec& s, int col, int row);
bool sidbdepositfac_KeyDown_Core(frmCHNstockdec& s, qint16& keyCode);
void HideDepositEditor(frmCHNstockdec& s);
// Closing: false keeps the screen open.
bool Form_Unload_Core(frmCHNstockdec& s);

}  // namespace koru::modCHNStockDec_cr
