/*
 * Connects the renewal-date boxes and buttons to their cores, which do the work. Construction ends
 * with the load core, when controls and connections are already in place, and every later action
 * passes through RunEvent or, where the caller needs an answer, RunSteps.
 */
#include "newbusiness/frmRenewalDateInfo.h"

#include "newbusiness/RENEW_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

using namespace RENEW_cr;

frmRenewalDateInfo::frmRenewalDateInfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmRenewalDateInfo_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmRenewalDateInfo_cmdCancel_Click_Core(*this); });
    // Typed or pasted text is checked; what the screen puts in the boxes itself is not.
    for (forms::CountEdit* box : boxes())
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            forms::RunEvent({}, [this, box] { return frmRenewalDateInfo_txtRule_Change_Core(*this, box); });
        });
    forms::RunEvent({}, [this] { return frmRenewalDateInfo_Form_Load_Core(*this); });
}

std::array<forms::CountEdit*, 8> frmRenewalDateInfo::boxes() const {
    return {txtRenewedCt, txtDecMaxDaysLeft, txtRenewal1Notice, txtRenewal2Notice,
            txtRenewal3Notice, txtGraceCt, txtAutoLapse, txtFinalLapse};
}

// RunSteps hands back a success flag, which RunEvent's callers here do not use.
bool frmRenewalDateInfo::DispDetails() {
    return forms::RunSteps({}, [this] { return frmRenewalDateInfo_DispDetails_Core(*this); });
}

bool frmRenewalDateInfo::addupdaterec() {
    return forms::RunSteps({}, [this] { return frmRenewalDateInfo_addupdaterec_Core(*this); });
}

void frmRenewalDateInfo::QueryUnload(bool& cancel, int unloadMode) {
    // The lambda captures by reference, so the core is handed the caller's own cancel flag and not
    // a copy of it.
    forms::RunEvent({}, [&] { return frmRenewalDateInfo_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

void frmRenewalDateInfo::reject() {
    // Runs the Cancel core itself and does not click the button, so it runs even while cmdCancel
    // is disabled.
    forms::RunEvent({}, [this] { return frmRenewalDateInfo_cmdCancel_Click_Core(*this); });
}

}  // namespace koru
