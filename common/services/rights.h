#pragma once
// The one-item right check of the screens that ask for a right when they need it, and the way a
// screen gives the main menu its rights back. Rights are decided on the server from the rights
// group; the main menu, its commands and the right flags they load are the shell's (shell/rights.h).

#include <QString>

#include <functional>

namespace koru {

// True when the user holds the item (asked on the session's connection).
bool Ensure_IsAllowed(const QString& item);
// The leading arguments of the rights procedures: the rights reference group, the rights group
// and the application.
QString RightsArguments();
// The box that says the rights could not be read from the server.
void ShowSecurityDetailsFailed();

// The shell installs its RefreshMainMenuRights with its screens; before that there is no main
// menu to give back.
void setMainMenuRightsRefresh(std::function<void()> refresh);
// A screen that ends a transaction gives the menu back: all commands off, then the rights on.
void GiveMainMenuRightsBack();

}  // namespace koru
