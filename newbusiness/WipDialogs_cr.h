#pragma once
// Cores of the small WIP dialogs: the quote's and the cover note's validity, "WIP Select" and
// "WIP Maintainance".

#include <QtGlobal>

namespace koru {

class frmCHNQuoteValidityPeriod;
class frmCHNCovNotesValidityPd;
class frmWIPSelect;
class frmWIPMaint;

namespace WipDialogs_cr {

// The product's default days from the reference list; OK saves them and the quote's submission
// detail, and closes only when the server took both.
bool frmCHNQuoteValidityPeriod_Form_Load_Core(frmCHNQuoteValidityPeriod& s);
bool frmCHNQuoteValidityPeriod_cmdOk_Click_Core(frmCHNQuoteValidityPeriod& s);

// The product's default days of a cover note from the reference list (0 without one); OK takes
// 1 to 120 days, records them and the cover note's submission detail, confirms with the WIP
// number and closes Save/Quote/Bind and the rating screen. A refused record keeps it open.
bool frmCHNCovNotesValidityPd_Form_Load_Core(frmCHNCovNotesValidityPd& s);
bool frmCHNCovNotesValidityPd_cmdOK_Click_Core(frmCHNCovNotesValidityPd& s);

bool frmWIPSelect_Form_Load_Core(frmWIPSelect& s);
bool frmWIPSelect_grdWIPSelect_Click_Core(frmWIPSelect& s);
// Ctrl+S selects the row, Ctrl+D takes it.
bool frmWIPSelect_grdWIPSelect_KeyDown_Core(frmWIPSelect& s, qint16& keyCode, qint16 shift);
// Select: the row's WIP goes to the policy-in-work key; on an empty grid it is Cancel.
bool frmWIPSelect_cmdOK_Click_Core(frmWIPSelect& s);
// Cancel: the user may keep or undo the copy of the selected WIP; the key is cleared.
bool frmWIPSelect_cmdCancel_Click_Core(frmWIPSelect& s);

bool frmWIPMaint_Form_Load_Core(frmWIPMaint& s);
bool frmWIPMaint_txt_Change_Core(frmWIPMaint& s);
bool frmWIPMaint_cmdFreeWip_Click_Core(frmWIPMaint& s);
bool frmWIPMaint_cmdCancel_Click_Core(frmWIPMaint& s);
// The deletion mode is the DBA screen's hidden check box; it lasts one opening.
bool InDeletionMode();
void ClearDeletionMode();

}  // namespace WipDialogs_cr
}  // namespace koru
