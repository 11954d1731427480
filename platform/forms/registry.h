#pragma once
// Screens by form name ("frmLogin", "frmMain" ...). Each library that owns screens registers a
// factory for each of them; the screenshot tool and the worksheet's detail dispatch create
// screens by name.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace koru::forms {

using ScreenFactory = std::function<QWidget*()>;

void registerScreen(const QString& formName, ScreenFactory factory);
// Takes the name out again (a test's own stand-in, whose factory must not outlive it).
void unregisterScreen(const QString& formName);
bool isScreenRegistered(const QString& formName);
// A new, loaded (not shown) screen, or nullptr for an unknown name. Names are compared
// without regard to case.
QWidget* createScreen(const QString& formName);
QStringList registeredScreens();

// Modal show through a seam: with a handler installed (tests), the handler gets the screen
// instead of a nested event loop and its answer is returned.
using ModalHandler = std::function<int(QWidget* screen)>;
void setModalHandler(ModalHandler handler);
// A handler for programs that show screens without a user (screenshots, benchmarks): a modal
// screen is answered with its OK button (cmdOK) when it has one, else it is cancelled.
ModalHandler answerWithOkButton();
int ShowModal(QWidget* screen);

}  // namespace koru::forms
