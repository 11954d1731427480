#pragma once
// The cores of the premium summary: its load and layout, the figures of its two premium tabs,
// the transaction history, and Next, Previous, Taxes/Charges and Installments.

namespace koru {
class frmPremiumSummary;
}

namespace koru::Frmpresum_cr {

// The sixteen figure boxes of the transaction and policy tabs and their tax lines, from the
// policy currency into the display currency in one call; on success Next is locked. A failed
// call is said and leaves them as they were; a blank stays blank.
void ConvertFiguresToDisplayCurrency(frmPremiumSummary& s);

bool frmPremiumSummary_Form_Load_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Form_Activate_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Setup_Form_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Initialize_counters_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Premium_Summary_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Policy_Summary_Core(frmPremiumSummary& s);
bool frmPremiumSummary_PremSumm_Taxes_Core(frmPremiumSummary& s);
bool frmPremiumSummary_PolSumm_Taxes_Core(frmPremiumSummary& s);
bool frmPremiumSummary_PremSumm_InstallmentChg_Core(frmPremiumSummary& s);
bool frmPremiumSummary_PolSumm_InstallmentChg_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Setup_Grid_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Transaction_History_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Transaction_Policy_History_Core(frmPremiumSummary& s);
bool frmPremiumSummary_Transaction_Wip_Data_Core(frmPremiumSummary& s);
bool frmPremiumSummary_SubPreSumXQ5Conv_Core(frmPremiumSummary& s);
bool frmPremiumSummary_cmdOK_Click_Core(frmPremiumSummary& s);
bool frmPremiumSummary_cmdCancel_Click_Core(frmPremiumSummary& s);
bool frmPremiumSummary_cmdFeesCharges_Click_Core(frmPremiumSummary& s);
bool frmPremiumSummary_cmdInstalments_Click_Core(frmPremiumSummary& s);

}  // namespace koru::Frmpresum_cr
