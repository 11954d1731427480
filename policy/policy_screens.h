#pragma once
// The screens of the policy and WIP selection.

namespace koru {

void registerPolicyScreens();

}  // namespace koru
