/*
 * Gives the forms registry the factory that creates frmThClientInfo under its name.
 */
#include "common/service_screens.h"

#include "common/frmThClientInfo.h"
#include "platform/forms/registry.h"

namespace koru {

void registerServiceScreens() {
    forms::registerScreen("frmThClientInfo", [] { return new frmThClientInfo; });
}

}  // namespace koru
