#pragma once
// The cores of the money and guard liability screen (frmMoneyLiabGuardDetail).

namespace koru {
class frmMoneyLiabGuardDetail;
}

namespace koru::MCLibGrd_cr {

bool frmMoneyLiabGuardDetail_Form_Load_Core(frmMoneyLiabGuardDetail& s);
bool frmMoneyLiabGuardDetail_Loaddata_Core(frmMoneyLiabGuardDetail& s);
bool frmMoneyLiabGuardDetail_cmdOK_Click_Core(frmMoneyLiabGuardDetail& s);
bool frmMoneyLiabGuardDetail_cmdCancel_Click_Core(frmMoneyLiabGuardDetail& s);

}  // namespace koru::MCLibGrd_cr
