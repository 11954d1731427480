/*
 * Sorts each offered connection by its server name, compared trimmed and case-sensitively. The
 * main server is tested first, and the ini file is read only while the other slot is empty. A
 * filled slot is not overwritten here. A RuntimeError is shown in a box and goes no further.
 */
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
        // A reinsurance server that is the main server has no connection of its own.
        if (name == gstrMainServer.trimmed()) {
            if (!gobjRIMainConnection) gobjRIMainConnection = connection;
        } else if (!gobjRIServerConnection && !gstrIniFilename.isEmpty()) {
            const QString riServer =
                winapi::GetPrivateProfileString("KORU", "ServerName", QString(), gstrIniFilename).trimmed();
            // A blank ServerName matches nothing, not even a connection whose own name is blank.
            if (!riServer.isEmpty() && name == riServer)
                gobjRIServerConnection = connection;
        }
    } catch (const RuntimeError& e) {
        forms::MsgBox(e.description() + "--" + QString::number(e.number()), forms::vbCritical,
                      gstrDBAppName + ": Sub SetRIConnectObjects:");
    }
}

}  // namespace koru
