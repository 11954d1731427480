#pragma once

namespace koru {

// Registers the premium summary by its form name.
void registerPremiumScreens();

}  // namespace koru
