#include "sections/schedules/frmFloatRiskDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/schedules/FrmFloatRiskDetail_Cr.h"

namespace koru {

using namespace FrmFloatRiskDetail_Cr;

frmFloatRiskDetail::frmFloatRiskDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmFloatRiskDetail&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(FrmFloatRiskDetail_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(FrmFloatRiskDetail_cmdCancel_Click_Core));
    forms::bind(cmdX, &QPushButton::clicked, core(FrmFloatRiskDetail_cmdX_Click_Core));
    forms::bind(cmdY, &QPushButton::clicked, core(FrmFloatRiskDetail_cmdY_Click_Core));
    connect(grdFloat, &forms::Grid::Click, this,
            [this](int, int) { forms::RunEvent({}, [this] { return FrmFloatRiskDetail_grdFloat_Click_Core(*this); }); });
    connect(grdFloat, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return FrmFloatRiskDetail_grdFloat_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::bind(grdFloat, &forms::Grid::SelChange, core(FrmFloatRiskDetail_grdFloat_SelChange_Core));
    forms::bind(txtEntry, &QLineEdit::textEdited, core(FrmFloatRiskDetail_txtEntry_Change_Core));
    forms::onKeyPress(txtEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return FrmFloatRiskDetail_txtEntry_KeyPress_Core(*this, keyAscii); });
    });
    forms::RunEvent({}, [this] { return FrmFloatRiskDetail_Form_Load_Core(*this); });
}

void frmFloatRiskDetail::FrmFloatRiskDetail_InitGrid() {
    forms::RunSteps({}, [this] { return FrmFloatRiskDetail_InitGrid_Core(*this); });
}
void frmFloatRiskDetail::FrmFloatRiskDetail_Get_FloatDtls() {
    forms::RunSteps({}, [this] { return FrmFloatRiskDetail_Get_FloatDtls_Core(*this); });
}
void frmFloatRiskDetail::FrmFloatRiskDetail_Get_FloatEnq() {
    forms::RunSteps({}, [this] { return FrmFloatRiskDetail_Get_FloatEnq_Core(*this); });
}
void frmFloatRiskDetail::FrmFloatRiskDetail_SelectText() {
    forms::RunSteps({}, [this] { return FrmFloatRiskDetail_SelectText_Core(*this); });
}
void frmFloatRiskDetail::FrmFloatRiskDetail_InsertRec() {
    forms::RunSteps({}, [this] { return FrmFloatRiskDetail_InsertRec_Core(*this); });
}

void frmFloatRiskDetail::reject() { cmdCancel->click(); }

}  // namespace koru
