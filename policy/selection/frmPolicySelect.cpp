/*
 * Wires the policy and WIP selection screen to the free functions that do its work, with the
 * screen's fields as their shared state. A row picked by mouse or by keys goes through the same
 * click core, so both leave the screen in the same state for OK. The load runs at the end of the
 * constructor and the activation at each showing, in that order. Closing by the close box runs the
 * Cancel steps, which can refuse.
 */
#include "policy/selection/frmPolicySelect.h"

#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/list_export.h"
#include "policy/selection/PolicySelect_cr.h"
#include "policy/selection/copy_policy.h"

#include <QKeyEvent>

namespace koru {

frmPolicySelect::frmPolicySelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The accessor methods of this class hide the widget pointers of the same names, hence the Ui
    // qualifier here and on the other shared names.
    Ui::frmPolicySelect::grdPolicySelect->setGridStyle(forms::Grid::Spreadsheet);
    // Nothing is typed into the list: Tab goes on to the buttons, not through every cell.
    Ui::frmPolicySelect::grdPolicySelect->setTabKeyNavigation(false);
    Ui::frmPolicySelect::cmbUserID->setEditable(false);
    forms::markLoaded(this);
    using namespace PolicySelect_cr;
    // The handler keeps its own copy of the core pointer, since this helper ends with the
    // constructor. The key stays a reference, so a core can change it for the control.
    const auto key = [this](QWidget* box, bool (*core)(frmPolicySelect&, qint16&)) {
        forms::onKeyPress(box, [this, core](qint16& k) { forms::RunEvent({}, [&] { return core(*this, k); }); });
    };
    key(Ui::frmPolicySelect::txtPolicyNo, txtPolicyNo_KeyPress_Core);
    key(Ui::frmPolicySelect::txtCertificateNo, txtCertificateNo_KeyPress_Core);
    key(txtClientID, txtClientId_KeyPress_Core);
    key(txtClientName, txtClientName_KeyPress_Core);
    key(txtProducerCd, txtProducerCd_KeyPress_Core);
    key(txtProdName, txtProdName_KeyPress_Core);
    key(txtLicenseNo, txtLicenseNo_KeyPress_Core);
    forms::bind(txtClientID, &QLineEdit::textChanged, [this] { return txtClientID_Change_Core(*this); });
    forms::bind(txtProducerCd, &QLineEdit::textChanged, [this] { return txtProducerCd_Change_Core(*this); });
    forms::bind(txteffectivedate, &QLineEdit::editingFinished,
                [this] { return txtEffectivedate_LostFocus_Core(*this); });
    // Only a choice by the user raises activated, so setting the list from code leaves this core
    // alone.
    forms::bind(Ui::frmPolicySelect::cmbUserID, &QComboBox::activated,
                [this] { return cmbUserId_Click_Core(*this); });
    forms::Grid* grid = Ui::frmPolicySelect::grdPolicySelect;
    connect(grid, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return grdPolicySelect_Click_Core(*this, col, row); });
    });
    connect(grid, &forms::Grid::DblClick, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return grdPolicySelect_DblClick_Core(*this, col, row); });
    });
    // A row reached with the keys is prepared as a click prepares it.
    connect(grid, &forms::Grid::SelChange, this, [this, grid] {
        // Selection changes from the mouse or from code stop here. A mouse click already arrives
        // through Click, and without this test its row would be prepared twice.
        if (!grid->MovedByKeys()) return;
        const int row = grid->ActiveRow();
        forms::RunEvent({}, [=, this] { return grdPolicySelect_Click_Core(*this, grid->ActiveCol(), row); });
    });
    connect(grid, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return grdPolicySelect_KeyDown_Core(*this, keyCode, shift); });
    });
    connect(grid, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return grdPolicySelect_KeyPress_Core(*this, keyAscii); });
    });
    forms::bind(cmdOK, &QPushButton::clicked, [this] {
        // The flag stands for the whole run of OK, so that a row click arriving meanwhile is
        // ignored. The result is kept in done because the flag must be cleared before returning;
        // left set, it would block later row clicks.
        bOkPressed = true;
        const bool done = cmdOK_Click_Core(*this);
        bOkPressed = false;
        return done;
    });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // The comma discards the result of the copy, so the click always reports success.
    forms::bind(cmdCopyPolicy, &QPushButton::clicked, [this] { return CopyPolicyFromSelection(*this), true; });
    forms::bind(Ui::frmPolicySelect::cmdExport, &QPushButton::clicked, [this] { return ExportPolicyList(*this, true), true; });
    forms::bind(Ui::frmPolicySelect::cmdPrint, &QPushButton::clicked, [this] { return ExportPolicyList(*this, false), true; });
    forms::bind(cmdAll, &QPushButton::clicked, [this] { return cmdAll_Click_Core(*this); });
    forms::bind(cmdQuoteOnly, &QPushButton::clicked, [this] { return cmdQuoteOnly_Click_Core(*this); });
    forms::bind(cmdLost, &QPushButton::clicked, [this] { return cmdLost_Click_Core(*this); });
    // clicked, unlike toggled, stays silent when code calls setChecked, so presetting the two
    // boxes does not run their cores.
    forms::bind(chkExtPolPeriod, &QCheckBox::clicked, [this] { return chkExtPolPeriod_Click_Core(*this); });
    forms::bind(chkOneTimeEnd, &QCheckBox::clicked, [this] { return chkOneTimeEnd_Click_Core(*this); });
    // This hook sits on the form itself, apart from the key handlers of the single boxes and the
    // grid.
    forms::onKeyDown(this, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return Form_KeyDown_Core(*this, keyCode, shift); });
    });
    // Everything is connected by now, so text the load sets in the client or producer box raises
    // their change cores.
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmPolicySelect::showEvent(QShowEvent* event) {
    // The base class handles the event first. Showing the window again brings another showEvent,
    // so the activation core can run several times after a single load.
    QDialog::showEvent(event);
    forms::RunEvent({}, [this] { return PolicySelect_cr::Form_Activate_Core(*this); });
}

void frmPolicySelect::QueryUnload(bool& cancel, int unloadMode) {
    // The close box is Cancel; Cancel itself unloads by code.
    if (unloadMode == forms::vbFormControlMenu)
        forms::RunEvent({}, [&] { return cancel = !PolicySelect_cr::cmdCancel_Steps(*this), true; });
}

void frmPolicySelect::keyPressEvent(QKeyEvent* event) {
    // cmdCancel is handed over as this screen's exit button; QDialog sees only the keys that were
    // not taken.
    if (!TakeSearchScreenKey(event, cmdCancel)) QDialog::keyPressEvent(event);
}

}  // namespace koru
