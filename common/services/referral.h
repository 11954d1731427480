#pragma once
// Referral triggers of the WIP in work: the check made at issue and the manager's steps.

#include <QString>

namespace koru {

// True when a trigger of the WIP is not approved, and also when the triggers could not be
// read: a WIP is never issued on a check that did not run.
bool HasUnapprovedReferrals();
bool DeleteReferralTriggers(const QString& triggerCd);
bool SendReferralTrigger(const QString& triggerCd, const QString& recipientUserId);
bool ApproveReferralTrigger(const QString& triggerCd, bool approved);

}  // namespace koru
