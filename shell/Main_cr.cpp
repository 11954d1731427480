/*
 * Turns each menu command into a set of session globals and the screen to open next. A transaction
 * command resets shared flags through prologue(), writes its mode to gstrAppMode and its target to
 * gfrmNext, and hands over to load_clntsrvr(); others load a screen by name or call one routine.
 * The globals are the only parameters a screen gets, so the order of writing and loading matters.
 * Where the menu is disabled before a screen is tried, RefreshMainMenuRights() brings it back if
 * nothing opened.
 */
#include "shell/Main_cr.h"

#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "shell/exit.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmOptionSelect.h"
#include "shell/Main_ba.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"
#include "shell/submission_import.h"
#include "shell/transaction.h"

#include <QWidget>

namespace koru::Main_cr {

namespace {

const QString kGInfo = QStringLiteral("frmGInfoML");
const QString kQQInfo = QStringLiteral("frmQQInfo");
const QString kPolicySelect = QStringLiteral("frmPolicySelect");

// What most commands start with.
void prologue() {
    // The quick-quote flag drops here, so cmdQkQuote can raise it only after this call. The
    // hourglass stays on until a later step, such as showNext(), puts the default pointer back.
    gbIsQuickQuote = false;
    forms::setMousePointer(forms::vbHourglass);
    gstrDurlWipFlag = QStringLiteral("N");
    gstrDurlGridUpdated = QStringLiteral("N");
}

// The next screen through the dispatcher; the menu goes off only when it opened.
void showNext() {
    if (load_clntsrvr()) DisableMainMenu();
    forms::setMousePointer(forms::vbDefault);
}

// A screen shown modeless directly; false when it is not built yet.
bool showModeless(const QString& formName) {
    // A null result reaches the caller as false, which is how it knows whether to disable the menu
    // or to restore it.
    QWidget* s = LoadScreen(formName);
    if (s) s->show();
    return s != nullptr;
}

// Starts from an empty policy: iteration "1", no policy, certificate, renewal or endorsement
// number, and a company share of 1. Both new business and the quick quote come through here and
// differ in the general-information screen they pass.
void newBusinessState(const QString& generalInfo) {
    gstrAppMode = QStringLiteral("NS");
    gbWorksheetExists = false;
    gbResumeWip = false;
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyNo.clear();
    glCertNo = 0;
    gstrRenewalCertNo.clear();
    glEndorNo = 0;
    gdblCompanyShare = Currency::fromWhole(1);
    ResetMasterPolicyState();
    // A quote still in work keeps the screens it chose.
    if (gstrQuoteMode.isEmpty()) {
        // Both handles are set alike because frmProcess_cmdOK_Click_Core compares them: equal
        // handles are its sign that a new WIP must be started before the interrupted transaction
        // goes on.
        gfrmGInfo.set(generalInfo);
        gfrmNext.set(generalInfo);
    }
}

// Common path of endorsement "ES", renewal "RS" and cancellation "XS", which differ only in the
// mode. The mode and the flags are complete before showNext() opens the selection, since the
// screen gets nothing else.
void policySelection(const QString& appMode, bool resetMaster) {
    prologue();
    gstrAppMode = appMode;
    if (resetMaster) ResetMasterPolicyState();
    gbResumeWip = false;
    gstrWipSelectCd = QStringLiteral("  ");
    gbSelectPolicyMode = true;
    gfrmNext.set(kPolicySelect);
    showNext();
}

}  // namespace

bool frmMain_Form_Load_Core(frmMain& s) {
    WriteTraceLine(s.windowTitle());
    forms::setMousePointer(forms::vbHourglass);
    CenterForm(&s);
    forms::setMousePointer(forms::vbDefault);
    gstrAppMode.clear();
    // Blank here means ten and six spaces, so isEmpty() is false for both numbers until they are
    // trimmed; newBusinessState() empties them outright instead.
    gstrPolicyNo = QString(10, u' ');
    gstrRenewalCertNo = QString(6, u' ');
    ResetMasterPolicyState();
    gstrGInfoContext.clear();
    return true;
}

bool frmMain_Form_Activate_Core(frmMain&) {
    if (gbAuditEndtAccepted) gbAuditEndtAccepted = false;
    // Only the style "S" is dropped on the return to the menu; another style code survives it.
    if (gstrEndtStyleCd == u"S") gstrEndtStyleCd.clear();
    return true;
}

bool frmMain_Form_KeyDown_Core(frmMain&, int keyCode, int) {
    // 114 is the key code of F3. The shift state is not looked at, and other keys pass without
    // effect.
    if (keyCode == 114) VireoModeStart();
    return true;
}

bool frmMain_mnuAbout_Click_Core(frmMain&) {
    forms::setMousePointer(forms::vbHourglass);
    forms::ShowModal(new frmAbout);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_mnuExit_Click_Core(frmMain&) {
    // A step that fails is skipped: the program still ends.
    if (gbExitConfirmed) {
        CloseDownAndEnd();
        return true;
    }
    // Stays false when the check throws, so only a check that really returned true keeps
    // CloseDownAndEnd() from running here.
    bool found = false;
    try {
        found = CheckFailedClientServerWork();
    } catch (...) {
        found = false;
    }
    // With a failed request the exit options have decided (and ended the program on "Exit").
    if (!found) CloseDownAndEnd();
    return true;
}

bool frmMain_cmdNewBusiness_Click_Core(frmMain&) {
    prologue();
    newBusinessState(kGInfo);
    showNext();
    return true;
}

bool frmMain_cmdQkQuote_Click_Core(frmMain&) {
    gbWipIsQuickQuote = false;
    gstrQQStatus.clear();
    prologue();
    // Raised after prologue(), which has just lowered it, and before showNext(), so the flag is up
    // while the screen loads.
    gbIsQuickQuote = true;
    newBusinessState(kQQInfo);
    showNext();
    return true;
}

bool frmMain_cmdEndorsement_Click_Core(frmMain&) {
    policySelection(QStringLiteral("ES"), true);
    return true;
}

bool frmMain_cmdRenewal_Click_Core(frmMain&) {
    policySelection(QStringLiteral("RS"), true);
    return true;
}

bool frmMain_cmdCancellation_Click_Core(frmMain&) {
    policySelection(QStringLiteral("XS"), true);
    return true;
}

bool frmMain_cmdReinstatement_Click_Core(frmMain&) {
    // Unlike policySelection(), this opens its own screen and leaves the master policy state as it
    // is.
    prologue();
    gstrAppMode = QStringLiteral("IS");
    gstrWipSelectCd = QStringLiteral("  ");
    gbResumeWip = false;
    gbSelectPolicyMode = true;
    gfrmNext.set(QStringLiteral("frmReinstatement"));
    showNext();
    return true;
}

bool frmMain_cmdResume_Click_Core(frmMain&) {
    prologue();
    gbWipIsQuickQuote = false;
    // Resume shares frmPolicySelect with the policy selection. The globals tell the two apart:
    // here gbResumeWip is up, gbSelectPolicyMode is down and the mode is empty.
    gstrAppMode.clear();
    gstrWipSelectCd = QStringLiteral("  ");
    gbResumeWip = true;
    gbSelectPolicyMode = false;
    gfrmNext.set(kPolicySelect);
    showNext();
    return true;
}

bool frmMain_cmdRenewalReview_Click_Core(frmMain&) {
    prologue();
    // The list is opened directly, not by the dispatcher, so no next screen may be left over from
    // an earlier command. If the process status screen finds gfrmNext empty, its OK returns to the
    // menu.
    gfrmNext.clear();
    gstrWipSelectCd = QStringLiteral("  ");
    gbSelectPolicyMode = true;
    DisableMainMenu();
    if (!showModeless(QStringLiteral("frmMLRenewalReviewList"))) RefreshMainMenuRights();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdEnquiry_Click_Core(frmMain&) {
    // Events already queued are handled before prologue() changes the globals.
    forms::DoEvents();
    prologue();
    DoEnquiryMode();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdClientGrp_Click_Core(frmMain&) {
    prologue();
    gstrSearchKey = QStringLiteral("-1");
    QWidget* search = LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"));
    if (search) {
        search->show();
        DisableMainMenu();
    }
    // Written after the show: the search's load still sees the previous transaction type.
    gstrAppMode = QStringLiteral("CS");
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdProducer_Click_Core(frmMain&) {
    prologue();
    // Unlike in the client search, the mode is already the new one when the search screen loads.
    gstrAppMode = QStringLiteral("PS");
    gstrSearchKey = QStringLiteral("-1");
    ClearProducerRecord(gProducerMain);
    ClearProducerRecord(gProducerSub);
    gstrProducerMode = QStringLiteral("M");
    QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"));
    if (search) {
        search->show();
        DisableMainMenu();
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdGenRpt_Click_Core(frmMain&) {
    prologue();
    // The reports are no transaction: their titles do not name the one worked last.
    gstrAppMode.clear();
    gstrGInfoContext = QStringLiteral("EQ");
    QWidget* reports = LoadScreen(QStringLiteral("frmCHNCReports"));
    if (reports) forms::ShowModal(reports);
    else forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdDataProc_Click_Core(frmMain&) {
    prologue();
    // The process status screen reads this flag when it loads: it shows cmdAll only in this mode,
    // and lets the DPRequestDelete right decide about cmdDelete.
    gbProcessAdminMode = true;
    gfrmNext.clear();
    DisableMainMenu();
    if (!showModeless(QStringLiteral("frmAdmin"))) {
        RefreshMainMenuRights();
        forms::setMousePointer(forms::vbDefault);
    }
    return true;
}

bool frmMain_cmdAdmin_Click_Core(frmMain&) {
    gbIsQuickQuote = false;
    forms::setMousePointer(forms::vbHourglass);
    // The menu goes off only after the screen has opened, so a failure leaves nothing to restore.
    if (showModeless(QStringLiteral("frmDba"))) DisableMainMenu();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdDurl_Click_Core(frmMain&) {
    gbIsQuickQuote = false;
    DisableMainMenu();
    CreateWIPFromDurlRequest();
    return true;
}

bool frmMain_cmdConvQt_Click_Core(frmMain&) {
    forms::MsgBox(QStringLiteral("Disabled"), forms::vbOKOnly);
    return true;
}

bool frmMain_cmdQueryAdhoc_Click_Core(frmMain&) {
    prologue();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdReceipt_Click_Core(frmMain&) {
    prologue();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmMain_cmdTrimo_Click_Core(frmMain&) {
    ImportSubmission();
    return true;
}

// Same mode and selection screen as the endorsement command, but marked by gbOneTimeEndt.
// prologue() is not run, hence the hourglass set here; gbResumeWip is not written either,
// cmdPolicyMaint_Sequence() lowers it before it opens the maintenance screen.
bool frmPolMaint_cmdMTCOP_Click_Core() {
    forms::setMousePointer(forms::vbHourglass);
    gstrAppMode = QStringLiteral("ES");
    gbOneTimeEndt = true;
    gbSelectPolicyMode = true;
    gfrmNext.set(kPolicySelect);
    showNext();
    return true;
}

void cmdQkQuote_Sequence(frmMain& s) {
    // The option screen answers through this global, so it is zeroed first and an earlier choice
    // cannot pass for an answer. After the modal call 2 goes through the screen's own new-business
    // click, and 1 runs the quick-quote core behind the general before-hook.
    giQuoteOption = 0;
    forms::ShowModal(new frmOptionSelect);
    if (giQuoteOption == 2) {
        s.cmdNewBusiness_Click();
    } else if (giQuoteOption == 1) {
        forms::RunEvent([] { return Main_ba::frmMain_Command_Click_Before(); },
                        [&s] { return frmMain_cmdQkQuote_Click_Core(s); });
        // The quick quote may not have opened, and its date box may be absent or hidden, so each
        // is checked before the focus moves.
        if (QWidget* qq = forms::loadedScreen(kQQInfo))
            if (auto* date = qq->findChild<QWidget*>(QStringLiteral("txtActQtDte")); date && date->isVisible())
                date->setFocus();
    } else {
        giQuoteOption = 0;
    }
}

void cmdMarineCertificates_Sequence() {
    // The plain enquiry also ends in DoEnquiryMode(); this flag, which the general before-hook
    // lowers, tells the two apart and must be up before the call.
    gbMarineCertEnquiry = true;
    gbNewBusinessStarted = false;
    forms::DoEvents();
    forms::setMousePointer(forms::vbHourglass);
    gstrDurlWipFlag = QStringLiteral("N");
    DoEnquiryMode();
    forms::setMousePointer(forms::vbDefault);
}

void cmdPolicyMaint_Sequence() {
    gbMarineCertEnquiry = false;
    gbNewBusinessStarted = false;
    gbResumeWip = false;
    // The result is dropped because the menu was not disabled, so there is nothing to undo if the
    // screen does not open.
    showModeless(QStringLiteral("frmPolMaint"));
}

}  // namespace koru::Main_cr
