#pragma once
// The plant facts of an energy chemical section ("FRMCHNEPCHM") of the worksheet row in
// gGridRow: construction, protections with the fire-brigade response time, operating year, rate,
// the companion PD or BI policy, natural-hazard limits and exposure.
// Handlers only run the cores (CHNEnergyPlant_cr.h).

#include "sections/energy/CHNEnergyPlant_cr.h"

#include "ui_frmCHNEnergyChemDtl.h"

#include <QDialog>

namespace koru {

class frmCHNEnergyChemDtl : public QDialog, public Ui::frmCHNEnergyChemDtl {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNEnergyChemDtl(QWidget* parent = nullptr);

    // The From/To pairs, made before the load.
    PickListPair* protection = nullptr;

    // The screen's code lists in their fill and save order.
    CHNEnergyProducts_cr::PlantLists lists() const;

protected:
    // Escape and the close button are Cancel, which unloads the screen.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
