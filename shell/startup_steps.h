#pragma once
// Start-up steps that belong to the main menu and the session defaults: rights, defaults,
// language selection, product and code lists, and the main menu itself. Until those screens
// exist, each step lets start-up reach an empty main window.

class QWidget;

namespace koru {

// Disables the main menu's commands before the rights are loaded.
void DisableMainMenu();
// Loads the user's rights and enables the commands they allow; false ends the start-up.
bool LoadMenuRights();
// After the main session is open: office and user defaults, screen role slots, language
// selection and download, product list, start-up code lists, main menu captions.
void LoadSessionAfterLogin();
// The main menu (loaded on first use) and showing it.
QWidget* MainMenu();
void ShowMainMenu();

}  // namespace koru
