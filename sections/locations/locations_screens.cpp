/*
 * Ties form names to factories, so registering builds no screen; one is created when its factory
 * is called. It has to run before a screen is looked up by name, and the strings must match the
 * names used there.
 */
#include "sections/locations/locations_screens.h"

#include "platform/forms/registry.h"
#include "sections/locations/frmAdditionalInterestDetail.h"
#include "sections/locations/frmEntity.h"
#include "sections/locations/frmLocationPVN.h"
#include "sections/locations/frmLocationSEA.h"

namespace koru {

void registerLocationScreens() {
    forms::registerScreen(QStringLiteral("frmLocationPVN"), [] { return new frmLocationPVN; });
    forms::registerScreen(QStringLiteral("frmAdditionalInterestDetail"), [] { return new frmAdditionalInterestDetail; });
    forms::registerScreen(QStringLiteral("frmEntity"), [] { return new frmEntity; });
    forms::registerScreen(QStringLiteral("frmLocationSEA"), [] { return new frmLocationSEA; });
}

}  // namespace koru
