/*
 * Pairs two form names with factories in the forms registry; a dialog is created when its factory
 * runs.
 */
#include "common/screens.h"

#include "common/frmProgress.h"
#include "common/frmValid.h"
#include "platform/forms/registry.h"

namespace koru {

void registerCommonScreens() {
    forms::registerScreen("frmValid", [] { return new frmValid; });
    forms::registerScreen("frmProgress", [] { return new frmProgress; });
}

}  // namespace koru
