// Bind requests posted to the queue with their process code and bound by the worker beside the
// user's session, and the print queue.
#include "common/services/bindprint.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/jobs/bind.h"
#include "database/jobs/bind_worker.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/common/services/services_fixture.h"

#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcQueue, BindRequestIsPostedWithItsProcessCode) {
    gstrRenewalCertNo = "      ";
    gstrAppMode = "ES";
    gbOSPStyle = true;
    gstrM2WBindFlag = "Y";
    readyToBind();
    ASSERT_TRUE(QueueBindRequest());
    EXPECT_EQ(gstrRenewalCertNo, "000000");
    EXPECT_EQ(gstrProcessCd, "20");
    EXPECT_EQ(gstrBindTransType, "ES");
    const auto r = rows("select service_cd, server_inst_no, renewal_cert_no, request_status, process_fg "
                        "from tclntsvr");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QStringList{"B", "6", "000000", "A ", "N"}));
}

TEST_F(SvcQueue, BindRequestThatCannotBePostedIsReported) {
    gstrAppMode = "NS";
    gstrRefNo = "";
    EXPECT_FALSE(QueueBindRequest());
    EXPECT_TRUE(rows("select wip_no from tclntsvr").isEmpty());
}

// The worker binds in a session of its own while the user's program goes on: a write of the user's
// that meets the bind's locks waits, is answered 1205 and is sent again by the command layer until
// the bind is through; nothing is shown, nothing waits for ever, and the worker ends on request.
TEST_F(SvcQueue, TheUsersSessionWorksOnWhileTheWorkerBinds) {
    const LockTimeout shortWaits(300);
    ASSERT_EQ(ConnectMainSession(), 1);  // with the short lock waits
    ASSERT_TRUE(
        run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd, "
            "product_cd) values ('001', '4711', '1', 'P0001', 'NS', 'PRP01')"));
    ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd) "
                    "values ('001', '4711', '1', 'P0001', 'NS')"));
    // A WIP the bind takes: its worksheet, and the user's authority for its product.
    ASSERT_TRUE(
        run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm) "
            "values ('4711', '1', 0, 0, 0, 0, 'P', 'Policy')"));
    ratedCoverage();
    ASSERT_TRUE(run("insert into tproduqt (ref_group_cd, userid_cd, product_cd) values ('CHN001', '" + server->user() +
                    "', 'PRP01')"));
    // The bind holds what it wrote for a second before its transaction ends.
    std::atomic<bool> holding{false}, held{false};
    jobs::setBindHoldForTests([&] {
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        held = true;
    });
    jobs::startEmbeddedBindWorker({server->place(), server->user(), server->password(), "KORU", "test"});
    gstrAppMode = "NS";
    ASSERT_TRUE(QueueBindRequest());
    jobs::wakeEmbeddedBindWorker();
    for (int i = 0; i < 500 && !holding; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(holding);

    // The user releases the WIP the worker is binding.
    glLastSqlMessageNo = 0;
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(ExecuteSQLCommand("exec cl_cr_free_wip '4711', '1', 'NS', '001'"), 1);
    EXPECT_TRUE(held) << "the user's write went through before the bind ended";
    EXPECT_EQ(glLastSqlMessageNo, 1205);
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    const auto status = rows("exec cl_cr_chk_tclntsvr_status \"4711\"");
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0].value(0), "Y") << status[0].value(1).toStdString();

    jobs::stopEmbeddedBindWorker();
    jobs::setBindHoldForTests({});
    EXPECT_FALSE(jobs::embeddedBindWorkerRunning());
}

TEST_F(SvcQueue, EndorsementNumberComesFromTheServer) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, endorsement_no) "
                    "values ('001', '0900', '1', 'P0001', 3)"));
    readyToBind();
    gstrAppMode = "ES";
    ASSERT_TRUE(QueueBindRequest());
    EXPECT_EQ(glEndorNo, 4);
    EXPECT_EQ(gstrProcessCd, "12");
}

TEST_F(SvcQueue, PrintQueueRowKeepsQuotes) {
    ASSERT_TRUE(AddToPrintQueue("nc'd", "47'11", QString("03/15/2021"), 2));
    const auto r = rows("select document_cd, wip_no, location_no from tpolprtq");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QStringList{"nc'd", "47'11", "2"}));
    EXPECT_FALSE(AddToPrintQueue("", "4711", QString(), 0));
}

// The print selection's hand-over rewrites the session's globals; the issue, quote and cover-note
// steps after it go on under their own WIP, transaction type and login, with the selection's
// answer.
TEST(PrintSelectionHandOff, GivesEveryCopiedGlobalBackButTheReturnStatus) {
    struct Globals {
        QString appMode, refNo, policyNo, wipIterNo, office, renewalCert, product, majorLine, login, database;
        qint32 certNo, endorNo;
        bool operator==(const Globals&) const = default;
    };
    const auto now = [] {
        return Globals{gstrAppMode,    gstrRefNo,  gstrPolicyNo,    gstrWipIterNo, gstrPolicyIssOffCd,
                       gstrRenewalCertNo, gstrProductCd, gstrMajorlineCd, gstrLoginID, gstrDatabase,
                       glCertNo,       glEndorNo};
    };
    gstrAppMode = "NS";
    gstrQuoteMode = "QN";
    gstrRefNo = "W000000050";
    gstrPolicyNo = "PA00001001";
    gstrWipIterNo = "1 ";
    gstrPolicyIssOffCd = "001";
    gstrRenewalCertNo = "000000";
    gstrProductCd = "PRP01";
    gstrMajorlineCd = "01";
    gstrLoginID = "uw1";
    gstrDatabase = "KORU";
    glCertNo = 0;
    glEndorNo = 0;
    gstrReturnStatus = "0";
    gstrReviewlist = "FALSE";
    const Globals before = now();
    QString shownUnder;
    forms::registerScreen("ShowPrintDocSelect", [&] {
        // As the hand-over does: the quote mode becomes the transaction type, the key padded.
        gstrAppMode = gstrQuoteMode;
        gstrRefNo = "W000000050";
        gstrWipIterNo = "1";
        glCertNo = 7;
        gstrLoginID = "other";
        gstrReviewlist = "TRUE";
        auto* w = new QWidget;
        forms::markLoaded(w);
        return w;
    });
    forms::setModalHandler([&](QWidget*) {
        shownUnder = gstrAppMode;
        gstrReturnStatus = "1";
        return 0;
    });
    EXPECT_TRUE(ShowPrintDocSelect());
    forms::setModalHandler({});
    forms::unregisterScreen("ShowPrintDocSelect");
    EXPECT_EQ(shownUnder, "QN");
    EXPECT_TRUE(now() == before);
    EXPECT_EQ(gstrAppMode, "NS");
    EXPECT_EQ(gstrReviewlist, "FALSE");
    EXPECT_EQ(gstrReturnStatus, "1");
    gstrQuoteMode.clear();
    gstrReturnStatus.clear();
}

}  // namespace
}  // namespace koru::test
