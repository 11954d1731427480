#pragma once

namespace koru {

// Registers the screens of this folder by form name (the worksheet's Coinsurance and the enquiry
// selection open "frmCoInsureDetail").
void registerTermsScreens();

}  // namespace koru
