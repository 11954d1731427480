#pragma once
// The screens of the policy and WIP selection, the cancellation reason and type, and the standard
// endorsement view.

namespace koru {

void registerPolicyScreens();

}  // namespace koru
