/*
 * Routes the events of the liability details dialog, most of them from the date grid and its entry
 * box, to the cores. Buttons go through bind, other events through RunEvent, and the public
 * methods through RunSteps, so the cores can call one another by way of the form. The row in hand,
 * the read flag and the grid state live on the form and are what the cores share between calls.
 * Construction ends with the load core, after the controls and handlers are in place.
 */
#include "sections/liability/frmLiabDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "sections/liability/liabdetl_cr.h"

namespace koru {

using namespace liabdetl_cr;

frmLiabDetail::frmLiabDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Set ahead of the load core, so the two decimals already apply to an amount put in the box
    // during the load.
    txtExpAmt->setDecimals(2);
    forms::markLoaded(this);
    // The handlers are connected before the load, so grid events raised while it fills the screen
    // already reach their cores. Code in those cores must cope with a screen that is only partly
    // loaded.
    wire();
    forms::RunEvent({}, [this] { return frmLiabDetail_Form_Load_Core(*this); });
}

void frmLiabDetail::wire() {
    // Turns a core into a call without parameters for bind; the pointer is copied because the
    // handler is used long after wire has returned.
    const auto core = [this](bool (*f)(frmLiabDetail&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmLiabDetail_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmLiabDetail_cmdCancel_Click_Core));
    forms::bind(cmdClMade, &QPushButton::clicked, core(frmLiabDetail_cmdClMade_Click_Core));
    forms::bind(cmdX, &QPushButton::clicked, core(frmLiabDetail_cmdX_Click_Core));
    forms::bind(cmdY, &QPushButton::clicked, core(frmLiabDetail_cmdY_Click_Core));
    // The row and column the signal carries are dropped: the click core gets only the form and has
    // to take the position from there.
    connect(grdDates, &forms::Grid::Click, this,
            [this](int, int) { forms::RunEvent({}, [this] { return frmLiabDetail_grdDates_click_Core(*this); }); });
    forms::bind(grdDates, &forms::Grid::SelChange, core(frmLiabDetail_grdDates_SelChange_Core));
    // The key code stays a reference all the way to the core, so a core that changes it changes
    // what the grid sees afterwards. Capturing it by value would lose that.
    connect(grdDates, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmLiabDetail_grdDates_KeyDown_Core(*this, keyCode, shift); });
    });
    // As with KeyDown, the character is passed by reference and the core can replace it for the
    // grid.
    connect(grdDates, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmLiabDetail_grdDates_KeyPress_Core(*this, keyAscii); });
    });
    forms::onGotFocus(txtGridEntry, [this] {
        forms::RunEvent({}, [this] { return frmLiabDetail_txtGridEntry_GotFocus_Core(*this); });
    });
    // The entry box has its own key core, separate from the grid's, because typing goes to
    // whichever of the two has the focus.
    forms::onKeyPress(txtGridEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmLiabDetail_txtGridEntry_KeyPress_Core(*this, keyAscii); });
    });
    forms::onLostFocus(txtExpAmt, [this] {
        forms::RunEvent({}, [this] { return frmLiabDetail_txtExpAmt_LostFocus_Core(*this); });
    });
}

void frmLiabDetail::InitGrid() { forms::RunSteps({}, [this] { return frmLiabDetail_InitGrid_Core(*this); }); }
void frmLiabDetail::DisplayGridLabels() {
    forms::RunSteps({}, [this] { return frmLiabDetail_DisplayGridLabels_Core(*this); });
}
void frmLiabDetail::InitVars() { forms::RunSteps({}, [this] { return frmLiabDetail_InitVars_Core(*this); }); }
void frmLiabDetail::SetTPOL3WKey() { forms::RunSteps({}, [this] { return frmLiabDetail_SetTPOL3WKey_Core(*this); }); }
void frmLiabDetail::GetTPOL3WData() {
    forms::RunSteps({}, [this] { return frmLiabDetail_GetTPOL3WData_Core(*this); });
}
void frmLiabDetail::get_NOB_from_Location() {
    forms::RunSteps({}, [this] { return frmLiabDetail_get_NOB_from_Location_Core(*this); });
}
void frmLiabDetail::SetupForm() { forms::RunSteps({}, [this] { return frmLiabDetail_SetupForm_Core(*this); }); }
// The list is passed in by the caller, so the core works on that box and not on a fixed one.
void frmLiabDetail::GetExpBasis(QComboBox* list, const QString& code) {
    forms::RunSteps({}, [&] { return frmLiabDetail_GetExpBasis_Core(*this, list, code); });
}
QString frmLiabDetail::GetExpCd() {
    // The code is carried out through this variable because RunSteps returns only a bool; it stays
    // empty if the core does not set it.
    QString code;
    forms::RunSteps({}, [&] {
        code = frmLiabDetail_GetExpCd_Core(*this);
        return true;
    });
    return code;
}
// This check and the two methods below return the bool of RunSteps, so a caller can stop a save at
// the first step that fails.
bool frmLiabDetail::ValidateDates() {
    return forms::RunSteps({}, [this] { return frmLiabDetail_ValidateDates_Core(*this); });
}
bool frmLiabDetail::SetupColVals() {
    return forms::RunSteps({}, [this] { return frmLiabDetail_SetupColVals_Core(*this); });
}
bool frmLiabDetail::InsertTPOL3W() {
    return forms::RunSteps({}, [this] { return frmLiabDetail_InsertTPOL3W_Core(*this); });
}

void frmLiabDetail::QueryUnload(bool& cancel, int unloadMode) {
    // The question belongs to the window's close button alone; unloads started from code are not
    // asked about again.
    if (unloadMode == forms::vbFormControlMenu && !liabdetl_cr::CancelConfirmed()) cancel = true;
}

// Escape takes the same path as a click on Cancel, and has no effect while that button is
// disabled.
void frmLiabDetail::reject() { cmdCancel->click(); }

}  // namespace koru
