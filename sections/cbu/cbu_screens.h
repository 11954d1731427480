#pragma once
// Registers the CBU section screens by name: the further details of a package section, the units
// of a CBU section, the specialty products statistics of a section and the stock declaration of a
// policy in work.

namespace koru {

void registerCbuScreens();

}  // namespace koru
