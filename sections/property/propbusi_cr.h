#pragma once
// Cores of the PD/BI split screen (frmPropBusiDetail): its load and the display of the section's
// stored split, the amounts each block's TSI and percentages give, the rules of its boxes, the
// check and save on OK with the combined percentages handed back to the property details screen,
// and the display-currency view of its amounts.

#include "money/currency.h"

#include <QString>

class QWidget;

namespace koru {

class frmPropBusiDetail;

namespace propbusi_cr {

// Which box of a block an event comes from.
enum class Block { PD, BI };
enum class Share { MAS, PML, MFL };

bool frmPropBusiDetail_Form_Load_Core(frmPropBusiDetail& s);
bool frmPropBusiDetail_loadDefault_Core(frmPropBusiDetail& s);
bool frmPropBusiDetail_CalcAmounts_Core(frmPropBusiDetail& s);
// 1 when both TSIs are above 0; else 0, with the validation list shown.
bool frmPropBusiDetail_CheckValid_Core(frmPropBusiDetail& s, qint16& result);
// The band of the combined PML amount: "01" up to 250,000, each next band from just above the
// last one's upper limit, "09" above 100,000,000; two blanks for a negative total.
bool frmPropBusiDetail_GetKeyLossEstimateCode_Core(frmPropBusiDetail& s, QString& code);
// Writes both blocks; saved is true only when the server kept them and the worksheet row was
// marked for rating.
bool frmPropBusiDetail_Insert_Core(frmPropBusiDetail& s, bool& saved);
bool frmPropBusiDetail_cmdOK_Click_Core(frmPropBusiDetail& s);
bool frmPropBusiDetail_cmdCancel_Click_Core(frmPropBusiDetail& s);
bool frmPropBusiDetail_subPropBusiDetailXQ5Conv_Core(frmPropBusiDetail& s);

// The box rules.
bool Percent_Change_Core(frmPropBusiDetail& s, Block block, Share share);
bool Percent_LostFocus_Core(frmPropBusiDetail& s, Block block, Share share);
bool txtBusInterruptMASAmt_Change_Core(frmPropBusiDetail& s);
bool TSI_GotFocus_Core(frmPropBusiDetail& s, Block block);
bool TSI_Change_Core(frmPropBusiDetail& s, Block block);
bool TSI_LostFocus_Core(frmPropBusiDetail& s, Block block);
bool StopLoss_LostFocus_Core(frmPropBusiDetail& s, Block block);
// The percentage computed back from a typed amount.
bool Amount_LostFocus_Core(frmPropBusiDetail& s, Block block, Share share);

// A box text read as the screen reads it: the number it begins with once put in fixed form, with
// its digit grouping removed ("cleaned") or not ("plain"); 0 when it begins with none, the largest
// amount when it is too large for one.
Currency CleanedValue(const QString& text);
Currency PlainValue(const QString& text);

}  // namespace propbusi_cr
}  // namespace koru
