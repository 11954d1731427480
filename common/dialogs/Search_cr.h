#pragma once

#include <QString>

namespace koru {
class frmSearch;
namespace forms {
class Grid;
}
}  // namespace koru

namespace koru::Search_cr {

bool Form_Load_Core(frmSearch& screen);
bool Form_Activate_Core(frmSearch& screen);
bool cboCol_Click_Core(frmSearch& screen);
bool txtSearch_KeyPress_Core(frmSearch& screen, qint16& keyAscii);
bool cmdOk_Click_Core(frmSearch& screen);
bool cmdNext_Click_Core(frmSearch& screen);
bool cmdCancel_Click_Core(frmSearch& screen);

// Makes the first matching cell of the chosen column the active cell: from row 1 down, or with
// fromActiveCell from the active row on in the chosen direction (no wrap). True when found.
bool FindInWorksheetGrid(frmSearch& screen, forms::Grid* grid, bool fromActiveCell);
// The match rule: leading blanks of both ignored, letter case ignored; exact or contained.
bool CellMatches(const QString& cellText, const QString& sought, bool exactMatch);

}  // namespace koru::Search_cr
