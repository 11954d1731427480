#include "common/dialogs/frmValid.h"

#include "common/dialogs/Valid_cr.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include "ui_frmValid.h"

#include <QKeyEvent>

namespace koru {

frmValid::frmValid(QWidget* parent) : QDialog(parent), ui_(new Ui::frmValid) {
    ui_->setupUi(this);
    lstValid = ui_->lstValid;
    txtValid = ui_->txtValid;
    cmdSave = ui_->cmdSave;
    cmdClose = ui_->cmdClose;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    forms::markLoaded(this);
    connect(cmdClose, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return Valid_cr::cmdClose_Click_Core(*this); }); });
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return Valid_cr::cmdSave_Click_Core(*this); }); });
    forms::RunEvent({}, [this] { return Valid_cr::Form_Load_Core(*this); });
}

frmValid::~frmValid() { delete ui_; }

void frmValid::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first of the tab order that is visible and enabled takes the focus.
    for (QWidget* w : {static_cast<QWidget*>(txtValid), static_cast<QWidget*>(cmdSave),
                       static_cast<QWidget*>(cmdClose), static_cast<QWidget*>(lstValid)}) {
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
