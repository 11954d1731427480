#include "policy/policy_screens.h"

#include "platform/forms/registry.h"
#include "policy/frmEnquiryPolicySelect.h"
#include "policy/frmPolicySelect.h"

namespace koru {

void registerPolicyScreens() {
    forms::registerScreen(QStringLiteral("frmPolicySelect"), [] { return new frmPolicySelect; });
    forms::registerScreen(QStringLiteral("frmEnquiryPolicySelect"), [] { return new frmEnquiryPolicySelect; });
}

}  // namespace koru
