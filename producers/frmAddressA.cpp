/*
 * Connects the widgets of the address dialog to routines in two namespaces: AddressA_ba supplies
 * steps placed before or after a main step, AddressA_cr the main steps and most plain handlers.
 * The constructor makes every connection and runs the load event last. The two layout methods run
 * such a pair through RunSteps, while handlers and window events go through bind or RunEvent. The
 * entry fields share one handler that marks the list changed, and whether editing is allowed is
 * asked of the current address owner on each call.
 */
#include "producers/frmAddressA.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "producers/AddressA_ba.h"
#include "producers/AddressA_cr.h"
#include "producers/typed_address_list.h"

#include <QEvent>

namespace koru {

frmAddressA::frmAddressA(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QComboBox* list : {cmbCountry, cmbDistrict, cmbCity, cmbAddrType}) {
        // With this policy the width hint follows the 24 characters set below and not the longest
        // entry, so a long country or city name cannot widen the dialog.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(24);
    }
    forms::markLoaded(this);
    using namespace AddressA_cr;
    namespace ba = AddressA_ba;
    forms::bind(lstAddress, &QListWidget::currentRowChanged, [this] { return lstAddress_Click_Core(*this); });
    forms::bind(cmbCountry, &QComboBox::currentIndexChanged, [this] {
        // The second pair of steps runs only when the first event reports true; the handler itself
        // returns true either way.
        if (forms::RunEvent({}, [this] { return frmAddressA_cmbCountry_Click_Core(*this); }))
            forms::RunSteps([this] { return ba::frmAddressA_cmbCountry_Click_Before2(*this); },
                            [this] { return frmAddressA_cmbCountry_Click_Core2(*this); });
        return true;
    });
    forms::bind(cmbDistrict, &QComboBox::currentIndexChanged,
                [this] { return ba::frmAddressA_cmbDistrict_Click_Before(*this); },
                [this] { return frmAddressA_cmbDistrict_Click_Core(*this); });
    forms::bind(cmbCity, &QComboBox::currentIndexChanged, [this] { return ba::frmAddressA_cmbCity_Click_Before(*this); },
                [this] { return frmAddressA_cmbCity_Click_Core(*this); });
    // The city box has two handlers because a typed city changes the text without choosing an
    // entry. Picking an entry with a different text raises both signals.
    forms::bind(cmbCity, &QComboBox::currentTextChanged, [this] { return cmbCity_Change_Core(*this); });
    forms::onLostFocus(cmbCity, [this] {
        forms::RunEvent([this] { return ba::frmAddressA_cmbCity_LostFocus_Before(*this); },
                        [this] { return frmAddressA_cmbCity_LostFocus_Core(*this); });
    });
    forms::bind(cmbProvince, &QComboBox::currentIndexChanged, [this] { return frmAddressA_cmbProvince_Click_Core(*this); });
    forms::bind(cmbProvince, &QComboBox::editTextChanged, [this] { return frmAddressA_cmbProvince_Change_Core(*this); });
    forms::bind(cmbProvince, &forms::DropDownCombo::DropDown, [this] { return frmAddressA_cmbProvince_DropDown_Core(*this); });
    forms::bind(cmbPostalCode, &forms::DropDownCombo::DropDown,
                [this] { return frmAddressA_cmbPostalCode_DropDown_Core(*this); });
    forms::onLostFocus(cmbPostalCode, [this] {
        forms::RunEvent({}, [this] { return frmAddressA_cmbPostalCode_LostFocus_Core(*this); });
    });
    // Edits of the entry fields mark the list changed.
    const auto changed = [] { return MarkChanged_Core(); };
    // Qt does not raise clicked for setChecked or textEdited for setText, so filling these boxes
    // from code does not count as an edit. currentIndexChanged, used for the two lists below, is
    // also raised when code selects an entry.
    forms::bind(chkMailTo, &QCheckBox::clicked, changed);
    forms::bind(cmbAddrType, &QComboBox::currentIndexChanged, changed);
    forms::bind(cmbPostalCode, &QComboBox::currentIndexChanged, changed);
    // Counts from 1 to match txtAddress(index), whose null result for other numbers would be
    // passed to the connections. The focus handler captures the pointer by value because the loop
    // variable is gone when it runs.
    for (int i = 1; i <= 3; ++i) {
        QLineEdit* line = txtAddress(i);
        forms::bind(line, &QLineEdit::textEdited, changed);
        forms::onGotFocus(line, [this, line] {
            forms::RunEvent({}, [this, line] { return txtAddress_GotFocus_Core(*this, line); });
        });
    }
    for (QLineEdit* box : {txtForeignCity, txtForeignDistrict, txtForeignProvince, txtForeignPostalCode})
        forms::bind(box, &QLineEdit::textEdited, changed);
    forms::bind(cmdAdd, &QPushButton::clicked, [this] { return ba::frmAddressA_cmdAdd_Click_Before(*this); },
                [this] { return frmAddressA_cmdAdd_Click_Core(*this); });
    forms::bind(cmdSave, &QPushButton::clicked, [this] { return cmdSave_Click_Core(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // Kept last so that the load routine starts with every handler above connected and the combo
    // boxes sized.
    forms::RunEvent([this] { return ba::frmAddressA_Form_Load_Before(*this); },
                    [this] { return frmAddressA_Form_Load_Core(*this); });
}

void frmAddressA::frmAddressA_SetLocalAddressControls() {
    forms::RunSteps([this] { return AddressA_ba::frmAddressA_SetLocalAddressControls_Before(*this); },
                    [this] { return AddressA_cr::frmAddressA_SetLocalAddressControls_Core(*this); });
}

void frmAddressA::frmAddressA_SetForeignAddressControls() {
    forms::RunSteps([this] { return AddressA_ba::frmAddressA_SetForeignAddressControls_Before(*this); },
                    [this] { return AddressA_cr::frmAddressA_SetForeignAddressControls_Core(*this); });
}

// Capturing by reference hands the routine the caller's own cancel variable, not a copy.
void frmAddressA::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return AddressA_cr::Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// Numbers outside 1 to 3 give null, so a caller with a computed index has to check the result.
QLineEdit* frmAddressA::txtAddress(int index) const {
    switch (index) {
        case 1: return txtAddress_1;
        case 2: return txtAddress_2;
        case 3: return txtAddress_3;
        default: return nullptr;
    }
}

bool frmAddressA::editable() const { return CurrentAddressOwner().EditMode() != 0; }

// Qt sends ActivationChange both when the window gains and when it loses activation; the
// isActiveWindow test keeps the gain only. The routines therefore run again each time the user
// comes back to the dialog, not just on opening.
void frmAddressA::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return AddressA_cr::frmAddressA_Form_Activate_Core(*this); },
                        [this] { return AddressA_ba::frmAddressA_Form_Activate_After(*this); });
}

}  // namespace koru
