/*
 * Paints the insurer and producer boxes of underwriter analysis three yellow before the form's
 * load goes on, and returns true.
 */
#include "sections/analysis/FRMUA3_ba.h"

#include "platform/forms/controls.h"
#include "sections/analysis/frmua3.h"

namespace koru::FRMUA3_ba {

namespace {
constexpr qint32 kFRMUA3Yellow = 0x00FFFF;  // blue, green, red
}  // namespace

bool frmua3_Form_Load_Before(frmua3& s) {
    forms::setBackColor(s.txtInsurer, kFRMUA3Yellow);
    forms::setBackColor(s.txtProducer, kFRMUA3Yellow);
    return true;
}

}  // namespace koru::FRMUA3_ba
