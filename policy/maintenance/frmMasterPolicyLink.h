#pragma once
// The policy a new policy in work is linked to: the master of an underlyer (picked from the
// product's master policies) or the primary of an excess layer (typed). OK keeps the number and
// the linked policy's period; the dialog's result is Accepted only then.

#include "ui_frmMasterPolicyLink.h"

#include <QDialog>

namespace koru {

class frmMasterPolicyLink : public QDialog, public Ui::frmMasterPolicyLink {
    Q_OBJECT
public:
    explicit frmMasterPolicyLink(QWidget* parent = nullptr);

protected:
    void reject() override;
};

}  // namespace koru
