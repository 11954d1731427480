#pragma once
// Cores of the policy maintenance screen (frmPolicyMaint).

#include <QString>
#include <QtGlobal>

namespace koru {
class frmPolicyMaint;
}

namespace koru::PolicyMaint_cr {

// The roles in their fixed order, with the letter that names each in the participation lookup.
enum Role { kProducer = 0, kMAgt = 1, kAddlProducer = 2 };
QString RoleLetter(int role);

// The change code of the roles changed: " " none, "L", "F", "B" producer and M-agent, "D", "C"
// producer and additional producer, "G" M-agent and additional producer, "A" all three.
QString ChangeCode(bool producer, bool magt, bool addl);
// Whether the role differs from what the load found: number, commission, type or participation.
bool RoleChanged(const frmPolicyMaint& s, int role);

bool frmPolicyMaint_Form_Load_Core(frmPolicyMaint& s);
bool frmPolicyMaint_cmdOK_Click_Core(frmPolicyMaint& s);
bool frmPolicyMaint_cmdCancel_Click_Core(frmPolicyMaint& s);
// Enter looks the number up; Backspace and digits pass; any other key is discarded.
bool ProducerNo_KeyPress_Core(frmPolicyMaint& s, int role, qint16& KeyAscii);
// Any key opens the producer search with it as the search text; the role takes the one chosen.
bool ProducerName_KeyPress_Core(frmPolicyMaint& s, int role, qint16& KeyAscii);
bool txtEffectiveDate_LostFocus_Core(frmPolicyMaint& s);

}  // namespace koru::PolicyMaint_cr
