/*
 * Connects the buttons and the grid of the process screen to the cores in Process_cr, then runs
 * the load core. The public methods only pass the screen on to functions of the same names there.
 */
#include "shell/frmProcess.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "shell/Process_cr.h"

namespace koru {

frmProcess::frmProcess(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace Process_cr;
    forms::bind(cmdProcStatRefresh, &QPushButton::clicked,
                [this] { return frmProcess_cmdProcStatRefresh_Click_Core(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return frmProcess_cmdDelete_Click_Core(*this); });
    forms::bind(cmdAll, &QPushButton::clicked, [this] { return frmProcess_cmdAll_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmProcess_cmdOK_Click_Core(*this); });
    forms::bind(grdClntSrvr, &forms::Grid::Click, [this] { return frmProcess_grdClntSrvr_click_Core(*this); });
    forms::bind(grdClntSrvr, &forms::Grid::DblClick, [this] { return frmProcess_grdClntSrvr_dblclick_Core(*this); });
    // Connected directly because the core needs the signal's arguments. keyCode stays a reference
    // all the way, so a change the core makes to it gets back to the grid.
    connect(grdClntSrvr, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmProcess_grdClntSrvr_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::RunEvent({}, [this] { return frmProcess_Form_Load_Core(*this); });
}

void frmProcess::BuildGrid(const QString& commandText) { Process_cr::BuildGrid(*this, commandText); }
void frmProcess::ClearGrid() { Process_cr::ClearGrid(*this); }
void frmProcess::ProcessLabel() { Process_cr::ProcessLabel(*this); }

void frmProcess::QueryUnload(bool& cancel, int unloadMode) {
    // The core receives the caller's cancel by reference, so its decision to keep the screen open
    // reaches whoever asked.
    forms::RunEvent({}, [&] { return Process_cr::frmProcess_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

void frmProcess::reject() {
    // Escape closes as the window's close button does.
    bool cancel = false;
    // QDialog::reject is not called; the core gets the mode of the window's close button and
    // handles Esc from there.
    QueryUnload(cancel, forms::vbFormControlMenu);
}

}  // namespace koru
