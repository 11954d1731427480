/*
 * Builds the second analysis screen and routes its events to the functions of FRMUA2_cr, which
 * work on the form's public controls and state. The constructor creates the controls, connects the
 * handlers and runs the load step last. The two grids have click and key handlers of their own,
 * while the entry boxes handle focus, keys and changed text. The methods after the constructor run
 * single steps through forms::RunSteps.
 */
#include "sections/analysis/frmAnalTwo.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/analysis/FRMUA2_ba.h"
#include "sections/analysis/FRMUA2_cr.h"

namespace koru {

using namespace FRMUA2_cr;

frmAnalTwo::frmAnalTwo(QWidget* parent) : QDialog(parent) {
    // Must come first: it creates the controls that every later line of the constructor connects.
    setupUi(this);
    // Takes the question-mark button off the title bar. It is done before the dialog is shown
    // because Qt hides a visible window when its flags change.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmAnalTwo_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmAnalTwo_cmdCancel_Click_Core(*this); });
    forms::bind(cmdPolicyCmts, &QPushButton::clicked, [this] { return frmAnalTwo_cmdPolicyCmts_Click_Core(*this); });
    forms::bind(cmdUa3, &QPushButton::clicked, [this] { return frmAnalTwo_cmdUa3_Click_Core(*this); });
    forms::bind(cmdX, &QPushButton::clicked, [this] { return frmAnalTwo_cmdX_Click_Core(*this); });
    forms::bind(cmdY, &QPushButton::clicked, [this] { return frmAnalTwo_cmdY_Click_Core(*this); });
    forms::bind(cmdX1, &QPushButton::clicked, [this] { return frmAnalTwo_cmdX1_Click_Core(*this); });
    forms::bind(cmdY1, &QPushButton::clicked, [this] { return frmAnalTwo_cmdY1_Click_Core(*this); });
    connect(grdMajorShare, &forms::Grid::Click, this,
            [this] { forms::RunEvent({}, [this] { return frmAnalTwo_grdMajorShare_Click_Core(*this); }); });
    connect(grdRecntOffr, &forms::Grid::Click, this,
            [this] { forms::RunEvent({}, [this] { return frmAnalTwo_grdRecntOffr_Click_Core(*this); }); });
    // The key is passed on by reference through both lambdas, so a key the core changes or sets to
    // 0 gets back to the grid.
    connect(grdMajorShare, &forms::Grid::KeyPress, this, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmAnalTwo_grdMajorShare_KeyPress_Core(*this, key); });
    });
    connect(grdRecntOffr, &forms::Grid::KeyPress, this, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmAnalTwo_grdRecntOffr_KeyPress_Core(*this, key); });
    });
    forms::onGotFocus(txtEntryBar,
                      [this] { forms::RunEvent({}, [this] { return frmAnalTwo_txtEntryBar_GotFocus_Core(*this); }); });
    forms::onGotFocus(txtEntryBar1,
                      [this] { forms::RunEvent({}, [this] { return frmAnalTwo_txtEntryBar1_GotFocus_Core(*this); }); });
    forms::onGotFocus(txtDateEntry,
                      [this] { forms::RunEvent({}, [this] { return frmAnalTwo_txtDateEntry_GotFocus_Core(*this); }); });
    forms::onKeyPress(txtEntryBar, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmAnalTwo_txtEntryBar_KeyPress_Core(*this, key); });
    });
    // The cast gives both list elements one pointer type, which the braces need. The box is
    // captured by value because the loop variable changes with each turn, and the shared core is
    // told which of the two boxes got the key.
    for (QLineEdit* box : {txtEntryBar1, static_cast<QLineEdit*>(txtDateEntry)})
        forms::onKeyPress(box, [this, box](qint16& key) {
            forms::RunEvent({}, [this, box, &key] { return frmAnalTwo_offerEntry_KeyPress_Core(*this, box, key); });
        });
    // textEdited fires for the user's typing only, not for a text set by code. The lost-focus
    // handler below runs the same core, so a text that code put in the box is taken up when the
    // focus leaves it.
    forms::bind(txtEntryBar, &QLineEdit::textEdited, [this] { return frmAnalTwo_txtEntryBAr_Change_Core(*this); });
    forms::onLostFocus(txtEntryBar,
                       [this] { forms::RunEvent({}, [this] { return frmAnalTwo_txtEntryBAr_Change_Core(*this); }); });
    forms::onLostFocus(txtDateEntry,
                       [this] { forms::RunEvent({}, [this] { return frmAnalTwo_txtDateEntry_LostFocus_Core(*this); }); });
    for (QLineEdit* box : {txtSharehold, txtShares})
        forms::onKeyPress(box, [this](qint16& key) {
            forms::RunEvent({}, [this, &key] { return frmAnalTwo_countBox_KeyPress_Core(*this, key); });
        });
    // Runs last, when the controls exist and the handlers are connected. The first function is the
    // step before the load, the second the load itself; where the other handlers pass {}, there is
    // no step before.
    forms::RunEvent([this] { return FRMUA2_ba::frmAnalTwo_Form_Load_Before(*this); },
                    [this] { return frmAnalTwo_Form_Load_Core(*this); });
}

void frmAnalTwo::InitGrid() {
    forms::RunSteps({}, [this] { return frmAnalTwo_InitGrid_Core(*this); });
}

void frmAnalTwo::DisplayLabels() {
    forms::RunSteps({}, [this] { return frmAnalTwo_DisplayLabels_Core(*this); });
}

// Returns true whatever the core reports, so a caller learns the outcome from mcurConvAmounts and
// not from the return value.
bool frmAnalTwo::SubFrmUA2XQ5Conv() {
    forms::RunSteps({}, [this] { return frmAnalTwo_SubFrmUA2XQ5Conv_Core(*this); });
    return true;
}

}  // namespace koru
