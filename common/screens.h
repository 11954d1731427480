#pragma once

namespace koru {

// Registers the shared dialogs of the common services by form name.
void registerCommonScreens();

}  // namespace koru
