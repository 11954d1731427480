#pragma once
// The standard endorsement screen's session: the demo new business in work W900000025 with its
// fire cover (location 1, section 1, risk 1, coverage 1) as the worksheet row, and the numbered
// messages given read "<n>".

#include "common/globals.h"
#include "common/text/messages.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"

#include <initializer_list>

namespace koru::test {

inline void StartFireCoverSession(std::initializer_list<qint32> numbered) {
    auto rows = testMessages();
    for (qint32 n : numbered) rows.push_back({n, "<" + QString::number(n) + ">"});
    ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
    gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
    gstrRefGroupCd = "CHN001";
    gstrLanguageID = "1";
    gstrAppMode = "NS";
    gstrRefNo = "W900000025";
    gstrWipIterNo = "1";
    gstrPolicyIssOffCd = "001";
    gstrRenewalCertNo = "000000";
    gstrProductCd = "PRP01";
    gvProdEffDt = "01/01/2020";
    gstrSrcSysID = "CN";
    GridRow r;
    r.Level = QStringLiteral("C");
    r.LocNo = 1;
    r.SectCd = r.RiskCd = r.CovCd = 1;
    r.SectNo = r.RiskNo = r.CovNo = 1;
    gGridRow = r;
}

}  // namespace koru::test
