/*
 * Ties OK, Cancel and the load to the cores in MasterPolicyLink_cr. Rejecting the dialog presses
 * the Cancel button instead of calling the base class, so leaving without OK has one path, and it
 * is the Cancel core that has to close the dialog.
 */
#include "policy/maintenance/frmMasterPolicyLink.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/MasterPolicyLink_cr.h"

namespace koru {

frmMasterPolicyLink::frmMasterPolicyLink(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return MasterPolicyLink_cr::cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return MasterPolicyLink_cr::cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return MasterPolicyLink_cr::Form_Load_Core(*this); });
}

// Escape and the close box leave as Cancel does.
void frmMasterPolicyLink::reject() { cmdCancel->click(); }

}  // namespace koru
