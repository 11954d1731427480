/*
 * Connects the WIP number, iteration and buttons to their cores, then runs the load core;
 * unloading ends the deletion mode.
 */
#include "newbusiness/frmWIPMaint.h"

#include "newbusiness/WipDialogs_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

frmWIPMaint::frmWIPMaint(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace WipDialogs_cr;
    // One handler serves both boxes. textChanged also fires when code sets the text, so filling a
    // box runs it too.
    const auto changed = [this] { return frmWIPMaint_txt_Change_Core(*this); };
    forms::bind(txtWIPNo, &QLineEdit::textChanged, changed);
    forms::bind(txtWIPIterationNo, &QLineEdit::textChanged, changed);
    forms::bind(cmdFreeWip, &QPushButton::clicked, [this] { return frmWIPMaint_cmdFreeWip_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmWIPMaint_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmWIPMaint_Form_Load_Core(*this); });
}

void frmWIPMaint::Unload(bool& cancel) {
    (void)cancel;
    // The mode is kept outside this screen, so it is cleared here and does not carry over to the
    // next opening.
    WipDialogs_cr::ClearDeletionMode();
}

void frmWIPMaint::reject() { cmdCancel->click(); }

}  // namespace koru
