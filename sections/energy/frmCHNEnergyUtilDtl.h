#pragma once
// The plant facts of a utilities (power plant) section ("FRMCHNEPUTL") of the worksheet row
// in gGridRow: plant type and description, construction, protections with the fire-brigade
// response time, maintenance contracts, operating year, rate, the companion PD or BI policy,
// natural-hazard limits and exposure.
// Handlers only run the cores (CHNEnergyPlant_cr.h).

#include "sections/energy/CHNEnergyPlant_cr.h"

#include "ui_frmCHNEnergyUtilDtl.h"

#include <QDialog>

namespace koru {

class frmCHNEnergyUtilDtl : public QDialog, public Ui::frmCHNEnergyUtilDtl {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNEnergyUtilDtl(QWidget* parent = nullptr);

    // The From/To pairs, made before the load.
    PickListPair* protection = nullptr;
    PickListPair* maintenanceContract = nullptr;

    // The screen's code lists in their fill and save order.
    CHNEnergyProducts_cr::PlantLists lists() const;

protected:
    // Escape and the close button are Cancel, which unloads the screen.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
