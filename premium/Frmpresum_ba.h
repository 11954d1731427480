#pragma once
// The hooks of the premium summary that do something: the load empties the next-screen slot,
// and Next asks about a missing tax row first.

namespace koru::Frmpresum_ba {

bool frmPremiumSummary_Form_Load_Before();
bool frmPremiumSummary_cmdOK_Click_Before();

}  // namespace koru::Frmpresum_ba
