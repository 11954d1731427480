/*
 * Runs the policy number dialog by binding its events to cores, with hooks before and after OK and
 * the load, and a hook before the policy box's lost focus. The load takes place in the constructor
 * and may cancel the dialog there, so exec checks for that before it shows anything.
 */
#include "newbusiness/frmGetPolNo.h"

#include "newbusiness/GetPolNo_ba.h"
#include "newbusiness/GetPolNo_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"

#include <QLineEdit>

namespace koru {

using namespace GetPolNo_cr;

frmGetPolNo::frmGetPolNo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Turns a plain function on the form into a callable without arguments, the shape bind and
    // RunEvent are given here; f is copied, so the callable can outlive the constructor.
    const auto core = [this](bool (*f)(frmGetPolNo&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(GetPolNo_ba::frmGetPolNo_cmdOK_Click_Before),
                core(frmGetPolNo_cmdOK_Click_Core), core(GetPolNo_ba::frmGetPolNo_cmdOK_Click_After));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmGetPolNo_cmdCancel_Click_Core));
    forms::bind(cbopolicyno, &QComboBox::editTextChanged, core(frmGetPolNo_cbopolicyno_Change_Core));
    forms::onLostFocus(cbopolicyno, [this] { forms::RunEvent({}, [this] { return frmGetPolNo_cbopolicyno_LostFocus_Core(*this); }); });
    forms::onLostFocus(txtPolicyNo, [this] {
        forms::RunEvent([this] { return GetPolNo_ba::frmGetPolNo_txtPolicyNo_LostFocus_Before(*this); },
                        [this] { return frmGetPolNo_txtPolicyNo_LostFocus_Core(*this); });
    });
    forms::onKeyPress(txtPolicyNo, FilterPolicyNoKey);
    forms::onKeyPress(txtCertificateNo, FilterCertificateKey);
    forms::RunEvent(core(GetPolNo_ba::frmGetPolNo_Form_Load_Before), core(frmGetPolNo_Form_Load_Core),
                    core(GetPolNo_ba::frmGetPolNo_Form_Load_After));
    // No number can be given: the screen cancels itself before it is seen.
    if (txtCertificateNo->text() == u"MAX") {
        // The load's mark MAX gives way to 0 before the cancel core runs, so that core does not
        // find the mark in the box.
        txtCertificateNo->setText(QStringLiteral("0"));
        forms::RunEvent({}, core(frmGetPolNo_cmdCancel_Click_Core));
    }
}

// The outcome comes back through result, which starts false so that a core ending early counts as
// not recorded. The core's own return value goes to RunEvent alone.
bool frmGetPolNo::UpdatePolNo(QString& number) {
    bool result = false;
    forms::RunEvent({}, [&] { return frmGetPolNo_UpdatePolNo_Core(*this, number, result); });
    return result;
}

void frmGetPolNo::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return frmGetPolNo_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// A property that was never set reads as false, so a dialog that loaded normally goes on to
// QDialog::exec.
int frmGetPolNo::exec() {
    // Unloaded already by its load: never shown.
    if (property("koruUnloading").toBool()) return QDialog::Rejected;
    return QDialog::exec();
}

void frmGetPolNo::reject() { close(); }

}  // namespace koru
