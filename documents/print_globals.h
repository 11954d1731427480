#pragma once
// The session values the print selections hand between their steps.

#include <QString>

namespace koru {

inline QString gstrReviewlist = QStringLiteral("FALSE");  // "TRUE" while the renewal review list is shown
inline QString gstrQueuePolicyNo;  // the policy and certificate the queued requests carry
inline QString gstrQueueCertNo;
inline QString gstrPrintPolicyNo;  // the policy number of a new business's requests (10 characters)
// The manuscript endorsement screen's modes: -1 True, 0 False.
inline qint16 gbMansEndtWorkMode = 0;
inline qint16 gbMansEndtPolicyMode = 0;

}  // namespace koru
