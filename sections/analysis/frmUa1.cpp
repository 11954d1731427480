/*
 * Builds the first analysis screen and connects its controls to the functions of UA1_cr. The
 * constructor ends with the load step, so a constructed form is already filled but not yet shown.
 * The remaining methods wrap single steps in forms::RunSteps, so that the load and the event
 * functions can be run step by step on the same form.
 */
#include "sections/analysis/frmUa1.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/analysis/UA1_ba.h"
#include "sections/analysis/UA1_cr.h"

namespace koru {

using namespace UA1_cr;

frmUa1::frmUa1(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmUa1_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmUa1_cmdCancel_Click_Core(*this); });
    forms::bind(cmdPolicy, &QPushButton::clicked, [this] { return frmUa1_cmdPolicy_Click_Core(*this); });
    forms::bind(cmdUa2, &QPushButton::clicked, [this] { return frmUa1_cmdUa2_Click_Core(*this); });
    forms::onLostFocus(txtEstd, [this] { forms::RunEvent({}, [this] { return frmUa1_txtEstd_LostFocus_Core(*this); }); });
    // textChanged also fires when code sets the text, so this core can run during the load and not
    // only while the user types.
    forms::bind(txtPct, &QLineEdit::textChanged, [this] { return frmUa1_txtPct_Change_Core(*this); });
    forms::onLostFocus(txtPct, [this] { forms::RunEvent({}, [this] { return frmUa1_txtPct_LostFocus_Core(*this); }); });
    forms::bind(txtPctCapt, &QLineEdit::textChanged, [this] { return frmUa1_txtPctCapt_Change_Core(*this); });
    // One handler serves both focus events, so the holders box is formatted on entering as well as
    // on leaving.
    const auto formatHolders = [this] { forms::RunEvent({}, [this] { return frmUa1_txtHolders_Format_Core(*this); }); };
    forms::onGotFocus(txtHolders, formatHolders);
    forms::onLostFocus(txtHolders, formatHolders);
    forms::onKeyPress(txtHolders, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmUa1_txtHolders_KeyPress_Core(*this, key); });
    });
    // Stays the last statement: the load needs the controls from setupUi and the handlers
    // connected above.
    forms::RunEvent({}, [this] { return frmUa1_Form_Load_Core(*this); });
}

// The labels are done entirely in the step before; the main step has nothing to do and only
// reports success.
void frmUa1::DisplayLabels() {
    forms::RunSteps([] { return UA1_ba::frmUa1_DisplayLabels_Before(); }, [] { return true; });
}

void frmUa1::Enablefiled() {
    forms::RunSteps({}, [this] { return frmUa1_Enablefiled_Core(*this); });
}

void frmUa1::LoadEnqDetails() {
    forms::RunSteps({}, [this] { return frmUa1_LoadEnqDetails_Core(*this); });
}

// Refreshes mValues from the controls, so it has to run before a save uses them.
void frmUa1::loadvariable() {
    forms::RunSteps({}, [this] { return frmUa1_loadvariable_Core(*this); });
}

void frmUa1::SubUa1XQ5Conv() {
    forms::RunSteps({}, [this] { return frmUa1_SubUa1XQ5Conv_Core(*this); });
}

}  // namespace koru
