#include "sections/energy/energy_screens.h"

#include "platform/forms/registry.h"
#include "sections/energy/frmCHNEnergyARDtl.h"
#include "sections/energy/frmCHNEnergyMBDtl.h"
#include "sections/energy/frmCHNEngrSurveyDetail.h"

namespace koru {

void registerEnergyScreens() {
    forms::registerScreen(QStringLiteral("frmCHNEnergyARDtl"), [] { return new frmCHNEnergyARDtl; });
    forms::registerScreen(QStringLiteral("frmCHNEnergyMBDtl"), [] { return new frmCHNEnergyMBDtl; });
    forms::registerScreen(QStringLiteral("frmCHNEngrSurveyDetail"), [] { return new frmCHNEngrSurveyDetail; });
}

}  // namespace koru
