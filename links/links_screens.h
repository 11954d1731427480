#pragma once
// The screens of the links to the sibling systems (the loss-history link, with the main menu's DURL
// command it installs, and the TRIMO selection), registered by name.

namespace koru {

void registerLinksScreens();

}  // namespace koru
