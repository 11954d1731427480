#pragma once

namespace koru {

// Registers every screen of every library with the screen registry (by form name).
void registerAllScreens();

}  // namespace koru
