/*
 * Connects the controls of the producer search to behaviour kept in PROD_cr (the cores) and
 * PROD_ba (steps run before or after a core). The constructor prepares the RUT box, wires the
 * events and then runs the load steps. Event handlers go through forms::RunEvent or forms::bind,
 * while the public methods go through forms::RunSteps so that callers can get a result. Clicks,
 * arrow keys, DisplayChange and window activation share one after-step, ShowProducerRUT_After,
 * which keeps the RUT display in step with the row shown. Closing the window is routed to the same
 * core as the Cancel button.
 */
#include "producers/frmProducerSearchA.h"

#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "producers/PROD_ba.h"
#include "producers/PROD_cr.h"

#include <QKeyEvent>

namespace koru {

namespace {

// The range runs from 37 to 40, so a test between the two ends takes in the four arrow keys; Page
// Down (34) falls outside it.
constexpr qint16 kLeft = 37, kDown = 40;

}  // namespace

// The RUT box gets its mask and accepted characters before the load steps run. Wiring also comes
// before them, so text that loading puts into a name box already reaches its Change handler.
frmProducerSearchA::frmProducerSearchA(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    txtRUTNo->setMask(QStringLiteral("%%% %%% %%%-?"));
    txtRUTNo->setAcceptedChars(QStringLiteral("0123456789Kk"));
    txtRUTNo->setRawLength(15);
    forms::markLoaded(this);
    wire();
    forms::RunEvent([this] { return PROD_ba::Form_Load_Before(*this); },
                    [this] { return PROD_cr::Form_Load_Core(*this); });
}

// Called once, from the constructor; a second call would connect the handlers twice and run each
// core twice per event.
void frmProducerSearchA::wire() {
    using namespace PROD_cr;
    // The key variables belong to the event and are captured by reference, so a core that takes
    // them by reference can change or swallow the key.
    forms::onKeyDown(this, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return Form_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::onKeyPress(txtLName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtLName_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtFName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtFName_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtProdCd, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtProdCd_KeyPress_Core(*this, key); });
    });
    forms::bind(txtLName, &QLineEdit::textChanged, [this] { return txtLName_Change_Core(*this); });
    forms::bind(txtFName, &QLineEdit::textChanged, [this] { return txtFName_Change_Core(*this); });
    // One after-step for both ways of choosing a row, so a click and an arrow key leave the same
    // RUT on display.
    const auto rowShown = [this] { return PROD_ba::ShowProducerRUT_After(*this); };
    forms::bind(grdSearch, &forms::Grid::Click, {}, [this] { return grdSearch_Click_Core(*this); }, rowShown);
    // A row reached with the arrow keys is chosen as a click chooses it.
    connect(grdSearch, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16) {
        // Set or cleared at each key press: Down (40) sets it, Page Down (34) clears it. SelChange
        // then knows which key moved the cursor.
        arrowKey_ = keyCode >= kLeft && keyCode <= kDown;
    });
    connect(grdSearch, &forms::Grid::SelChange, this, [this, rowShown] {
        // Both tests are needed: the selection can also change through a click, which has its own
        // handler, or through a key that is not an arrow.
        if (!grdSearch->MovedByKeys() || !arrowKey_) return;
        // Cleared before the core runs, so one arrow press chooses one row and a further SelChange
        // raised meanwhile does not choose again.
        arrowKey_ = false;
        forms::RunEvent({}, [this] { return grdSearch_Click_Core(*this); }, rowShown);
    });
    forms::bind(grdSearch, &forms::Grid::DblClick, [this] { return grdSearch_DblClick_Core(*this); });
    connect(grdSearch, &forms::Grid::KeyPress, this, [this](qint16& key) {
        forms::RunEvent({}, [&] { return grdSearch_KeyPress_Core(*this, key); });
    });
    forms::bind(cmdSelect, &QPushButton::clicked, [this] { return cmdSelect_Click_Core(*this); });
    forms::bind(cmdView, &QPushButton::clicked, [this] { return cmdView_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCreate, &QPushButton::clicked, [this] { return cmdCreate_Click_Core(*this); });
    // Clear has steps on both sides of its core; the other buttons wired here run a core alone.
    forms::bind(
        cmdClear, &QPushButton::clicked, [this] { return PROD_ba::cmdClear_Click_Before(*this); },
        [this] { return cmdClear_Click_Core(*this); }, [this] { return PROD_ba::cmdClear_Click_After(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::bind(cmdAudit, &QPushButton::clicked, [this] { return cmdAudit_Click_Core(*this); });
    forms::bind(cmdPrintLabel, &QPushButton::clicked, [this] { return cmdPrintLabel_Click_Core(*this); });
    forms::bind(cmdUPC, &QPushButton::clicked, [this] { return cmdUPC_Click_Core(*this); });
    forms::bind(ChkSearchType, &QCheckBox::clicked, [this] { return ChkSearchType_Click_Core(*this); });
    forms::bind(cmdGroup, &QPushButton::clicked, [this] { return cmdGroup_Click_Core(*this); });
    forms::bind(cmdAddlLink, &QPushButton::clicked, [this] { return cmdAddlLink_Click_Core(*this); });
    forms::bind(cmdViewLnk, &QPushButton::clicked, [this] { return cmdViewLnk_Click_Core(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
}

bool frmProducerSearchA::DisplayGridLabels() {
    return forms::RunSteps({}, [this] { return PROD_cr::DisplayGridLabels_Core(*this); });
}

// The after-step is the one a click uses, so a row shown by a call from code also gets its RUT
// display.
bool frmProducerSearchA::DisplayChange() {
    return forms::RunSteps({}, [this] { return PROD_cr::DisplayChange_Core(*this); },
                           [this] { return PROD_ba::ShowProducerRUT_After(*this); });
}

// The lambda holds its own copy of the key, so the core cannot alter what is returned, and the
// result of the steps is dropped.
qint16 frmProducerSearchA::search_type(qint16 key) {
    forms::RunSteps({}, [this, key] { return PROD_cr::search_type_Core(*this, key); });
    return key;
}

// The result of the steps is ignored; callers get 0 whatever the user answered.
qint16 frmProducerSearchA::PRODUCER_MSG(const QString& lastName, const QString& firstName) {
    forms::RunSteps({}, [&] { return PROD_cr::PRODUCER_MSG_Core(*this, lastName, firstName); });
    return 0;
}

bool frmProducerSearchA::prod_state_set() {
    return forms::RunSteps({}, [this] { return PROD_cr::prod_state_set_Core(*this); });
}

void frmProducerSearchA::QueryUnload(bool& cancel, int unloadMode) {
    // Closing the window is Cancel: the opener gets its producers back and the menu its commands.
    if (unloadMode != forms::vbFormControlMenu) return;
    // The close request itself is refused and the Cancel core decides what happens next. Unloads
    // with another mode leave before this and go ahead.
    cancel = true;
    forms::RunEvent({}, [this] { return PROD_cr::cmdCancel_Click_Core(*this); });
}

void frmProducerSearchA::Unload(bool&) {
    forms::RunEvent({}, [this] { return PROD_cr::Form_Unload_Core(*this); });
}

// Qt sends ActivationChange both when the window gains and when it loses activation;
// isActiveWindow lets the steps run on the gain alone.
void frmProducerSearchA::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return PROD_cr::Form_Activate_Core(*this); },
                        [this] { return PROD_ba::ShowProducerRUT_After(*this); });
}

// The search screen's own key handling goes first. What it does not take reaches QDialog, where
// Escape rejects the dialog and Enter presses the default button.
void frmProducerSearchA::keyPressEvent(QKeyEvent* event) {
    if (!TakeSearchScreenKey(event, cmdCancel)) QDialog::keyPressEvent(event);
}

}  // namespace koru
