/*
 * Gives the form registry a factory for each shell screen under its form name, and gives the
 * rights service the function that restores the main menu. Code below the shell can thus reach
 * both without including shell headers.
 */
#include "shell/shell_screens.h"

#include "common/services/rights.h"
#include "platform/forms/registry.h"
#include "shell/frmAbout.h"
#include "shell/frmAdmin.h"
#include "shell/frmCopyForm.h"
#include "shell/frmDba.h"
#include "shell/frmExitOpt.h"
#include "shell/frmLanguageSelect.h"
#include "shell/frmLogin.h"
#include "shell/frmMain.h"
#include "shell/frmOptionSelect.h"
#include "shell/frmPolMaint.h"
#include "shell/frmProcess.h"
#include "shell/frmUserDetail.h"
#include "shell/rights.h"

namespace koru {

void registerShellScreens() {
    // The factories are lambdas so that registering constructs no screen. This matters most for
    // the first two: constructing frmCopyForm runs the start-up and constructing frmLogin runs the
    // login, as Main and runLogin rely on. Each call of a factory makes a new object.
    forms::registerScreen(QStringLiteral("frmCopyForm"), [] { return new frmCopyForm; });
    forms::registerScreen(QStringLiteral("frmLogin"), [] { return new frmLogin; });
    forms::registerScreen(QStringLiteral("frmMain"), [] { return new frmMain; });
    forms::registerScreen(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    forms::registerScreen(QStringLiteral("frmExitOpt"), [] { return new frmExitOpt; });
    forms::registerScreen(QStringLiteral("frmOptionSelect"), [] { return new frmOptionSelect; });
    forms::registerScreen(QStringLiteral("frmLanguageSelect"), [] { return new frmLanguageSelect; });
    forms::registerScreen(QStringLiteral("frmProcess"), [] { return new frmProcess; });
    forms::registerScreen(QStringLiteral("frmPolMaint"), [] { return new frmPolMaint; });
    forms::registerScreen(QStringLiteral("frmAdmin"), [] { return new frmAdmin; });
    forms::registerScreen(QStringLiteral("frmDba"), [] { return new frmDba; });
    forms::registerScreen(QStringLiteral("frmUserDetail"), [] { return new frmUserDetail; });
    // The main menu's rights come back the same way from the screens below the shell.
    setMainMenuRightsRefresh(RefreshMainMenuRights);
}

}  // namespace koru
