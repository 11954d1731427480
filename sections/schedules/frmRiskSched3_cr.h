#pragma once
// The cores of the risk description screen (frmRiskSched3): the stored description read at load,
// OK enabled by the first change outside a view-only transaction and a display currency, and OK,
// which writes the risk's property row and its description in one transaction before it marks
// the worksheet row for rating.

namespace koru {
class frmRiskSched3;
}

namespace koru::frmRiskSched3_cr {

// The longest description the risk's row keeps.
inline constexpr int kDescriptionLength = 255;

bool frmRiskSched3_Form_Load_Core(frmRiskSched3& s);
bool frmRiskSched3_txtRemarks_Change_Core(frmRiskSched3& s);
bool frmRiskSched3_txtRemarks_KeyPress_Core(frmRiskSched3& s, qint16& keyAscii);
// False when the store failed: the screen stays, the row is not marked.
bool frmRiskSched3_cmdOK_Click_Core(frmRiskSched3& s);
bool frmRiskSched3_cmdCancel_Click_Core(frmRiskSched3& s);

}  // namespace koru::frmRiskSched3_cr
