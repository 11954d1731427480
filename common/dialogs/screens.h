#pragma once
// Registration of the shared dialogs of common/ by form name.

namespace koru {

void registerCommonScreens();

}  // namespace koru
