#pragma once

namespace koru {

// Registers the screens of this folder by form name (the worksheet's detail dispatch opens
// "frmLiabDetail", the policy details' Claims Made "frmCl_Made").
void registerLiabilityScreens();

}  // namespace koru
