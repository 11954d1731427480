#pragma once
// A logged-in session over WIP W1 in work, as the liability screens find it: the messages they
// show read "<n>", the workstation's dates and the policy in work's key and user.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "tests/support/fixtures.h"

#include <initializer_list>

namespace koru::test {

class LiabilitySessionTest : public SessionTest {
protected:
    // demoData: the server holds the demo office's data as well.
    explicit LiabilitySessionTest(bool demoData = false) : SessionTest(demoData) {}
    void startSession(std::initializer_list<qint32> messages) {
        auto texts = testMessages();
        for (qint32 n : messages) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        ASSERT_TRUE(LoadShortDateFormat());
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrEnsureUserID = "tester";
        gvProdEffDt = "01/01/2020";
        keepInWork("W1", "1");
    }
};

}  // namespace koru::test
