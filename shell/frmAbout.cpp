#include "shell/frmAbout.h"

#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/About_cr.h"

#include "ui_frmAbout.h"

namespace koru {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), ui_(new Ui::frmAbout) {
    ui_->setupUi(this);
    cmdOK = ui_->cmdOK;
    lblKORU = ui_->lblKORU;
    lblVer = ui_->lblVer;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return About_cr::frmAbout_cmdOK_Click_Core(*this); }); });
    forms::RunEvent({}, [this] { return About_cr::frmAbout_Form_Load_Core(*this); });
}

frmAbout::~frmAbout() { delete ui_; }

}  // namespace koru
