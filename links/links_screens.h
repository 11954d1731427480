#pragma once
// The loss-history link's screens, and the main menu's DURL command it installs.

namespace koru {

void registerLinksScreens();

}  // namespace koru
