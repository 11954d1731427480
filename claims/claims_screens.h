#pragma once
// The claims screens, registered by name.

namespace koru {

void registerClaimsScreens();

}  // namespace koru
