#include "app/screens.h"

#include "common/grid_screens.h"
#include "common/screens.h"

namespace koru {

void registerAllScreens() {
    registerCommonScreens();
    registerGridScreens();
}

}  // namespace koru
