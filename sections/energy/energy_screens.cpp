/*
 * Ties each energy screen's name to a function that creates its dialog, so a screen can be opened
 * by name without its class being known.
 */
#include "sections/energy/energy_screens.h"

#include "platform/forms/registry.h"
#include "sections/energy/frmCHNEnergyARDtl.h"
#include "sections/energy/frmCHNEnergyChemDtl.h"
#include "sections/energy/frmCHNEnergyEEIDtl.h"
#include "sections/energy/frmCHNEnergyMBDtl.h"
#include "sections/energy/frmCHNEnergyUtilDtl.h"
#include "sections/energy/frmCHNEngrSurveyDetail.h"

namespace koru {

// Only the functions are stored. The dialogs must not be created here, because a screen loads
// itself in its constructor from the worksheet row current at that moment.
void registerEnergyScreens() {
    forms::registerScreen(QStringLiteral("frmCHNEnergyARDtl"), [] { return new frmCHNEnergyARDtl; });
    forms::registerScreen(QStringLiteral("frmCHNEnergyMBDtl"), [] { return new frmCHNEnergyMBDtl; });
    forms::registerScreen(QStringLiteral("frmCHNEngrSurveyDetail"), [] { return new frmCHNEngrSurveyDetail; });
    forms::registerScreen(QStringLiteral("frmCHNEnergyChemDtl"), [] { return new frmCHNEnergyChemDtl; });
    forms::registerScreen(QStringLiteral("frmCHNEnergyUtilDtl"), [] { return new frmCHNEnergyUtilDtl; });
    forms::registerScreen(QStringLiteral("frmCHNEnergyEEIDtl"), [] { return new frmCHNEnergyEEIDtl; });
}

}  // namespace koru
