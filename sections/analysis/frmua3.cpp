/*
 * Builds the third analysis screen and connects its controls to the functions of FRMUA3_cr. The
 * competitors grid reports clicks, selection changes, double clicks and keys, and the entry bar
 * reports focus, keys and changed text; both work on the one grid state kept in the form. The
 * constructor connects everything and then runs the load. The methods below it run single steps,
 * and two of them give a result back to their caller.
 */
#include "sections/analysis/frmua3.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/analysis/FRMUA3_ba.h"
#include "sections/analysis/FRMUA3_cr.h"

namespace koru {

using namespace FRMUA3_cr;

frmua3::frmua3(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Done before any handler is connected or the load runs, so the form already counts as loaded
    // when they start.
    forms::markLoaded(this);
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return frmua3_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmua3_cmdCancel_Click_Core(*this); });
    forms::bind(cmdPolicyCmts, &QPushButton::clicked, [this] { return frmua3_cmdPolicyCmts_Click_Core(*this); });
    forms::bind(cmdX, &QPushButton::clicked, [this] { return frmua3_cmdX_Click_Core(*this); });
    forms::bind(cmdY, &QPushButton::clicked, [this] { return frmua3_cmdY_Click_Core(*this); });
    connect(grdCompetDtls, &forms::Grid::Click, this,
            [this] { forms::RunEvent({}, [this] { return frmua3_grdCompetDtls_Click_Core(*this); }); });
    connect(grdCompetDtls, &forms::Grid::SelChange, this,
            [this] { forms::RunEvent({}, [this] { return frmua3_grdCompetDtls_SelChange_Core(*this); }); });
    connect(grdCompetDtls, &forms::Grid::DblClick, this,
            [this] { forms::RunEvent({}, [this] { return frmua3_grdCompetDtls_DblClick_Core(*this); }); });
    // The second argument of the signal is dropped, so this core decides by the key alone. The key
    // itself goes by reference and can be changed for the grid.
    connect(grdCompetDtls, &forms::Grid::KeyDown, this, [this](qint16& key, qint16) {
        forms::RunEvent({}, [this, &key] { return frmua3_grdCompetDtls_KeyDown_Core(*this, key); });
    });
    connect(grdCompetDtls, &forms::Grid::KeyPress, this, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmua3_grdCompetDtls_KeyPress_Core(*this, key); });
    });
    forms::onGotFocus(txtEntryBar,
                      [this] { forms::RunEvent({}, [this] { return frmua3_txtEntryBar_GotFocus_Core(*this); }); });
    forms::onKeyPress(txtEntryBar, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmua3_txtEntryBar_KeyPress_Core(*this, key); });
    });
    // Typing reaches the core through textEdited, which a text set by code does not fire. The
    // lost-focus handler calls the same core to pick up such a text when the user leaves the bar.
    forms::bind(txtEntryBar, &QLineEdit::textEdited, [this] { return frmua3_txtEntryBar_Change_Core(*this); });
    forms::onLostFocus(txtEntryBar,
                       [this] { forms::RunEvent({}, [this] { return frmua3_txtEntryBar_Change_Core(*this); }); });
    // Unlike the entry bar, the commission and deductible boxes use textChanged, so their cores
    // also run when code fills the boxes. Those cores have to cope with loaded texts as well as
    // with half-typed ones.
    forms::bind(txtCommision, &QLineEdit::textChanged, [this] { return frmua3_txtCommision_Change_Core(*this); });
    forms::onKeyPress(txtCommision, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmua3_txtCommision_KeyPress_Core(*this, key); });
    });
    forms::bind(txtDeduct, &QLineEdit::textChanged, [this] { return frmua3_txtDeduct_Change_Core(*this); });
    // The step before the load runs first, then the load. Both need the controls and connections
    // made above, so new handlers belong before this statement.
    forms::RunEvent([this] { return FRMUA3_ba::frmua3_Form_Load_Before(*this); },
                    [this] { return frmua3_Form_Load_Core(*this); });
}

void frmua3::InitGrid() {
    forms::RunSteps({}, [this] { return frmua3_InitGrid_Core(*this); });
}

void frmua3::ClearGrid() {
    forms::RunSteps({}, [this] { return frmua3_ClearGrid_Core(*this); });
}

void frmua3::DispLabels() {
    forms::RunSteps({}, [this] { return frmua3_DispLabels_Core(*this); });
}

void frmua3::DispDefData() {
    forms::RunSteps({}, [this] { return frmua3_DispDefData_Core(*this); });
}

void frmua3::LoadEnqDetails() {
    forms::RunSteps({}, [this] { return frmua3_LoadEnqDetails_Core(*this); });
}

void frmua3::Enablefield() {
    forms::RunSteps({}, [this] { return frmua3_Enablefield_Core(*this); });
}

bool frmua3::ValidateUa3() {
    // Starts as false, so a check that ends before it sets the result counts as not valid. The
    // core writes the result through the captured reference.
    bool valid = false;
    forms::RunSteps({}, [this, &valid] { return frmua3_ValidateUa3_Core(*this, valid); });
    return valid;
}

qint16 frmua3::IsValidKey(const QString& text, qint16& keyAscii, qint32 maxLength, const QString& allowed) {
    // Called directly and not through RunSteps, because the caller needs the returned key at once.
    // keyAscii is passed on by reference too.
    return frmua3_IsValidKey_Core(text, keyAscii, maxLength, allowed);
}

void frmua3::SubUa3XQ5Conv() {
    forms::RunSteps({}, [this] { return frmua3_SubUa3XQ5Conv_Core(*this); });
}

}  // namespace koru
