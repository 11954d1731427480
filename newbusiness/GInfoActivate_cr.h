#pragma once
// The general-information screens each time they become the active window again (the client
// picked meanwhile, the commission boxes, the remarks button, the caption and the display
// currency), and the policy row of the rating worksheet written when the screen hands over.

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

bool frmGInfoML_Form_Activate_Core(GInfoScreen& s);
// Writes the worksheet's policy row of the policy in work; result True when the server wrote
// it. The product's mandatory policy endorsements come with the first row only.
bool frmGInfoML_InsertPolicyDetails_Core(GInfoScreen& s, bool& result);

}  // namespace koru::GInfoML_cr
