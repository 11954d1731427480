#pragma once
// The cores of the limits screen (frmLiabilityLimitDet): the load of the row's limits (the
// issued policy's in an enquiry) with the worksheet cell's limits over them, the limit rules, the
// claims-made dates of the policy or of the row's risk, OK writing the limits and the dates in one
// transaction before the row's limits cell, and Cancel.

#include <QString>

namespace koru {
class frmLiabilityLimitDet;
}

namespace koru::loldetl_cr {

// The amount an unlimited limit is kept as, and the keyword that stands for it.
inline constexpr const char* kUnlimitedAmount = "999999999";
inline constexpr const char* kUnlimitedWord = "UNLIMITED";

// The screen only shows: enquiry, a view-only transaction ("OS"), or an endorsement of change
// code 80 or 81.
bool ViewOnly();
// Cancel closes without asking in "QS", "XS" and "PS"; else the user says so (1752).
bool CancelConfirmed();

bool frmLiabilityLimitDet_Form_Load_Core(frmLiabilityLimitDet& s);
bool frmLiabilityLimitDet_cmdOK_Click_Core(frmLiabilityLimitDet& s);
bool frmLiabilityLimitDet_cmdCancel_Click_Core(frmLiabilityLimitDet& s);
bool frmLiabilityLimitDet_optClaimsMade_Click_Core(frmLiabilityLimitDet& s);
bool frmLiabilityLimitDet_optClaimsOccurring_Click_Core(frmLiabilityLimitDet& s);
bool frmLiabilityLimitDet_txtLiabAmount1_LostFocus_Core(frmLiabilityLimitDet& s);
bool frmLiabilityLimitDet_txtLiabAmount2_LostFocus_Core(frmLiabilityLimitDet& s);
bool frmLiabilityLimitDet_txtTotSumAmtInsured_LostFocus_Core(frmLiabilityLimitDet& s);
// The days of the extended reporting period, 0 to 180, move its date from the policy's expiry.
bool frmLiabilityLimitDet_txt_NoDays_LostFocus_Core(frmLiabilityLimitDet& s);

// The limit rules of OK; false at the first broken, after its message.
bool ValidateLiabilityLimits(frmLiabilityLimitDet& s);
// The claims-made dates' rules of OK; false at the first broken, after its message.
bool ValidateClaimsMadeDates(frmLiabilityLimitDet& s);

}  // namespace koru::loldetl_cr
