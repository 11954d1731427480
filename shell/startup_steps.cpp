#include "shell/startup_steps.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "producers/producer_context.h"
#include "shell/defaults.h"
#include "shell/frmLanguageSelect.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

namespace koru {

void DisableMainMenu() {
    frmMain* m = MainMenu();
    for (const frmMain::CommandPair& p : m->commandPairs()) p.button->setEnabled(false);
    for (const frmMain::CommandPair& p : m->commandPairs()) p.menu->setEnabled(p.button->isEnabled());
}

void LoadSessionAfterLogin() {
    ClearDefltData();
    GetDefltData();
    BindGenericForms();
    QPointer<QWidget> language = new frmLanguageSelect;
    forms::ShowModal(language);
    if (language) forms::Unload(language);
    // The product list is loaded here once the product structure exists.
    LoadStartupCodeLists();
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
