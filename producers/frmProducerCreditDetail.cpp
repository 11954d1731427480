#include "producers/frmProducerCreditDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "producers/frmProducerCreditDetail_cr.h"

#include <QEvent>

namespace koru {

frmProducerCreditDetail::frmProducerCreditDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QComboBox* list : {cmbReasonCd, cmbBondType}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(30);
    }
    forms::markLoaded(this);
    using namespace frmProducerCreditDetail_cr;
    forms::bind(txtBondValid, &QLineEdit::textChanged, [this] { return txtBondValid_Change_Core(*this); });
    forms::onLostFocus(txtBondValid, [this] {
        forms::RunEvent({}, [this] { return txtBondValid_LostFocus_Core(*this); });
    });
    forms::onKeyPress(txtTaxAppl, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtTaxAppl_KeyPress_Core(*this, key); });
    });
    forms::onLostFocus(txtAsOf, [this] { forms::RunEvent({}, [this] { return txtAsOf_LostFocus_Core(*this); }); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmProducerCreditDetail::subProCrdDetailXQ5Conv() {
    forms::RunSteps({}, [this] { return frmProducerCreditDetail_cr::subProCrdDetailXQ5Conv_Core(*this); });
}

void frmProducerCreditDetail::QueryUnload(bool& cancel, int unloadMode) {
    // Closing the window is Cancel, with its question.
    if (unloadMode != forms::vbFormControlMenu) return;
    cancel = true;
    cmdCancel->click();
}

void frmProducerCreditDetail::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return frmProducerCreditDetail_cr::Form_Activate_Core(*this); });
}

}  // namespace koru
