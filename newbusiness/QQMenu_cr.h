#pragma once
// Cores of the quick-quote menu: its four commands, the leaving of the quick quote, the policy
// status of a quoted WIP and the offer to discard the quick-quote WIP. The save of the
// indication's fields is quick_quote_fields.h.

#include <QString>

namespace koru {
class frmQQMenu;
}

namespace koru::QQMenu_cr {

// The literal of every failed save of the indication's fields.
inline constexpr const char* kSaveFieldsFailed = "Error...Saving Additional Quick Quote Fields";

bool frmQQMenu_Form_Load_Core(frmQQMenu& s);
bool frmQQMenu_Form_Activate_Core(frmQQMenu& s);
bool frmQQMenu_cmdSave_Click_Core(frmQQMenu& s);
bool frmQQMenu_cmdQuote_Click_Core(frmQQMenu& s);
bool frmQQMenu_cmdConvert_Click_Core(frmQQMenu& s);
bool frmQQMenu_cmdCancel_Click_Core(frmQQMenu& s);

// Frees the WIP, keeps its indication, prints a quoted one and closes the screens; stops with
// everything open when the release is refused.
void subExit_Quick_Quote(frmQQMenu* menu);
// The key row of that WIP iteration takes gstrQQStatus as its policy status.
void subUpdateStatusPolWipTbls(const QString& wipNo, const QString& iterationNo);
// Offers to discard the work copy of a quick-quote WIP with worksheet rows.
void subDeleteWipNo();
bool WipExists();

}  // namespace koru::QQMenu_cr
