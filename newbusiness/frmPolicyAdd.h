#pragma once
// "Policy Add": adds product elements one level below the worksheet row in gGridRow (sections
// under a location, risks under a section, coverages under a risk). The pick list offers what may
// still be added; OK turns each chosen entry into a worksheet row with its mandatory children.
// Handlers only run the cores (PolicyAdd_cr.h).

#include "ui_frmPolicyAdd.h"

#include <QDialog>

namespace koru {

class frmPolicyAdd : public QDialog, public Ui::frmPolicyAdd {
    Q_OBJECT
public:
    // Creates and loads the dialog (not shown).
    explicit frmPolicyAdd(QWidget* parent = nullptr);

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
