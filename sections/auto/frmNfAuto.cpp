/*
 * Routes the single-vehicle screen's buttons, type list and entry fields to the NfAuto_cr cores.
 * The entry fields share one key-press core and one lost-focus core, which receive the field as an
 * argument. Signals are connected before the load core runs; the public methods lead to further
 * cores through RunSteps.
 */
#include "sections/auto/frmNfAuto.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "sections/auto/NfAuto_cr.h"

namespace koru {

using namespace NfAuto_cr;

frmNfAuto::frmNfAuto(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    txtHP->setDecimals(2);
    txtAmt->setDecimals(2);
    forms::markLoaded(this);
    wire();
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmNfAuto::wire() {
    const auto core = [this](bool (*f)(frmNfAuto&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(cmdCancel_Click_Core));
    forms::bind(cmdAddInt, &QPushButton::clicked, core(cmdAddInt_Click_Core));
    forms::bind(cboVehType, &QComboBox::activated, core(cboVehType_Home_Core));
    // Reaching the type list by keyboard or mouse runs the same core as choosing an entry.
    forms::onGotFocus(cboVehType, [this] { forms::RunEvent({}, [this] { return cboVehType_Home_Core(*this); }); });
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    // The trade number is filtered on key press but has no lost-focus handling.
    for (QLineEdit* field : {txtSN, txtNoUnits, txtUseage, txtLicNo, txtChasis, txtModelMak, static_cast<QLineEdit*>(txtTradeNo),
                             static_cast<QLineEdit*>(txtTariffYr), static_cast<QLineEdit*>(txtModelYr)})
        forms::onKeyPress(field, [this, field](qint16& keyAscii) {
            forms::RunEvent({}, [&] { return Field_KeyPress_Core(*this, field, keyAscii); });
        });
    // The two date fields appear here and not in the key-press list: they are handled on leaving,
    // not per key.
    for (QLineEdit* field : {txtSN, txtNoUnits, txtUseage, txtLicNo, txtChasis, txtModelMak,
                             static_cast<QLineEdit*>(txtTariffYr), static_cast<QLineEdit*>(txtModelYr),
                             static_cast<QLineEdit*>(txtRegDt), static_cast<QLineEdit*>(txtPurDt)})
        forms::onLostFocus(field, [this, field] {
            forms::RunEvent({}, [this, field] { return Field_LostFocus_Core(*this, field); });
        });
}

void frmNfAuto::AddModLocationRec() { forms::RunSteps({}, [this] { return AddModLocationRec_Core(*this); }); }
void frmNfAuto::DispAutoDetails() { forms::RunSteps({}, [this] { return DispAutoDetails_Core(*this); }); }
void frmNfAuto::CleanupFields() { forms::RunSteps({}, [this] { return CleanupFields_Core(*this); }); }
void frmNfAuto::ClearAutoDetails() { forms::RunSteps({}, [this] { return ClearAutoDetails_Core(*this); }); }
// keyCode is passed on by reference, so a change made by the core reaches the caller.
void frmNfAuto::Filter(qint16& keyCode, int currentLength, int maxLength, qint16 kind) {
    forms::RunSteps({}, [&] { return Filter_Core(*this, keyCode, currentLength, maxLength, kind); });
}
void frmNfAuto::Validate(qint16 kind, qint16& keyCode) {
    forms::RunSteps({}, [&] { return Validate_Core(*this, kind, keyCode); });
}

// Esc and the window's close button both arrive here, so they get the same handling as a click on
// Cancel.
void frmNfAuto::reject() { cmdCancel->click(); }

}  // namespace koru
