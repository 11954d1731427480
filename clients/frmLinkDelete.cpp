/*
 * Prepares the link deletion dialog and hands its events to LinkDelete_cr. Load steps run once, at
 * the end of the constructor; activation steps run when the program shows the dialog.
 */
#include "clients/frmLinkDelete.h"

#include "clients/LinkDelete_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

#include <QColor>
#include <QPalette>
#include <QShowEvent>

namespace koru {

frmLinkDelete::frmLinkDelete(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The two entries are shown, not edited: readable on grey.
    for (QLineEdit* box : {txtCurrSel, txtCurrParent}) {
        QPalette p = box->palette();
        // Only the Disabled colour group is changed, so an enabled box would keep its normal text
        // colour.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x30, 0x30, 0x30));
        box->setPalette(p);
    }
    forms::markLoaded(this);
    using namespace LinkDelete_cr;
    // The three boxes share one core. It hangs on clicked, which setChecked does not send, so a
    // box ticked by code does not start it.
    for (QCheckBox* box : {chkCurrLink, chkDeleteWnLink, chkUpLink})
        forms::bind(box, &QCheckBox::clicked, [this] { return chk_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmLinkDelete::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) forms::RunEvent({}, [this] { return LinkDelete_cr::Form_Activate_Core(*this); });
}

}  // namespace koru
