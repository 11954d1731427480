#pragma once
// The user's rights per menu item: the main menu's commands they enable, the right flags other
// screens read, and the one-item check of the screens that ask for a right when they need it.

#include <QString>

namespace koru {

// Clears every right flag, then reads the rights of the sign-on group on a short connection of
// its own (closed again) and applies each item. False when there is no rights group, no
// connection or the rights could not be read.
bool LoadMenuRights();
// The rights procedure on that connection, each item applied; false (after its box) on failure.
bool ReadMenuRights(qint16 conn);
// The effect of one item (compared exactly); an unknown item does nothing.
void ApplyMenuRight(const QString& item);
// True when the user holds the item (asked on the session's connection).
bool Ensure_IsAllowed(const QString& item);
// Every right flag back to False.
void ClearRightFlags();
// A screen that ends a transaction gives the menu back: all commands off, then the rights on.
void RefreshMainMenuRights();

}  // namespace koru
