#pragma once
// Cores of the Display Currency screen.

namespace koru {
class frmDispCur;
}

namespace koru::DispCur_cr {

bool frmDispCur_Form_Load_Core(frmDispCur& s);
bool frmDispCur_cmdOk_Click_Core(frmDispCur& s);
bool frmDispCur_cmdCancel_Click_Core(frmDispCur& s);

}  // namespace koru::DispCur_cr
