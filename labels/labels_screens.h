#pragma once

namespace koru {

// The label entry screen and its label help.
void registerLabelsScreens();

}  // namespace koru
