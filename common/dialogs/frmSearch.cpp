/*
 * Wires the search form to Search_cr. Loading runs once, in the constructor; activation runs after
 * each show event and refills the column lists, so gobjSearchGrid must be set before the form is
 * shown.
 */
#include "common/dialogs/frmSearch.h"

#include "common/dialogs/Search_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"

#include <QKeyEvent>

namespace koru {

frmSearch::frmSearch(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Qt emits activated only for a choice made by the user, not for an index set from code.
    forms::bind(cboCol, &QComboBox::activated, [this] { return Search_cr::cboCol_Click_Core(*this); });
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return Search_cr::cmdOk_Click_Core(*this); });
    forms::bind(cmdNext, &QPushButton::clicked, [this] { return Search_cr::cmdNext_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return Search_cr::cmdCancel_Click_Core(*this); });
    forms::onKeyPress(txtSearch, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return Search_cr::txtSearch_KeyPress_Core(*this, keyAscii); });
    });
    forms::RunEvent({}, [this] { return Search_cr::Form_Load_Core(*this); });
}

void frmSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Kept as the last step, because activation unloads the form when it finds no usable grid.
    forms::RunEvent({}, [this] { return Search_cr::Form_Activate_Core(*this); });
}

void frmSearch::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the search box; no button is the default or the cancel one.
    const int key = event->key();
    // QDialog itself would close the form on Esc, hence the return before the base call.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

}  // namespace koru
