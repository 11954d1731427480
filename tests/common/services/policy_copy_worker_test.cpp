// The wait for a policy copy with the embedded server's worker beside the user's session: the
// prepared WIP is in work when the wait ends, or the server's numbered reason is shown and nothing
// was written.
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/numtext.h"
#include "database/jobs/bind_worker.h"
#include "tests/common/services/services_fixture.h"

#include <QElapsedTimer>
#include <QThread>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyCopyWorker : public SvcQueue {
protected:
    void SetUp() override {
        SvcQueue::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // P0001 issued from WIP S1: its key, its record and its worksheet.
        server->script({QStringLiteral("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                       "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) "
                                       "VALUES ('S1', '1', '001', 'P0001', 0, '000000', 0, 'N', 'BD')"),
                        QStringLiteral("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                       "certificate_no, renewal_cert_no, endorsement_no, insured_name, trans_type_cd) "
                                       "VALUES ('001', 'S1', '1', 'P0001', 0, '000000', 0, 'Harbour Ltd', 'NS')"),
                        QStringLiteral("INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "level_cd, row_nm, policy_iss_off_cd, policy_no, certificate_no, "
                                       "renewal_cert_no, endorsement_no) VALUES ('S1', '1', 0, 0, 0, 0, 'P', 'Policy', "
                                       "'001', 'P0001', 0, '000000', 0)")});
        glCertNo = 0;
        glEndorNo = 0;
        gPolicyCopyTiming = {5, 20000};
        jobs::startEmbeddedBindWorker({server->place(), server->user(), server->password(), "KORU", "test"});
    }
    void TearDown() override {
        jobs::stopEmbeddedBindWorker();
        setPolicyCopyHooks({});
        SvcQueue::TearDown();
    }
    // The WIP check answers that the server prepares the work: the request is posted as the
    // registration posts it, under WIP W7000001.
    void askServer(const QString& service, const QString& process) {
        setPolicyCopyHooks({[service, process] {
                                gstrRefNo = "W7000001  ";
                                gstrWipIterNo = "1";
                                gstrProcessCd = process;
                                QString instance = "1", type = gstrAppMode;
                                return InsertClientServerRequest(gstrRefNo, gstrWipIterNo, service, instance, "N", " ",
                                                                 gstrEnsureUserID, "", "A", type, gstrPolicyNo, glCertNo,
                                                                 glEndorNo, gstrRenewalCertNo, process, "", "Request")
                                           ? -2
                                           : 0;
                            },
                            [] {}, [] {}});
    }
};

TEST_F(PolicyCopyWorker, TheWaitEndsWithThePreparedWip) {
    gstrAppMode = "ES";
    askServer("M", "11");
    bool busy = false, cancel = false;
    EXPECT_TRUE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr)) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(busy);
    EXPECT_EQ(gstrRefNo.trimmed(), "W7000001");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(rows("select trans_type_cd, policy_no from tpolkeyw where wip_no = 'W7000001'"),
              (QVector<QStringList>{{"ES", "P0001"}}));
    EXPECT_EQ(rows("select insured_name from tpolicyw where wip_no = 'W7000001'"),
              (QVector<QStringList>{{"Harbour Ltd"}}));
    EXPECT_EQ(rows("select count(*) from twrkgrid where wip_no = 'W7000001'"), (QVector<QStringList>{{"1"}}));
    // Done and seen: the wait took the request off the queue.
    EXPECT_EQ(rows("select count(*) from tclntsvr"), (QVector<QStringList>{{"0"}}));
}

// The user gave up waiting: the server still prepares the WIP, which Process Status leads back to.
TEST_F(PolicyCopyWorker, ARequestWhoseWaitWasCancelledIsStillDone) {
    // The worker is busy elsewhere while the user waits.
    jobs::stopEmbeddedBindWorker();
    gstrAppMode = "ES";
    askServer("M", "11");
    bool busy = false;
    const bool cancel = true;
    EXPECT_FALSE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
    EXPECT_EQ(rows("select bind_cd from tclntsvr where wip_no = 'W7000001'"), (QVector<QStringList>{{"N"}}));
    jobs::startEmbeddedBindWorker({server->place(), server->user(), server->password(), "KORU", "test"});
    QElapsedTimer waited;
    waited.start();
    while (rows("select bind_cd from tclntsvr where wip_no = 'W7000001'") != QVector<QStringList>{{"Y"}} &&
           waited.elapsed() < 20000)
        QThread::msleep(20);
    EXPECT_EQ(rows("select bind_cd from tclntsvr where wip_no = 'W7000001'"), (QVector<QStringList>{{"Y"}}));
    EXPECT_EQ(rows("select trans_type_cd from tpolkeyw where wip_no = 'W7000001'"), (QVector<QStringList>{{"ES"}}));
}

TEST_F(PolicyCopyWorker, AFailedPreparationIsShownWithItsReason) {
    // A reinstatement of a policy that is not cancelled, queued before the post refused such a
    // request: the worker's refusal is what the wait shows.
    gstrAppMode = "IS";
    setPolicyCopyHooks({[] {
                            gstrRefNo = "W7000001  ";
                            gstrWipIterNo = "1";
                            return run(QStringLiteral("insert into tclntsvr (request_id, ref_group_cd, wip_no, "
                                                      "wip_iteration_no, service_cd, server_inst_no, bind_cd, "
                                                      "userid_cd, trans_type, policy_no, certificate_no, "
                                                      "endorsement_no, renewal_cert_no, process_cd, remarks, "
                                                      "pol_iss_off_cd, posted_dt, trans_eff_dt) values (1, 'CHN001', "
                                                      "'W7000001', '1', 'E', '1', 'N', '%1', 'IS', '%2', 0, 0, "
                                                      "'000000', '15', 'Request', '001', '2021-03-15T00:00:00.000', "
                                                      "'2021-03-15T00:00:00.000')")
                                           .arg(gstrEnsureUserID, TrimBlanks(gstrPolicyNo)))
                                       ? -2
                                       : 0;
                        },
                        [] {}, [] {}});
    bool busy = false, cancel = false;
    EXPECT_FALSE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].startsWith("Msg 20392: ")) << boxes->texts()[0].toStdString();
    EXPECT_EQ(rows("select count(*) from tpolkeyw where wip_no = 'W7000001'"), (QVector<QStringList>{{"0"}}));
    EXPECT_EQ(rows("select bind_cd from tclntsvr where wip_no = 'W7000001'"), (QVector<QStringList>{{"X"}}));
}

}  // namespace
}  // namespace koru::test
