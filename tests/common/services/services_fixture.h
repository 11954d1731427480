#pragma once
// A logged-in session of the demo reference group with the texts the shared services show, and
// the fixtures several services share: the WIP in work, the request queue and the client.

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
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

// WIP 4711, iteration 1, in work; its referral triggers written as the server keeps them.
class SvcPolicy : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        gstrRefNo = "4711      ";
        gstrWipIterNo = "1 ";
        gstrRenewalCertNo = "000000";
    }
    void trigger(const QString& code, const QString& approved) {
        ASSERT_TRUE(run("insert into ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd, approved_fg) "
                        "values ('4711', '1', '001', '" + code + "', " + approved + ")"));
    }
};

// The test policy key in work; the policy-copy wait polls every millisecond for up to 2 s.
class SvcQueue : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        setTestPolicyKey();
        gPolicyCopyTiming = {1, 2000};
    }
    bool post(const QString& service, QString& instance, QString transType = "NS") {
        return InsertClientServerRequest(gstrRefNo, gstrWipIterNo, service, instance, "N", " ", gstrEnsureUserID, "",
                                         "A", transType, gstrPolicyNo, 0, 0, gstrRenewalCertNo, gstrProcessCd, "",
                                         "it's new");
    }
    // WIP 4711 of policy P0001 in work as a bind takes it: its general information and a coverage
    // rated since its worksheet last changed.
    static void readyToBind() {
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd, "
                        "product_cd) values ('001', '4711', '1', 'P0001', 'NS', 'PRP01')"));
        ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd) "
                        "values ('001', '4711', '1', 'P0001', 'NS')"));
        ratedCoverage();
    }
    static void ratedCoverage() {
        ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) "
                        "values ('4711', '1', 1, 1, 1, 1, 'C', 'Y')"));
    }
    void queueRow(const QString& bindCd, const QString& remarks = "") {
        ASSERT_TRUE(run("insert into tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, remarks) "
                        "values (1, '4711', '1', 'M', '" + bindCd + "', '" + remarks + "')"));
    }
};

// Clients of the demo reference group, each with its tax id.
class SvcClient : public SvcSession {
protected:
    void client(const QString& no, const QString& rut) {
        ASSERT_TRUE(run("insert into tclient (ref_group_cd, client_no, last_name, rut_no) values ('CHN001', '" + no +
                        "', 'Name', '" + rut + "')"));
    }
};

}  // namespace koru::test
