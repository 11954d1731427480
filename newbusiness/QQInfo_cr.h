#pragma once
// Cores of the quick-quote general information screen: what it adds around the shared event
// table (load, activation and unload steps, the premium-range check before Next >>, the
// inception, quote and proposal dates), its extra fields, its lock and the quick-quote test of a
// WIP.

#include <QString>

class QWidget;

namespace koru {
class GInfoScreen;
class frmQQInfo;
}  // namespace koru

namespace koru::QQInfo_cr {

// Around the shared load: before it (the quick-quote state) and after it (its own layout).
void Form_Load_Before(frmQQInfo& s);
void Form_Load_After(frmQQInfo& s);
// Before and after the shared activation.
void Form_Activate_Before(frmQQInfo& s);
void Form_Activate_After(frmQQInfo& s);
// After the shared unload: chainRan when its after-hook answered True.
void Form_Unload_After(frmQQInfo& s, bool chainRan);

// Next >>: the premium range first; the shared OK chain only when it holds.
bool cmdGenLnOK_click(frmQQInfo& s);
// Lists 12045 and 12046 for a premium range that cannot be; true when the range holds.
bool PremiumRangeHolds(frmQQInfo& s);
// Cancel: the shared chain, then the screen goes when the main menu is active.
void cmdGenLnCancel_Click(frmQQInfo& s);
// Leaving the inception date: a valid date sets the expiry a year later and runs the shared chain.
void txtInceptDt_LostFocus(frmQQInfo& s);
void txtActQtDte_LostFocus(frmQQInfo& s);
bool frmQQInfo_txtProposalDt_LostFocus_Hook(GInfoScreen& s);
bool frmQQInfo_ProcessNBIQuoteDate_Core(GInfoScreen& s);

bool fncLoadAddQQFlds(frmQQInfo& s);
// Enables or disables every data-entry control of the form by its kind; buttons, amount boxes,
// free-text boxes, the tab strip and the menus keep their state.
void subDisableForm(QWidget* form, bool enable);
// Marks the WIP in work as a quick quote (gbWipIsQuickQuote) when its stored status is "NQ" or "QS".
void subCheckQQWipNo();

}  // namespace koru::QQInfo_cr
