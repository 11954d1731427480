/*
 * Connects the copy dialog to its core functions, which work on the dialog's own fields. The
 * public methods return their core's result to the caller.
 */
#include "policy/selection/frmGetPolicy.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/selection/GetPolcy_cr.h"

namespace koru {

frmGetPolicy::frmGetPolicy(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return GetPolcy_cr::cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return GetPolcy_cr::cmdCancel_Click_Core(*this); });
    // The load is the one event here with a step of its own ahead of the core.
    forms::RunEvent([this] { return GetPolcy_cr::Form_Load_Before(*this); },
                    [this] { return GetPolcy_cr::Form_Load_Core(*this); });
}

// The core receives nothing but the dialog, so the source of the copy has to stand in its fields
// by then.
bool frmGetPolicy::GetCopyFromPolicy() {
    return forms::RunSteps({}, [this] { return GetPolcy_cr::GetCopyFromPolicy_Core(*this); });
}

bool frmGetPolicy::GetDurlInfo() {
    return forms::RunSteps({}, [this] { return GetPolcy_cr::GetDurlInfo_Core(*this); });
}

bool frmGetPolicy::OverlayDurlInfo() {
    return forms::RunSteps({}, [this] { return GetPolcy_cr::OverlayDurlInfo_Core(*this); });
}

// Escape and the close box act as Cancel: during the wait they end it.
void frmGetPolicy::reject() { cmdCancel->click(); }

}  // namespace koru
