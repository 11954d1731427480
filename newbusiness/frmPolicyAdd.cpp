/*
 * Connects the dialog's buttons and lists to the cores, then runs the load core as the
 * constructor's last step. Signals carry no data into the cores: each gets only the dialog and
 * reads its state from the controls. Since the connections exist before the load, list changes
 * made by the load already reach the handlers.
 */
#include "newbusiness/frmPolicyAdd.h"

#include "newbusiness/PolicyAdd_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

using namespace PolicyAdd_cr;

frmPolicyAdd::frmPolicyAdd(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmPolicyAdd&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdAdd, &QPushButton::clicked, core(frmPolicyAdd_cmdAdd_Click_Core));
    forms::bind(cmdRemove, &QPushButton::clicked, core(frmPolicyAdd_cmdRemove_Click_Core));
    // Select All runs without hooks.
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { frmPolicyAdd_cmdSelectAll_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, core(frmPolicyAdd_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmPolicyAdd_cmdCancel_Click_Core));
    // Comes also when code moves the current row, and with row -1 when none is left; the row is
    // not passed on.
    forms::bind(lstSelect, &QListWidget::currentRowChanged, core(frmPolicyAdd_lstSelect_Click_Core));
    forms::bind(lstSelect, &QListWidget::itemDoubleClicked, core(frmPolicyAdd_lstSelect_DblClick_Core));
    forms::bind(lstAdd, &QListWidget::currentRowChanged, core(frmPolicyAdd_lstAdd_Click_Core));
    forms::bind(lstAdd, &QListWidget::itemDoubleClicked, core(frmPolicyAdd_lstAdd_DblClick_Core));
    forms::RunEvent({}, [this] { return frmPolicyAdd_Form_Load_Core(*this); });
}

// QDialog's own reject is not called, so closing is left to the Cancel core; the title bar's close
// button arrives here too.
void frmPolicyAdd::reject() {
    forms::RunEvent({}, [this] { return frmPolicyAdd_cmdCancel_Click_Core(*this); });
}

}  // namespace koru
