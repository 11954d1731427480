#pragma once
// The general information's way to the policy details screen: its Policy Details button and menu
// item need an inception date and a product, then show the screen modally.

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

bool frmGInfoML_cmdPolicyDetail_Click_Core(GInfoScreen& s);

}  // namespace koru::GInfoML_cr
