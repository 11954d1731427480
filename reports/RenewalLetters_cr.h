#pragma once
// Cores of the renewal letters and their print status.

#include <QDate>
#include <utility>

namespace koru {
class frmRenewalLetters;
class frmRenewalPrintStatus;
}  // namespace koru

namespace koru::RenewalLetters_cr {

bool frmRenewalLetters_Form_Load_Core(frmRenewalLetters& s);
bool frmRenewalLetters_ClearInputControls_Core(frmRenewalLetters& s);
bool frmRenewalLetters_txtUserName_GotFocus_Core(frmRenewalLetters& s);
bool frmRenewalLetters_txtExtension_GotFocus_Core(frmRenewalLetters& s);
bool frmRenewalLetters_cmdOK_Click_Core(frmRenewalLetters& s);
bool frmRenewalLetters_cmdCancel_Click_Core(frmRenewalLetters& s);
bool frmRenewalPrintStatus_Form_Load_Core(frmRenewalPrintStatus& s);
bool frmRenewalPrintStatus_cmdOK_Click_Core(frmRenewalPrintStatus& s);

// The expiry range offered on a day: the first days of the fourth and the fifth month after it.
std::pair<QDate, QDate> DefaultExpiryRange(const QDate& today);

}  // namespace koru::RenewalLetters_cr
