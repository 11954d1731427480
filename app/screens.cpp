#include "app/screens.h"

#include "common/grid_screens.h"
#include "common/screens.h"
#include "common/service_screens.h"
#include "shell/shell_screens.h"

namespace koru {

void registerAllScreens() {
    registerCommonScreens();
    registerGridScreens();
    registerServiceScreens();
    registerShellScreens();
}

}  // namespace koru
