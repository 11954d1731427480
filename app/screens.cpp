#include "app/screens.h"

#include "common/screens.h"

namespace koru {

void registerAllScreens() {
    registerCommonScreens();
}

}  // namespace koru
