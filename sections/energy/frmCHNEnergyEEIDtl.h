#pragma once
// The facts of an electronic equipment section ("FRMCHNEPEEI") of the worksheet row in
// gGridRow: equipment type, construction, areas of application, fire alarms, extinguishing
// equipment, access control, maintenance contracts, power supply, rate, the companion PD or BI
// policy, natural-hazard limits and exposure.
// Handlers only run the cores (CHNEnergyPlant_cr.h).

#include "sections/energy/CHNEnergyPlant_cr.h"

#include "ui_frmCHNEnergyEEIDtl.h"

#include <QDialog>

namespace koru {

class frmCHNEnergyEEIDtl : public QDialog, public Ui::frmCHNEnergyEEIDtl {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNEnergyEEIDtl(QWidget* parent = nullptr);

    // The From/To pairs, made before the load.
    PickListPair* fireAlarm = nullptr;
    PickListPair* extinguishingEquipment = nullptr;
    PickListPair* restriction = nullptr;
    PickListPair* maintenanceContract = nullptr;
    PickListPair* powerSupply = nullptr;

    // The screen's code lists in their fill and save order.
    CHNEnergyProducts_cr::PlantLists lists() const;

protected:
    // Escape and the close button are Cancel, which unloads the screen.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
