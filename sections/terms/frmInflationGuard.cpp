/*
 * Connects the inflation guard screen's buttons, grid and entry box to the core functions that do
 * the work. The load core runs at the end of the constructor, when the handlers are already
 * connected. Events reach their cores through bind or RunEvent, the public methods through
 * RunSteps.
 */
#include "sections/terms/frmInflationGuard.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "sections/terms/frmInflationGuard_cr.h"

namespace koru {

using namespace frmInflationGuard_cr;

frmInflationGuard::frmInflationGuard(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Fits only cores that take the screen alone; handlers that need a key or shift state have
    // their own lambdas below.
    const auto core = [this](bool (*f)(frmInflationGuard&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmInflationGuard_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmInflationGuard_cmdCancel_Click_Core));
    forms::bind(cmdX, &QPushButton::clicked, core(frmInflationGuard_cmdX_Click_Core));
    forms::bind(cmdY, &QPushButton::clicked, core(frmInflationGuard_cmdY_Click_Core));
    connect(grdComm, &forms::Grid::Click, this,
            [this](int, int) { forms::RunEvent({}, [this] { return frmInflationGuard_grdComm_Click_Core(*this); }); });
    // The key stays a reference from the signal to the core, so a value the core writes gets back
    // to the grid. A copy along the way would lose it.
    connect(grdComm, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmInflationGuard_grdComm_KeyPress_Core(*this, keyAscii); });
    });
    connect(grdComm, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmInflationGuard_grdComm_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::bind(grdComm, &forms::Grid::SelChange, core(frmInflationGuard_grdComm_SelChange_Core));
    forms::onKeyPress(txtEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmInflationGuard_txtEntry_KeyPress_Core(*this, keyAscii); });
    });
    forms::onGotFocus(
        txtEntry, [this] { forms::RunEvent({}, [this] { return frmInflationGuard_txtEntry_GotFocus_Core(*this); }); });
    forms::RunEvent({}, [this] { return frmInflationGuard_Form_Load_Core(*this); });
}

void frmInflationGuard::InitTextBoxes() {
    forms::RunSteps({}, [this] { return frmInflationGuard_InitTextBoxes_Core(*this); });
}
void frmInflationGuard::DisplayGridLabels() {
    forms::RunSteps({}, [this] { return frmInflationGuard_DisplayGridLabels_Core(*this); });
}
void frmInflationGuard::InitGrid() {
    forms::RunSteps({}, [this] { return frmInflationGuard_InitGrid_Core(*this); });
}
void frmInflationGuard::ConstructCommObjects() {
    forms::RunSteps({}, [this] { return frmInflationGuard_ConstructCommObjects_Core(*this); });
}
void frmInflationGuard::ClearGrid() {
    forms::RunSteps({}, [this] { return frmInflationGuard_ClearGrid_Core(*this); });
}
// The row number leaves through the captured variable because the step's own result is a success
// flag, and row 0 returned there would read as a failure.
qint16 frmInflationGuard::LastNonEmptyRow() {
    qint16 last = 0;
    forms::RunSteps({}, [&] {
        last = frmInflationGuard_LastNonEmptyRow_Core(*this);
        return true;
    });
    return last;
}

// Leaves the decision to Cancel's core, so Esc and the button can't drift apart.
void frmInflationGuard::reject() { cmdCancel->click(); }

}  // namespace koru
