#pragma once
// The instalment option of the general-information screens (the date the database proposes for
// the chosen option and period, and the option's own rules for the instalment date box), the
// screen's instalment-date check, and the save of the renewal-date rules of the policy in work.

#include <QtGlobal>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

bool frmGInfoML_cmbInstallOption_Click_Core(GInfoScreen& s);
// Reports why no instalment date is worked out (no product, or the dates already entered); the
// flag is set to False when the dates are there. Changes no date.
bool frmGInfoML_ProcessInstallDate_Core(GInfoScreen& s, qint16& installmentFlag);

// Writes the WIP's eight renewal-date rules as the globals hold them; False when the server did
// not take them.
bool SaveRenewalDateInfo();
// The commit's step for the rules: loaded again for a product chosen since they were loaded,
// then saved. False stops the commit.
bool CommitRenewalDateRules();

}  // namespace koru::GInfoML_cr
