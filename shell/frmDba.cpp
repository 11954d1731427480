/*
 * Connects the support menu to its core functions, which do the work behind each button. Controls
 * are created first, then bound, and the load core runs last; closing goes through QueryUnload.
 */
#include "shell/frmDba.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "shell/Dba_cr.h"

namespace koru {

frmDba::frmDba(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace Dba_cr;
    forms::bind(cmdFreeWip, &QPushButton::clicked, [this] { return frmDba_cmdFreeWip_Click_Core(*this); });
    forms::bind(cmdWIPClean, &QPushButton::clicked, [this] { return frmDba_cmdWIPClean_Click_Core(*this); });
    forms::bind(cmdLabelMsg, &QPushButton::clicked, [this] { return frmDba_cmdLabelMsg_Click_Core(*this); });
    forms::bind(cmdExpireQCN, &QPushButton::clicked, [this] { return frmDba_cmdExpireQCN_Click_Core(*this); });
    // The trace core takes no screen, so unlike the other buttons it captures nothing.
    forms::bind(cmdTrace, &QPushButton::clicked, [] { return frmDba_cmdTrace_Click_Core(); });
    forms::bind(cmdUserDetail, &QPushButton::clicked, [this] { return frmDba_cmdUserDetail_Click_Core(*this); });
    forms::bind(cmdExit, &QPushButton::clicked, [this] { return frmDba_cmdExit_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmDba_Form_Load_Core(*this); });
}

void frmDba::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return Dba_cr::frmDba_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// Esc is passed on as a close from the window menu. The base class is not called, so hiding the
// dialog is up to the core.
void frmDba::reject() {
    bool cancel = false;
    QueryUnload(cancel, forms::vbFormControlMenu);
}

}  // namespace koru
