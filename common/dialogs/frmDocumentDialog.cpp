/*
 * Connects the question dialog's controls and showings to the functions of DocumentDialog_cr. The
 * constructor only wires; the load step waits for the first showing, and the activate step follows
 * at each one, after QDialog has handled the event.
 */
#include "common/dialogs/frmDocumentDialog.h"

#include "common/dialogs/DocumentDialog_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"

#include <QKeyEvent>

namespace koru {

frmDocumentDialog::frmDocumentDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return DocumentDialog_cr::cmdOk_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return DocumentDialog_cr::cmdCancel_Click_Core(*this); });
    forms::bind(optYes, &QRadioButton::clicked, [this] { return DocumentDialog_cr::optYes_Click_Core(*this); });
    forms::bind(optNo, &QRadioButton::clicked, [this] { return DocumentDialog_cr::optNo_Click_Core(*this); });
    // The key code goes in by reference, so a change made by the handler reaches the key hook.
    forms::onKeyPress(txtDialog, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return DocumentDialog_cr::txtDialog_KeyPress_Core(*this, keyAscii); });
    });
}

void frmDocumentDialog::showEvent(QShowEvent* event) {
    // Loaded when first shown: the caller sets the properties between creating and showing.
    if (!loaded_) {
        // Set before the handler runs, so that a further show event raised from inside it could
        // not load the form twice.
        loaded_ = true;
        forms::RunEvent({}, [this] { return DocumentDialog_cr::Form_Load_Core(*this); });
    }
    QDialog::showEvent(event);
    forms::RunEvent({}, [this] { return DocumentDialog_cr::Form_Activate_Core(*this); });
}

void frmDocumentDialog::keyPressEvent(QKeyEvent* event) {
    // Neither button is the default or the cancel button: Enter and Esc do not close the dialog.
    const int key = event->key();
    // Stopped before QDialog, which by itself would reject the dialog on Esc and look for a
    // default button on Enter.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

}  // namespace koru
