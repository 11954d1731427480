#include "policy/policy_screens.h"

#include "platform/forms/registry.h"
#include "policy/frmPolicySelect.h"

namespace koru {

void registerPolicyScreens() {
    forms::registerScreen(QStringLiteral("frmPolicySelect"), [] { return new frmPolicySelect; });
}

}  // namespace koru
