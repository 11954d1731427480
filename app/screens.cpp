#include "app/screens.h"

#include "common/dialogs/screens.h"
#include "shell/shell_screens.h"

namespace koru {

void registerAllScreens() {
    registerCommonScreens();
    registerShellScreens();
}

}  // namespace koru
