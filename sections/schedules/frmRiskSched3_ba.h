#pragma once
// The risk description screen's hook: a CBU product's description is an amount.

namespace koru {
class frmRiskSched3;
}

namespace koru::frmRiskSched3_ba {

// For a CBU product: a text that is no number gives message 2632 and the core does not run; a
// number is written "##,##0.00" into the box, which the core then stores.
bool frmRiskSched3_cmdOK_Click_Before(frmRiskSched3& s);

}  // namespace koru::frmRiskSched3_ba
