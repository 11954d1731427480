#include "common/db/riconnect.h"

#include "common/globals.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/winapi/profile.h"

namespace koru {

void SetRIConnectObjects(const QString& serverName, const SqlConnection& connection) {
    if (!connection) return;
    try {
        const QString name = serverName.trimmed();
        if (!gobjRIMainConnection && name == gstrMainServer.trimmed())
            gobjRIMainConnection = connection;
        if (!gobjRIServerConnection && !gstrIniFilename.isEmpty()) {
            const QString riServer =
                winapi::GetPrivateProfileString("KORU", "ServerName", QString(), gstrIniFilename).trimmed();
            if (!riServer.isEmpty() && name == riServer)
                gobjRIServerConnection = connection;
        }
    } catch (const RuntimeError& e) {
        forms::MsgBox(QString::number(e.number()) + "--" + e.description(), forms::vbCritical,
                      gstrDBAppName + ": Sub SetRIConnectObjects:");
    }
}

}  // namespace koru
