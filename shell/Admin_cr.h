#pragma once
// Cores of the administration screen: rights at load, each task's screen, and the way back to
// the main menu.

namespace koru {
class frmAdmin;
}

namespace koru::Admin_cr {

bool frmAdmin_Form_Load_Core(frmAdmin& screen);
bool frmAdmin_cmdCovNoteBkMaint_Click_Core(frmAdmin& screen);
bool frmAdmin_cmdDefault_Click_Core(frmAdmin& screen);
bool frmAdmin_cmdPolicyNoGen_Click_Core(frmAdmin& screen);
// In the installation 132 and for a senior underwriter (SUW): the risk status of the policies in work.
bool frmAdmin_cmdReview_Click_Core(frmAdmin& screen);
bool frmAdmin_cmdImpBankcertif_Click_Core(frmAdmin& screen);
bool frmAdmin_cmdOQuotes_Click_Core(frmAdmin& screen);
bool frmAdmin_cmdDocPrinting_Click_Core(frmAdmin& screen);
bool frmAdmin_cmdExit_Click_Core(frmAdmin& screen);
bool frmAdmin_Form_QueryUnload_Core(frmAdmin& screen, bool& cancel, int unloadMode);

}  // namespace koru::Admin_cr
