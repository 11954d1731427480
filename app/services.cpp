#include "app/services.h"

#include "common/services/ospbroker.h"
#include "worksheet/gridadd.h"

namespace koru {

void installProgramServices() { GridAddServiceHooks().nextOSPObjectNumber = OSPNextObjectNumber; }

}  // namespace koru
