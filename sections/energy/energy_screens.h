#pragma once
// Registers the China energy section screens by name.

namespace koru {

void registerEnergyScreens();

}  // namespace koru
