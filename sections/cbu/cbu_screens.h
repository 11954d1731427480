#pragma once

namespace koru {

// The CBU and stock declaration screens: the stock declaration of a policy in work.
void registerCbuScreens();

}  // namespace koru
