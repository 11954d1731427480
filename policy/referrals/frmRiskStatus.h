#pragma once
// Current Policy Risk Status: the policies in work that the underwriting rules gave a status, the
// rules' messages of one of them, and the chosen WIP taken on to the general information as new
// business.

#include "ui_frmRiskStatus.h"

#include <QDialog>

namespace koru {

class frmRiskStatus : public QDialog, public Ui::frmRiskStatus {
    Q_OBJECT
public:
    explicit frmRiskStatus(QWidget* parent = nullptr);

    // Hands the WIP of the grid row to the policy-in-work globals.
    void InitPassToContinue(int row);

    QString mstrRiskOfficeCd;   // the office whose rules' messages are read
    QString mstrRiskWipNo;      // the clicked row's WIP and iteration
    QString mstrRiskWipIterNo;
    int mlRiskRow = 0;          // the clicked row; 0 before a click
};

}  // namespace koru
