/*
 * Ties each property screen's form name to a factory that makes a new instance, so the forms
 * registry can create a screen from its name alone. It also hands the worksheet's grid dispatch
 * the property side's energy section check.
 */
#include "sections/property/property_screens.h"

#include "platform/forms/registry.h"
#include "sections/property/china_sections.h"
#include "sections/property/frmBI.h"
#include "sections/property/frmCatastropheDetail.h"
#include "sections/property/frmExtCvrg.h"
#include "sections/property/frmPropBusiDetail.h"
#include "sections/property/frmPropDamageBusiInterDetail.h"
#include "sections/property/frmPropertyDetailPVN.h"
#include "sections/property/frmPropertyDetailTH.h"
#include "worksheet/griddispatch.h"

namespace koru {

void registerPropertyScreens() {
    forms::registerScreen(QStringLiteral("frmCatastropheDetail"), [] { return new frmCatastropheDetail; });
    forms::registerScreen(QStringLiteral("frmPropertyDetailPVN"), [] { return new frmPropertyDetailPVN; });
    forms::registerScreen(QStringLiteral("frmBI"), [] { return new frmBI; });
    forms::registerScreen(QStringLiteral("frmExtCvrg"), [] { return new frmExtCvrg; });
    forms::registerScreen(QStringLiteral("frmPropBusiDetail"), [] { return new frmPropBusiDetail; });
    forms::registerScreen(QStringLiteral("frmPropDamageBusiInterDetail"),
                          [] { return new frmPropDamageBusiInterDetail; });
    forms::registerScreen(QStringLiteral("frmPropertyDetailTH"), [] { return new frmPropertyDetailTH; });
    // The dispatch gets the check as a function pointer placed in its neighbours object, so this
    // assignment has to run before the dispatch calls through that member.
    GridDispatchNeighbours().checkEnergySectionTSI = CheckEnergySectionTSI;
}

}  // namespace koru
