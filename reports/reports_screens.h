#pragma once
// The report screens, registered by form name.

namespace koru {

void registerReportsScreens();

}  // namespace koru
