#pragma once
// Operations of the policy-maintenance flow on its endorsement WIP.

class QWidget;

namespace koru {

// True when the WIP has a maintenance row; sets gstrPolMaintWipCode.
bool CheckPolicyMaintWip();
bool ResetWipEndorsementNo();
// Records the participation of the three producers shown on the policy-maintenance screen.
bool InsertProducerParticipation(QWidget* policyMaintScreen);

}  // namespace koru
