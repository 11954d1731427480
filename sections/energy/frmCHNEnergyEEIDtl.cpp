#include "sections/energy/frmCHNEnergyEEIDtl.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/energy/CHNEnergyProducts_cr.h"
#include "sections/energy/pick_list_pair.h"

namespace koru {

using namespace CHNEnergyProducts_cr;

frmCHNEnergyEEIDtl::frmCHNEnergyEEIDtl(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    fireAlarm = new PickListPair(lstFireAlarmFrom, lstFireAlarmTo, cmdFCopy, cmdFBack);
    extinguishingEquipment =
        new PickListPair(lstExtinguishingEquipmentFrom, lstExtinguishingEquipmentTo, cmdECopy, cmdEBack);
    restriction = new PickListPair(lstRestrictionFrom, lstRestrictionTo, cmdRCopy, cmdRBack);
    maintenanceContract = new PickListPair(lstMaintenanceContractFrom, lstMaintenanceContractTo, cmdMCopy, cmdMBack);
    powerSupply = new PickListPair(lstPowerSupplyFrom, lstPowerSupplyTo, cmdPCopy, cmdPBack);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return SaveElectronicEquipmentScreen(*this); });
    BindPlantScreen(*this);
    forms::RunEvent({}, [this] { return LoadElectronicEquipmentScreen(*this); });
}

PlantLists frmCHNEnergyEEIDtl::lists() const {
    return PlantLists{{{cmbEquipmentType, QStringLiteral("EQUIPMENT-TYPE-CODE"), false},
                       {cmbConstruction, QStringLiteral("BUILDING-CONSTRUCTION-CODE"), true},
                       {cmbApplicationAreas, QStringLiteral("AREAS-OF-APP-CODE"), true}},
                      {{fireAlarm, QStringLiteral("FIRE-ALARM-INSTALL-CODE")},
                       {extinguishingEquipment, QStringLiteral("EXTINGUISH-EQUIPMENT-CODE")},
                       {restriction, QStringLiteral("RESTRICTACCESS-CONTROL-CODE")},
                       {maintenanceContract, QStringLiteral("MAINTENANCE-CONTRACT-CODE")},
                       {powerSupply, QStringLiteral("POWER-SUPPLY-CODE")}}};
}

}  // namespace koru
