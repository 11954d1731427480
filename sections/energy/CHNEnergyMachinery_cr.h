#pragma once
// Cores of the machinery breakdown screen (frmCHNEnergyMBDtl) over the shared energy cores: its
// maintenance pick, years manufactured and companion policy.

namespace koru {

class frmCHNEnergyMBDtl;

namespace CHNEnergyProducts_cr {

bool LoadMachineryBreakdownScreen(frmCHNEnergyMBDtl& s);
bool SetMachineryBreakdownCaptions(frmCHNEnergyMBDtl& s);
bool SaveMachineryBreakdownScreen(frmCHNEnergyMBDtl& s);

}  // namespace CHNEnergyProducts_cr
}  // namespace koru
