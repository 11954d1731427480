/*
 * Wires the schedule screen's buttons, lists, entry box and grid to the cores, then runs the load.
 * Control events and the load run as events, whereas the public methods, which the cores call on
 * the form, run their core through RunSteps. CheckValid and Insert hand a local result to the core
 * by reference and return it. The layout and the controls must be in place before wireAndLoad is
 * called.
 */
#include "sections/specialty/SpecialtySchedule.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "sections/specialty/SpecialtySchedule_cr.h"


namespace koru {

using namespace SpecialtySchedule_cr;

void SpecialtyScheduleForm::wireAndLoad() {
    // Turns a core into a callable without arguments; f is captured by value because the callable
    // outlives this function.
    const auto core = [this](bool (*f)(SpecialtyScheduleForm&)) { return [this, f] { return f(*this); }; };
    forms::bind(OK, &QPushButton::clicked, core(cmdOK_Click_Core));
    forms::bind(Cancel, &QPushButton::clicked, core(cmdCancel_Click_Core));
    // A press acts once, on its click.
    forms::bind(CancelEntry, &QPushButton::clicked, core(cmdX_Click_Core));
    forms::bind(AcceptEntry, &QPushButton::clicked, core(cmdY_Click_Core));
    // takeParts sets only the first two of these lists; the others stay null on a screen that does
    // not set them.
    for (QComboBox* list : {EstRevList, NatureList, NetWorthList, ProfileList})
        if (list) forms::bind(list, &QComboBox::activated, core(HeaderList_Click_Core));
    forms::bind(CountryList, &QComboBox::activated, core(cmbGridOption_Click_Core));
    forms::onLostFocus(CountryList, [this] { forms::RunEvent({}, [this] { return cmbGridOption_LostFocus_Core(*this); }); });
    forms::onGotFocus(Entry, [this] { forms::RunEvent({}, [this] { return txtEntry_GotFocus_Core(*this); }); });
    forms::onLostFocus(Entry, [this] { forms::RunEvent({}, [this] { return txtEntry_LostFocus_Core(*this); }); });
    // The key is passed by reference, so that what the core makes of it reaches the caller.
    forms::onKeyPress(Entry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return txtEntry_KeyPress_Core(*this, keyAscii); });
    });

    forms::onGridClicks(
        Grid, [this] { forms::RunEvent({}, [this] { return grid_Click_Core(*this); }); },
        [this] { forms::RunEvent({}, [this] { return grid_DblClick_Core(*this); }); });
    forms::bind(Grid, &forms::Grid::SelChange, core(grid_SelChange_Core));
    // A core swallows a key by setting keyCode to 0; shift comes by value and can only be read.
    connect(Grid, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return grid_KeyDown_Core(*this, keyCode, shift); });
    });
    connect(Grid, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return grid_KeyPress_Core(*this, keyAscii); });
    });
    // Last, since the load moves the grid's current cell and the handlers for that are to be
    // connected by then.
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void SpecialtyScheduleForm::InitGrid() { forms::RunSteps({}, [this] { return InitGrid_Core(*this); }); }
void SpecialtyScheduleForm::DisplayGridLabels() {
    forms::RunSteps({}, [this] { return DisplayGridLabels_Core(*this); });
}
void SpecialtyScheduleForm::LoadCountries() { forms::RunSteps({}, [this] { return LoadCountries_Core(*this); }); }
void SpecialtyScheduleForm::LoadCommon() { forms::RunSteps({}, [this] { return LoadCommon_Core(*this); }); }
void SpecialtyScheduleForm::loadDefault() { forms::RunSteps({}, [this] { return loadDefault_Core(*this); }); }
void SpecialtyScheduleForm::RefreshGrid() { forms::RunSteps({}, [this] { return RefreshGrid_Core(*this); }); }
void SpecialtyScheduleForm::DeleteRow() { forms::RunSteps({}, [this] { return DeleteRow_Core(*this); }); }
void SpecialtyScheduleForm::EscapeRoutine() { forms::RunSteps({}, [this] { return EscapeRoutine_Core(*this); }); }

qint16 SpecialtyScheduleForm::CheckValid() {
    // A core that stops early leaves 0, not valid.
    qint16 result = 0;
    forms::RunSteps({}, [&] { return CheckValid_Core(*this, result); });
    return result;
}

bool SpecialtyScheduleForm::Insert() {
    // Stays false unless the core reaches its end, past the commit.
    bool result = false;
    forms::RunSteps({}, [&] { return Insert_Core(*this, result); });
    return result;
}

// Presses the button instead of closing the dialog directly, so the queued deletes are dropped on
// Esc too. A disabled Cancel would make Esc do nothing.
void SpecialtyScheduleForm::reject() { Cancel->click(); }

}  // namespace koru
