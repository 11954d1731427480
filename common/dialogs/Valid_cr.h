/*
 * Load and button handlers of frmValid, called from its constructor's bindings.
 */
#pragma once

namespace koru {
class frmValid;
}

namespace koru::Valid_cr {

bool Form_Load_Core(frmValid& screen);
bool cmdClose_Click_Core(frmValid& screen);
bool cmdSave_Click_Core(frmValid& screen);

}  // namespace koru::Valid_cr
