#include "sections/energy/frmCHNEnergyUtilDtl.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/energy/CHNEnergyProducts_cr.h"
#include "sections/energy/pick_list_pair.h"

namespace koru {

using namespace CHNEnergyProducts_cr;

frmCHNEnergyUtilDtl::frmCHNEnergyUtilDtl(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    protection = new PickListPair(lstProtectionFrom, lstProtectionTo, cmdCopy, cmdBack);
    maintenanceContract = new PickListPair(lstMaintenanceContractFrom, lstMaintenanceContractTo, cmdMCopy, cmdMBack);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return SaveUtilitiesScreen(*this); });
    BindPlantScreen(*this);
    forms::RunEvent({}, [this] { return LoadUtilitiesScreen(*this); });
}

PlantLists frmCHNEnergyUtilDtl::lists() const {
    return PlantLists{{{cmbPowerPlantType, QStringLiteral("POWERPLANT-TYPE-CODE"), false},
                       {cmbConstruction, QStringLiteral("BUILDING-CONSTRUCTION-CODE"), true}},
                      {{protection, QStringLiteral("PROTECTION-CODE")},
                       {maintenanceContract, QStringLiteral("MAINTENANCE-CONTRACT-CODE")}}};
}

}  // namespace koru
