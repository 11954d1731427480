/*
 * Connects the range screen to the cores in PolicyNoGenerate_cr, which do the listing, editing,
 * checking and saving. User events run through RunEvent, while the public methods wrap the same
 * kind of core in RunSteps so that they can be called as operations of the form. The form holds
 * what they share: the captions, the loaded row count and the per-row version, changed flag and
 * prefix, all indexed by grid row.
 */
#include "policy/maintenance/frmPolicyNoGenerate.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/PolicyNoGenerate_cr.h"

namespace koru {

using namespace PolicyNoGenerate_cr;

frmPolicyNoGenerate::frmPolicyNoGenerate(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The activated signal comes only from a user's pick, so filling a combo or setting its index
    // in code does not run these cores.
    forms::bind(cmbBranchName, &QComboBox::activated, [this] { return cmbBranchName_Click_Core(*this); });
    forms::bind(cmbIssueCompany, &QComboBox::activated, [this] { return cmbIssueCompany_Click_Core(*this); });
    forms::bind(cmbProductName, &QComboBox::activated, [this] { return cmbProductName_Click_Core(*this); });
    forms::bind(cmbProductName, &forms::DropDownCombo::DropDown,
                [this] { return cmbProductName_DropDown_Core(*this); });
    forms::onLostFocus(txtIssueCompanyCd,
                       [this] { forms::RunEvent({}, [this] { return txtIssueCompanyCd_LostFocus_Core(*this); }); });
    forms::onLostFocus(txtEndPolicyNo,
                       [this] { forms::RunEvent({}, [this] { return txtEndPolicyNo_LostFocus_Core(*this); }); });
    // Each row gives a box, whether it takes digits only, the length at which it is full and where
    // focus goes then. For example, the start policy number takes digits only and moves on to the
    // end policy number at 10 characters.
    const struct {
        QLineEdit* box;
        bool digitsOnly;
        qint16 full;
        QWidget* next;
    } keys[] = {
        {txtSeqNo, false, 5, txtStartPolicyNo},
        {txtStartPolicyNo, true, 10, txtEndPolicyNo},
        {txtStartCertNo, false, 6, txtEndCertNo},
        {txtEndCertNo, true, 6, cmdAddPolicyNoRnge},
    };
    // The row is copied into the handler because the table is local to the constructor and gone by
    // the time a key is pressed.
    for (const auto& k : keys)
        forms::onKeyPress(k.box, [this, k](qint16& key) {
            forms::RunEvent({},
                            [&] { return NumberBox_KeyPress_Core(*this, k.box, key, k.digitsOnly, k.full, k.next); });
        });
    forms::bind(cmdAddPolicyNoRnge, &QPushButton::clicked, [this] { return cmdAddPolicyNoRnge_Click_Core(*this); });
    forms::bind(cmdModify, &QPushButton::clicked, [this] { return cmdModify_Click_Core(*this); });
    forms::bind(cmdDelPolicyNoRnge, &QPushButton::clicked, [this] { return cmdDelPolicyNoRnge_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // The signal's two arguments are dropped, so the core gets only the form.
    connect(grdPolicyNoGen, &forms::Grid::Click, this,
            [this](int, int) { forms::RunEvent({}, [this] { return grdPolicyNoGen_Click_Core(*this); }); });
    // A double-click on a range runs Modify.
    connect(grdPolicyNoGen, &forms::Grid::DblClick, this,
            [this](int, int) { forms::RunEvent({}, [this] { return cmdModify_Click_Core(*this); }); });
    // The load is last because it needs the controls set up, and whatever it triggers finds its
    // handlers attached.
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

bool frmPolicyNoGenerate::DisplayGridLabel() {
    return forms::RunSteps({}, [this] { return DisplayGridLabel_Core(*this); });
}
bool frmPolicyNoGenerate::empty_fields() {
    return forms::RunSteps({}, [this] { return empty_fields_Core(*this); });
}
bool frmPolicyNoGenerate::EnableAllFields() {
    return forms::RunSteps({}, [this] { return EnableAllFields_Core(*this); });
}
bool frmPolicyNoGenerate::DisableAllFields() {
    return forms::RunSteps({}, [this] { return DisableAllFields_Core(*this); });
}
bool frmPolicyNoGenerate::refresh_fields() {
    return forms::RunSteps({}, [this] { return refresh_fields_Core(*this); });
}
bool frmPolicyNoGenerate::PopulateProdCombo() {
    return forms::RunSteps({}, [this] { return PopulateProdCombo_Core(*this); });
}
// The result is the conflict, not the success of the step. The comma expression stores the core's
// answer and then yields true, so a found conflict is not reported to RunSteps as a failed step.
// The flag starts as false and stays so if the core never sets it.
bool frmPolicyNoGenerate::PolNoGenDuplicatesML() {
    bool conflict = false;
    forms::RunSteps({}, [&] { return conflict = PolNoGenDuplicatesML_Core(*this), true; });
    return conflict;
}
// Here the core's own false, a refused save, goes to RunSteps as the step's result.
bool frmPolicyNoGenerate::UpdateTpolrnge() {
    return forms::RunSteps({}, [this] { return UpdateTpolrnge_Core(*this); });
}

// Escape and the close box leave as Cancel does.
void frmPolicyNoGenerate::reject() { cmdCancel->click(); }

}  // namespace koru
