#include "shell/startup_steps.h"

#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"

#include <QMainWindow>
#include <QPointer>

namespace koru {

namespace {

QPointer<QWidget>& mainMenu() {
    static QPointer<QWidget> w;
    return w;
}

}  // namespace

void DisableMainMenu() { MainMenu(); }

bool LoadMenuRights() { return true; }

void LoadSessionAfterLogin() {}

QWidget* MainMenu() {
    if (mainMenu()) return mainMenu();
    QWidget* w = forms::isScreenRegistered(QStringLiteral("frmMain")) ? forms::createScreen(QStringLiteral("frmMain"))
                                                                       : nullptr;
    if (!w) {
        auto* window = new QMainWindow;
        window->setObjectName(QStringLiteral("frmMain"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(800, 600);
        forms::markLoaded(window);
        w = window;
    }
    w->setWindowTitle(gstrAppTitle);
    mainMenu() = w;
    return w;
}

void ShowMainMenu() { MainMenu()->show(); }

}  // namespace koru
