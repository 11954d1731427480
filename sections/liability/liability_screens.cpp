/*
 * Registers a factory for each of four forms under the form's name, so that other code can open a
 * screen by name, as liabdetl_cr.cpp does with "frmCl_Made"; each factory call creates a new form.
 */
#include "sections/liability/liability_screens.h"

#include "platform/forms/registry.h"
#include "sections/liability/frmCl_Made.h"
#include "sections/liability/frmLiabDetail.h"
#include "sections/liability/frmMoneyLiabGuardDetail.h"
#include "sections/liability/frmliabcov.h"

namespace koru {

void registerLiabilityScreens() {
    forms::registerScreen(QStringLiteral("frmLiabDetail"), [] { return new frmLiabDetail; });
    forms::registerScreen(QStringLiteral("frmCl_Made"), [] { return new frmCl_Made; });
    forms::registerScreen(QStringLiteral("frmliabcov"), [] { return new frmliabcov; });
    forms::registerScreen(QStringLiteral("frmMoneyLiabGuardDetail"), [] { return new frmMoneyLiabGuardDetail; });
}

}  // namespace koru
