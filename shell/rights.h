#pragma once
// The user's rights per menu item: the main menu's commands they enable and the right flags other
// screens read. The one-item check is common/services/rights.h.

#include <QString>
#include <QStringList>

namespace koru {

// Reads the rights of the sign-on group on the open connection (the main session, or the login's
// during the start-up) and applies each item, after every right flag is cleared. False when
// there is no rights group (every flag cleared) or the rights could not be read: then the rights
// last read for the group are applied again, so that a lost server takes none away.
bool LoadMenuRights();
// The rights procedure on that connection; the items are applied only once all were read.
// False (after its box, unless the main session was lost and said so) on failure.
bool ReadMenuRights(qint16 conn);
// The effect of one item (compared exactly); an unknown item does nothing.
void ApplyMenuRight(const QString& item);
// Every right flag back to False.
void ClearRightFlags();
// The items the main menu's rules name.
QStringList MenuRuleItems();
// A screen that ends a transaction gives the menu back: all commands off, then the rights on.
// Installed for the screens below the shell (GiveMainMenuRightsBack) with the shell's screens.
void RefreshMainMenuRights();

}  // namespace koru
