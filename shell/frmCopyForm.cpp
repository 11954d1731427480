#include "shell/frmCopyForm.h"

#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/CopyForm_ba.h"
#include "shell/CopyForm_cr.h"

#include "ui_frmCopyForm.h"

namespace koru {

frmCopyForm::frmCopyForm(QWidget* parent) : QWidget(parent), ui_(new Ui::frmCopyForm) {
    ui_->setupUi(this);
    cmdOK = ui_->cmdOK;
    lblExeDt = ui_->lblExeDt;
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return CopyForm_cr::frmCopyForm_cmdOK_Click_Core(*this); }); });
    mbStarted = forms::RunEvent([] { return CopyForm_ba::frmCopyForm_Form_Load_Before(); },
                                [this] { return CopyForm_cr::frmCopyForm_Form_Load_Core(*this); });
}

frmCopyForm::~frmCopyForm() { delete ui_; }

}  // namespace koru
