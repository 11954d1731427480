#pragma once
// Who may call each stored procedure: one entry per procedure of the catalogue, decided on the
// server from the login's own profile. A procedure without an entry is refused to everybody, so
// a new one cannot be called before its right is written here.

#include <QString>
#include <QStringList>

namespace koru::engine::rights {

enum class Need {
    Anyone,         // any signed-on login, also one without a profile here (sign-on, texts)
    Office,         // a user of the office: a login with a profile row here (or an administrator)
    Item,           // a user whose rights group holds one of the items (or an administrator)
    Administrator,  // an administrator only (see ProcContext::isAdministrator)
};

struct Right {
    Need need = Need::Administrator;
    QStringList items;  // Item: any one of them will do
    QString key{};      // of()'s: the items joined by new lines, as the session keeps what it found
};

// The right a procedure (named in any case) needs; null when it has no entry.
const Right* of(const QString& procedure);
// Every procedure name with an entry, in lower case.
QStringList names();

// The menu items the program knows (its main menu's commands and the rights its screens and this
// table check), as a rights group holds them: names compare exactly.
const QStringList& menuItems();
// The known item nearest to a name (case and a few letters apart), for a name that is none.
QString nearestMenuItem(const QString& name);

// Server messages of a refused call.
inline constexpr int kNotAllowed = 21140;        // the login's group holds none of the items
inline constexpr int kAdministratorsOnly = 21141;
inline constexpr int kPlainWrite = 21142;        // command text that writes, from a non-administrator
inline constexpr int kNoEntry = 21143;
inline constexpr int kNoProfile = 21144;
inline constexpr int kOtherOffice = 21145;       // an argument names another reference group
inline constexpr int kOtherRightsGroup = 21146;  // a menu-rights call names another rights group

}  // namespace koru::engine::rights
