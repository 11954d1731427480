#pragma once
// The employer's liability screen's own cores: its two grids, the coverage types, rows and cell
// edits, the occupations' premiums and totals, a new section's defaults, the display of a stored
// one with its occupations, its checks, and the save of the occupations and the coverage type in
// the section's one unit. The frame's cores (modCHNCasualtyDtls_cr.h) do the rest.

#include "money/currency.h"

namespace koru {

class frmCHNEmployeeLiab;

namespace CHNEmployeeLiab_cr {

// An occupation's premium: payroll x rate / 100 to the cent, halves away from zero.
Currency EmpLiabPremium(Currency payroll, Currency ratePct);

bool SetupEmpLiabGrids(frmCHNEmployeeLiab& s);
bool LoadEmpLiabCoverageTypes(frmCHNEmployeeLiab& s);
bool AddCoverageRow(frmCHNEmployeeLiab& s);
bool AddOccupationGridRow(frmCHNEmployeeLiab& s);
bool DeleteCoverageRow(frmCHNEmployeeLiab& s);
bool DeleteOccupationRow(frmCHNEmployeeLiab& s);
// One cell the user edited into its coverage or occupation; the occupation totals afterwards.
bool CoverageGridChange(frmCHNEmployeeLiab& s, int col, int row);
bool OccupationGridChange(frmCHNEmployeeLiab& s, int col, int row);
bool LoadEmpLiabDefaults(frmCHNEmployeeLiab& s);
bool LoadEmpLiabGrids(frmCHNEmployeeLiab& s);
bool ValidateEmpLiabFields(frmCHNEmployeeLiab& s);
// The removed occupations deleted, every occupation written and the coverage type taken, then the
// section stored, all in one unit; false (after saying why) when nothing was stored.
bool SaveEmpLiabSection(frmCHNEmployeeLiab& s);

}  // namespace CHNEmployeeLiab_cr
}  // namespace koru
