#pragma once
// The public and tenant liability screen's own cores: its grid, rows and cell edits, a new
// section's defaults, the display of a stored one and its checks. The frame's cores
// (modCHNCasualtyDtls_cr.h) do the rest, the save included.

namespace koru {

class frmCHNPublicLiab;

namespace CHNPublicLiab_cr {

bool SetupPublicLiabGrid(frmCHNPublicLiab& s);
bool AddPublicLiabRow(frmCHNPublicLiab& s);
bool DeletePublicLiabRow(frmCHNPublicLiab& s);
// One cell the user edited into its detail; the total afterwards.
bool PublicLiabGridChange(frmCHNPublicLiab& s, int col, int row);
bool LoadPublicLiabDefaults(frmCHNPublicLiab& s);
bool ShowPublicLiabSavedValues(frmCHNPublicLiab& s);
bool ValidatePublicLiabFields(frmCHNPublicLiab& s);

}  // namespace CHNPublicLiab_cr
}  // namespace koru
