/*
 * Hands the three type options and the two buttons to their steps in LinkType_cr, runs the load
 * steps after the wiring and turns Escape into a click on Cancel.
 */
#include "clients/frmLinkType.h"

#include "clients/LinkType_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

#include <QKeyEvent>

namespace koru {

frmLinkType::frmLinkType(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace LinkType_cr;
    forms::bind(optIndividual, &QRadioButton::clicked, [this] { return optIndividual_Click_Core(*this); });
    forms::bind(optOrganization, &QRadioButton::clicked, [this] { return optOrganization_Click_Core(*this); });
    forms::bind(optGroup, &QRadioButton::clicked, [this] { return optGroup_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmLinkType::keyPressEvent(QKeyEvent* event) {
    // Escape is the cancel button: the search comes back as with Cancel.
    if (event->key() == Qt::Key_Escape) {
        // The return keeps Escape from QDialog, whose own handling would call reject() and hide
        // the dialog without running the cancel steps. Other keys go on to QDialog.
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace koru
