#pragma once
// Registers the CBU section screens by name.

namespace koru {

void registerCbuScreens();

}  // namespace koru
