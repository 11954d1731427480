/*
 * Marks both TSI boxes of the PD/BI split screen as mandatory in the step before its load.
 */
#include "sections/property/propbusi_ba.h"

#include "platform/forms/controls.h"
#include "sections/property/frmPropBusiDetail.h"

namespace koru::propbusi_ba {

bool frmPropBusiDetail_Form_Load_Before(frmPropBusiDetail& s) {
    forms::setMandatory(s.txtPropDamageTSI, true);
    forms::setMandatory(s.txtBusInterruptTSI, true);
    return true;
}

}  // namespace koru::propbusi_ba
