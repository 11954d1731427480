#pragma once

namespace koru {

// The marine screens: liability and cargo details, coverage details, cargo commodities.
void registerMarineScreens();

}  // namespace koru
