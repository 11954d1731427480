#pragma once
// What the bench programs that drive the program's own screens share: the screens and services
// set up once in a Windows directory of their own, and the sign-on as the shell does it.
#include "app/screens.h"
#include "app/services.h"
#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "shell/Lang_for_cr.h"

#include <QDir>
#include <QTemporaryDir>

namespace koru::bench {

// The program's screens and services, a Windows directory of its own, boxes and modal screens
// answered with their defaults; once.
inline void setUpProgram() {
    static QTemporaryDir winDir;
    static bool done = false;
    if (done) return;
    done = true;
    qputenv("KORU_WINDIR", winDir.path().toLocal8Bit());
    QDir::setCurrent(winDir.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    registerAllScreens();
    installProgramServices();
    forms::setDefaultTitle(QStringLiteral("KORU"));
    setEndProgramSeam([] {});
    forms::setModalHandler(forms::answerWithOkButton());
}

// A new business of the demo office's office 001 resumed, as the process status hands it over.
inline void resumeDemoNewBusiness(const QString& wip) {
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = wip;
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrPolicyNo.clear();
    glCertNo = 0;
    glEndorNo = 0;
    gstrRenewalCertNo = QStringLiteral("000000");
    gbResumeWip = true;
    gbProducerChangeEndt = false;
}

// What the user chooses on the policy details screen, which a load leaves blank for the demo's
// new business.
inline void choosePolicyDetails() {
    gstrPolIssOffCd = QStringLiteral("001");
    gstrPolIssOffSubCd = QStringLiteral("01");
    gstrPolDetBranchCd = QStringLiteral("SH");
    gstrPolDetSubBranchCd = QStringLiteral("01");
    gstrPolDetServiceBureauCd = QStringLiteral("01");
    gstrPolDetDeptCd = QStringLiteral("D01");
    gstrPolDetSubmissionNo = QStringLiteral("SUB000000001");
}

// Signs on as the shell does and downloads the English texts; what failed, or empty.
inline QString signOnAsShell(const QString& place, const QString& user, const QString& password) {
    giDBConn = 0;
    gstrAppTitle = gstrDBAppName = QStringLiteral("KORU");
    gstrMainServer = gstrServerName = place;
    gstrMainDatabase = gstrDatabase = QStringLiteral("KORU");
    gstrMainUser = gstrLoginID = gstrEnsureUserID = user;
    gstrMainPassword = gstrPassword = password;
    gstrRefGroupCd = gstrRightsRefGroup = QStringLiteral("CHN001");
    gstrPolicyIssOffCd = QStringLiteral("001");
    InitDatabaseLibrary();
    forms::ScriptedResponder boxes;
    if (ConnectMainSession() != 1) return "the client library could not sign on: " + boxes.texts().join(" / ");
    gstrLanguageName = QStringLiteral("English");
    gstrLanguageID = QStringLiteral("1");
    if (!Lang_for_cr::DownloadLanguageTexts()) return QStringLiteral("the language texts could not be downloaded");
    return {};
}

}  // namespace koru::bench
