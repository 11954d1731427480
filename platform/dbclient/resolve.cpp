#include "platform/dbclient/dbclient.h"

#include "platform/winapi/profile.h"

namespace koru::dbclient {

QString resolveServer(const QString& server) {
    const QString name = server.trimmed();
    if (name.isEmpty()) return {};
    if (name.startsWith("sqlite:", Qt::CaseInsensitive) ||
        name.startsWith("postgresql:", Qt::CaseInsensitive) || name.startsWith("postgres:", Qt::CaseInsensitive) ||
        name.startsWith("pgservice:", Qt::CaseInsensitive))
        return name;
    // WIN.INI [SQLSERVER] maps a server name to its place.
    return winapi::GetProfileString("SQLSERVER", name, QString(), 1024).trimmed();
}

}  // namespace koru::dbclient
