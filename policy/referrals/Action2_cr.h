#pragma once
// Cores of the post-issue wizard's second step: a clean start at load, and each button's letter.

namespace koru {
class frmAction2;
}

namespace koru::Action2_cr {

bool frmAction2_Form_Load_Core(frmAction2& screen);
bool frmAction2_cmdBack_Click_Core(frmAction2& screen);
bool frmAction2_cmdNext_Click_Core(frmAction2& screen);
bool frmAction2_cmdFinish_Click_Core(frmAction2& screen);
bool frmAction2_cmdCancel_Click_Core(frmAction2& screen);

}  // namespace koru::Action2_cr
