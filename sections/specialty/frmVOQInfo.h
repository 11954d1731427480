#pragma once
// The group-company agent information of the producer chosen last ("VOQ Information"): its branch,
// code and name above the agency boxes, which are neither filled nor kept. Shown only directly;
// handlers only run the cores (FrmVOQInfo_Cr.h).

#include "ui_frmVOQInfo.h"

#include <QDialog>

namespace koru {

class frmVOQInfo : public QDialog, public Ui::frmVOQInfo {
    Q_OBJECT
public:
    // Creates and loads the pop-up (not shown).
    explicit frmVOQInfo(QWidget* parent = nullptr);

    void FrmVOQInfo_GetProducerInfo();

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
