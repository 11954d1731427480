/*
 * Ties five form names to functions that build their screens. Each entry hands over a lambda
 * instead of a finished object, and every call of that lambda makes a new screen with new.
 */
#include "premium/premium_screens.h"

#include "platform/forms/registry.h"
#include "premium/frmCHNInstallmentDist.h"
#include "premium/frmCHNTax.h"
#include "premium/frmFeePVN.h"
#include "premium/frmInstalmentDetail.h"
#include "premium/frmPremiumSummary.h"

namespace koru {

void registerPremiumScreens() {
    forms::registerScreen(QStringLiteral("frmPremiumSummary"), [] { return new frmPremiumSummary; });
    forms::registerScreen(QStringLiteral("frmCHNTax"), [] { return new frmCHNTax; });
    forms::registerScreen(QStringLiteral("frmCHNInstallmentDist"), [] { return new frmCHNInstallmentDist; });
    forms::registerScreen(QStringLiteral("frmFeePVN"), [] { return new frmFeePVN; });
    forms::registerScreen(QStringLiteral("frmInstalmentDetail"), [] { return new frmInstalmentDetail; });
}

}  // namespace koru
