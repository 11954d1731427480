/*
 * Puts the next screen in front of the user and sets the session globals that the screen works
 * from. load_clntsrvr reads gfrmNext and gstrAppMode, so both must be set before the call; it
 * draws a WIP number through StartNewWip only for the general information. DoEnquiryMode sets its
 * own mode and opens a fixed screen. Two further commands go through hooks, std::function slots
 * that other code fills.
 */
#include "shell/transaction.h"

#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace koru {

// The number is fetched before any global is touched, so a failure leaves the policy in work as it
// was.
bool StartNewWip() {
    const QString wip = GenerateNumber(QStringLiteral("WIP")).trimmed();
    if (wip.isEmpty()) {
        // A screen on a blank WIP would save nothing the user could find again.
        forms::MsgBox(GetMessageText(kNoWipNumber), forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
        return false;
    }
    // Padded with blanks to 10 characters: "W12345" gets four, "W900000010" none. A longer number
    // would not be cut.
    gstrRefNo = wip.leftJustified(10, u' ');
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyNo.clear();
    gstrRenewalCertNo.clear();
    glEndorNo = 0;
    return true;
}

namespace {

// Shows a transaction's screen modeless in front of the main menu; null when its load closed it
// again (a failed copy of the policy in work).
QWidget* showInFront(QWidget* screen) {
    // The load may already have closed the screen, so the pointer is looked up among the loaded
    // screens before it is used.
    if (screen && !forms::isLoaded(screen)) screen = nullptr;
    if (screen) {
        screen->show();
        // The window manager does not always give a new window the focus on its own.
        screen->raise();
        screen->activateWindow();
    }
    return screen;
}

}  // namespace

bool load_clntsrvr() {
    TraceRoutine(QStringLiteral("load_clntsrvr"), 0);
    // Each return goes through done, so the closing trace is written whichever way the routine
    // ends.
    const auto done = [](bool started) {
        TraceRoutine(QStringLiteral("load_clntsrvr"), 1);
        return started;
    };
    gbProcessAdminMode = false;
    // Checked first, so that no WIP number is spent on a screen that cannot open.
    if (gfrmNext.isNothing() || !forms::isScreenRegistered(gfrmNext.formName())) {
        ShowNotAvailable(gfrmNext.formName());
        return done(false);
    }
    if (gfrmNext == gfrmGInfo && !StartNewWip()) return done(false);
    // The user's pending requests come first for every transaction but new business.
    if (gstrAppMode != u"NS") {
        // Loaded but not yet shown: the grid that its load filled tells whether the user has to
        // see it.
        if (QWidget* process = LoadScreen(QStringLiteral("frmProcess"))) {
            auto* grid = process->findChild<forms::Grid*>(QStringLiteral("grdClntSrvr"));
            QString first;
            // Row 0 does not count as a request, so a grid of one row has nothing pending; the
            // first request is read from row 1, column 0.
            if (grid && grid->Rows() > 1) {
                grid->setRow(1);
                grid->setCol(0);
                first = grid->Text().trimmed();
            }
            // A pending request shows the process status in place of gfrmNext. The result is still
            // true, since a screen was started.
            if (!first.isEmpty()) return done(showInFront(process) != nullptr);
            // With nothing pending the unseen screen is unloaded before the transaction's own
            // screen opens.
            forms::Unload(process);
        }
    }
    return done(showInFront(LoadScreen(gfrmNext.formName())) != nullptr);
}

void DoEnquiryMode() {
    TraceRoutine(QStringLiteral("DoEnquiryMode"), 0);
    try {
        // The mode globals are set before LoadScreen, so the enquiry screen's load already finds
        // them.
        gstrWipSelectCd = QStringLiteral("  ");
        gbResumeWip = false;
        gstrAppMode = QStringLiteral("QS");
        gstrQuoteMode.clear();
        gbSelectPolicyMode = true;
        QWidget* enquiry = LoadScreen(QStringLiteral("frmEnquiryPolicySelect"));
        if (enquiry) {
            enquiry->show();
            if (gstrVireoMode == u"P") {
                if (auto* policyNo = enquiry->findChild<QLineEdit*>(QStringLiteral("txtPolicyNo"))) {
                    policyNo->setFocus();
                    // A Return key is sent to the policy number field as if the user had pressed
                    // it. sendEvent returns only after the field has handled it, so a policy
                    // selection opened by the key can be found right below.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                    QApplication::sendEvent(policyNo, &press);
                }
                if (QWidget* select = forms::loadedScreen(QStringLiteral("frmPolicySelect")))
                    SetControlEditable(select->findChild<QLineEdit*>(QStringLiteral("txtPolicyNo")), false);
            }
            // Only reached when the enquiry screen loaded; otherwise the menu keeps its commands.
            DisableMainMenu();
        }
    } catch (const RuntimeError& e) {
        forms::ShowErrorNumberBox(e.number(), QStringLiteral("DoEnquiryMode: ") + e.description());
    }
    TraceRoutine(QStringLiteral("DoEnquiryMode"), 1);
}

void ResetMasterPolicyState() {
    gMasterPolicy.copyWipIterNo = QStringLiteral("1");
    gstrMasterProcess.clear();
    gMasterPolicy.processFlag2.clear();
    gMasterPolicy.underlyingRows = 0;
    gMasterPolicy.underlyingRow = 0;
    gstrMasterPolicyNo.clear();
    gstrMasterLinkType.clear();
    gMasterPolicy.periodStartDt = QDate(1900, 1, 1);
    gMasterPolicy.periodEndDt = QDate(1900, 1, 1);
    gMasterPolicy.checkResult1.clear();
    gMasterPolicy.checkResult2.clear();
    gMasterPolicy.gridMode.clear();
    gMasterPolicy.kind.clear();
    gMasterPolicy.cascade.clear();
    gMasterPolicy.cascadeStart.clear();
    gMasterPolicy.cascadeType.clear();
    giPolSelectRowCount = 0;
}

// With no hook installed the key does nothing and shows no message.
void VireoModeStart() {
    if (VireoModeStartHook()) VireoModeStartHook()();
}

// The static inside the function exists from the first call on, so the hook can be installed at
// any point of start-up. Assigning to the returned reference installs it.
std::function<void()>& VireoModeStartHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& DurlRequestHook() {
    static std::function<void()> hook;
    return hook;
}

void CreateWIPFromDurlRequest() {
    if (DurlRequestHook()) {
        // An installed hook takes over the whole command; the rights refresh below runs only
        // without one.
        DurlRequestHook()();
        return;
    }
    ShowNotAvailable(QStringLiteral("CreateWIPFromDurlRequest"));
    RefreshMainMenuRights();
}

}  // namespace koru
