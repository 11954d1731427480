#pragma once
// Registers the specialty-lines section screens by name.

namespace koru {

void registerSpecialtyScreens();

}  // namespace koru
