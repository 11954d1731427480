#pragma once
// The rating screen's own routines: its load by transaction type, the row commands' captions and
// states, Save, Reinsurance, and the deletion and restoring of the row in hand.

#include "worksheet/gridrow.h"

namespace koru {

class frmNewRate;

namespace NewRate_cr {

// Opens the screen for gstrAppMode; a cancellation left without a reason ends it with no worksheet.
bool Form_Load_Core(frmNewRate& s);
void SetToolTipTexts(frmNewRate& s);
// Add, Delete, Copy and the Edit menu for the row, and the buttons no row may use.
void UpdateButtons(frmNewRate& s, const GridRow& row);

bool cmdSave_Click(frmNewRate& s);
bool cmdReins_Click(frmNewRate& s);
// The row in hand: deleted rows are restored, others deleted after a question.
bool cmdDelete_Click(frmNewRate& s);
void DeleteWorksheetRow(frmNewRate& s);
void cmdUndelete_Click(frmNewRate& s);
bool cmdDump_Click(frmNewRate& s);
// A clicked worksheet line: the row commands follow it.
bool sprRating_Click(frmNewRate& s);
// A right-click at (x, y), twips from the worksheet's inner corner: the cell's tip.
bool sprRating_RightClick(frmNewRate& s, int x, int y);

}  // namespace NewRate_cr
}  // namespace koru
