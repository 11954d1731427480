#pragma once
// The date and time boxes of the general-information screens: what leaving or entering each
// checks and proposes (expiry, effective time, underwriting year), the inception date against
// the chosen product, and the product's date-rule code. Serves both screens; every core returns
// True so that its after-hook runs.

#include <QDate>
#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// New business: the expiry proposed from the inception, one year less the product's day offset;
// the blank date when the inception holds none.
void ProcessExpiryDate(GInfoScreen& s);

bool frmGInfoML_txtInceptDt_LostFocus_Core(GInfoScreen& s);
bool frmGInfoML_txtInceptDt_LostFocus_After(GInfoScreen& s);
bool frmGInfoML_txtInceptDt_GotFocus_Core(GInfoScreen& s);
bool frmGInfoML_ProcessInceptionDate_Core(GInfoScreen& s);
bool frmGInfoML_txtExpDt_GotFocus_Core(GInfoScreen& s);
bool frmGInfoML_txtExpDt_LostFocus_Core(GInfoScreen& s);
bool frmGInfoML_txtEndorEffDt_LostFocus_Core(GInfoScreen& s);
bool frmGInfoML_ProcessEndorEffectDate_Core(GInfoScreen& s);
bool frmGInfoML_txtEndorExpDt_LostFocus_Core(GInfoScreen& s, const QString& m_dtEndorExpDt);
// The endorsement application date and the instalment date: only the date check.
bool frmGInfoML_txtEndAppDt_lostfocus_Core(GInfoScreen& s);
bool frmGInfoML_txtInstallDate_LostFocus_Core(GInfoScreen& s);
bool frmGInfoML_txtEffectiveTime_LostFocus_Core(GInfoScreen& s);
bool frmGInfoML_txtProposalDt_GotFocus_Core(GInfoScreen& s);
bool frmGInfoML_txtProposalDt_LostFocus_Core(GInfoScreen& s);
// The first inception day refused as six months or more ahead: from today, or for a renewal
// from the inception it was prepared with (the expiring term's end).
QDate InceptionLimit(const GInfoScreen& s, const QDate& today);

// The product's date-rule code on the chosen product's date; empty when it has none.
bool frmGInfoML_GetDateRuleCode_Core(GInfoScreen& s, QString& result);

}  // namespace koru::GInfoML_cr
