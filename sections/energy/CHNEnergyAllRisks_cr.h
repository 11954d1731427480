#pragma once
// Cores of the all-risks screen (frmCHNEnergyARDtl) over the shared energy cores: its kind
// ("CAR" or "EAR" in gstrEnergyFormKind), project fields and project-type pick.

namespace koru {

class frmCHNEnergyARDtl;

namespace CHNEnergyProducts_cr {

bool LoadAllRisksScreen(frmCHNEnergyARDtl& s);
bool SetAllRisksCaptions(frmCHNEnergyARDtl& s);
void ValidateAllRisks(frmCHNEnergyARDtl& s);
// OK: the checks (the screen stays open while one fails), then the save.
bool SaveAllRisksScreen(frmCHNEnergyARDtl& s);

}  // namespace CHNEnergyProducts_cr
}  // namespace koru
