#pragma once
// The screens of the producers folder, registered by form name.

namespace koru {

void registerProducerScreens();

}  // namespace koru
