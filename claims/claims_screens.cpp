/*
 * Registers the claims experience dialog under its class name, with a factory that creates it
 * parentless.
 */
#include "claims/claims_screens.h"

#include "claims/frmClmHistoryAndMovments.h"
#include "platform/forms/registry.h"

namespace koru {

void registerClaimsScreens() {
    forms::registerScreen(QStringLiteral("frmClmHistoryAndMovments"), [] { return new frmClmHistoryAndMovments; });
}

}  // namespace koru
