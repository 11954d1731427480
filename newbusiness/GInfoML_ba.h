#pragma once
// Hooks of the general-information screens that do something; every other hook returns True
// and is not written (the event table stands in for it).

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_ba {

// Before the load: the required fields marked, and a renewal proposal's close dates set.
bool frmGInfoML_Form_Load_Before(GInfoScreen& s);
// The fixed master link and the kept inception date end with the screen.
bool frmGInfoML_Form_Unload_After(GInfoScreen& s, bool& Cancel);

}  // namespace koru::GInfoML_ba
