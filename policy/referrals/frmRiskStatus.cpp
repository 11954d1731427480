/*
 * Wires the dialog's grid and buttons to the free functions of RiskStatus_cr, which receive the
 * dialog by reference and do the work; the class itself keeps only the state they share.
 */
#include "policy/referrals/frmRiskStatus.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/referrals/RiskStatus_cr.h"

namespace koru {

frmRiskStatus::frmRiskStatus(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace RiskStatus_cr;
    // The grid's signal carries the column first and the row second; only the row matters to the
    // handlers.
    connect(grdRiskStatus, &forms::Grid::Click, this, [this](int, int row) {
        forms::RunEvent({}, [&] { return frmRiskStatus_grdRiskStatus_Click_Core(*this, row); });
    });
    connect(grdRiskStatus, &forms::Grid::DblClick, this, [this](int, int row) {
        forms::RunEvent({}, [&] { return frmRiskStatus_grdRiskStatus_DblClick_Core(*this, row); });
    });
    forms::bind(cmdViewMsgs, &QPushButton::clicked, [this] { return frmRiskStatus_cmdViewMsgs_Click_Core(*this); });
    forms::bind(cmdSelect, &QPushButton::clicked, [this] { return frmRiskStatus_cmdSelect_Click_Core(*this); });
    forms::bind(cmdClose, &QPushButton::clicked, [this] { return frmRiskStatus_cmdClose_Click_Core(*this); });
    // Load comes last, once the controls exist, the screen is marked loaded and the handlers above
    // are connected.
    forms::RunEvent({}, [this] { return frmRiskStatus_Form_Load_Core(*this); });
}

void frmRiskStatus::InitPassToContinue(int row) {
    forms::RunEvent({}, [&] { return RiskStatus_cr::frmRiskStatus_InitPassToContinue_Core(*this, row); });
}

}  // namespace koru
