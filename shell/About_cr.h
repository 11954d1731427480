/*
 * Load and OK handlers of the About box.
 */
#pragma once

namespace koru {
class frmAbout;
}

namespace koru::About_cr {

bool frmAbout_Form_Load_Core(frmAbout& screen);
bool frmAbout_cmdOK_Click_Core(frmAbout& screen);

}  // namespace koru::About_cr
