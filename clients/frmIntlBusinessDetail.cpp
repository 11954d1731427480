/*
 * Wires OK and Cancel to their steps in IntlBusinessDetail_cr, runs the load steps once at
 * construction and the show steps at each showing by the program.
 */
#include "clients/frmIntlBusinessDetail.h"

#include "clients/IntlBusinessDetail_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

#include <QShowEvent>

namespace koru {

frmIntlBusinessDetail::frmIntlBusinessDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QComboBox* list : {cmbMethod, cmbProdOffCode}) {
        // With this policy the width follows the 30 characters set below and not the longest
        // entry, so long descriptions cannot stretch the dialog.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(30);
    }
    forms::markLoaded(this);
    using namespace IntlBusinessDetail_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmIntlBusinessDetail::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) forms::RunEvent({}, [this] { return IntlBusinessDetail_cr::Form_Show_Core(*this); });
}

}  // namespace koru
