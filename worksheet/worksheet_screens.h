#pragma once

namespace koru {

// Registers the screens of the rating worksheet (by form name).
void registerWorksheetScreens();

}  // namespace koru
