#pragma once
// Start-up steps that belong to the main menu and the session: the menu's disabling, the
// session after login (defaults, language download, code lists), the main menu itself.

#include "shell/rights.h"

namespace koru {

class frmMain;

// Every command button of the main menu and its menu item off; File, Utilities and Help stay.
void DisableMainMenu();
// After the main session is open: office and user defaults, language selection and download,
// start-up code lists, main menu captions.
void LoadSessionAfterLogin();
// The main menu (loaded on first use) and showing it.
frmMain* MainMenu();
void ShowMainMenu();

}  // namespace koru
