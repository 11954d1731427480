#include "shell/shell_screens.h"

#include "shell/frmCopyForm.h"
#include "shell/frmLogin.h"
#include "platform/forms/registry.h"

namespace koru {

void registerShellScreens() {
    forms::registerScreen(QStringLiteral("frmCopyForm"), [] { return new frmCopyForm; });
    forms::registerScreen(QStringLiteral("frmLogin"), [] { return new frmLogin; });
}

}  // namespace koru
