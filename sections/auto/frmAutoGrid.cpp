/*
 * Connects the vehicle schedule's widgets to free functions that take the form by reference, so
 * the form holds the state and the cores hold the behaviour. A user's action goes through RunEvent
 * to its core, while the named form methods go through RunSteps to theirs. Construction has to
 * fill the option array and connect the signals before the load core runs against the form.
 */
#include "sections/auto/frmAutoGrid.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "sections/auto/AutoGrid_ba.h"
#include "sections/auto/AutoGrid_cr.h"

namespace koru {

using namespace AutoGrid_cr;

frmAutoGrid::frmAutoGrid(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Comes before wire() and the load: wire() connects through these pointers, which are null
    // until setupUi has created the buttons and this line has copied them.
    optAddModDel = {optAddModDel_0, optAddModDel_1, optAddModDel_2};
    forms::markLoaded(this);
    wire();
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmAutoGrid::wire() {
    // Adapts a core to the callable without arguments that bind takes. The form pointer and the
    // function pointer are captured by value, so the result stays usable after wire() returns.
    const auto core = [this](bool (*f)(frmAutoGrid&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(cmdCancel_Click_Core));
    forms::bind(cmdX, &QPushButton::clicked, core(cmdX_Click_Core));
    forms::bind(cmdY, &QPushButton::clicked, core(cmdY_Click_Core));
    // The index is captured by value, giving each button its own 0, 1 or 2. QRadioButton::clicked
    // is not emitted by setChecked, so code that changes the option has to call optAddModDel_Click
    // itself.
    for (qint16 i = 0; i < qint16(optAddModDel.size()); ++i)
        connect(optAddModDel[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAddModDel_Click(i); });
    // QComboBox::activated follows a user's choice, not setCurrentIndex, so selecting an entry
    // from code does not run this core.
    forms::bind(cmbVehicleType, &QComboBox::activated, core(cmbVehicleType_click_Core));
    forms::bind(cmbMakeModel, &QComboBox::activated, core(cmbMakeModel_Click_Core));
    forms::onControlKeyDown(cmbVehicleType, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return cmbVehicleType_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::onControlKeyDown(cmbMakeModel, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return cmbMakeModel_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::onGotFocus(txtEntry, [this] { forms::RunEvent({}, [this] { return txtEntry_GotFocus_Core(*this); }); });
    // The date box shares the text box's focus core; key presses go to separate cores.
    forms::onGotFocus(txtDateEntry, [this] { forms::RunEvent({}, [this] { return txtEntry_GotFocus_Core(*this); }); });
    forms::onKeyPress(txtEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return txtEntry_KeyPress_Core(*this, keyAscii); });
    });
    forms::onKeyPress(txtDateEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return txtDateEntry_KeyPress_Core(*this, keyAscii); });
    });
    forms::onLostFocus(txtDateEntry, [this] {
        forms::RunEvent({}, [this] { return txtDateEntry_LostFocus_Core(*this); });
    });
    forms::onGridClicks(
        grdAutoDtls, [this] { forms::RunEvent({}, [this] { return grdAutoDtls_click_Core(*this); }); },
        [this] { forms::RunEvent({}, [this] { return grdAutoDtls_DblClick_Core(*this); }); });
    forms::bind(grdAutoDtls, &forms::Grid::SelChange, core(grdAutoDtls_SelChange_Core));
    connect(grdAutoDtls, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return grdAutoDtls_KeyDown_Core(*this, keyCode, shift); });
    });
    // The before-hook does the work here and can change keyAscii through the reference. The body
    // just reports success.
    connect(grdAutoDtls, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent([&] { return AutoGrid_ba::grdAutoDtls_KeyPress_Before(*this, keyAscii); },
                        [] { return true; });
    });
}

void frmAutoGrid::frmAutoGrid_DispPropDetails() {
    forms::RunSteps({}, [this] { return DispPropDetails_Core(*this); });
}
void frmAutoGrid::frmAutoGrid_AddModAutoDtlRec() {
    forms::RunSteps({}, [this] { return AddModAutoDtlRec_Core(*this, mbSaveFailed, miAddModDel); });
}
void frmAutoGrid::frmAutoGrid_DeleteAutoDtlRec() {
    forms::RunSteps({}, [this] { return DeleteAutoDtlRec_Core(*this); });
}
void frmAutoGrid::frmAutoGrid_InitGrid() { forms::RunSteps({}, [this] { return InitGrid_Core(*this); }); }
void frmAutoGrid::frmAutoGrid_DisplayGridLabels() {
    forms::RunSteps({}, [this] { return DisplayGridLabels_Core(*this); });
}
void frmAutoGrid::optAddModDel_Click(qint16 index) {
    forms::RunEvent({}, [this, index] { return optAddModDel_Click_Core(*this, index); });
}

// QDialog sends both Esc and the window's close button through reject(). The base version is not
// called, so closing is left to the Cancel handling, and a disabled cmdCancel makes both do
// nothing.
void frmAutoGrid::reject() { cmdCancel->click(); }

}  // namespace koru
