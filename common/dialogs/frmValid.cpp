/*
 * Wires the validation form to Valid_cr and decides where the focus starts. Loading runs in the
 * constructor, so a caller can fill the form and hide controls between creating and showing it;
 * showEvent then works with what is left visible.
 */
#include "common/dialogs/frmValid.h"

#include "common/dialogs/Valid_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QKeyEvent>

namespace koru {

frmValid::frmValid(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    forms::markLoaded(this);
    forms::bind(cmdClose, &QPushButton::clicked, [this] { return Valid_cr::cmdClose_Click_Core(*this); });
    forms::bind(cmdSave, &QPushButton::clicked, [this] { return Valid_cr::cmdSave_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Valid_cr::Form_Load_Core(*this); });
}

void frmValid::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first of the tab order that is visible and enabled takes the focus.
    for (QWidget* w : {static_cast<QWidget*>(txtValid), static_cast<QWidget*>(cmdSave),
                       static_cast<QWidget*>(cmdClose), static_cast<QWidget*>(lstValid)}) {
        // isVisible is true only once the form itself is showing, so this choice cannot be made in
        // the constructor. After MsgListShow, for instance, txtValid comes first.
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void frmValid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;  // no button answers Esc
    QDialog::keyPressEvent(event);
}

}  // namespace koru
