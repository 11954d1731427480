#pragma once
// The commercial general liability screen's own cores: its two grids, rows, cell edits and
// premiums, the limits, the policy trigger and retroactive date, a new section's defaults, the
// display of a stored one, its checks and its fields for the save. The frame's cores
// (modCHNCasualtyDtls_cr.h) do the rest.

#include "money/currency.h"

namespace koru {

class frmCHNGenLiab;

namespace CHNGenLiab_cr {

// A row's premium: value x rate / 100 to the cent, halves away from zero.
Currency GenLiabPremium(Currency value, Currency ratePct);

bool SetupGenLiabGrids(frmCHNGenLiab& s);
bool AddGenLiabRow(frmCHNGenLiab& s);
bool DeleteGenLiabRow(frmCHNGenLiab& s);
// One exposure cell the user edited into its detail; the total afterwards.
bool GenLiabGridChange(frmCHNGenLiab& s, int col, int row);
// One limit the user edited into the section.
bool GenLiabLimitChange(frmCHNGenLiab& s, int col, int row);
bool GenLiabPolTriggerClick(frmCHNGenLiab& s, int index, bool value);
bool GenLiabRetroDateCheck(frmCHNGenLiab& s);
bool LoadGenLiabDefaults(frmCHNGenLiab& s);
bool ShowGenLiabSavedValues(frmCHNGenLiab& s);
bool ValidateGenLiabFields(frmCHNGenLiab& s);
// The factors, totals and retroactive date into the section; false (after saying why) for a
// factor that is no number from 0 to 100 or a total that is no amount.
bool SaveGenLiabFields(frmCHNGenLiab& s);

}  // namespace CHNGenLiab_cr
}  // namespace koru
