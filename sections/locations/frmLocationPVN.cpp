/*
 * Builds the location dialog and connects its controls and public methods to before, core and
 * after steps. The constructor wires everything first and then runs the load, so selections made
 * by the load already trigger the handlers. Besides the form, many steps receive the members they
 * work on, such as the location number, the chosen option and the request flags; these members
 * carry the state from one event to the next. Buttons and list events call the same public methods
 * other code can call, so both take one path. Activation follows each time the program shows the
 * dialog.
 */
#include "sections/locations/frmLocationPVN.h"

#include "common/services/codelists.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/locations/LocationPVN_ba.h"
#include "sections/locations/LocationPVN_cr.h"

#include <QShowEvent>

#include <initializer_list>

namespace koru {

using namespace LocationPVN_cr;
using namespace LocationPVN_ba;

frmLocationPVN::frmLocationPVN(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Array position and option index are the same number, and wire() below needs the array
    // filled.
    optAddModDel = {optAddModDel_0, optAddModDel_1, optAddModDel_2};
    txtRUTNo->setMask(QStringLiteral("%%% %%% %%%-?"));
    txtRUTNo->setAcceptedChars(QStringLiteral("0123456789Kk"));
    txtRUTNo->setRawLength(15);
    // The element type is spelled out because cmbCountry is a forms::DropDownCombo: a plain braced
    // list of mixed pointer types would not deduce to one type.
    for (QComboBox* list : std::initializer_list<QComboBox*>{cmbCountry, cmbProvince, cmbCity, cmbDistrict, cmbICC,
                                                             cmbLocalOccupancy, cmbWWOCC, cmbSIC})
        ShowCodesAligned(list);
    // Before the load: choosing the country and the province it selects must already run the cascade.
    WireAddressCascade(*this);
    wire();
    forms::markLoaded(this);
    // All three steps get the same members, so what one step leaves in them is what the next one
    // is given.
    forms::RunEvent([this] { return frmLocationPVN_Form_Load_Before(*this, m_bEditable, m_nAddModDel, m_strWipNo); },
                    [this] { return frmLocationPVN_Form_Load_Core(*this, m_bEditable, m_nAddModDel, m_strWipNo); },
                    [this] { return frmLocationPVN_Form_Load_After(*this, m_bEditable, m_nAddModDel, m_strWipNo); });
}

// Members named in these lambdas are read when the event fires, not when it is connected, so the
// handlers work on the current state.
void frmLocationPVN::wire() {
    // The same m_strCountryCd goes to the save, the activation and the option click, so a change
    // in how it is kept here affects those chains too.
    forms::bind(cmbCountry, &QComboBox::currentIndexChanged,
                [this] { return frmLocationPVN_cmbCountry_Click_Core(*this, m_strCountryCd); });
    forms::bind(cmbCountry, &forms::DropDownCombo::DropDown,
                [this] { return frmLocationPVN_cmbCountry_DropDown_Core(*this); });

    // Goes through the public method, which runs its own event; this outer step returns true
    // whatever the inner one did.
    forms::bind(cmdOK, &QPushButton::clicked, [this] {
        cmdOK_Click();
        return true;
    });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] {
        cmdCancel_Click();
        return true;
    });
    // The flag given here is also passed to cmdOK_Click, the save and the list display, which is
    // how a request made with this button can reach them.
    forms::bind(cmdAddInt, &QPushButton::clicked,
                [this] { return frmLocationPVN_cmdAddInt_Click_Core(*this, m_bAddlInterest); });
    // m_bEnggRequest takes the same path as the additional interest flag, while m_nEnggSurvey is
    // passed on only to frmLocationPVN_AddModLocationRec.
    forms::bind(cmdEnggSrv, &QPushButton::clicked,
                [this] { return frmLocationPVN_cmdEnggSrv_Click_Core(*this, m_bEnggRequest, m_nEnggSurvey); });
    forms::bind(cmdCatastrophe, &QPushButton::clicked,
                [this] { return frmLocationPVN_cmdCatastrophe_Click_Core(*this); });

    // A click, a changed selection and Ctrl+W run the double-click's chain.
    forms::bind(lstLocation, &QListWidget::currentRowChanged,
                [this] { return frmLocationPVN_lstLocation_click_Core(*this); });
    // Double-clicking another line first changes the current row, so the handler above has already
    // run for that line when this one starts; the chain has to bear a second run.
    forms::bind(lstLocation, &QListWidget::itemDoubleClicked, [this] {
        lstLocation_dblclick();
        return true;
    });
    // The key and shift state are captured by reference, so a core that takes them as references
    // changes the caller's values, not a copy.
    forms::onControlKeyDown(lstLocation, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return frmLocationPVN_lstLocation_KeyDown_Core(*this, keyCode, shift); });
    });
    // Copying i into each lambda gives button 0 the index 0, button 1 the index 1 and so on; a
    // reference would dangle once the loop is over.
    for (qint16 i = 0; i < qint16(optAddModDel.size()); ++i)
        forms::bind(optAddModDel[size_t(i)], &QRadioButton::clicked, [this, i] {
            optAddModDel_Click(i);
            return true;
        });
    forms::onLostFocus(
        txtDate, [this] { forms::RunEvent({}, [this] { return frmLocationPVN_txtDate_LostFocus_Core(*this); }); });

    // This and the three lists below signal only a real change of index: picking the item that is
    // already chosen does not run the core again.
    forms::bind(cmbICC, &QComboBox::currentIndexChanged, [this] { return frmLocationPVN_cmbICC_Click_Core(*this); });
    forms::bind(cmbLocalOccupancy, &QComboBox::currentIndexChanged,
                [this] { return frmLocationPVN_cmbLocalOccupancy_Click_Core(*this); });
    forms::bind(cmbWWOCC, &QComboBox::currentIndexChanged,
                [this] { return frmLocationPVN_cmbWWOCC_Click_Core(*this); });
    forms::bind(cmbSIC, &QComboBox::currentIndexChanged, [this] { return frmLocationPVN_cmbSIC_click_Core(*this); });
    // The list passed here is where Enter sends the focus, so each box must be given the list of
    // its own code.
    wireCodeBox(
        txtICC, cmbICC, [this] { return SelectCodeForTyping(*txtICC); },
        [this] { return frmLocationPVN_txtICC_LostFocus_Core(*this); });
    wireCodeBox(
        txtLocalOccupancy, cmbLocalOccupancy, [this] { return SelectCodeForTyping(*txtLocalOccupancy); },
        [this] { return frmLocationPVN_txtLocalOccupancy_LostFocus_Core(*this); });
    wireCodeBox(
        txtWWOCC, cmbWWOCC, [this] { return SelectCodeForTyping(*txtWWOCC); },
        [this] { return frmLocationPVN_txtWWOcc_LostFocus_Core(*this); });
    wireCodeBox(
        txtSIC, cmbSIC, [this] { return SelectCodeForTyping(*txtSIC); },
        [this] { return frmLocationPVN_txtSIC_LostFocus_Core(*this); });
    forms::onKeyPress(cmbWWOCC, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmLocationPVN_cmbWWOCC_KeyPress(*this, keyAscii); });
    });
}

