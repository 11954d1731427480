#include "app/screens.h"

namespace koru {

void registerAllScreens() {
}

}  // namespace koru
