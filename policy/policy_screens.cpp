#include "policy/policy_screens.h"

#include "platform/forms/registry.h"
#include "policy/frmOSPStyleSelect.h"
#include "policy/frmPolicySelect.h"

namespace koru {

void registerPolicyScreens() {
    forms::registerScreen(QStringLiteral("frmPolicySelect"), [] { return new frmPolicySelect; });
    forms::registerScreen(QStringLiteral("frmOSPStyleSelect"), [] { return new frmOSPStyleSelect; });
}

}  // namespace koru
