/*
 * Turns a server name into a place: text with a known scheme prefix is returned as it is apart
 * from outer blanks, and other text is looked up in WIN.INI.
 */
#include "platform/dbclient/dbclient.h"

#include "platform/winapi/profile.h"

namespace koru::dbclient {

bool isServerPlace(const QString& text) {
    const QString t = text.trimmed();
    // Only the prefix counts, in any letter case: "SQLite:data" is a place whatever follows the
    // colon.
    return t.startsWith("sqlite:", Qt::CaseInsensitive) || t.startsWith("postgresql:", Qt::CaseInsensitive) ||
           t.startsWith("postgres:", Qt::CaseInsensitive) || t.startsWith("pgservice:", Qt::CaseInsensitive) ||
           t.startsWith("koru:", Qt::CaseInsensitive);
}

QString resolveServer(const QString& server) {
    const QString name = server.trimmed();
    if (name.isEmpty()) return {};
    if (isServerPlace(name)) return name;
    // WIN.INI [SQLSERVER] maps a server name to its place.
    return winapi::GetProfileString("SQLSERVER", name, QString(), 1024).trimmed();
}

}  // namespace koru::dbclient
