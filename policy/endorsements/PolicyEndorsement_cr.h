#pragma once
// The cores of the policy endorsement screen: the load with the offered, stored and enquired
// change codes and the premium method, the moves between the two lists, and OK and Cancel.

#include <QString>

namespace koru {

class frmPolicyEndorsement;

namespace PolicyEndorsement_cr {

// A list item: the description in 60 characters, then the code in 4.
QString ChangeItem(const QString& description, const QString& code);
// Characters 61 to 64 of an item, trimmed.
QString ItemCode(const QString& item);
// Characters 1 to 60 of an item, trimmed.
QString ItemDescription(const QString& item);

bool Form_Load_Core(frmPolicyEndorsement& s);
bool GetPolicyEndor_Core(frmPolicyEndorsement& s);
bool GetSelPolicyEnds_Core(frmPolicyEndorsement& s);
bool DispEnqRecords_Core(frmPolicyEndorsement& s);
bool cmdRight_Click_Core(frmPolicyEndorsement& s);
bool cmdLeft_Click_Core(frmPolicyEndorsement& s);
bool lstEndorsement_click_Core(frmPolicyEndorsement& s);
bool lstSelEndorsement_click_Core(frmPolicyEndorsement& s);
// Ctrl+S runs the list's click.
bool lstEndorsement_KeyDown_Core(frmPolicyEndorsement& s, qint16 keyCode, qint16 shift);
bool lstSelEndorsement_KeyDown_Core(frmPolicyEndorsement& s, qint16 keyCode, qint16 shift);
bool CheckListSelectred4_Core(frmPolicyEndorsement& s, bool& answer);
bool PolicyIsAuditable_Core(frmPolicyEndorsement& s, bool& answer);
bool cmdOK_Click_Core(frmPolicyEndorsement& s);
bool cmdCancel_Click_Core(frmPolicyEndorsement& s);

}  // namespace PolicyEndorsement_cr
}  // namespace koru
