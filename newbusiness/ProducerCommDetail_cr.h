#pragma once
// The cores of the policy commission screen (frmProducerCommDetail): opening and loading the
// commission rows with the row key that ties a grid row to its stored row, the read-only and
// display-currency modes, typing a commission value with its amount, completing an empty type,
// and the save of the changed rows.
//
// Row key (grid column 9), 110 characters: 1-10 location ("0" the policy), 11-40 the policy,
// renewal certificate and office as read, 71-75 section, 76-80 risk, 81-85 coverage, 86-90 the
// change flag ("U" once the row changed), 91-100 the row's certificate as read, 101-110 producer.

#include <QString>

namespace koru {
class frmProducerCommDetail;
namespace forms {
class Grid;
}
}  // namespace koru

namespace koru::ProducerCommDetail_cr {

// Grid columns.
enum CommissionGridColumn : int {
    kColNumber = 0,
    kColName = 1,
    kColSection = 2,
    kColRisk = 3,
    kColCoverage = 4,
    kColValue = 5,
    kColType = 6,
    kColPremium = 7,
    kColAmount = 8,
    kColKey = 9,
};
// Row 1 is the "PL" row; data rows start at 2.
inline constexpr int kFirstDataRow = 2;

bool frmProducerCommDetail_Form_Load_Core(frmProducerCommDetail& s);
bool frmProducerCommDetail_cmdCancel_Click_Core(frmProducerCommDetail& s);
bool frmProducerCommDetail_cmdRefresh_Click_Core(frmProducerCommDetail& s);
// Saves as Refresh n Save does and closes; stays open when the save fails.
bool frmProducerCommDetail_cmdOK_Click_Core(frmProducerCommDetail& s);

// --- Public methods ------------------------------------------------------------------------------
bool frmProducerCommDetail_DisplayGridLabels_Core(frmProducerCommDetail& s);
bool frmProducerCommDetail_InitGrid_Core(frmProducerCommDetail& s);
// Removes every row from the last down to row 2.
bool frmProducerCommDetail_ClearGrid_Core(frmProducerCommDetail& s, forms::Grid* grid);
bool frmProducerCommDetail_DisplayExistingRecords_Core(frmProducerCommDetail& s);
bool frmProducerCommDetail_SubProCommDetailXQ5Conv_Core(frmProducerCommDetail& s);
// Checks every changed row, then writes them all in one save; false (nothing written, the grid as
// it was) when a row is refused here or by the server.
bool frmProducerCommDetail_AddUpdateRecords_Core(frmProducerCommDetail& s);
// The last data row before the first empty one; 0 when row 2 is empty.
qint16 LastNonEmptyRow(forms::Grid* grid);

// --- Editing -------------------------------------------------------------------------------------
bool frmProducerCommDetail_grdComm_Click_Core(frmProducerCommDetail& s);
bool frmProducerCommDetail_grdComm_DblClick_Core(frmProducerCommDetail& s);
// Ctrl+D runs the double-click.
bool frmProducerCommDetail_grdComm_KeyDown_Core(frmProducerCommDetail& s, qint16& keyCode, qint16 shift);
bool frmProducerCommDetail_grdComm_KeyPress_Core(frmProducerCommDetail& s, qint16& keyAscii);
// Button 2 (right) makes the cell under the pointer (grid viewport pixels) current.
bool frmProducerCommDetail_grdComm_MouseDown_Core(frmProducerCommDetail& s, qint16 button, int x, int y);
bool frmProducerCommDetail_txtEntry_GotFocus_Core(frmProducerCommDetail& s);
// False when the value was not taken (not a number): the box stays open with it.
bool frmProducerCommDetail_txtEntry_KeyPress_Core(frmProducerCommDetail& s, qint16& keyAscii);
bool frmProducerCommDetail_cmdY_Click_Core(frmProducerCommDetail& s);
bool frmProducerCommDetail_cmdX_Click_Core(frmProducerCommDetail& s);

// The change flag of a row key.
bool IsRowChanged(const QString& key);

}  // namespace koru::ProducerCommDetail_cr
