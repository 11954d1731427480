#pragma once

namespace koru {

// Registers the search and prompt dialogs by form name.
void registerGridScreens();

}  // namespace koru
