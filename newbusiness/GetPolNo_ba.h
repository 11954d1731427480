#pragma once
// This edition's rules for the policy number screen: the number and certificate it proposes
// (a marine certificate's master, an underlying policy's master, the prior policy, the range's
// next number), the numbers typed in full for an administered policy, and the OK that records
// the number, releases the WIP, prints and posts the bind without asking.

#include <QString>

#include <functional>

namespace koru {

class frmGetPolNo;

namespace GetPolNo_ba {

// OK's check of the certificates left under a typed number of a certificate line. Every load
// turns it off and this edition turns it on nowhere.
inline bool gCertificateLimitCheck = false;

bool frmGetPolNo_Form_Load_Before(frmGetPolNo& s);
bool frmGetPolNo_Form_Load_After(frmGetPolNo& s);
bool frmGetPolNo_cmdOK_Click_Before(frmGetPolNo& s);
bool frmGetPolNo_cmdOK_Click_After(frmGetPolNo& s);
bool frmGetPolNo_txtPolicyNo_LostFocus_Before(frmGetPolNo& s);

// The prior policy's certificate into the certificate box and its times renewed into
// gstrTimesRenewed: "True" when the prior policy was found, else "False".
QString LoadPriorPolicyCertificate(frmGetPolNo& s);

}  // namespace GetPolNo_ba
}  // namespace koru
