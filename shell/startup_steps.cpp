/*
 * Brings a logged-in session from its defaults to a captioned main menu, and keeps access to that
 * menu in one place. LoadSessionAfterLogin runs defaults, language choice, code lists and captions
 * in that order, each working on globals. Callers reach the menu through MainMenu(), which looks
 * for a loaded frmMain before it makes one.
 */
#include "shell/startup_steps.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "producers/producer_context.h"
#include "shell/defaults.h"
#include "shell/frmLanguageSelect.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>

namespace koru {

void DisableMainMenu() {
    frmMain* m = MainMenu();
    for (const frmMain::CommandPair& p : m->commandPairs()) p.button->setEnabled(false);
    // Each menu item copies its button's state, so this pass must follow the one that switches the
    // buttons off.
    for (const frmMain::CommandPair& p : m->commandPairs()) p.menu->setEnabled(p.button->isEnabled());
}

namespace {

// The rights group's products into the hidden list, which the edition's screens register.
void LoadHiddenProductList() {
    const QString name = QStringLiteral("frmProductList");
    if (!forms::isScreenRegistered(name)) return;
    try {
        // Invoked by name, so this code needs no header of the edition's screen.
        if (QWidget* list = LoadScreen(name)) QMetaObject::invokeMethod(list, "LoadGroupProductList");
    } catch (const RuntimeError& e) {
        // The error is shown and goes no further, so start-up continues without the list.
        forms::ShowErrorNumberBox(e.number(), QStringLiteral("LoadGroupProductList: ") + e.description());
    }
}

}  // namespace

void LoadSessionAfterLogin() {
    ClearDefltData();
    GetDefltData();
    BindGenericForms();
    // The screen may be destroyed while it is shown; the QPointer then turns null and the unload
    // is skipped.
    QPointer<QWidget> language = new frmLanguageSelect;
    forms::ShowModal(language);
    if (language) forms::Unload(language);
    // The product list is loaded here once the product structure exists.
    LoadStartupCodeLists();
    LoadHiddenProductList();
    try {
        TranslateFormLabels(MainMenu(), gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the menu keeps its own captions.
    }
}

frmMain* MainMenu() {
    if (auto* loaded = qobject_cast<frmMain*>(forms::loadedScreen(QStringLiteral("frmMain")))) return loaded;
    return new frmMain;
}

void ShowMainMenu() { MainMenu()->show(); }

}  // namespace koru