// Both functions are copied into the connected lambdas, because the connections outlive this call
// and its parameters.
void frmLocationPVN::wireCodeBox(QLineEdit* box, QComboBox* list, std::function<bool()> gotFocus,
                                 std::function<bool()> lostFocus) {
    forms::onGotFocus(box, [gotFocus] { forms::RunEvent({}, gotFocus); });
    // The focus a closing screen takes with it is no leaving of the box: its code is not looked up.
    forms::onLostFocus(box, [this, lostFocus] {
        // The property is found by its text alone, so its name must match where it is set. When it
        // was never set, property() gives an invalid value, toBool() is false and the lookup runs.
        if (!property("koruUnloading").toBool()) forms::RunEvent({}, lostFocus);
    });
    // Enter takes the focus to the box's list (leaving the box takes its code); other keys type.
    forms::onKeyPress(box, [list](qint16& keyAscii) {
        // 13 is the carriage return. Any other key leaves here unchanged.
        if (keyAscii != 13) return;
        // Clears the key in the caller's variable, so that Enter is used up here and not also
        // handled as an ordinary key.
        keyAscii = 0;
        // The focus change makes the box lose its focus, so the lookup connected above runs just
        // as when the user tabs away. On a disabled list setFocus has no effect: the focus stays
        // in the box and no lookup follows.
        list->setFocus(Qt::OtherFocusReason);
    });
}

