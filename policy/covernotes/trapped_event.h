#pragma once
// The follow-up screens catch an error in each handler and show it as "Error Number:" with the
// number, " - " and the description; the screen stays as it was.

#include <functional>

namespace koru {

bool RunTrapped(const std::function<bool()>& core);

}  // namespace koru
