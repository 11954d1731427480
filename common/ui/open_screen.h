#pragma once
// Opening a screen by form name or role slot, loaded on first use, so that every business
// folder can open another's screens without linking the shell.

#include <QString>

class QWidget;

namespace koru {

class ScreenSlot;

// The loaded screen of that name, else a new one. A screen not built yet gives nullptr after a
// box that says so.
QWidget* LoadScreen(const QString& formName);
QWidget* LoadScreen(const ScreenSlot& slot, const QString& role);
// Shows the screen of that name modally (one not built yet says so) and unloads it afterwards.
void ShowModalScreen(const QString& formName);
// Shows the screen with the style of GetModalShowStyle: modal while the main menu is disabled or
// a modal screen is open, else beside them. Nothing for nullptr.
void ShowWithModalStyle(QWidget* screen);
// A box naming, in the user's words, the screen or command (by its form name or routine) that is
// not built yet.
void ShowNotAvailable(const QString& what);
QString NotAvailableText(const QString& what);

}  // namespace koru
