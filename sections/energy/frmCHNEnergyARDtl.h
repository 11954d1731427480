#pragma once
// The project facts of a contractor's ("CAR") or erection ("EAR") all risks section of the
// worksheet row in gGridRow: its project type (CAR only), description, maintenance and testing
// periods, contract, third-party limit, rate, natural-hazard limits and exposure. Opened by the
// worksheet for the section screens "FRMCHNEPCAR" and "FRMCHNEPEAR"; the kind is fixed at load.
// Handlers only run the cores (CHNEnergyProducts_cr.h).

#include "ui_frmCHNEnergyARDtl.h"

#include <QDialog>

namespace koru {

class frmCHNEnergyARDtl : public QDialog, public Ui::frmCHNEnergyARDtl {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNEnergyARDtl(QWidget* parent = nullptr);

    // The kind the screen was opened for: "CAR" or "EAR".
    QString mstrKind;

protected:
    // Escape and the close button are Cancel, which unloads the screen.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
