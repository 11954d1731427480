#pragma once
// Registers the China energy and engineering screens by name: all risks, machinery breakdown,
// energy chemical, utilities, electronic equipment and the engineering survey request of a location.

namespace koru {

void registerEnergyScreens();

}  // namespace koru
