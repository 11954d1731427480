#pragma once
// The underwriter analysis screens by name.

namespace koru {

void registerAnalysisScreens();

}  // namespace koru
