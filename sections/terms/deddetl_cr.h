#pragma once
// The cores of the deductible screen (frmDeductDet): the load of the row's terms and remarks (the
// issued policy's in an enquiry) with the worksheet cell's amount and percentage over them, the
// field rules, OK writing the terms, the day counts and the deductible class in one transaction
// before the row's deductible cell, Cancel, and the remarks' Add, Modify, Delete, pick and typing.

#include "money/currency.h"

#include <QString>

class QLineEdit;

namespace koru {
class frmDeductDet;
}

namespace koru::deddetl_cr {

// The screen only shows: the transaction's first letter is "Q" or "X".
bool ViewOnly();
// Cancel closes without asking in "QS", "XS" and "PS"; else the user says so (1752).
bool CancelConfirmed();
// The deductible class of a line "06" product: "01" type A; an amount alone by its value in US
// dollars (up to 25,000 "03", up to 100,000 "04", up to 1,000,000 "05", above "06"); an amount
// with days "09"; days alone "08" above 5 days or 5 working days, else "07"; nothing "02".
QString DeductibleClassCode(const QString& typeCode, Currency amount, Currency dollars, int days, int workingDays);
// The deductible cell: "A-" and the amount, "/" between, "P-" and a percentage not 0; empty for type A.
QString DeductibleText(const QString& typeCode, const QString& amount, const QString& percentage);

// Runs a core that traps its errors: "Error Number:" with the number and description, the screen kept.
bool TrappedCore(frmDeductDet& s, bool (*core)(frmDeductDet&));

bool frmDeductDet_Form_Load_Core(frmDeductDet& s);
bool frmDeductDet_sDisplayGridLabelsRemarks_Core(frmDeductDet& s);
bool frmDeductDet_cmdOK_Click_Core(frmDeductDet& s);
bool frmDeductDet_cmdCancel_Click_Core(frmDeductDet& s);
bool frmDeductDet_cmdAdd_Click_Core(frmDeductDet& s);
bool frmDeductDet_cmdModify_Click_Core(frmDeductDet& s);
bool frmDeductDet_cmdDelete_Click_Core(frmDeductDet& s);
bool frmDeductDet_grdRemarks_Click_Core(frmDeductDet& s);
bool frmDeductDet_txtRemarks_Change_Core(frmDeductDet& s);
bool AmountBox_LostFocus_Core(QLineEdit* box);
bool PercentageBox_LostFocus_Core(QLineEdit* box);
// A percentage below 0 or above 100 is said (592) and becomes 0.
bool PercentageBox_Change_Core(QLineEdit* box);

}  // namespace koru::deddetl_cr
