/*
 * Handlers of the exit dialog: OK either opens the process status or confirms the exit, which the
 * unload then carries out.
 */
#pragma once

namespace koru {
class frmExitOpt;
}

namespace koru::ExitOpt_cr {

bool frmExitOpt_Form_Load_Core(frmExitOpt& screen);
bool frmExitOpt_Form_Activate_Core(frmExitOpt& screen);
bool frmExitOpt_cmdOK_Click_Core(frmExitOpt& screen);
bool frmExitOpt_cmdCancel_Click_Core(frmExitOpt& screen);
bool frmExitOpt_Form_QueryUnload_Core(frmExitOpt& screen, bool& cancel, int unloadMode);
bool frmExitOpt_Form_Unload_Core(frmExitOpt& screen);

}  // namespace koru::ExitOpt_cr
