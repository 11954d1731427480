/*
 * Builds the dialog for the additional interests of a location and routes its signals and public
 * methods to step functions that take the form. The constructor creates the controls, connects
 * them and then runs the load, so the handlers are already live while the load fills the screen.
 * User events run through RunEvent or bind, the named methods through RunSteps, with the steps
 * given in the order before, core, after. The steps pass their results on through the form's
 * public members, not through return values. Showing the dialog runs the activation chain, which
 * therefore comes after the load.
 */
#include "sections/locations/frmAdditionalInterestDetail.h"

#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/locations/AdditionalInterestDetail_ba.h"
#include "sections/locations/AdditionalInterestDetail_cr.h"

#include <QShowEvent>

namespace koru {

using namespace AdditionalInterestDetail_ba;
using namespace AdditionalInterestDetail_cr;

frmAdditionalInterestDetail::frmAdditionalInterestDetail(QWidget* parent) : QDialog(parent) {
    // Creates the controls that every later line of the constructor dereferences, so it has to
    // stay first.
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The position in the array is the index optAddModDel_Click receives: optAddModDel_2 reports
    // 2. It must be filled before wire(), which loops over it; until then its entries are null.
    optAddModDel = {optAddModDel_0, optAddModDel_1, optAddModDel_2};
    // Before the load: choosing the province it selects must already run the cascade.
    WireAddressCascade(*this);
    wire();
    forms::markLoaded(this);
    // The load runs inside the constructor, so the opener gets a filled form and Form_Activate
    // follows only when it is shown.
    forms::RunEvent([this] { return frmAdditionalInterestDetail_Form_Load_Before(*this); },
                    [this] { return frmAdditionalInterestDetail_Form_Load_Core(*this); });
    // The screen opens in Add on the type: the interest list, first in the tab order, would take
    // the focus and with it its first item, a pick the user did not make.
    if (cmbAddlIntType->isEnabled()) cmbAddlIntType->setFocus();
}

// Called once, from the constructor. The lambdas capture the form, not its values, so a step sees
// the members as the previous event left them.
void frmAdditionalInterestDetail::wire() {
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmAdditionalInterestDetail_cmdOK_Click_Before(*this); },
                [this] { return frmAdditionalInterestDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return frmAdditionalInterestDetail_cmdCancel_Click_Core(*this); });
    forms::bind(cmdAddlInsu, &QPushButton::clicked,
                [this] { return frmAdditionalInterestDetail_cmdAddlInsu_Click_Core(*this); });
    // A changed selection is the list's Click, by the mouse, the keys or code.
    forms::bind(
        lstInterest, &QListWidget::currentRowChanged,
        [this] { return frmAdditionalInterestDetail_lstInterest_Click_Before(*this); },
        [this] { return frmAdditionalInterestDetail_lstInterest_Click_Core(*this); });
    // The index is captured by value, so each button keeps its own number after the loop ends. The
    // clicked signal comes from the user or click(), not from setChecked(); code that changes the
    // option must call optAddModDel_Click itself.
    for (qint16 i = 0; i < qint16(optAddModDel.size()); ++i)
        forms::bind(optAddModDel[size_t(i)], &QRadioButton::clicked, [this, i] {
            optAddModDel_Click(i);
            return true;
        });
    forms::onLostFocus(cmbAddlIntType, [this] {
        forms::RunEvent({}, [this] { return frmAdditionalInterestDetail_cmbAddlIntType_LostFocus_Core(*this); });
    });
    // The signal also comes when code changes the selection, and with index -1 when a filled list
    // is cleared, so the core can run with no name chosen.
    forms::bind(cmbAddIntName, &QComboBox::currentIndexChanged,
                [this] { return frmAdditionalInterestDetail_cmbAddIntName_Click_Core(*this); });
    forms::onLostFocus(cmbAddIntName, [this] {
        forms::RunEvent({}, [this] { return frmAdditionalInterestDetail_cmbAddIntName_LostFocus_Core(*this); });
    });
    // A country is taken when it is chosen; leaving the list changes nothing.
    forms::bind(
        cmbCountry, &QComboBox::currentIndexChanged,
        [this] { return frmAdditionalInterestDetail_cmbCountry_Click_Before(*this); },
        [this] { return frmAdditionalInterestDetail_cmbCountry_Click_Core(*this); });
    forms::onLostFocus(cmbCountry, [this] {
        forms::RunEvent([this] { return frmAdditionalInterestDetail_cmbCountry_LostFocus_Before(*this); },
                        [this] { return frmAdditionalInterestDetail_cmbCountry_LostFocus_Core(*this); });
    });
}

