#pragma once
// The excess casualty screen's own cores: its grid, rows, cell edits and premiums, the policy
// trigger, a new section's defaults, the display of a stored one, its checks and its fields for
// the save. The frame's cores (modCHNCasualtyDtls_cr.h) do the rest.

namespace koru {

class frmCHNExcessCasLiab;

namespace CHNExcessCasLiab_cr {

bool SetupExcessGrid(frmCHNExcessCasLiab& s);
bool AddExcessRow(frmCHNExcessCasLiab& s);
bool DeleteExcessRow(frmCHNExcessCasLiab& s);
// One cell the user edited into its detail; the total afterwards.
bool ExcessGridChange(frmCHNExcessCasLiab& s, int col, int row);
bool ExcessPolTriggerClick(frmCHNExcessCasLiab& s, int index, bool value);
bool LoadExcessDefaults(frmCHNExcessCasLiab& s);
bool ShowExcessSavedValues(frmCHNExcessCasLiab& s);
bool ValidateExcessFields(frmCHNExcessCasLiab& s);
// The factors and minimum premium total into the section; false (after saying why) for a factor
// that is no number from 0 to 100.
bool SaveExcessFields(frmCHNExcessCasLiab& s);

}  // namespace CHNExcessCasLiab_cr
}  // namespace koru
