#pragma once
// A logged-in session of the demo reference group with the texts the shared services show.

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "tests/support/fixtures.h"

#include <QStringList>
#include <QVector>

namespace koru::test {

class SvcSession : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        auto rows = testMessages();
        for (qint32 n : {62, 1674, 2526, 2527, 2528, 4084, 12094, 12095, 12096})
            rows.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
    }
    // The policy-in-work key most tests work on: WIP 4711 of policy P0001.
    static void setTestPolicyKey() {
        gstrRefNo = "4711      ";
        gstrWipIterNo = "1 ";
        gstrPolicyNo = "P0001     ";
        gstrRenewalCertNo = "000000";
    }
    // Rows of a plain select sent on the main connection.
    static QVector<QStringList> rows(const QString& text) {
        QVector<QStringList> out;
        ReadCommandRows(text, &out);
        return out;
    }
    static bool run(const QString& text) { return SendCommand(text); }
};

}  // namespace koru::test
