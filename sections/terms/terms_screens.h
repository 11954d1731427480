#pragma once

namespace koru {

// Registers the screens of this folder by form name (the worksheet's Coinsurance and the enquiry
// selection open "frmCoInsureDetail", its Disc/Surc/Warr and Inflation the factor and inflation
// guard screens) and gives the worksheet's Rate command its unseen factor screen.
void registerTermsScreens();

}  // namespace koru
