/*
 * Runs ahead of the pop-up's cores: the load hook marks the units box as required, and the OK hook
 * decides whether the store may start.
 */
#include "sections/cbu/modCHNCBUUNits_ba.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "sections/cbu/frmCHNCBUUnits.h"
#include "sections/cbu/modCHNCBUUNits_cr.h"

namespace koru::modCHNCBUUNits_ba {

namespace {
constexpr qint32 kMsgRequired = 12038;
constexpr qint32 kYellow = 0x00FFFF;
}  // namespace

bool Form_Load_Before(frmCHNCBUUnits& s) {
    forms::setBackColor(s.txtCBUUnits, kYellow);
    return true;
}

bool cmdOK_Click_Before(frmCHNCBUUnits& s) {
    // Text that is no number and 40000, which is above the 16-bit 32767, also read as 0 and are
    // refused.
    if (modCHNCBUUNits_cr::UnitsValue(s) != 0) return true;
    s.txtCBUUnits->setFocus();
    forms::MsgBox(GetMessageText(kMsgRequired), forms::vbCritical, gstrDBAppName);
    return false;
}

}  // namespace koru::modCHNCBUUNits_ba
