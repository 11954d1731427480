/*
 * Connects the administration launcher to its core functions: each button click, the load and the
 * close request are passed on with the screen itself as argument. The constructor creates the
 * controls, binds the buttons and only then runs the load.
 */
#include "shell/frmAdmin.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "shell/Admin_cr.h"

namespace koru {

frmAdmin::frmAdmin(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace Admin_cr;
    forms::bind(cmdCovNoteBKMaint, &QPushButton::clicked,
                [this] { return frmAdmin_cmdCovNoteBkMaint_Click_Core(*this); });
    forms::bind(cmdDefault, &QPushButton::clicked, [this] { return frmAdmin_cmdDefault_Click_Core(*this); });
    forms::bind(cmdPolicyNoGen, &QPushButton::clicked, [this] { return frmAdmin_cmdPolicyNoGen_Click_Core(*this); });
    forms::bind(cmdImpBankcertif, &QPushButton::clicked,
                [this] { return frmAdmin_cmdImpBankcertif_Click_Core(*this); });
    forms::bind(cmdOQuotes, &QPushButton::clicked, [this] { return frmAdmin_cmdOQuotes_Click_Core(*this); });
    forms::bind(cmdDocPrinting, &QPushButton::clicked,
                [this] { return frmAdmin_cmdDocPrinting_Click_Core(*this); });
    forms::bind(cmdReview, &QPushButton::clicked, [this] { return frmAdmin_cmdReview_Click_Core(*this); });
    forms::bind(cmdExit, &QPushButton::clicked, [this] { return frmAdmin_cmdExit_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmAdmin_Form_Load_Core(*this); });
}

// The core receives cancel by reference, so its answer goes straight back to the caller.
void frmAdmin::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return Admin_cr::frmAdmin_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// Esc arrives here. QDialog::reject is not called, so the key alone does not hide the dialog; any
// closing is left to the QueryUnload core.
void frmAdmin::reject() {
    bool cancel = false;
    QueryUnload(cancel, forms::vbFormControlMenu);
}

}  // namespace koru
