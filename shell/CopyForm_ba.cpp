#include "shell/CopyForm_ba.h"

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "platform/context/context.h"
#include "shell/security.h"
#include "shell/startup.h"

namespace koru::CopyForm_ba {

bool frmCopyForm_Form_Load_Before() {
    if (!gstrCommandLine.trimmed().isEmpty()) return true;
    context::XQ5Context XQ5Context1;
    XQ5Context1.AppName = ProgramTitle();
    // A mistyped password is asked again in the dialog, not found out by the login's boxes.
    XQ5Context1.CheckSignOn = SignOnRefusal;
    if (!XQ5Context1.Connect()) {
        if (XQ5Context1.SignOnRefused) ShowSignOnRefused();
        ShutdownAndEnd();
        return false;
    }
    gstrServerName = XQ5Context1.ServerName;
    gstrLoginID = XQ5Context1.USERID;
    gstrPassword = XQ5Context1.Password;
    gstrDatabase = XQ5Context1.DBName;
    gstrGroupID = XQ5Context1.GroupID;
    gstrRightsRefGroup = XQ5Context1.RefGroup;
    XQ5Context1.Disconnect();
    return true;
}

}  // namespace koru::CopyForm_ba
