/*
 * Wires the renewal letters dialog to its cores; the form itself keeps just the recording flag
 * that they test.
 */
#include "reports/frmRenewalLetters.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "reports/RenewalLetters_cr.h"

namespace koru {

frmRenewalLetters::frmRenewalLetters(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace RenewalLetters_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmRenewalLetters_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmRenewalLetters_cmdCancel_Click_Core(*this); });
    // Bound before the load, so that the focus the load gives to this box can already set the
    // status bar text.
    forms::onGotFocus(txtUserName, [this] { forms::RunEvent({}, [this] { return frmRenewalLetters_txtUserName_GotFocus_Core(*this); }); });
    forms::onGotFocus(txtExtension, [this] { forms::RunEvent({}, [this] { return frmRenewalLetters_txtExtension_GotFocus_Core(*this); }); });
    forms::RunEvent({}, [this] { return frmRenewalLetters_Form_Load_Core(*this); });
}

// The load core calls this, so its RunEvent is nested inside the one that runs the load.
void frmRenewalLetters::ClearInputControls() {
    forms::RunEvent({}, [this] { return RenewalLetters_cr::frmRenewalLetters_ClearInputControls_Core(*this); });
}

// Esc is Cancel.
void frmRenewalLetters::reject() { cmdCancel->click(); }

}  // namespace koru
