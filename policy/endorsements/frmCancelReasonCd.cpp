/*
 * Wires the cancellation reason dialog's buttons to their handlers and runs its load step inside
 * the constructor, so the load has run before the caller can show the dialog. Closing by Escape
 * goes through cmdCancel, so it does nothing while that button is disabled.
 */
#include "policy/endorsements/frmCancelReasonCd.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/endorsements/CancelReasonCd_ba.h"
#include "policy/endorsements/CancelReasonCd_cr.h"

namespace koru {

frmCancelReasonCd::frmCancelReasonCd(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return CancelReasonCd_cr::cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return CancelReasonCd_cr::cmdCancel_Click_Core(*this); });
    forms::RunEvent([this] { return CancelReasonCd_ba::Form_Load_Before(*this); },
                    [this] { return CancelReasonCd_cr::Form_Load_Core(*this); });
}

// Runs the fill as steps with no before-hook, unlike the load, which passes one.
bool frmCancelReasonCd::PopulateResnCodes() {
    return forms::RunSteps({}, [this] { return CancelReasonCd_cr::PopulateResnCodes_Core(*this); });
}

// Escape and the close box leave as Cancel does.
void frmCancelReasonCd::reject() { cmdCancel->click(); }

}  // namespace koru
