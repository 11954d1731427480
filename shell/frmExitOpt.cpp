/*
 * Passes the events of the exit choice to its core functions. The load runs once in the
 * constructor and the activation at each showing, so the load comes first.
 */
#include "shell/frmExitOpt.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "shell/ExitOpt_cr.h"

namespace koru {

frmExitOpt::frmExitOpt(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return ExitOpt_cr::frmExitOpt_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return ExitOpt_cr::frmExitOpt_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_Form_Load_Core(*this); });
}

void frmExitOpt::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return ExitOpt_cr::frmExitOpt_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// The cancel argument is ignored: an unload can be refused in QueryUnload, but no longer here.
void frmExitOpt::Unload(bool&) {
    forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_Form_Unload_Core(*this); });
}

void frmExitOpt::reject() {
    bool cancel = false;
    QueryUnload(cancel, forms::vbFormControlMenu);
}

// The base class handles the event before the activation core runs.
void frmExitOpt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_Form_Activate_Core(*this); });
}

}  // namespace koru
