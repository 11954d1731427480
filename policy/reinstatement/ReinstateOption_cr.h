#pragma once
// The reinstatement option's behaviour: the dates shown at load, the two options, the checks of
// the reinstatement date, and OK's WIP check, status update and report.

#include <QString>

namespace koru {

class frmReinstateOption;

namespace ReinstateOption_cr {

// 0 when the text is a reinstatement date within [cancelled, expiry] (bounds not dates are not
// checked), else the number of the message that refuses it.
int ReinstatementDateRefusal(const QString& text, const QString& cancelled, const QString& expiry);

bool Form_Load_Core(frmReinstateOption& s);
bool optWithoutGap_Click_Core(frmReinstateOption& s);
bool optWithGap_Click_Core(frmReinstateOption& s);
bool optWithoutGap_GotFocus_Core(frmReinstateOption& s);
bool optWithGap_GotFocus_Core(frmReinstateOption& s);
bool txtReinstate_LostFocus_Core(frmReinstateOption& s);
bool cmdOK_Click_Core(frmReinstateOption& s);
bool cmdCancel_Click_Core(frmReinstateOption& s);

// Waits on the option screen for the reinstatement's WIP the server prepares for gstrRefNo; only
// Cancel is usable meanwhile. True when the WIP is ready; a failed preparation (its text shown)
// and a Cancel close the screen, a time-out or an unreadable status leaves it usable.
bool WaitForPreparedWip(frmReinstateOption& s);
// The general information on the reinstatement's WIP, modeless.
void OpenReinstatementWip();

}  // namespace ReinstateOption_cr
}  // namespace koru