void frmAdditionalInterestDetail::frmAdditionalInterestDetail_clearall() {
    forms::RunSteps([this] { return frmAdditionalInterestDetail_clearall_Before(*this); },
                    [this] { return frmAdditionalInterestDetail_clearall_Core(*this); });
}

void frmAdditionalInterestDetail::frmAdditionalInterestDetail_FillupForm() {
    forms::RunSteps({}, [this] { return frmAdditionalInterestDetail_FillupForm_Core(*this); });
}

void frmAdditionalInterestDetail::frmAdditionalInterestDetail_GetAddIntData() {
    forms::RunSteps([this] { return frmAdditionalInterestDetail_GetAddIntData_Before(*this); },
                    [this] { return frmAdditionalInterestDetail_GetAddIntData_Core(*this); });
}

void frmAdditionalInterestDetail::frmAdditionalInterestDetail_GetLienHolderAddress() {
    forms::RunSteps([this] { return frmAdditionalInterestDetail_GetLienHolderAddress_Before(*this); },
                    [this] { return frmAdditionalInterestDetail_GetLienHolderAddress_Core(*this); });
}

// The lambdas hold the parameters by reference, which is valid only because the steps are run
// before this call returns.
void frmAdditionalInterestDetail::frmAdditionalInterestDetail_GetLienHolders(QWidget* list, qint16 width) {
    forms::RunSteps([&] { return frmAdditionalInterestDetail_GetLienHolders_Before(*this, list, width); },
                    [&] { return frmAdditionalInterestDetail_GetLienHolders_Core(*this, list, width); });
}

void frmAdditionalInterestDetail::frmAdditionalInterestDetail_ProtectAddressDetail(bool flag) {
    forms::RunSteps([&] { return frmAdditionalInterestDetail_ProtectAddressDetail_Before(*this, flag); },
                    [&] { return frmAdditionalInterestDetail_ProtectAddressDetail_Core(*this, flag); });
}

void frmAdditionalInterestDetail::frmAdditionalInterestDetail_SetLocalAddressControls() {
    forms::RunSteps([this] { return frmAdditionalInterestDetail_SetLocalAddressControls_Before(*this); },
                    [this] { return frmAdditionalInterestDetail_SetLocalAddressControls_Core(*this); });
}

void frmAdditionalInterestDetail::frmAdditionalInterestDetail_SetForeignAddressControls() {
    forms::RunSteps([this] { return frmAdditionalInterestDetail_SetForeignAddressControls_Before(*this); },
                    [this] { return frmAdditionalInterestDetail_SetForeignAddressControls_Core(*this); });
}

// The core is shared with frmLocationPVN: it takes the form as a pointer and, as last argument,
// the flag in which the layout is kept. Being Q_INVOKABLE, the method can also be called by name,
// where a rename would fail at run time, not at compile time.
void frmAdditionalInterestDetail::SetAddressControlMode(bool bUseLocalFlag) {
    forms::RunSteps(
        {}, [&] { return frmThClientAddress2_SetAddressControlMode_Core(this, bUseLocalFlag, gbUseLocalAddress); });
}

// The one chain of this form that has an after step.
void frmAdditionalInterestDetail::Form_Activate() {
    forms::RunEvent({}, [this] { return frmAdditionalInterestDetail_Form_Activate_Core(*this); },
                    [this] { return frmAdditionalInterestDetail_Form_Activate_After(*this); });
}

void frmAdditionalInterestDetail::optAddModDel_Click(qint16 index) {
    forms::RunEvent({}, [this, index] { return frmAdditionalInterestDetail_optAddModDel_Click_Core(*this, index); });
}

void frmAdditionalInterestDetail::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. Only a show made by the program activates the form, so restoring it does not run
    // the activation again over what the user has typed.
    if (!event->spontaneous()) Form_Activate();
}

}  // namespace koru
