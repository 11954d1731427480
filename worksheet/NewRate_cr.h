#pragma once
// The rating screen's own routines: its load by transaction type, the row commands' captions and
// states, Save, Reinsurance, and the deletion and restoring of the row in hand.

#include "worksheet/gridrow.h"

#include <QString>

namespace koru {

class frmNewRate;

namespace NewRate_cr {

// Opens the screen for gstrAppMode; a cancellation left without a reason ends it with no worksheet.
bool Form_Load_Core(frmNewRate& s);
// F4 in Vireo's coverage choice hands the active row back.
bool Form_KeyDown_Core(frmNewRate& s, int keyCode);
void SetToolTipTexts(frmNewRate& s);
// Add, Delete, Copy and the Edit menu for the row, and the buttons no row may use.
void UpdateButtons(frmNewRate& s, const GridRow& row);

// Shows a total sum insured read from the server in the total box, "Standard" (grouped
// thousands, two decimals); a text that is no amount as it came.
void ShowTotalSumInsuredText(frmNewRate& s, const QString& total);

bool cmdSave_Click(frmNewRate& s);
bool cmdReins_Click(frmNewRate& s);
// The row in hand: deleted rows are restored, others deleted after a question.
bool cmdDelete_Click(frmNewRate& s);
void DeleteWorksheetRow(frmNewRate& s);
void cmdUndelete_Click(frmNewRate& s);
bool cmdDump_Click(frmNewRate& s);
// A clicked worksheet line: the row commands follow it.
bool sprRating_Click(frmNewRate& s, int col, int row);
// A right-click on the cell (col, row) at (x, y), twips from the worksheet's inner corner: the
// Delete item, the cell's tip and, but on a location line, the Details menu.
bool sprRating_RightClick(frmNewRate& s, int col, int row, int x, int y);

// The row commands: Add under the row in hand, the right-click Delete zeroing a coverage's rate or
// premium, Copy through the copy menu, and showing deleted rows.
void cmdAdd_Click(frmNewRate& s);
bool mnuDelete_Click(frmNewRate& s);
void cmdCopyLoc_Click(frmNewRate& s);
void mnuCopy_Click(frmNewRate& s);
bool chkShowDeleted_Click(frmNewRate& s, bool show);
// Two digits at most; Backspace always.
void cmbIndemnityPrd_KeyPress(qint16& keyAscii, const QString& text);
// A CBU product's adjustment factors follow each location's deletion state; false at the first
// refusal, whose message the server has shown.
bool RefreshCBUAdjustmentFactors();

// The worksheet's events: an edited cell to the engine and to the limit row, the drill-down,
// the key filter, and the buttons following the cell.
bool sprRating_Change(frmNewRate& s, int col, int row);
bool sprRating_DblClick(frmNewRate& s, int col, int row);
// Only the keys of an amount pass. Another one typed into an open cell ends that edit with a
// box, the cell keeping what it held: an amount is never stored with a character left out.
void sprRating_KeyPress(frmNewRate& s, qint16& keyAscii);
// F2, or a key that starts an amount, at a closed amount cell (limits, rate, deductible, premiums):
// the cell is opened as a double-click opens it, and the key goes on into it. False when the key
// is to be dropped because the cell stays closed for its row; true for every other key and cell.
bool sprRating_KeyOpensCell(frmNewRate& s, int key, const QString& text);
void sprRating_LeaveCell(frmNewRate& s, int newCol, int newRow);
// The limits cell of the row in hand as its limit row in work; refused rows are said.
void sAddLiabLimit(frmNewRate& s, int col, int row);

// A tool presses its button when the button is enabled; 16 saves and opens the referral screen.
bool tlbToolbar_Click(frmNewRate& s, int toolNumber);
QString tlbToolbar_Help(const frmNewRate& s, int toolNumber);
// The rating progress: 1 to 99 and round again while rating runs.
void timRating_Timer(frmNewRate& s);

}  // namespace NewRate_cr
}  // namespace koru
