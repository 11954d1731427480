/*
 * Wires the details screen to its cores: each button, grid change and public method goes through
 * forms::RunEvent with a hook, empty except for the load, and a core. The constructor makes the
 * controls, connects them and runs the load last, so the load has run by the time the constructor
 * returns.
 */
#include "sections/cbu/frmCHNCBUDetails.h"

#include "common/globals.h"
#include "platform/forms/event.h"
#include "sections/cbu/CHNCBUDetails_ba.h"
#include "sections/cbu/CHNCBUDetails_cr.h"

namespace koru {

using namespace CHNCBUDetails_cr;

frmCHNCBUDetails::frmCHNCBUDetails(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The core is captured by value as a plain function pointer, since the connection outlives
    // this constructor.
    const auto on = [this](QPushButton* button, bool (*core)(frmCHNCBUDetails&)) {
        connect(button, &QPushButton::clicked, this, [this, core] { forms::RunEvent({}, [this, core] { return core(*this); }); });
    };
    on(cmdGenDtlAdd, cmdGenDtlAdd_Click_Core);
    on(cmdGenDtlDel, cmdGenDtlDel_Click_Core);
    on(cmdSect6DtlAdd, cmdSect6DtlAdd_Click_Core);
    on(cmdSect6DtlDel, cmdSect6DtlDel_Click_Core);
    on(cmdOK, cmdOK_Click_Core);
    on(cmdCancel, cmdCancel_Click_Core);
    connect(sprdGenDtls, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return sprdGenDtls_Change_Core(*this, col, row); });
    });
    connect(sprdSect6Dtls, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return sprdSect6Dtls_Change_Core(*this, col, row); });
    });
    forms::RunEvent([this] { return CHNCBUDetails_ba::Form_Load_Before(*this); },
                    [this] { return Form_Load_Core(*this); });
}

bool frmCHNCBUDetails::viewOnly() { return gstrAppMode == u"QS" || gstrAppMode == u"XS"; }

void frmCHNCBUDetails::LoadLstOfValues() { forms::RunEvent({}, [this] { return LoadLstOfValues_Core(*this); }); }
void frmCHNCBUDetails::SetupGrid() { forms::RunEvent({}, [this] { return SetupGrid_Core(*this); }); }
// The lambda returns true whatever the core finds and carries the answer out through stored, so a
// section without packages does not look like a failed event. If the core does not finish, stored
// stays false.
bool frmCHNCBUDetails::LoadSavedValues() {
    bool stored = false;
    forms::RunEvent({}, [this, &stored] {
        stored = LoadSavedValues_Core(*this);
        return true;
    });
    return stored;
}
void frmCHNCBUDetails::LoadDefaults() { forms::RunEvent({}, [this] { return LoadDefaults_Core(*this); }); }
void frmCHNCBUDetails::ValidateForm() { forms::RunEvent({}, [this] { return ValidateForm_Core(*this); }); }

// An unload in another mode passes unasked.
void frmCHNCBUDetails::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu && !CancelConfirmed()) cancel = true;
}

}  // namespace koru
