#pragma once
// Print Documents, the post-issue wizard's second step: the documents to print, the certificate
// and the schedule only after an issue. Its buttons record their letter in gstrWizardResult; all
// but Next > close it.

#include "ui_frmAction2.h"

#include <QDialog>

class QCheckBox;

namespace koru {

class frmAction2 : public QDialog, public Ui::frmAction2 {
    Q_OBJECT
public:
    explicit frmAction2(QWidget* parent = nullptr);
    // The check boxes of the control array chkForm, by index (0 to 4).
    QCheckBox* chkForm(int index) const;
};

}  // namespace koru
