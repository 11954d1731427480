/*
 * Runs the policy maintenance chooser: its load translates the captions and applies the user's
 * rights, and its two buttons start the change of producer or the cancel/rewrite.
 */
#include "shell/frmPolMaint.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "shell/Main_cr.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"
#include "shell/transaction.h"

namespace koru {

frmPolMaint::frmPolMaint(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Must come before Form_Load: the rights enable this screen's buttons only if
    // forms::loadedScreen finds it.
    forms::markLoaded(this);
    forms::bind(cmdMTCOP, &QPushButton::clicked, [] { return Main_cr::frmPolMaint_cmdMTCOP_Click_Core(); });
    forms::bind(cmdCancRewrite, &QPushButton::clicked, [this] { return cmdCancRewrite_Click(); });
    forms::RunEvent({}, [this] { return Form_Load(); });
}

bool frmPolMaint::Form_Load() {
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(this);
    // Applying the rights enables the buttons the user holds.
    LoadMenuRights();
    // The result of LoadMenuRights is not used, so the screen loads even when the rights could not
    // be read.
    return true;
}

bool frmPolMaint::cmdCancRewrite_Click() {
    forms::setMousePointer(forms::vbHourglass);
    gbCancelRewrite = true;
    gbSelectPolicyMode = true;
    gstrAppMode = QStringLiteral("CS");
    gfrmNext.set(QStringLiteral("frmPolicySelect"));
    // The globals above are set before this call; the main menu is disabled only if it succeeds,
    // but the chooser closes either way.
    if (load_clntsrvr()) DisableMainMenu();
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(this);
    return true;
}

}  // namespace koru
