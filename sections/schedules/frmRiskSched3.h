#pragma once
// The risk description screen ("Risk Description"): the free-text description of the risk row
// in hand, stored with the risk's property row; OK marks the row for rating. Opened modally by
// the worksheet's risk dispatch and by the risk schedule's Description. Handlers only run the
// hooks and cores (frmRiskSched3_ba.h, frmRiskSched3_cr.h).

#include "ui_frmRiskSched3.h"

#include <QDialog>

namespace koru {

class frmRiskSched3 : public QDialog, public Ui::frmRiskSched3 {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmRiskSched3(QWidget* parent = nullptr);

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
