#pragma once
// The cores of the inflation guard screen (frmInflationGuard): the header from the general
// information, the elements listed from the WIP (the issued policy in enquiry) with their entry
// markers, the entry of a percentage through the shared entry box, and OK, which checks every row
// before it stores the changed elements in one transaction.
//
// Row 1 (headed "PL") holds the policy element unless the first element has an address; the
// others follow from row 2. Column 8 holds the row key, column 9 "Y" once an entry was stored.

#include <QString>

namespace koru {
class frmInflationGuard;
}

namespace koru::frmInflationGuard_cr {

enum InflationGridColumn : int {
    kColAddress = 1,
    kColSection = 2,
    kColRisk = 3,
    kColCoverage = 4,
    kColLiability = 5,
    kColRate = 6,
    kColPremium = 7,
    kColKey = 8,
    kColChanged = 9,
};
inline constexpr int kGridColumns = 10;
inline constexpr int kLeastRows = 12;

// The screen changes nothing: enquiry, cancellation, or an endorsement of change code 80 or 81.
bool ViewOnly();
// The row key of an element (95 characters).
QString RowKey(const QString& code1, const QString& code2, const QString& code3, const QString& location,
               const QString& section, const QString& risk, const QString& coverage, const QString& sequence,
               const QString& level);
// A listed percentage as the grid shows it: a blank for zero, else "#0.0#".
QString ListedPercent(const QString& listed);

bool frmInflationGuard_Form_Load_Core(frmInflationGuard& s);
bool frmInflationGuard_InitTextBoxes_Core(frmInflationGuard& s);
bool frmInflationGuard_DisplayGridLabels_Core(frmInflationGuard& s);
bool frmInflationGuard_InitGrid_Core(frmInflationGuard& s);
bool frmInflationGuard_ConstructCommObjects_Core(frmInflationGuard& s);
bool frmInflationGuard_ClearGrid_Core(frmInflationGuard& s);
qint16 frmInflationGuard_LastNonEmptyRow_Core(frmInflationGuard& s);

// False when a row was refused (the list shown) or a write failed: nothing is kept, the screen stays.
bool frmInflationGuard_cmdOK_Click_Core(frmInflationGuard& s);
bool frmInflationGuard_cmdCancel_Click_Core(frmInflationGuard& s);
bool frmInflationGuard_cmdX_Click_Core(frmInflationGuard& s);
bool frmInflationGuard_cmdY_Click_Core(frmInflationGuard& s);
bool frmInflationGuard_grdComm_Click_Core(frmInflationGuard& s);
bool frmInflationGuard_grdComm_KeyPress_Core(frmInflationGuard& s, qint16& keyAscii);
// Ctrl+S is a click; Ctrl+D a double-click, which places no editor here.
bool frmInflationGuard_grdComm_KeyDown_Core(frmInflationGuard& s, qint16& keyCode, qint16 shift);
bool frmInflationGuard_grdComm_SelChange_Core(frmInflationGuard& s);
bool frmInflationGuard_txtEntry_GotFocus_Core(frmInflationGuard& s);
bool frmInflationGuard_txtEntry_KeyPress_Core(frmInflationGuard& s, qint16& keyAscii);

}  // namespace koru::frmInflationGuard_cr
