/*
 * Shows and edits eight renewal rules that live in global strings, and decides when leaving the
 * screen needs a question. Loading fills the boxes from the globals, edits mark the screen as
 * changed, and OK copies the boxes back. gstrRnwProductCd records which product the globals belong
 * to, so a changed product brings a fresh load of rules. View-only modes follow the same display
 * path but never write back.
 */
#include "newbusiness/RENEW_cr.h"

#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/frmRenewalDateInfo.h"
#include "platform/forms/msgbox.h"

namespace koru::RENEW_cr {

namespace {

// The record's eight fields in the boxes' order.
std::array<QString*, 8> rules() {
    // Paired with s.boxes() by index for both display and save, so the two orders must change
    // together.
    return {&gstrRnwRenewedCt,      &gstrRnwDecMaxDaysLeft, &gstrRnwRenewal1Notice, &gstrRnwRenewal2Notice,
            &gstrRnwRenewal3Notice, &gstrRnwGraceCt,        &gstrRnwAutoLapse,      &gstrRnwFinalLapse};
}

// Only an answer of No keeps the user here. Unchanged rules, and the modes "XS" and "QS", leave
// without a question.
bool renewMayLeave(const frmRenewalDateInfo& s) {
    if (!s.m_bChanged || gstrAppMode == u"XS" || gstrAppMode == u"QS") return true;
    return forms::MsgBox(GetMessageText(1752), forms::vbQuestion | forms::vbYesNo) != forms::vbNo;
}

}  // namespace

bool IsRenewalInfoViewOnly() {
    // Q, O and E count by first letter, so "ES" is view-only whatever follows the E. X counts only
    // as "XS", and "NB" remains editable.
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"O" || first == u"E" || gstrAppMode.left(2).toUpper() == u"XS";
}

bool frmRenewalDateInfo_Form_Load_Core(frmRenewalDateInfo& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.DispDetails();
    // Reset after the boxes are filled, so that a change mark set during the filling does not pass
    // for an edit by the user.
    s.m_bChanged = false;
    return true;
}

bool frmRenewalDateInfo_DispDetails_Core(frmRenewalDateInfo& s) {
    if (IsRenewalInfoViewOnly()) {
        SetFormReadOnly(&s);
        // Enabled after the whole form was made read-only, which keeps a way out of the screen.
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(false);
    } else if (gstrRnwProductCd != gstrProductCd) {
        // The product changed since the rules were read: the new product's rules are shown; the
        // WIP's stored rules are replaced only when its general information is saved.
        LoadRenewalRules();
    }
    const auto fields = rules();
    const auto boxes = s.boxes();
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(*fields[i]);
    return true;
}

bool frmRenewalDateInfo_txtRule_Change_Core(frmRenewalDateInfo& s, QLineEdit* box) {
    s.m_bChanged = true;
    const bool extractPoint = box == s.txtRenewedCt;
    // The limit itself is accepted: 185 passes in txtRenewedCt and 186 is refused with message
    // 1081. In another box 186 passes, and 256 is refused with message 744.
    if (ValText(box->text()) <= (extractPoint ? 185 : 255)) return true;
    forms::MsgBox(GetMessageText(extractPoint ? 1081 : 744), forms::vbOKOnly);
    box->clear();
    box->setFocus();
    return true;
}

bool frmRenewalDateInfo_cmdOK_Click_Core(frmRenewalDateInfo& s) {
    if (IsRenewalInfoViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    return s.addupdaterec();
}

bool frmRenewalDateInfo_addupdaterec_Core(frmRenewalDateInfo& s) {
    // Stamps the rules with the product in work. Without it the next display would see a different
    // product and load its rules over the ones just entered.
    gstrRnwProductCd = gstrProductCd;
    const auto fields = rules();
    const auto boxes = s.boxes();
    for (size_t i = 0; i < boxes.size(); ++i) *fields[i] = boxes[i]->text();
    forms::Unload(&s);
    return true;
}

bool frmRenewalDateInfo_cmdCancel_Click_Core(frmRenewalDateInfo& s) {
    if (!renewMayLeave(s)) return false;
    forms::Unload(&s);
    return true;
}

bool frmRenewalDateInfo_Form_QueryUnload_Core(frmRenewalDateInfo& s, bool& cancel, int unloadMode) {
    // Asks for the close box alone. An unload from code, as after Cancel, passes straight through,
    // so the user is not asked twice.
    if (unloadMode == forms::vbFormControlMenu && !renewMayLeave(s)) {
        cancel = true;
        return false;
    }
    return true;
}

}  // namespace koru::RENEW_cr
