/*
 * Connects the dialog's controls and window events to the functions in autoindi_cr, which do the
 * work on the screen passed to them. Construction builds the controls, wires them, marks the
 * screen loaded and then runs the load, in that order. Showing the dialog and returning to it both
 * lead to Form_Activate, so that step has to bear being repeated.
 */
#include "sections/auto/frmAddressLocationDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/auto/auto_locations.h"
#include "sections/auto/autoindi_cr.h"

#include <QEvent>
#include <QIntValidator>
#include <QShowEvent>

namespace koru {

using namespace autoindi_cr;

frmAddressLocationDetail::frmAddressLocationDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Filled before wire(), which connects the option buttons by going through this array.
    optAddModDel = {optAddModDel_0, optAddModDel_1, optAddModDel_2};
    txtNoOfLocn->setValidator(new QIntValidator(0, 9999, txtNoOfLocn));
    // Wired before the load, because a line the load chooses reaches lstLocation_Click_Core
    // through the list's signal.
    wire();
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmAddressLocationDetail::wire() {
    auto_locations::WireCommands(*this, cmdCancel_Click_Core, cmdAddInt_Click_Core);
    // A click (or a line chosen by code or with the keys) and a double-click show the location.
    forms::bind(lstLocation, &QListWidget::currentRowChanged, [this] { return lstLocation_Click_Core(*this); });
    // The row signal stays silent for the line already chosen, so a double-click is the way to
    // read it again.
    forms::bind(lstLocation, &QListWidget::itemDoubleClicked, [this] { return lstLocation_Click_Core(*this); });
    // Only the user's pick of a country blanks the address; the screen's own selection does not.
    forms::bind(cmbCountry, &QComboBox::activated, [this] { return cmbCountry_Click_Core(*this); });
    forms::bind(cmbCity, &QComboBox::editTextChanged, [this] { return cmbCity_Change_Core(*this); });
    // A pick may arrive through both signals; the second run just empties the list again and keeps
    // the postal code typed.
    forms::bind(cmbCity, &QComboBox::activated, [this] { return cmbCity_Change_Core(*this); });
    forms::onLostFocus(cmbCity, [this] { forms::RunEvent({}, [this] { return cmbCity_LostFocus_Core(*this); }); });
    // The cast is not checked at run time, so cmbZip must stay a DropDownCombo in the form.
    connect(static_cast<forms::DropDownCombo*>(cmbZip), &forms::DropDownCombo::DropDown, this,
            [this] { forms::RunEvent({}, [this] { return cmbZip_DropDown_Core(*this); }); });
    forms::onLostFocus(cmbZip, [this] { forms::RunEvent({}, [this] { return cmbZip_LostFocus_Core(*this); }); });
}

void frmAddressLocationDetail::cmdOK_Click() {
    forms::RunEvent({}, [this] { return cmdOK_Click_Core(*this); });
}

void frmAddressLocationDetail::optAddModDel_Click(qint16 index) {
    forms::RunEvent({}, [this, index] { return optAddModDel_Click_Core(*this, index); });
}

void frmAddressLocationDetail::Form_Activate() {
    forms::RunEvent({}, [this] { return Form_Activate_Core(*this); });
}

// A spontaneous show comes from the window system, such as a restore after minimising, and is not
// treated as an activation here.
void frmAddressLocationDetail::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

// This event arrives on losing activation as well as on gaining it, hence the test for the active
// window.
void frmAddressLocationDetail::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Back from a box or another screen.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Form_Activate();
}

}  // namespace koru
