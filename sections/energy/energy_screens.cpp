#include "sections/energy/energy_screens.h"

#include "platform/forms/registry.h"
#include "sections/energy/frmCHNEngrSurveyDetail.h"

namespace koru {

void registerEnergyScreens() {
    forms::registerScreen(QStringLiteral("frmCHNEngrSurveyDetail"), [] { return new frmCHNEngrSurveyDetail; });
}

}  // namespace koru
