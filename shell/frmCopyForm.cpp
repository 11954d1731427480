/*
 * Runs the start-up from the constructor, so creating the object is what starts the program's
 * work.
 */
#include "shell/frmCopyForm.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/CopyForm_ba.h"
#include "shell/CopyForm_cr.h"

namespace koru {

frmCopyForm::frmCopyForm(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return CopyForm_cr::frmCopyForm_cmdOK_Click_Core(*this); });
    // The before step is handed over ahead of the load core, and the outcome is kept for the
    // creator to read.
    mbStarted = forms::RunEvent([] { return CopyForm_ba::frmCopyForm_Form_Load_Before(); },
                                [this] { return CopyForm_cr::frmCopyForm_Form_Load_Core(*this); });
}

}  // namespace koru
