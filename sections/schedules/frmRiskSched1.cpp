#include "sections/schedules/frmRiskSched1.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/schedules/frmRiskSched1_cr.h"

namespace koru {

using namespace frmRiskSched1_cr;

frmRiskSched1::frmRiskSched1(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmRiskSched1&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmRiskSched1_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmRiskSched1_cmdCancel_Click_Core));
    forms::bind(cmdDesc, &QPushButton::clicked, core(frmRiskSched1_cmdDesc_Click_Core));
    forms::bind(cmdX, &QPushButton::clicked, core(frmRiskSched1_cmdX_Click_Core));
    forms::bind(cmdY, &QPushButton::clicked, core(frmRiskSched1_cmdY_Click_Core));
    connect(grdRskSched, &forms::Grid::Click, this,
            [this](int, int) { forms::RunEvent({}, [this] { return frmRiskSched1_grdRskSched_Click_Core(*this); }); });
    connect(grdRskSched, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmRiskSched1_grdRskSched_KeyPress_Core(*this, keyAscii); });
    });
    connect(grdRskSched, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmRiskSched1_grdRskSched_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::bind(grdRskSched, &forms::Grid::SelChange, core(frmRiskSched1_grdRskSched_SelChange_Core));
    forms::onKeyPress(txtGridEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmRiskSched1_txtGridEntry_KeyPress_Core(*this, keyAscii); });
    });
    forms::onGotFocus(txtGridEntry, [this] {
        forms::RunEvent({}, [this] { return frmRiskSched1_txtGridEntry_GotFocus_Core(*this); });
    });
    forms::RunEvent({}, [this] { return frmRiskSched1_Form_Load_Core(*this); });
}

void frmRiskSched1::DisplayGridLabels() {
    forms::RunSteps({}, [this] { return frmRiskSched1_DisplayGridLabels_Core(*this); });
}
void frmRiskSched1::InitGrid() {
    forms::RunSteps({}, [this] { return frmRiskSched1_InitGrid_Core(*this); });
}
void frmRiskSched1::RemEmptyRow() {
    forms::RunSteps({}, [this] { return frmRiskSched1_RemEmptyRow_Core(*this); });
}

void frmRiskSched1::reject() { cmdCancel->click(); }

}  // namespace koru
