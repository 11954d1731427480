#pragma once
// The cores of the CBU further details screen (frmCHNCBUDetails): the load of the code lists and
// the stored details (or the presets of a new section), the package and person rows, OK's
// checks against the section's limits, its save in one transaction and the worksheet's limits
// after it, and Cancel.

#include "money/currency.h"

#include <QString>

namespace koru {
class frmCHNCBUDetails;
}

namespace koru::CHNCBUDetails_cr {

// The weekly loss of income risk of a material damage section, whose line takes the weekly total.
inline constexpr qint32 kWeeklyRiskCd = 5108;

bool Form_Load_Core(frmCHNCBUDetails& s);
bool LoadLstOfValues_Core(frmCHNCBUDetails& s);
bool SetupGrid_Core(frmCHNCBUDetails& s);
// True when the section had at least one stored package.
bool LoadSavedValues_Core(frmCHNCBUDetails& s);
bool LoadDefaults_Core(frmCHNCBUDetails& s);
// Appends OK's findings to the validation list; changes nothing.
bool ValidateForm_Core(frmCHNCBUDetails& s);

bool cmdGenDtlAdd_Click_Core(frmCHNCBUDetails& s);
bool cmdGenDtlDel_Click_Core(frmCHNCBUDetails& s);
bool cmdSect6DtlAdd_Click_Core(frmCHNCBUDetails& s);
bool cmdSect6DtlDel_Click_Core(frmCHNCBUDetails& s);
bool sprdGenDtls_Change_Core(frmCHNCBUDetails& s, int col, int row);
bool sprdSect6Dtls_Change_Core(frmCHNCBUDetails& s, int col, int row);
bool cmdOK_Click_Core(frmCHNCBUDetails& s);
bool cmdCancel_Click_Core(frmCHNCBUDetails& s);

// The user confirms leaving without saving (1752).
bool CancelConfirmed();
// Writes the section's details, all or nothing, working out each package's limits; false after a
// refusal (shown by the command layer), with the objects as they were.
bool SaveCbuDetails(frmCHNCBUDetails& s);

}  // namespace koru::CHNCBUDetails_cr
