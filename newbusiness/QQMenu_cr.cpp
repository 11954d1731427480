/*
 * Drives the quick-quote menu through globals shared with the rest of the program, above all
 * gstrQQStatus, gbIsQuickQuote and gstrRefNo. Save and Quote confirm, set the status, show the WIP
 * number and then leave through subExit_Quick_Quote, which reads that status and blanks the
 * number. Quote also writes the status to the policy tables afterwards, with a key it copied
 * beforehand. Convert bypasses that exit and hands over to the full general information screen,
 * while Cancel merely resets the state and closes the menu. The status must therefore be set
 * before the exit or the status write is called.
 */
#include "newbusiness/QQMenu_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "common/services/bindprint.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmQQInfo.h"
#include "newbusiness/frmQQMenu.h"
#include "newbusiness/policy_records.h"
#include "newbusiness/quick_quote_fields.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "shell/security.h"
#include "shell/transaction.h"

#include <QPointer>

namespace koru::QQMenu_cr {

namespace {

constexpr const char* kTraceName = "frmGInfoML:cmdGenLnCancel_Click";
const QString kTitle = QStringLiteral("Quick Quote");

// Null when the screen is not loaded, or when the screen loaded under that name is of another
// type, so callers test the result.
frmQQInfo* quickQuoteScreen() { return qobject_cast<frmQQInfo*>(forms::loadedScreen(QStringLiteral("frmQQInfo"))); }

bool confirmed(qint32 message) {
    return forms::MsgBox(GetMessageText(message), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbYes;
}

// Has to run before subExit_Quick_Quote, which overwrites gstrRefNo with blanks; afterwards the
// box would show an empty number.
void showWipNumber() {
    forms::MsgBox(QStringLiteral("The wip no for this Quick Quote is: ") + FixedWidth(gstrRefNo, 10),
                  forms::vbInformation | forms::vbOKOnly, kTitle);
}

void reportError(const RuntimeError& e) {
    forms::MsgBox(QStringLiteral("Err; %1, %2").arg(e.number()).arg(e.description()), forms::vbOKOnly);
}

constexpr qint32 kMsgWorkCopyNotDiscarded = 21355;
constexpr qint32 kMsgStatusNotWritten = 21357;

// A write the server did not carry out, in the box of the menu's errors.
void reportNotDone(qint32 message) { reportError(RuntimeError(message, GetMessageText(message))); }

}  // namespace

bool frmQQMenu_Form_Load_Core(frmQQMenu& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // Centred at the size it is shown in: a screen never shown has not taken its layout's size yet.
    s.adjustSize();
    CenterForm(&s);
    return true;
}

// "QS" turns Save and Quote off and leaves Convert on; "CQ" turns off all three. With another
// status, such as "NQ", the buttons keep the state they had.
bool frmQQMenu_Form_Activate_Core(frmQQMenu& s) {
    if (gstrQQStatus == u"QS" || gstrQQStatus == u"CQ") {
        s.cmdSave->setEnabled(false);
        s.cmdQuote->setEnabled(false);
        s.cmdConvert->setEnabled(gstrQQStatus == u"QS");
    }
    return true;
}

bool frmQQMenu_cmdSave_Click_Core(frmQQMenu& s) {
    if (!confirmed(12007)) return true;
    gbIsQuickQuote = false;
    // Set ahead of the exit, which tests for "QS" to decide on printing; with "NQ" no document
    // selection appears.
    gstrQQStatus = QStringLiteral("NQ");
    showWipNumber();
    subExit_Quick_Quote(&s);
    giQuoteOption = 0;
    return true;
}

bool frmQQMenu_cmdQuote_Click_Core(frmQQMenu& s) {
    // Copied now because a completed exit leaves gstrRefNo as ten blanks, and the status update
    // below still needs the key.
    const QString wip = gstrRefNo, iteration = gstrWipIterNo;
    if (!confirmed(12051)) return true;
    gbIsQuickQuote = false;
    gstrQQStatus = QStringLiteral("QS");
    showWipNumber();
    subExit_Quick_Quote(&s);
    subUpdateStatusPolWipTbls(wip, iteration);
    giQuoteOption = 0;
    return true;
}

// Answering anything but Yes returns before the flags or the status are touched, so the quick
// quote carries on unchanged.
bool frmQQMenu_cmdConvert_Click_Core(frmQQMenu& s) {
    if (!confirmed(12008)) return true;
    gbIsQuickQuote = false;
    gstrQQStatus = QStringLiteral("CQ");
    auto* full = qobject_cast<frmGInfoML*>(LoadScreen(QStringLiteral("frmGInfoML")));
    // The cast gives null when the screen could not be loaded as a frmGInfoML; the steps that use
    // it are each guarded, and the rest of the conversion still runs.
    if (full) {
        ClearNullDateText(full->txtInceptDt);
        ClearNullDateText(full->txtExpDt);
    }
    // Done while the quick-quote screen is still loaded. A failed save is reported but does not
    // stop the conversion.
    if (!fncSaveAddInfoQuote())
        forms::MsgBox(QString::fromLatin1(kSaveFieldsFailed), forms::vbOKOnly, QStringLiteral("Quick Quote Convert"));
    gbIsQuickQuote = false;
    if (full) full->show();
    giQuoteOption = 0;
    if (frmQQInfo* qq = quickQuoteScreen()) forms::Unload(qq);
    // The indication's unload clears what the full screen in use still needs.
    if (full) {
        gstrGInfoContext = QStringLiteral("NB");
        gbGInfoOpen = true;
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        full->activateWindow();
    }
    forms::Unload(&s);
    return true;
}

// Asks nothing and neither saves nor frees the WIP. The quick-quote screen itself stays loaded,
// since the menu alone is unloaded here.
bool frmQQMenu_cmdCancel_Click_Core(frmQQMenu& s) {
    gbIsQuickQuote = false;
    gstrQQStatus = QStringLiteral("NQ");
    forms::Unload(&s);
    return true;
}

void subExit_Quick_Quote(frmQQMenu* menu) {
    // The menu may be destroyed while the other screens are being unloaded. The guarded pointer
    // turns null in that case, and the last step tests it instead of using a dead object.
    QPointer<frmQQMenu> self(menu);
    TraceRoutine(kTraceName, 0);
    try {
        gstrEnsureUserID = GetUserID();
        // An application mode starting with Q holds nothing to release or save, so both FreeWip
        // and the save of the fields are skipped for it.
        const bool enquiry = gstrAppMode.toUpper().startsWith(u'Q');
        if (!enquiry && !FreeWip()) {
            TraceRoutine(kTraceName, 1);
            return;
        }
        if (gstrAppMode == u"ES" && gbOSPStyle) EndCorbaSession();
        // The indication is the quick quote's whole content: it is kept whether or not a
        // worksheet was started.
        if (!enquiry && !fncSaveAddInfoQuote())
            forms::MsgBox(QString::fromLatin1(kSaveFieldsFailed), forms::vbOKOnly, kTitle);
        // Stands before the line that blanks gstrRefNo, so the WIP number is still in place while
        // the documents are chosen.
        if (gstrQQStatus == u"QS") ShowPrintDocSelect();
        gstrRefNo = QString(10, u' ');
        if (gfrmNext.formName().compare(QStringLiteral("frmNewRate"), Qt::CaseInsensitive) == 0) gfrmNext.clear();
        // The screen is looked up by the name held in gfrmGInfo, so the unload has to come before
        // that name is cleared.
        if (QWidget* screen = forms::loadedScreen(gfrmGInfo.formName())) forms::Unload(screen);
        gfrmGInfo.clear();
        // This tests the application mode, not gstrQQStatus, although both can hold "QS". An
        // application mode of "QS" goes back to enquiry, other modes return to the main menu if it
        // is loaded.
        if (gstrAppMode.toUpper() != u"QS") {
            if (QWidget* main = forms::loadedScreen(QStringLiteral("frmMain"))) {
                main->activateWindow();
                main->setFocus();
            }
        } else {
            DoEnquiryMode();
        }
        TraceRoutine(kTraceName, 1);
        gbConvertDispCur = false;
        // Looked up afresh, because the unload through gfrmGInfo may already have taken this
        // screen away.
        if (frmQQInfo* qq = quickQuoteScreen()) forms::Unload(qq);
        if (self) forms::Unload(self);
    } catch (const RuntimeError& e) {
        // Error 91 ends the exit without a box; other numbers are shown. Steps after the failing
        // one are not run.
        if (e.number() != 91) reportError(e);
    }
}

// Sends gstrQQStatus as it stands at the call, so the caller sets it first. The key comes as
// arguments because the global one may already be blank.
void subUpdateStatusPolWipTbls(const QString& wipNo, const QString& iterationNo) {
    try {
        if (!SendCommandAccepted("exec cl_cr_polstatus_pru " + QuotedText(TrimBlanks(wipNo)) + ", " +
                                 QuotedText(TrimBlanks(iterationNo)) + ", " + QuotedText(gstrQQStatus) + ", " +
                                 QuotedText(gstrEnsureUserID)))
            reportNotDone(kMsgStatusNotWritten);
    } catch (const RuntimeError& e) {
        if (e.number() != 91) reportError(e);
    }
}

bool WipExists() { return WipHasWorksheetRows(); }

void subDeleteWipNo() {
    try {
        if (!WipExists()) return;
        // Yes keeps the work copy and returns; it is No that goes on to undo it.
        if (forms::MsgBox(GetMessageText(1711) + QStringLiteral("\r\n") + GetMessageText(1712),
                          forms::vbYesNo | forms::vbCritical) == forms::vbYes)
            return;
        forms::setMousePointer(forms::vbHourglass);
        const bool undone = SendCommandAccepted("exec cl_cr_m2w_undo " + QuotedText(TrimBlanks(gstrRefNo)) + ", " +
                                                QuotedText(TrimBlanks(gstrWipIterNo)));
        forms::setMousePointer(forms::vbDefault);
        if (!undone) reportNotDone(kMsgWorkCopyNotDiscarded);
    } catch (const RuntimeError& e) {
        // A throw skips the normal reset above, so the hourglass is taken off here as well.
        forms::setMousePointer(forms::vbDefault);
        if (e.number() != 91) reportError(e);
    }
}

}  // namespace koru::QQMenu_cr
