/*
 * Connects OK and the Yes and No choices to their cores in MasterPolicyProcess_cr and then runs
 * the load core, keeping no state of its own.
 */
#include "policy/maintenance/frmMasterPolicyInitiate.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/MasterPolicyProcess_cr.h"

namespace koru {

frmMasterPolicyInitiate::frmMasterPolicyInitiate(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace MasterPolicyProcess_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmMasterPolicyInitiate_cmdOK_Click_Core(*this); });
    forms::bind(optYes, &QRadioButton::clicked, [this] { return frmMasterPolicyInitiate_optYes_Click_Core(*this); });
    forms::bind(optNo, &QRadioButton::clicked, [this] { return frmMasterPolicyInitiate_optNo_Click_Core(*this); });
    // The load comes last, so choices it makes act on a form whose controls and handlers are
    // already in place.
    forms::RunEvent({}, [this] { return frmMasterPolicyInitiate_Form_Load_Core(*this); });
}

}  // namespace koru