void frmLocationPVN::frmLocationPVN_CleanupFields() {
    forms::RunSteps([this] { return frmLocationPVN_CleanupFields_Before(*this); },
                    [this] { return frmLocationPVN_CleanupFields_Core(*this); },
                    [this] { return frmLocationPVN_CleanupFields_After(*this); });
}

void frmLocationPVN::frmLocationPVN_ClearLocDetails() {
    forms::RunSteps([this] { return frmLocationPVN_ClearLocDetails_Before(*this); },
                    [this] { return frmLocationPVN_ClearLocDetails_Core(*this); },
                    [this] { return frmLocationPVN_ClearLocDetails_After(*this); });
}

void frmLocationPVN::frmLocationPVN_AddModLocationRec() {
    // Turns a step function into a callable without arguments that passes the form and the same
    // nine members. All three steps must therefore accept this one argument list, and none may be
    // overloaded, since the type of step is deduced. The inner lambda copies step, as it is used
    // after members() has returned.
    const auto members = [this](auto step) {
        return [this, step] {
            return step(*this, m_nAddModDel, m_bAddlInterest, m_bEnggRequest, m_nEnggSurvey, m_LocRow, m_strLocNo,
                        m_strLocDesc, m_bUseLocalAddr, m_strCountryCd);
        };
    };
    forms::RunSteps(members(frmLocationPVN_AddModLocationRec_Before), members(frmLocationPVN_AddModLocationRec_Core),
                    members(frmLocationPVN_AddModLocationRec_After));
}

void frmLocationPVN::frmLocationPVN_DeleteLocationRec() {
    // Apart from the form, the delete is given only m_strLocNo, the member the list, the details
    // and the save also get. It must still name the intended location when this is called.
    forms::RunSteps([this] { return frmLocationPVN_DeleteLocationRec_Before(*this, m_strLocNo); },
                    [this] { return frmLocationPVN_DeleteLocationRec_Core(*this, m_strLocNo); },
                    [this] { return frmLocationPVN_DeleteLocationRec_After(*this, m_strLocNo); });
}

void frmLocationPVN::frmLocationPVN_DisplayLocList() {
    const auto members = [this](auto step) {
        return [this, step] { return step(*this, m_bAddlInterest, m_bEnggRequest, m_strLocNo); };
    };
    forms::RunSteps(members(frmLocationPVN_DisplayLocList_Before), members(frmLocationPVN_DisplayLocList_Core),
                    members(frmLocationPVN_DisplayLocList_After));
}

void frmLocationPVN::frmLocationPVN_DisplayMailAddress() {
    forms::RunSteps([this] { return frmLocationPVN_DisplayMailAddress_Before(*this); },
                    [this] { return frmLocationPVN_DisplayMailAddress_Core(*this); },
                    [this] { return frmLocationPVN_DisplayMailAddress_After(*this); });
}

void frmLocationPVN::frmLocationPVN_DispLocDetails() {
    // m_strSICCd is passed here and to the activation steps, so the two chains have to agree on
    // its content.
    const auto members = [this](auto step) {
        return [this, step] { return step(*this, m_strLocNo, m_strLocDesc, m_strSICCd); };
    };
    forms::RunSteps(members(frmLocationPVN_DispLocDetails_Before), members(frmLocationPVN_DispLocDetails_Core),
                    members(frmLocationPVN_DispLocDetails_After));
}

