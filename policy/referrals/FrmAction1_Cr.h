#pragma once
// Cores of the post-issue wizard's first step: a clean start at load, and each button's letter.

namespace koru {
class frmAction1;
}

namespace koru::FrmAction1_Cr {

bool frmAction1_Form_Load_Core(frmAction1& screen);
bool frmAction1_cmdBack_Click_Core(frmAction1& screen);
bool frmAction1_cmdNext_Click_Core(frmAction1& screen);
bool frmAction1_cmdFinish_Click_Core(frmAction1& screen);
bool frmAction1_cmdCancel_Click_Core(frmAction1& screen);

}  // namespace koru::FrmAction1_Cr
