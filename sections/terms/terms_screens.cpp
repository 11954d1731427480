/*
 * Ties form names to small factories, so that other code can open a screen by its name without
 * knowing its class. Registration builds no screen; a factory makes a new one on each call. The
 * rate loader is installed along the same way.
 */
#include "sections/terms/terms_screens.h"

#include "platform/forms/registry.h"
#include "sections/terms/frmCoInsureDetail.h"
#include "sections/terms/frmLiabRatingDet.h"
#include "sections/terms/frmLiabilityLimitLayers.h"
#include "sections/terms/frmDiscSurchgWarranty.h"
#include "sections/terms/frmDiscSurchgWarranty_cr.h"
#include "sections/terms/frmInflationGuard.h"
#include "sections/terms/frmLiabilityLimitDet.h"
#include "sections/terms/frmDeductDet.h"

namespace koru {

// The names are plain text that the compiler cannot check: each must match what the openers pass,
// letter for letter.
void registerTermsScreens() {
    forms::registerScreen(QStringLiteral("frmCoInsureDetail"), [] { return new frmCoInsureDetail; });
    forms::registerScreen(QStringLiteral("frmLiabilityLimitLayers"), [] { return new frmLiabilityLimitLayers; });
    forms::registerScreen(QStringLiteral("frmLiabRatingDet"), [] { return new frmLiabRatingDet; });
    forms::registerScreen(QStringLiteral("frmDiscSurchgWarranty"), [] { return new frmDiscSurchgWarranty; });
    forms::registerScreen(QStringLiteral("frmInflationGuard"), [] { return new frmInflationGuard; });
    frmDiscSurchgWarranty_cr::InstallRateLoader();
    forms::registerScreen(QStringLiteral("frmLiabilityLimitDet"), [] { return new frmLiabilityLimitDet; });
    forms::registerScreen(QStringLiteral("frmDeductDet"), [] { return new frmDeductDet; });
}

}  // namespace koru
