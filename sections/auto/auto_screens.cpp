/*
 * Ties five form names to factories, so a screen is built on the heap, without a parent, when its
 * name is asked for. The name is the lookup key and must match the string other code passes to
 * open the screen.
 */
#include "sections/auto/auto_screens.h"

#include "platform/forms/registry.h"
#include "sections/auto/FrmLossInfo.h"
#include "sections/auto/frmAddressLocationDetail.h"
#include "sections/auto/frmAutoGrid.h"
#include "sections/auto/frmFleetDetail.h"
#include "sections/auto/frmNfAuto.h"

namespace koru {

void registerAutoScreens() {
    forms::registerScreen(QStringLiteral("frmAddressLocationDetail"), [] { return new frmAddressLocationDetail; });
    forms::registerScreen(QStringLiteral("frmFleetDetail"), [] { return new frmFleetDetail; });
    forms::registerScreen(QStringLiteral("frmAutoGrid"), [] { return new frmAutoGrid; });
    forms::registerScreen(QStringLiteral("frmNfAuto"), [] { return new frmNfAuto; });
    forms::registerScreen(QStringLiteral("FrmLossInfo"), [] { return new FrmLossInfo; });
}

}  // namespace koru
