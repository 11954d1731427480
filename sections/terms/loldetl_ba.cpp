/*
 * Gives the first amount box a yellow background and returns true, touching nothing else on the
 * screen.
 */
#include "sections/terms/loldetl_ba.h"

#include "platform/forms/controls.h"
#include "sections/terms/frmLiabilityLimitDet.h"

namespace koru::loldetl_ba {

bool frmLiabilityLimitDet_Form_Load_Before(frmLiabilityLimitDet& s) {
    forms::setBackColor(s.txtLiabAmount1, 0x00FFFF);  // red 255, green 255, blue 0
    return true;
}

}  // namespace koru::loldetl_ba
