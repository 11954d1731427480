/*
 * Connects the coinsurance dialog's controls to the free functions that hold its behaviour and
 * exposes the form's methods as thin wrappers over them. Control events pass through bind or
 * RunEvent, direct method calls through RunSteps, and each ends in a core that receives the form
 * itself. The constructor wires the signals before it runs the load, because the load's own
 * selections have to reach the handlers. Closing by the window's menu and by Escape is brought to
 * the same cancel question or button.
 */
#include "sections/terms/frmCoInsureDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "sections/terms/Coindet_ba.h"
#include "sections/terms/Coindet_cr.h"


namespace koru {

using namespace Coindet_cr;

frmCoInsureDetail::frmCoInsureDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Both figures are entered with four decimals.
    txtQORShare->setDecimals(4);
    txtIssueFee->setDecimals(4);
    forms::markLoaded(this);
    // Must come before the load below: selecting a stored code there changes a list's index, and
    // its handler runs only if it is already connected.
    wire();
    forms::RunEvent({}, [this] { return frmCoInsureDetail_Form_Load_Core(*this); });
}

void frmCoInsureDetail::wire() {
    // Makes a slot out of a core. The returned lambda copies the function pointer and the form
    // pointer, since this helper is gone by the time a signal arrives.
    const auto core = [this](bool (*f)(frmCoInsureDetail&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmCoInsureDetail_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmCoInsureDetail_cmdCancel_Click_Core));
    forms::bind(cmdX, &QPushButton::clicked, core(frmCoInsureDetail_cmdX_Click_Core));
    forms::bind(cmdY, &QPushButton::clicked, core(frmCoInsureDetail_cmdY_Click_Core));
    // A list's index set by code is a click, as the load's selection of the stored codes relies on.
    forms::bind(cmbPartLevel, &QComboBox::currentIndexChanged, core(frmCoInsureDetail_cmbPartLevel_LostFocus_Core));
    // The same core serves the index change and the loss of focus, so it can run twice for one
    // choice and has to bear that.
    forms::onLostFocus(cmbPartLevel, [this] {
        forms::RunEvent({}, [this] { return frmCoInsureDetail_cmbPartLevel_LostFocus_Core(*this); });
    });
    // Fires for a selection by code too, but not when the entry already selected is picked again.
    forms::bind(cmbCoinIndicator, &QComboBox::currentIndexChanged, core(frmCoInsureDetail_cmbCoinIndicator_Click_Core));
    forms::onLostFocus(txtQORShare, [this] {
        forms::RunEvent({}, [this] { return frmCoInsureDetail_txtQORShare_Lostfocus_Core(*this); });
    });

    // The coinsurer lists: a choice is the user's (activated), never a selection by code.
    forms::bind(cmbCoInsureNo, &QComboBox::activated, core(frmCoInsureDetail_cmbCoInsureNo_Click_Core));
    forms::bind(cmbCoInsureName, &QComboBox::activated, core(frmCoInsureDetail_cmbCoInsureName_Click_Core));
    // Unlike activated, this signal also comes when code changes the edit text, so these two cores
    // can run without the user typing.
    forms::bind(cmbCoInsureNo, &QComboBox::editTextChanged, core(frmCoInsureDetail_cmbCoInsureNo_Change_Core));
    forms::bind(cmbCoInsureName, &QComboBox::editTextChanged, core(frmCoInsureDetail_cmbCoInsureName_Change_Core));
    forms::onLostFocus(cmbCoInsureNo, [this] {
        forms::RunEvent({}, [this] { return frmCoInsureDetail_cmbCoInsureNo_LostFocus_Core(*this); });
    });
    forms::onLostFocus(cmbCoInsureName, [this] {
        forms::RunEvent({}, [this] { return frmCoInsureDetail_cmbCoInsureName_LostFocus_Core(*this); });
    });

    // The key is handed on by reference, so a core that changes it changes what the key press
    // helper sees.
    forms::onKeyPress(txtEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmCoInsureDetail_txtEntry_KeyPress_Core(*this, keyAscii); });
    });
    forms::onLostFocus(txtEntry, [this] {
        forms::RunEvent({}, [this] { return frmCoInsureDetail_txtEntry_LostFocus_Core(*this); });
    });
    forms::onGridClicks(
        grdCoInDetail,
        [this] { forms::RunEvent({}, [this] { return frmCoInsureDetail_grdCoInDetail_click_Core(*this); }); },
        [this] { forms::RunEvent({}, [this] { return frmCoInsureDetail_grdCoInDetail_dblclick_Core(*this); }); });
    forms::bind(grdCoInDetail, &forms::Grid::SelChange, core(frmCoInsureDetail_grdCoInDetail_SelChange_Core));
    // Connected directly because the handler needs the signal's arguments, which the core helper
    // above cannot pass. The key code is again a reference the core may change.
    connect(grdCoInDetail, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmCoInsureDetail_grdCoInDetail_KeyDown_Core(*this, keyCode, shift); });
    });
}

