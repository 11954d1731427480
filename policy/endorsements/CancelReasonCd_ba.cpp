/*
 * Colours the type and reason lists of the cancellation screen as mandatory and returns true; no
 * data is read and no list entry changed.
 */
#include "policy/endorsements/CancelReasonCd_ba.h"

#include "platform/forms/controls.h"
#include "policy/endorsements/frmCancelReasonCd.h"

namespace koru::CancelReasonCd_ba {

namespace {
constexpr qint32 kYellow = 0x00FFFF;  // red 255, green 255, blue 0 as BGR
}

bool Form_Load_Before(frmCancelReasonCd& s) {
    forms::setBackColor(s.cmbTypeCode, kYellow);
    forms::setBackColor(s.cmbReasonCode, kYellow);
    return true;
}

}  // namespace koru::CancelReasonCd_ba
