#pragma once
// Cores of the DBA screen: the WIP maintenance in its two modes, the expiry of quotes and cover
// notes, the trace switch, the user details and the way back to the main menu.

namespace koru {
class frmDba;
}

namespace koru::Dba_cr {

bool frmDba_Form_Load_Core(frmDba& screen);
bool frmDba_cmdFreeWip_Click_Core(frmDba& screen);
bool frmDba_cmdWIPClean_Click_Core(frmDba& screen);
bool frmDba_cmdLabelMsg_Click_Core(frmDba& screen);
bool frmDba_cmdExpireQCN_Click_Core(frmDba& screen);
// Switches the SQL trace (TRACE.DAT in the current directory, readable by its owner only) on or
// off; switched on, it tells the user where the file is.
bool frmDba_cmdTrace_Click_Core();
bool frmDba_cmdUserDetail_Click_Core(frmDba& screen);
bool frmDba_cmdExit_Click_Core(frmDba& screen);
bool frmDba_Form_QueryUnload_Core(frmDba& screen, bool& cancel, int unloadMode);

}  // namespace koru::Dba_cr
