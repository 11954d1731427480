#pragma once
// The hooks of the limits screen (frmLiabilityLimitDet) that do something.

namespace koru {
class frmLiabilityLimitDet;
}

namespace koru::loldetl_ba {

// The occurrence limit, the one limit every row needs, shows yellow.
bool frmLiabilityLimitDet_Form_Load_Before(frmLiabilityLimitDet& s);

}  // namespace koru::loldetl_ba
