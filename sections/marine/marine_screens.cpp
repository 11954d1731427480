#include "sections/marine/marine_screens.h"

#include "platform/forms/registry.h"
#include "sections/marine/frmMarComm.h"
#include "sections/marine/frmMar_Liab.h"
#include "sections/marine/frmMar_carg.h"
#include "sections/marine/frmmarcv.h"

namespace koru {

void registerMarineScreens() {
    forms::registerScreen(QStringLiteral("frmMar_Liab"), [] { return new frmMar_Liab; });
    forms::registerScreen(QStringLiteral("frmMar_carg"), [] { return new frmMar_carg; });
    forms::registerScreen(QStringLiteral("frmmarcv"), [] { return new frmmarcv; });
    forms::registerScreen(QStringLiteral("frmMarComm"), [] { return new frmMarComm; });
}

}  // namespace koru
