/*
 * Connects the lost-information dialog to its core functions, each guarded by RunTrapped. The
 * constructor makes the connections first and runs the load core last. The company and reason
 * lists can be loaded through public operations that add RunSteps around the guard.
 */
#include "policy/covernotes/frmCHNLostInfo.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "policy/covernotes/modCHNLostInfo_cr.h"
#include "policy/covernotes/trapped_event.h"

namespace koru {

using namespace modCHNLostInfo_cr;

frmCHNLostInfo::frmCHNLostInfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // OK and Cancel are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The screen is marked as loaded before its load core runs.
    forms::markLoaded(this);
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return RunTrapped([this] { return cmdOk_Click_Core(*this); }); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return RunTrapped([this] { return cmdCancel_Click_Core(*this); }); });
    forms::onLostFocus(txtExpiryDt, [this] { RunTrapped([this] { return txtExpiryDt_LostFocus_Core(*this); }); });
    forms::RunEvent({}, [this] { return RunTrapped([this] { return Form_Load_Core(*this); }); });
}

bool frmCHNLostInfo::LoadCompanies() {
    return forms::RunSteps({}, [this] { return RunTrapped([this] { return LoadCompanies_Core(*this); }); });
}
bool frmCHNLostInfo::LoadReasons() {
    return forms::RunSteps({}, [this] { return RunTrapped([this] { return LoadReasons_Core(*this); }); });
}

// Only a close from the window's own menu is refused; other modes leave cancel as the caller set
// it, so an unload by the program is not held back here.
void frmCHNLostInfo::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu) cancel = true;
}

// Escape is Cancel.
void frmCHNLostInfo::reject() { cmdCancel->click(); }

}  // namespace koru
