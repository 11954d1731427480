#include "shell/frmExitOpt.h"

#include "platform/forms/event.h"
#include "shell/ExitOpt_cr.h"

#include "ui_frmExitOpt.h"

namespace koru {

frmExitOpt::frmExitOpt(QWidget* parent) : QDialog(parent), ui_(new Ui::frmExitOpt) {
    ui_->setupUi(this);
    lblQuestion = ui_->lblQuestion;
    optExit = ui_->optExit;
    optRevProcess = ui_->optRevProcess;
    cmdOK = ui_->cmdOK;
    cmdCancel = ui_->cmdCancel;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_cmdOK_Click_Core(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_cmdCancel_Click_Core(*this); }); });
    forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_Form_Load_Core(*this); });
}

frmExitOpt::~frmExitOpt() { delete ui_; }

void frmExitOpt::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return ExitOpt_cr::frmExitOpt_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

void frmExitOpt::Unload(bool&) {
    forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_Form_Unload_Core(*this); });
}

void frmExitOpt::reject() {
    bool cancel = false;
    QueryUnload(cancel, forms::vbFormControlMenu);
}

void frmExitOpt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    forms::RunEvent({}, [this] { return ExitOpt_cr::frmExitOpt_Form_Activate_Core(*this); });
}

}  // namespace koru
