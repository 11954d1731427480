/*
 * Shows a policy's remarks on their screen, saves them on OK and leaves without saving on Cancel
 * or the close box. The shared remark functions hold the list: RemarksOpen is given the screen's
 * widgets at load, RemarksSave writes, and RemarksClose ends it before the screen goes. The list's
 * id stays in glPolicyRemarksId from one opening to the next.
 */
#include "newbusiness/PolicyRemark_cr.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/remarks.h"
#include "newbusiness/frmPolicyRemark.h"
#include "platform/forms/msgbox.h"

namespace koru::PolicyRemark_cr {

namespace {

// Enquiries and cancellations in the view leave without a question.
bool cancelAsksNothing() { return gstrAppMode == u"QS" || gstrAppMode == u"XS"; }

// The question before the edits go; false when the user keeps the screen.
bool mayLeave() {
    if (cancelAsksNothing()) return true;
    return forms::MsgBox(GetMessageText(1752), forms::vbQuestion | forms::vbYesNo) != forms::vbNo;
}

}  // namespace

bool IsPolicyRemarkViewOnly() {
    // Only the first letter of the mode counts, in either case: "QS" and "qs" both read as "Q".
    const QString mode = TrimBlanks(gstrAppMode).left(1).toUpper();
    if (mode == u"Q" || mode == u"X") return true;
    const QString change = TrimBlanks(gstrEndtTypeCd);
    return mode == u"E" && (change == u"80" || change == u"81");
}

bool frmPolicyRemark_Form_Load_Core(frmPolicyRemark& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const QString clientNo = gClientRecord.ClientId;
    s.txtInsuredNo->setText(TrimBlanks(clientNo));
    s.txtName->setText(TrimBlanks(TrimBlanks(gClientRecord.FirstName) + u' ' + TrimBlanks(gClientRecord.LastName)));
    QLineEdit* policy = nullptr;
    // The policy number shown on the loaded general information screen comes first; without that
    // screen or its field the global one is used.
    if (!gfrmGInfo.isNothing())
        if (QWidget* info = forms::loadedScreen(gfrmGInfo.formName()))
            policy = info->findChild<QLineEdit*>(QStringLiteral("txtPolicy"));
    s.txtPolicyNo->setText(policy ? policy->text() : gstrPolicyNo);
    FillRefTableList(QStringLiteral("COMMENT-TYPE-CODE"), s.cmbRemID, 50, QStringLiteral(" "));
    RemarksOpen(clientNo.leftJustified(10, u' ', true), glPolicyRemarksId, QStringLiteral("C"), &s, s.grdRemarks,
                s.txtRemark, s.cmbRemarkType, s.cmdAdd, s.cmdDelete);
    // Comes after RemarksOpen, which is handed the same Add and Delete buttons.
    if (IsPolicyRemarkViewOnly()) {
        s.cmdAdd->setEnabled(false);
        s.cmdDelete->setEnabled(false);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    return true;
}

bool frmPolicyRemark_cmdOK_Click_Core(frmPolicyRemark& s) {
    if (!IsPolicyRemarkViewOnly()) {
        // A refused save leaves both the screen and the remark list open, so the edits can be
        // tried again.
        if (!RemarksSave()) return false;
        glPolicyRemarksId = RemarksClose();
    } else {
        RemarksClose();
    }
    forms::Unload(&s);
    return true;
}

bool frmPolicyRemark_cmdCancel_Click_Core(frmPolicyRemark& s) {
    if (!mayLeave()) return false;
    RemarksClose();
    forms::Unload(&s);
    return true;
}

bool frmPolicyRemark_grdRemarks_DblClick_Core(frmPolicyRemark&) {
    // A view-only list is never opened for update.
    if (!IsPolicyRemarkViewOnly()) RemarkGridDblClick();
    return true;
}

bool frmPolicyRemark_Form_QueryUnload_Core(frmPolicyRemark&, bool& cancel, int unloadMode) {
    // OK and Cancel have already closed the list when they unload the screen, so only the close
    // box asks and closes here.
    if (unloadMode != forms::vbFormControlMenu) return true;
    if (!mayLeave()) {
        cancel = true;
        return false;
    }
    RemarksClose();
    return true;
}

}  // namespace koru::PolicyRemark_cr
