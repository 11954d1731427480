/*
 * Builds the energy chemical dialog, connects it to the plant cores and loads it, and tells those
 * cores which code lists it has.
 */
#include "sections/energy/frmCHNEnergyChemDtl.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/energy/CHNEnergyProducts_cr.h"
#include "sections/energy/pick_list_pair.h"

namespace koru {

using namespace CHNEnergyProducts_cr;

frmCHNEnergyChemDtl::frmCHNEnergyChemDtl(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The pair must exist before the load, because lists() hands out this pointer and would
    // otherwise pass null.
    protection = new PickListPair(lstProtectionFrom, lstProtectionTo, cmdCopy, cmdBack);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return SaveChemicalScreen(*this); });
    BindPlantScreen(*this);
    forms::RunEvent({}, [this] { return LoadChemicalScreen(*this); });
}

// Built anew at each call from the current members.
PlantLists frmCHNEnergyChemDtl::lists() const {
    return PlantLists{{{cmbConstruction, QStringLiteral("BUILDING-CONSTRUCTION-CODE"), false}},
                      {{protection, QStringLiteral("PROTECTION-CODE")}}};
}

}  // namespace koru
