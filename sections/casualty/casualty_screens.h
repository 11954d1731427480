#pragma once
// Registers the China casualty section screens by name.

namespace koru {

void registerCasualtyScreens();

}  // namespace koru
