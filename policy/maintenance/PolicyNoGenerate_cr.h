#pragma once
// Cores of the policy number range screen.

#include <QtGlobal>

class QLineEdit;
class QWidget;

namespace koru {
class frmPolicyNoGenerate;
}

namespace koru::PolicyNoGenerate_cr {

bool Form_Load_Core(frmPolicyNoGenerate& s);
bool DisplayGridLabel_Core(frmPolicyNoGenerate& s);
bool empty_fields_Core(frmPolicyNoGenerate& s);
bool EnableAllFields_Core(frmPolicyNoGenerate& s);
bool DisableAllFields_Core(frmPolicyNoGenerate& s);
bool refresh_fields_Core(frmPolicyNoGenerate& s);
bool PopulateProdCombo_Core(frmPolicyNoGenerate& s);
// True when two ranges conflict (their message has been shown).
bool PolNoGenDuplicatesML_Core(frmPolicyNoGenerate& s);
// Writes the added, changed and marked ranges in one transaction; false (nothing kept, the
// failure told) when one was refused.
bool UpdateTpolrnge_Core(frmPolicyNoGenerate& s);

bool cmbBranchName_Click_Core(frmPolicyNoGenerate& s);
bool cmbIssueCompany_Click_Core(frmPolicyNoGenerate& s);
bool cmbProductName_Click_Core(frmPolicyNoGenerate& s);
bool cmbProductName_DropDown_Core(frmPolicyNoGenerate& s);
bool txtIssueCompanyCd_LostFocus_Core(frmPolicyNoGenerate& s);
bool txtEndPolicyNo_LostFocus_Core(frmPolicyNoGenerate& s);
// The keys of a number box: digits only where asked, and on to the next control once it is full.
bool NumberBox_KeyPress_Core(frmPolicyNoGenerate& s, QLineEdit* box, qint16& key, bool digitsOnly, qint16 full,
                             QWidget* next);
bool cmdAddPolicyNoRnge_Click_Core(frmPolicyNoGenerate& s);
bool grdPolicyNoGen_Click_Core(frmPolicyNoGenerate& s);
bool cmdModify_Click_Core(frmPolicyNoGenerate& s);
bool cmdDelPolicyNoRnge_Click_Core(frmPolicyNoGenerate& s);
bool cmdOK_Click_Core(frmPolicyNoGenerate& s);
bool cmdCancel_Click_Core(frmPolicyNoGenerate& s);

// The value of a number as typed: the digits at its start, 0 for a blank or non-numeric text.
qint64 NumberValue(const QString& text);

}  // namespace koru::PolicyNoGenerate_cr
