#include "shell/transaction.h"

#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/event.h"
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

void StartNewWip() {
    gstrRefNo = GenerateNumber(QStringLiteral("WIP")).trimmed();
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyNo.clear();
    gstrRenewalCertNo.clear();
    glEndorNo = 0;
}

bool load_clntsrvr() {
    TraceRoutine(QStringLiteral("load_clntsrvr"), 0);
    gbProcessAdminMode = false;
    // Checked first, so that no WIP number is spent on a screen that cannot open.
    if (gfrmNext.isNothing() || !forms::isScreenRegistered(gfrmNext.formName())) {
        ShowNotAvailable(gfrmNext.formName());
        TraceRoutine(QStringLiteral("load_clntsrvr"), 1);
        return false;
    }
    if (gfrmNext == gfrmGInfo) StartNewWip();
    // Pending requests of the user come first for every transaction but new business; the
    // process status screen decides that once it exists.
    QWidget* next = LoadScreen(gfrmNext.formName());
    // A screen whose load closed it again (a failed copy of the policy in work) is not shown.
    if (next && !forms::isLoaded(next)) next = nullptr;
    if (next) {
        next->show();
        // In front of the main menu, with the keyboard, whichever way the command came: the
        // window manager does not always give a new window the focus on its own.
        next->raise();
        next->activateWindow();
    }
    TraceRoutine(QStringLiteral("load_clntsrvr"), 1);
    return next != nullptr;
}

void DoEnquiryMode() {
    TraceRoutine(QStringLiteral("DoEnquiryMode"), 0);
    try {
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
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                    QApplication::sendEvent(policyNo, &press);
                }
                if (QWidget* select = forms::loadedScreen(QStringLiteral("frmPolicySelect")))
                    SetControlEditable(select->findChild<QLineEdit*>(QStringLiteral("txtPolicyNo")), false);
            }
            DisableMainMenu();
        }
    } catch (const RuntimeError& e) {
        forms::ShowErrorNumberBox(e.number(), QStringLiteral("DoEnquiryMode: ") + e.description());
    }
    TraceRoutine(QStringLiteral("DoEnquiryMode"), 1);
}

void ResetMasterPolicyState() {
    gMasterPolicy.copyWipIterNo = QStringLiteral("1");
    gMasterPolicy.processFlag1.clear();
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
    giPolSelectRowCount = 0;
}

void VireoModeStart() { ShowNotAvailable(QStringLiteral("VireoModeStart")); }

void CreateWIPFromDurlRequest() {
    ShowNotAvailable(QStringLiteral("CreateWIPFromDurlRequest"));
    RefreshMainMenuRights();
}

}  // namespace koru
