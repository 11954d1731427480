#pragma once
// The screens of the clients folder, registered by form name.

namespace koru {

void registerClientScreens();

}  // namespace koru
