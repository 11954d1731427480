#pragma once
// The cores of the vehicle schedule screen: opening, the grid's editing (vehicle numbers, the body
// type list, the date box of the two date columns), loading the vehicles of the worksheet row,
// checking and saving them, deleting one. Each takes the screen first and returns True unless it
// says otherwise.

#include <QString>
#include <QtGlobal>

namespace koru {

class frmAutoGrid;

namespace AutoGrid_cr {

// Where the kit's control array holds the text box and the date box, the two edit lines.
constexpr qint16 kTextLine = 2, kDateLine = 7;

// The transaction type is an enquiry: the issued vehicles, nothing edited.
bool Enquiry();
// Enquiry, cancellation, or an endorsement with change code 80 or 81: nothing saved.
bool ViewOnly();
// Points the kit's edit line at the date box on the date columns, at the text box elsewhere.
void SwitchEditLine(frmAutoGrid& s);

// The commands, as the screen sends them for the grid row.
QString WriteCommand(frmAutoGrid& s, int row);
QString DeleteCommand(frmAutoGrid& s, int row);
QString ReadCommand();

bool Form_Load_Core(frmAutoGrid& s);
bool InitGrid_Core(frmAutoGrid& s);
bool DisplayGridLabels_Core(frmAutoGrid& s);
bool DispPropDetails_Core(frmAutoGrid& s);
bool AddModAutoDtlRec_Core(frmAutoGrid& s, bool& saveFailed, qint16& addModDel);
bool DeleteAutoDtlRec_Core(frmAutoGrid& s);

bool optAddModDel_Click_Core(frmAutoGrid& s, qint16 index);
bool grdAutoDtls_click_Core(frmAutoGrid& s);
bool grdAutoDtls_SelChange_Core(frmAutoGrid& s);
bool grdAutoDtls_DblClick_Core(frmAutoGrid& s);
bool grdAutoDtls_KeyDown_Core(frmAutoGrid& s, qint16& keyCode, qint16 shift);
bool txtEntry_GotFocus_Core(frmAutoGrid& s);
bool txtEntry_KeyPress_Core(frmAutoGrid& s, qint16& keyAscii);
bool txtDateEntry_KeyPress_Core(frmAutoGrid& s, qint16& keyAscii);
bool txtDateEntry_LostFocus_Core(frmAutoGrid& s);
bool cmdX_Click_Core(frmAutoGrid& s);
bool cmdY_Click_Core(frmAutoGrid& s);
bool cmbVehicleType_click_Core(frmAutoGrid& s);
bool cmbVehicleType_KeyDown_Core(frmAutoGrid& s, qint16& keyCode, qint16 shift);
bool cmbMakeModel_Click_Core(frmAutoGrid& s);
bool cmbMakeModel_KeyDown_Core(frmAutoGrid& s, qint16& keyCode, qint16 shift);
bool cmdOK_Click_Core(frmAutoGrid& s);
bool cmdCancel_Click_Core(frmAutoGrid& s);

}  // namespace AutoGrid_cr
}  // namespace koru
