/*
 * Connects the contract value dialog's buttons and its load to the cores. The screen is registered
 * as loaded and its buttons are bound before the load core runs, and that core calls back into
 * Loaddata for the values.
 */
#include "sections/liability/frmMoneyLiabGuardDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/liability/MCLibGrd_cr.h"

namespace koru {

using namespace MCLibGrd_cr;

frmMoneyLiabGuardDetail::frmMoneyLiabGuardDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmMoneyLiabGuardDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return frmMoneyLiabGuardDetail_cmdCancel_Click_Core(*this); });
    // The button has no action of its own.
    forms::bind(cmdLimitLiab, &QPushButton::clicked, [] { return true; });
    forms::RunEvent({}, [this] { return frmMoneyLiabGuardDetail_Form_Load_Core(*this); });
}

void frmMoneyLiabGuardDetail::Loaddata() {
    // Runs as steps inside the load event; the result is dropped, so a failed read does not stop
    // the load.
    forms::RunSteps({}, [this] { return frmMoneyLiabGuardDetail_Loaddata_Core(*this); });
}

}  // namespace koru
