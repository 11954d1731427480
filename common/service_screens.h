#pragma once

namespace koru {

// Registers the screens of the shared business services by form name.
void registerServiceScreens();

}  // namespace koru
