#pragma once
// The master-policy link of the general-information screens: the links list, the master-policy
// button with its link dialog, the primary/excess layer, the start of a linked policy's mid-term
// transaction during a master run, and whether the policy in work has worksheet rows. Serves
// both screens; every core returns True.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// The link type of the list's position, the controls that go with it, and in new business the
// link mode of the master-policy button. Nothing while the screen loads.
bool frmGInfoML_cmbLinks_Change_Core(GInfoScreen& s);
// In link mode the link dialog opens; only its OK marks the screen as having linked a master.
// Outside link mode the button only checks the link type.
bool frmGInfoML_cmdMasterPolicy_Click_Core(GInfoScreen& s, QString& m_strMasterPolicyFg,
                                           QString& m_strMasterPolicyNo);
// optPrimary and optExcess: the layer of the policy.
bool frmGInfoML_optPrimaryExcess_Click_Core(GInfoScreen& s);
// Registers the linked policy's mid-term process and waits for its WIP; a failed request closes
// the screen.
bool frmGInfoML_MasterPolicyM2W_Core(GInfoScreen& s);
// True when the policy in work has worksheet rows; False also when the count cannot be read.
bool frmGInfoML_WipExists_Core(GInfoScreen& s, bool& result);

}  // namespace koru::GInfoML_cr
