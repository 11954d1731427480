/*
 * Paints the sabotage screen's four code lists yellow, called through the lambda that the form's
 * constructor hands to wireAndLoad.
 */
#include "sections/specialty/frmPropertySabotageTerrorismDetail_ba.h"

#include "platform/forms/controls.h"
#include "sections/specialty/frmPropertySabotageTerrorismDetail.h"

namespace koru::frmPropertySabotageTerrorismDetail_ba {

bool Form_Load_Before(frmPropertySabotageTerrorismDetail& s) {
    for (QWidget* list : {s.cmbEstRev, s.cmbNatureOfBusiness, s.cmbSecurity, s.cmbClaims})
        forms::setBackColor(list, forms::kColorYellow);
    return true;
}

}  // namespace koru::frmPropertySabotageTerrorismDetail_ba
