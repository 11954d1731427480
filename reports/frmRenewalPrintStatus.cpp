/*
 * Wires the print status dialog, which has OK as its one bound button and lets Esc press it.
 */
#include "reports/frmRenewalPrintStatus.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "reports/RenewalLetters_cr.h"

namespace koru {

frmRenewalPrintStatus::frmRenewalPrintStatus(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace RenewalLetters_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmRenewalPrintStatus_cmdOK_Click_Core(*this); });
    // The queue is read once, here; no other event of this form reads it again.
    forms::RunEvent({}, [this] { return frmRenewalPrintStatus_Form_Load_Core(*this); });
}

// Esc is OK.
void frmRenewalPrintStatus::reject() { cmdOK->click(); }

}  // namespace koru
