#pragma once
// The property section screens by form name.

namespace koru {

void registerPropertyScreens();

}  // namespace koru
