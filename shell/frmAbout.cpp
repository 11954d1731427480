#include "shell/frmAbout.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/About_cr.h"

namespace koru {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return About_cr::frmAbout_cmdOK_Click_Core(*this); });
    forms::RunEvent({}, [this] { return About_cr::frmAbout_Form_Load_Core(*this); });
}

}  // namespace koru
