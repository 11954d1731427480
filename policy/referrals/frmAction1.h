#pragma once
// Payment / Cover Note, the post-issue wizard's first step: whether a payment is to be entered and
// a cover note issued. Each button records its letter in gstrWizardResult and closes the step.

#include "ui_frmAction1.h"

#include <QDialog>

class QCheckBox;

namespace koru {

class frmAction1 : public QDialog, public Ui::frmAction1 {
    Q_OBJECT
public:
    explicit frmAction1(QWidget* parent = nullptr);
    // The check boxes of the control array chkAction, by index (0 payment, 1 cover note).
    QCheckBox* chkAction(int index) const;
};

}  // namespace koru