void frmCoInsureDetail::InitGrid() {
    forms::RunSteps({}, [this] { return frmCoInsureDetail_InitGrid_Core(*this); });
}
void frmCoInsureDetail::DisplayGridLabels() {
    // The one wrapper here with a second step, a follow-up function given after the core.
    forms::RunSteps({}, [this] { return frmCoInsureDetail_DisplayGridLabels_Core(*this); },
                    [this] { return Coindet_ba::DisplayGridLabels_After(*this); });
}
void frmCoInsureDetail::GetCoinsuranceDetails(qint16 mode) {
    forms::RunSteps({}, [this, mode] { return frmCoInsureDetail_GetCoinsuranceDetails_Core(*this, mode); });
}
void frmCoInsureDetail::SetLimits(const QString& action) {
    // The text is captured by reference, which holds only because the step runs before this method
    // returns.
    forms::RunSteps({}, [this, &action] { return frmCoInsureDetail_SetLimits_Core(*this, action); });
}
// The outcome goes back to the caller, as in ins_coindtls; the void wrappers drop it.
bool frmCoInsureDetail::CoinsuranceValidations() {
    return forms::RunSteps({}, [this] { return frmCoInsureDetail_CoinsuranceValidations_Core(*this); });
}
bool frmCoInsureDetail::ins_coindtls() {
    return forms::RunSteps({}, [this] { return frmCoInsureDetail_ins_coindtls_Core(*this); });
}
void frmCoInsureDetail::del_coindtls() {
    forms::RunSteps({}, [this] { return frmCoInsureDetail_del_coindtls_Core(*this); });
}

namespace {
// A figure method: its core's value, none when a hook stopped it.
Currency figure(Currency (*core)()) {
    // Starts at zero, which is what the caller gets if the step does not run. The step itself
    // reports true, so an amount of zero is not taken for a failure.
    Currency value;
    forms::RunSteps({}, [&] {
        value = core();
        return true;
    });
    return value;
}
}  // namespace

// These three cores take no form, so their figures cannot depend on what this dialog's controls
// show.
Currency frmCoInsureDetail::GetLiability() { return figure(frmCoInsureDetail_GetLiability_Core); }
Currency frmCoInsureDetail::GetPremium() { return figure(frmCoInsureDetail_GetPremium_Core); }
Currency frmCoInsureDetail::GetEndPremium() { return figure(frmCoInsureDetail_GetEndPremium_Core); }
// Returns 0 when the core does not run. It has its own step because figure() accepts only cores
// without a form that return a Currency.
qint32 frmCoInsureDetail::ValidateShare() {
    qint32 result = 0;
    forms::RunSteps({}, [&] {
        result = frmCoInsureDetail_ValidateShare_Core(*this);
        return true;
    });
    return result;
}
void frmCoInsureDetail::RedistributeCoinsurance() {
    forms::RunSteps({}, [this] { return frmCoInsureDetail_RedistributeCoinsurance_Core(*this); });
}
void frmCoInsureDetail::DisplayTotals() {
    forms::RunSteps({}, [this] { return frmCoInsureDetail_DisplayTotals_Core(*this); });
}
void frmCoInsureDetail::populate_coinname() {
    forms::RunSteps({}, [this] { return frmCoInsureDetail_populate_coinname_Core(*this); });
}
void frmCoInsureDetail::populate_coinno() {
    forms::RunSteps({}, [this] { return frmCoInsureDetail_populate_coinno_Core(*this); });
}
bool frmCoInsureDetail::SubCoindetXQ5Conv() {
    forms::RunSteps({}, [this] { return frmCoInsureDetail_SubCoindetXQ5Conv_Core(*this); });
    return true;
}

// Asks only when the window is closed from its control menu; an unload started by code passes
// without a question here. The flag is only ever set, so a refusal made before stays in force.
void frmCoInsureDetail::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu && !CancelConfirmed()) cancel = true;
}

// QDialog calls this for Escape. Clicking the button keeps one path for cancelling, and click()
// does nothing while the button is disabled.
void frmCoInsureDetail::reject() { cmdCancel->click(); }

}  // namespace koru