void frmLocationPVN::frmLocationPVN_load_LocalOccupancy() {
    forms::RunSteps({}, [this] { return frmLocationPVN_load_LocalOccupancy_Core(*this); });
}

void frmLocationPVN::frmLocationPVN_PopulateLists() {
    forms::RunSteps({}, [this] { return frmLocationPVN_PopulateLists_Core(*this); });
}

void frmLocationPVN::frmLocationPVN_SetForeignAddressControls() {
    // Both layout chains and the save get m_bUseLocalAddr, so the save can tell which address
    // layout is in force.
    const auto members = [this](auto step) { return [this, step] { return step(*this, m_bUseLocalAddr); }; };
    forms::RunSteps(members(frmLocationPVN_SetForeignAddressControls_Before),
                    members(frmLocationPVN_SetForeignAddressControls_Core),
                    members(frmLocationPVN_SetForeignAddressControls_After));
}

void frmLocationPVN::frmLocationPVN_SetLocalAddressControls() {
    const auto members = [this](auto step) { return [this, step] { return step(*this, m_bUseLocalAddr); }; };
    forms::RunSteps(members(frmLocationPVN_SetLocalAddressControls_Before),
                    members(frmLocationPVN_SetLocalAddressControls_Core),
                    members(frmLocationPVN_SetLocalAddressControls_After));
}

// Run as an event of its own, where the other methods with this prefix use RunSteps.
void frmLocationPVN::frmLocationPVN_Location() {
    forms::RunEvent({}, [this] { return frmLocationPVN_Location_Core(*this); });
}

// The layout is kept in this form's own member, where frmAdditionalInterestDetail passes
// gbUseLocalAddress to the same core.
void frmLocationPVN::SetAddressControlMode(bool bUseLocalFlag) {
    forms::RunSteps(
        {}, [&] { return frmThClientAddress2_SetAddressControlMode_Core(this, bUseLocalFlag, m_bUseLocalAddr); });
}

void frmLocationPVN::Form_Activate() {
    forms::RunEvent([this] { return frmLocationPVN_Form_Activate_Before(*this, m_strCountryCd, m_strSICCd); },
                    [this] { return frmLocationPVN_Form_Activate_Core(*this, m_strCountryCd, m_strSICCd); },
                    [this] { return frmLocationPVN_Form_Activate_After(*this, m_strCountryCd, m_strSICCd); });
}

// m_nAddModDel is the member the load, the list's double-click and the option click are given as
// well, so the choice made there is what OK works with.
void frmLocationPVN::cmdOK_Click() {
    forms::RunEvent(
        {}, [this] { return frmLocationPVN_cmdOK_Click_Core(*this, m_bAddlInterest, m_bEnggRequest, m_nAddModDel); });
}

void frmLocationPVN::cmdCancel_Click() {
    forms::RunEvent({}, [this] { return frmLocationPVN_cmdCancel_Click_Core(*this); });
}

// Also run directly by code; m_bEditable is the value the load steps were given.
void frmLocationPVN::lstLocation_dblclick() {
    forms::RunEvent({}, [this] { return frmLocationPVN_lstLocation_dblclick_Core(*this, m_nAddModDel, m_bEditable); });
}

void frmLocationPVN::optAddModDel_Click(qint16 index) {
    forms::RunEvent({}, [this, index] {
        return frmLocationPVN_optAddModDel_Click_Core(*this, index, m_nAddModDel, m_strCountryCd);
    });
}

void frmLocationPVN::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Leaves out shows caused by the window system, such as a restore from the taskbar. A hide and
    // a new show by the program do activate again, so the activation steps can run more than once
    // on one form.
    if (!event->spontaneous()) Form_Activate();
}

}  // namespace koru
