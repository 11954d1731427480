// companion policy.
#include "sections/energy/CHNEnergyMachinery_cr.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "platform/forms/pointer.h"
#include "sections/energy/CHNEnergyProducts_cr.h"
#include "sections/energy/frmCHNEnergyMBDtl.h"

namespace koru::CHNEnergyProducts_cr {

namespace {

const QString kMaintenance = QStringLiteral("MAINTENANCE-CODE");

}  // namespace

// Fills the maintenance list before selecting the stored code in it, and loads the row before the
// captions and the shared set-up run.
bool LoadMachineryBreakdownScreen(frmCHNEnergyMBDtl& s) {
    const EnergyControls c = EnergyControls::of(s);
    forms::setMousePointer(forms::vbHourglass);
    FillRefTableList(kMaintenance, s.cmbMaintenance, kEnergyListWidth, QStringLiteral("Y"));
    forms::setListIndex(s.cmbMaintenance, -1);
    c.optLocalAuthority_0->setChecked(true);
    c.optLocalAuthority_1->setChecked(false);
    LoadKeyLocationAndTSI(c);
    // Only these three fields are this screen's own; the indexes count from 0 in the stored row.
    // Unlike the plant screens, a location number stored as 0 is shown as it is.
    LoadEnergyRow(c, [&s](const QStringList& row) {
        s.txtPolicyNo->setText(row.value(12));
        s.intLocationNo->setText(row.value(13));
        s.intYearsManufactured->setText(row.value(17));
    });
    for (const auto& [list, code] : ReadPickListRows())
        if (list == kMaintenance) SelectListCode(s.cmbMaintenance, code);
    SetMachineryBreakdownCaptions(s);
    SetupEnergyScreen(c);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// Marks no field mandatory, which fits the save: it has no checks beyond the shared ones.
bool SetMachineryBreakdownCaptions(frmCHNEnergyMBDtl& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    ApplyPdBiMode(EnergyControls::of(s), PdBiLabels{144021, 144018, 144020, 144019});
    return true;
}

bool SaveMachineryBreakdownScreen(frmCHNEnergyMBDtl& s) {
    // Mode QS leaves without checking or storing.
    if (gstrAppMode == u"QS") return true;
    const EnergyControls c = EnergyControls::of(s);
    ValidateEnergyCommon(c);
    if (ShowEnergyValidation()) return true;
    EnergyRowValues values;
    values.plantYear = s.intYearsManufactured->Value();
    // The maintenance pick is passed even when nothing is chosen, as no check here demands one.
    // Its list name must be the one the load compares with, or the choice would not come back.
    const QVector<PickListChoice> picks{{kMaintenance, {ChosenCode(s.cmbMaintenance)}}};
    SaveEnergySection(c, values, &picks);
    return true;
}

}  // namespace koru::CHNEnergyProducts_cr
