#include "shell/ExitOpt_cr.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "shell/exit.h"
#include "shell/frmExitOpt.h"
#include "shell/frmMain.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"
#include "shell/transaction.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace koru::ExitOpt_cr {

bool frmExitOpt_Form_Load_Core(frmExitOpt& s) {
    DisableMainMenu();
    CenterFormOver(MainMenu(), &s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the dialog keeps its own captions.
    }
    s.lblQuestion->setText(GetMessageText(1886));
    gfrmProcessCaller = &s;
    gbExitConfirmed = false;
    return true;
}

bool frmExitOpt_Form_Activate_Core(frmExitOpt& s) {
    s.cmdOK->setFocus();
    return true;
}

bool frmExitOpt_cmdOK_Click_Core(frmExitOpt& s) {
    if (s.optRevProcess->isChecked()) {
        gbProcessAdminMode = true;
        gfrmNext.clear();
        s.hide();
        if (QWidget* process = LoadScreen(QStringLiteral("frmProcess"))) {
            forms::ShowModal(process);
        } else {
            // Nothing to review on: the menu comes back as the process status would give it.
            gfrmProcessCaller = nullptr;
            RefreshMainMenuRights();
        }
        forms::Unload(&s);
    } else if (s.optExit->isChecked()) {
        gfrmProcessCaller = nullptr;
        gbExitConfirmed = true;
        forms::Unload(&s);
    }
    return true;
}

bool frmExitOpt_cmdCancel_Click_Core(frmExitOpt& s) {
    RefreshMainMenuRights();
    gfrmProcessCaller = nullptr;
    forms::Unload(&s);
    MainMenu()->activateWindow();
    return true;
}

bool frmExitOpt_Form_QueryUnload_Core(frmExitOpt& s, bool& cancel, int unloadMode) {
    // Closing the dialog by its frame is Cancel, so the menu never stays disabled.
    if (unloadMode == forms::vbFormControlMenu) {
        cancel = true;
        s.cmdCancel->click();
    }
    return true;
}

bool frmExitOpt_Form_Unload_Core(frmExitOpt&) {
    // The exit was confirmed: the program ends as the main menu's Exit would end it.
    if (gbExitConfirmed) CloseDownAndEnd();
    return true;
}

}  // namespace koru::ExitOpt_cr
