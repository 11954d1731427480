#include "premium/premium_screens.h"

#include "platform/forms/registry.h"
#include "premium/frmPremiumSummary.h"

namespace koru {

void registerPremiumScreens() {
    forms::registerScreen(QStringLiteral("frmPremiumSummary"), [] { return new frmPremiumSummary; });
}

}  // namespace koru
