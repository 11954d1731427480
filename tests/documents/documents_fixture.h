#pragma once
// The policy in work the print selections' tests start from: the demo's rated new business of
// PRP01 (W900000036), numbered PA00001001 by its issue, in the demo office.

#include "common/globals.h"
#include "common/text/fixedtext.h"

namespace koru::test {

inline void setDemoIssuedWip() {
    gstrRefNo = FixedWidth(QStringLiteral("W900000036"), 10);
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrPolicyNo = FixedWidth(QStringLiteral("PA00001001"), 10);
    gstrRenewalCertNo = QStringLiteral("000000");
    glEndorNo = 0;
    gstrProductCd = QStringLiteral("PRP01");
    gstrRefGroupCd = QStringLiteral("CHN001");
}

}  // namespace koru::test
