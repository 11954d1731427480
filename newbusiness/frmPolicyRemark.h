#pragma once
// The remarks of the policy in work ("Policy Remarks"), kept through the remarks editor under the
// client's owner type. OK saves the list and hands its id to glPolicyRemarksId, from where the
// general information stores it; enquiries, cancellations and the endorsements of change code 80
// and 81 only show it. Loaded without being shown, txtRemark holds the newest remark. Handlers
// only run the cores (PolicyRemark_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmPolicyRemark.h"

#include <QDialog>

namespace koru {

class frmPolicyRemark : public QDialog, public Ui::frmPolicyRemark, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmPolicyRemark(QWidget* parent = nullptr);

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
