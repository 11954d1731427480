#pragma once
// Hooks of the general-information screens that do something; every other hook returns True
// and is not written (the event table stands in for it).

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_ba {

// The fixed master link and the kept inception date end with the screen.
bool frmGInfoML_Form_Unload_After(GInfoScreen& s, bool& Cancel);

}  // namespace koru::GInfoML_ba
