/*
 * Connects the two type options, OK and Cancel to their routines and then runs the load. The title
 * bar's close button and Escape both lead to the Cancel routine, so there is one way to abandon
 * the dialog.
 */
#include "producers/frmProdType.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "producers/prodtype_cr.h"

#include <QKeyEvent>

namespace koru {

frmProdType::frmProdType(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace prodtype_cr;
    forms::bind(optIndividual, &QRadioButton::clicked, [this] { return optIndividual_Click_Core(*this); });
    forms::bind(optOrganization, &QRadioButton::clicked, [this] { return optOrganization_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmProdType::QueryUnload(bool& cancel, int unloadMode) {
    // The close button abandons the creation as Cancel does; Cancel itself unloads by code.
    if (unloadMode != forms::vbFormControlMenu) return;
    // Stops this unload first; whether the dialog closes is then up to the Cancel routine.
    cancel = true;
    forms::RunEvent({}, [this] { return prodtype_cr::cmdCancel_Click_Core(*this); });
}

void frmProdType::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return prodtype_cr::Form_Activate_Core(*this); });
}

void frmProdType::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees the key, since its own handling of Escape would call reject and
    // bypass the Cancel button.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace koru
