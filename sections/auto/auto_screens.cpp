#include "sections/auto/auto_screens.h"

#include "platform/forms/registry.h"
#include "sections/auto/FrmLossInfo.h"
#include "sections/auto/frmAddressLocationDetail.h"
#include "sections/auto/frmFleetDetail.h"

namespace koru {

void registerAutoScreens() {
    forms::registerScreen(QStringLiteral("frmAddressLocationDetail"), [] { return new frmAddressLocationDetail; });
    forms::registerScreen(QStringLiteral("frmFleetDetail"), [] { return new frmFleetDetail; });
    forms::registerScreen(QStringLiteral("FrmLossInfo"), [] { return new FrmLossInfo; });
}

}  // namespace koru
