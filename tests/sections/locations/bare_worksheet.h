#pragma once
// An empty worksheet that draws nothing, under a location screen's test, and the standard one back.

#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

namespace koru::test {

inline void useBareWorksheet() {
    GridHooks() = GridDisplayHooks{};
    GridResetDisplay();
    DropGridKeys();
    GridClear();
}

inline void restoreStandardWorksheet() {
    GridHooks() = GridStandardHooks();
    GridResetDisplay();
    DropGridKeys();
    GridClear();
}

}  // namespace koru::test
