#pragma once

namespace koru {
class frmOptionSelect;
}

namespace koru::OptionSelect_cr {

bool frmOptionSelect_Form_Load_Core(frmOptionSelect& screen);
// Indication 1, quote 2, then the screen unloads; with neither chosen it stays open.
bool frmOptionSelect_cmdOk_Click_Core(frmOptionSelect& screen);
bool frmOptionSelect_cmdCancel_Click_Core(frmOptionSelect& screen);

}  // namespace koru::OptionSelect_cr
