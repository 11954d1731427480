#pragma once
// Policy numbers from the ranges of a product and branch, and certificate numbers under
// master policies.

#include <QString>

class QWidget;

namespace koru {

// The policy number to give the WIP in work (taken from the range on the server once per WIP: a
// WIP that holds one gets it again), "" when none; messages 12094 (range used up) and 12095 (no
// range).
QString GetPolicyNoFromRange();
bool SelectWipCertificate(const QString& wipNo);
QString GetLastCertificateNo(const QString& masterPolicyNo);
// The next certificate number under gstrMasterPolicyNo, taken on the server (a master policy
// without certificates gets 1); "" with message 12096 when none can be given.
QString GetNextCertificateNo();
bool InsertPolicyCertificate(const QString& wipNo, const QString& policyNo);
// Adds the product's master policies to the box (not cleared first).
bool FillMasterPolicyCombo(QWidget* box);

}  // namespace koru
