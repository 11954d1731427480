/*
 * Asks how to treat the endorsement and leaves the answer in two globals, gbOSPStyle and
 * gbOSPOneTime. The radio button's state controls whether OK is enabled, and OK and Cancel each
 * set both flags before unloading.
 */
#include "policy/maintenance/frmOSPStyleSelect.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/pointer.h"
#include "policy/selection_globals.h"

namespace koru {

frmOSPStyleSelect::frmOSPStyleSelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace OSPStyleSelect_cr;
    // The toggled signal also fires when code changes the button, so the load's preselection
    // passes through the same core as a user's click.
    forms::bind(optOneShot, &QRadioButton::toggled, [this] { return optOneShot_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

// Leaves cancel untouched, so this handler never holds the dialog open.
void frmOSPStyleSelect::Unload(bool& cancel) {
    (void)cancel;
    // The selection's OK sets the pointer back once the prompt has returned.
    forms::setMousePointer(forms::vbHourglass);
}

namespace OSPStyleSelect_cr {

bool Form_Load_Core(frmOSPStyleSelect& s) {
    s.optOSP->setEnabled(false);
    s.cmdOK->setEnabled(false);
    CenterForm(&s);
    // An endorsement style of "S" arrives with One Time already chosen, and OK can be pressed at
    // once; with another style the user has to choose it first.
    if (gstrEndtStyleCd == u"S") {
        s.optOneShot->setChecked(true);
        s.cmdOK->setEnabled(true);
    }
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return true;
}

bool optOneShot_Click_Core(frmOSPStyleSelect& s) {
    s.cmdOK->setEnabled(s.optOneShot->isChecked());
    return true;
}

bool cmdOK_Click_Core(frmOSPStyleSelect& s) {
    // Without the choice OK does nothing: the flags keep their values and the dialog stays open.
    if (!s.optOneShot->isChecked()) return true;
    gbOSPStyle = false;
    gbOSPOneTime = true;
    forms::Unload(&s);
    return true;
}

bool cmdCancel_Click_Core(frmOSPStyleSelect& s) {
    gbOSPOneTime = false;
    gbOSPStyle = false;
    forms::Unload(&s);
    return true;
}

}  // namespace OSPStyleSelect_cr
}  // namespace koru
