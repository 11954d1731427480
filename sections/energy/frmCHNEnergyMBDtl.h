#pragma once
// The machinery facts of a machinery breakdown section ("FRMCHNEPMB") of the worksheet row in
// gGridRow: maintenance, years manufactured, rate, the companion PD or BI policy, natural-hazard
// limits and exposure. Handlers only run the cores (CHNEnergyProducts_cr.h).

#include "ui_frmCHNEnergyMBDtl.h"

#include <QDialog>

namespace koru {

class frmCHNEnergyMBDtl : public QDialog, public Ui::frmCHNEnergyMBDtl {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNEnergyMBDtl(QWidget* parent = nullptr);

protected:
    // Escape and the close button are Cancel, which unloads the screen.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
