/*
 * Connects the dialog's controls and public methods to the functions of SBind_cr, which receive
 * the dialog by reference; no method here does work on the grid itself, and loading is the
 * constructor's last step.
 */
#include "policy/referrals/frmSBind.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "policy/referrals/SBind_cr.h"

namespace koru {

frmSBind::frmSBind(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace SBind_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmSBind_cmdOK_Click_Core(*this); });
    forms::bind(grdClntSrvr, &forms::Grid::Click, [this] { return frmSBind_grdClntSrvr_click_Core(*this); });
    forms::bind(grdClntSrvr, &forms::Grid::DblClick, [this] { return frmSBind_grdClntSrvr_dblclick_Core(*this); });
    // The key code travels by reference, so what the core function writes into it gets back to the
    // grid that raised the signal.
    connect(grdClntSrvr, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmSBind_grdClntSrvr_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::RunEvent({}, [this] { return frmSBind_Form_Load_Core(*this); });
}

void frmSBind::SBindLabel() {
    forms::RunEvent({}, [this] { return SBind_cr::frmSBind_SBindLabel_Core(*this); });
}

void frmSBind::BuildGrid(const QString& commandText) {
    forms::RunEvent({}, [&] { return SBind_cr::frmSBind_BuildGrid_Core(*this, commandText); });
}

void frmSBind::ClearGrid(forms::Grid* grid) {
    forms::RunEvent({}, [&] { return SBind_cr::frmSBind_ClearGrid_Core(*this, grid); });
}

void frmSBind::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return SBind_cr::frmSBind_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

void frmSBind::reject() {
    // Escape closes as the window's close box does.
    bool cancel = false;
    // QDialog::reject is not called and cancel is not read afterwards, so whether the dialog goes
    // away rests with the core function behind QueryUnload.
    QueryUnload(cancel, forms::vbFormControlMenu);
}

}  // namespace koru
