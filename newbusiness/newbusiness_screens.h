#pragma once
// The screens of the new-business folder, registered by form name.

namespace koru {

void registerNewBusinessScreens();

}  // namespace koru
