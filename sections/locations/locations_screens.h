#pragma once
// The screens of the locations folder, registered by form name.

namespace koru {

void registerLocationScreens();

}  // namespace koru
