#pragma once

namespace koru {

// Registers the shell's screens by form name.
void registerShellScreens();

}  // namespace koru
