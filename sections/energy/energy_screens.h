#pragma once

namespace koru {

// The energy and engineering screens: the engineering survey request of a location.
void registerEnergyScreens();

}  // namespace koru
