#pragma once
// Cores of user maintenance: the lists at load, the pick of a user and the display of the
// profile, the checks and the save, and the keys of the override amount.

#include <QString>

class QComboBox;

namespace koru {
class frmUserDetail;
}

namespace koru::USERID_cr {

bool frmUserDetail_Form_Load_Core(frmUserDetail& screen);
bool frmUserDetail_cmbUserId_Click_Core(frmUserDetail& screen);
bool frmUserDetail_cmdOK_Click_Core(frmUserDetail& screen);
bool frmUserDetail_cmdCancel_Click_Core(frmUserDetail& screen);
bool frmUserDetail_txtOverAmt_KeyPress_Core(frmUserDetail& screen, qint16& keyAscii);
bool frmUserDetail_select_opt_this_Core(frmUserDetail& screen, QComboBox* list, const QString& code);
bool frmUserDetail_UsrDataValidation_Core(frmUserDetail& screen, bool& valid);

// How an override amount is shown: the digits of its whole part, a point, and its decimals
// without trailing zeros (1500 "1500.", 12.5 "12.5"); zero as "0".
QString OverrideAmountText(const QString& stored);

}  // namespace koru::USERID_cr
