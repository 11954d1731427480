#pragma once
// The session values the print selections hand between their steps.

#include "common/globals.h"

#include <QString>

namespace koru {

inline QString gstrQueuePolicyNo;  // the policy and certificate the queued requests carry
inline QString gstrQueueCertNo;
inline QString gstrPrintPolicyNo;  // the policy number of a new business's requests (10 characters)
// The manuscript endorsement screen's modes: -1 True, 0 False.
inline qint16 gbMansEndtWorkMode = 0;
inline qint16 gbMansEndtPolicyMode = 0;
// The policy-number setting of the start-up: "N" has new business ask the database for the number
// (the older print selection), any other value shows the number screen.
inline QString gstrPolNoPromptFlag = QStringLiteral("Y");
// The third column of the selected policy's WIP check: blank or not decides a renewal's road.
inline QString gstrPolKeyWipChk;
// The issuing company of the policy in work.
inline QString gstrPolIssCompCd;

}  // namespace koru
