#pragma once
// The screens of the links to the sibling systems, registered by name.

namespace koru {

void registerLinksScreens();

}  // namespace koru
