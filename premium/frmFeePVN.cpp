/*
 * Connects the fee screen to its cores and owns the state of the edit in progress. A grid click
 * fills the row, charge type and key, and CommitChange hands the same three to the commit core, so
 * both sides work on one edit.
 */
#include "premium/frmFeePVN.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "premium/frmFeePVN_cr.h"

#include <QKeyEvent>

namespace koru {

using namespace frmFeePVN_cr;

frmFeePVN::frmFeePVN(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grdFees->setEditTriggers(QAbstractItemView::NoEditTriggers);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmFeePVN_cmdOK_Click_Core(*this); });
    // The signal's position is ignored because the core asks the grid for its current row and
    // column.
    connect(grdFees, &forms::Grid::Click, this, [this](int, int) {
        forms::RunEvent({}, [this] { return frmFeePVN_grdFees_Click_Core(*this, miEditRow, mstrEditChargeType, mstrEditRowKey); });
    });
    // Set up before this form installs its own filter, since Qt calls the filter installed last
    // first.
    forms::onKeyPress(txtGrEdit, [this](qint16& keyAscii) {
        forms::RunEvent({}, [this, &keyAscii] { return frmFeePVN_txtGrEdit_KeyPress_Core(*this, keyAscii); });
    });
    // Enter and Escape reach the key-down core before the character filter.
    txtGrEdit->installEventFilter(this);
    forms::RunEvent({}, [this] { return frmFeePVN_Form_Load_Core(*this); });
}

bool frmFeePVN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtGrEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        qint16 code = forms::KeyCodeOf(key);
        if (code == 13 || code == 27) {
            const qint16 shift = forms::ShiftOf(key);
            forms::RunEvent({}, [this, &code, shift] { return frmFeePVN_txtGrEdit_KeyDown_Core(*this, code, shift); });
            // Swallowing the key keeps Enter from pressing a default button and Escape from
            // closing the dialog while a value is being edited.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFeePVN::DisplayGridLabel() {
    forms::RunSteps({}, [this] { return frmFeePVN_DisplayGridLabel_Core(*this); });
}

void frmFeePVN::GetFeesData() {
    forms::RunSteps({}, [this] { return frmFeePVN_GetFeesData_Core(*this); });
}

// False tells the caller that the edit is still open, so a click or OK must not go on.
bool frmFeePVN::CommitChange() {
    return forms::RunSteps({}, [this] { return frmFeePVN_CommitChange_Core(*this, miEditRow, mstrEditChargeType, mstrEditRowKey); });
}

void frmFeePVN::FeePVNXQ5Conv() {
    forms::RunSteps({}, [this] { return frmFeePVN_FeePVNXQ5Conv_Core(*this); });
}

}  // namespace koru
