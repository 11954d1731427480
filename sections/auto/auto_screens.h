#pragma once

namespace koru {

// Registers the screens of this folder by form name (the worksheet's location dispatch opens
// "frmAddressLocationDetail" and "frmFleetDetail").
void registerAutoScreens();

}  // namespace koru
