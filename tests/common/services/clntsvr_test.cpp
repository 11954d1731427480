// Client-server requests: the row posted with its server instance, and the wait for a policy copy.
#include "common/services/clntsvr.h"

#include "common/globals.h"
#include "common/services/rights.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/msgbox.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/test_procedures.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// The policy issued (its latest transaction of the record type): the post refuses a request of
// a policy the server has not issued.
void issue(const QString& policy, const QString& recordType = QStringLiteral("N")) {
    QString quoted = policy;
    quoted.replace(u'\'', QStringLiteral("''"));
    ASSERT_TRUE(SendCommand(QStringLiteral("insert into tpolkey (policy_iss_off_cd, policy_no, certificate_no, "
                                               "renewal_cert_no, eff_dt_seq_no, wip_no, wip_iteration_no, "
                                               "record_type_cd) values ('001', '%1', 0, '000000', 0, 'I%2', '1', '%3')")
                                    .arg(quoted, QString::number(qHash(policy) % 100000), recordType)));
}

TEST_F(SvcQueue, ServerInstanceChoice) {
    struct Case { const char* m2w; const char* process; const char* service; const char* instance; };
    const Case cases[] = {
        {"Y", "18", "M", "6"},  // policy copy
        {"Y", "20", "B", "6"},  // out-of-sequence endorsement bind
        {"Y", "11", "M", "9"},  // other preparations
        {"Y", "10", "B", "1"},  // other binds: least loaded
        {"", "18", "M", "1"},
    };
    readyToBind();
    // The preparations are endorsements of issued P0002, one at a time: P0001 has WIP 4711 in work.
    issue("P0002");
    const QString bound = gstrPolicyNo;
    for (const Case& c : cases) {
        gstrM2WBindFlag = c.m2w;
        gstrProcessCd = c.process;
        QString instance = "?";
        const bool preparation = QLatin1String(c.service) == u"M";
        gstrPolicyNo = preparation ? QStringLiteral("P0002") : bound;
        ASSERT_TRUE(run("delete from tclntsvr where service_cd = 'M'"));
        ASSERT_TRUE(post(c.service, instance, preparation ? "ES" : "NS")) << c.process;
        gstrPolicyNo = bound;
        EXPECT_EQ(instance, c.instance) << c.m2w << " " << c.process << " " << c.service;
        // A WIP's bind is posted once: the earlier one goes on loading its instance under another WIP.
        ASSERT_TRUE(run("update tclntsvr set wip_no = 'X4711' where service_cd = 'B' and wip_no = '4711'"));
    }
    // The least-loaded choice spreads binds over the instances.
    gstrM2WBindFlag.clear();
    giNumBinds = 2;
    QString instance;
    ASSERT_TRUE(post("B", instance));
    EXPECT_EQ(instance, "2");
}

TEST_F(SvcQueue, RowCarriesQuotesDatesAndRewrittenType) {
    // Cancel-rewrites of issued policies, each of its own.
    issue("P0002");
    issue("O'Brien");
    gstrPolicyNo = "P0002";
    gstrProcessCd = "18";
    gstrTransEffDt = "not a date";
    gbCancelRewrite = true;
    QString instance, type = "CS";
    ASSERT_TRUE(post("M", instance, type));
    // The first request took its own time for the missing date; the row below is the second's.
    gstrTransEffDt = "not a date";
    ASSERT_TRUE(InsertClientServerRequest(gstrRefNo, gstrWipIterNo, "M", instance, "N", " ", gstrEnsureUserID, "", "A",
                                          type, "O'Brien", 0, 0, gstrRenewalCertNo, "18", "", "it's new"));
    EXPECT_EQ(type, "ES");
    EXPECT_EQ(gstrTransEffDt, gstrRequestDt);
    const auto r = rows("select policy_no, remarks, trans_type, posted_dt, trans_eff_dt from tclntsvr where "
                        "policy_no = 'O''Brien'");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][1], "it's new");
    EXPECT_EQ(r[0][2], "ES");
    EXPECT_EQ(r[0][3], r[0][4]);
}

TEST_F(SvcQueue, ReinstatementKeepsTheDateTheScreenChose) {
    // A reinstatement of cancelled P0003.
    issue("P0003", "X");
    gstrPolicyNo = "P0003";
    gstrProcessCd = "15";
    gstrRequestDt = "03/15/2021";
    QString instance;
    ASSERT_TRUE(post("E", instance, "IS"));
    EXPECT_EQ(gstrRequestDt, "03/15/2021");
}

TEST_F(SvcQueue, WaitOutcomes) {
    QWidget panel;
    QLabel status;
    bool busy = false, cancel = false;

    // Done: the row is removed and the copied WIP may be opened.
    queueRow("Y");
    EXPECT_TRUE(PollPolicyCopy(busy, cancel, &panel, &status));
    EXPECT_FALSE(busy);
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_TRUE(rows("select wip_no from tclntsvr").isEmpty());

    // No row: already finished.
    EXPECT_TRUE(PollPolicyCopy(busy, cancel, &panel, &status));

    // Failed: the server's text in a critical box.
    queueRow("X", "copy failed");
    EXPECT_FALSE(PollPolicyCopy(busy, cancel, &panel, &status));
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "copy failed");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_TRUE(panel.isEnabled());
    ASSERT_TRUE(run("delete from tclntsvr"));

    // Still running past the time-out.
    queueRow("N");
    gPolicyCopyTiming = {1, 50};
    EXPECT_FALSE(PollPolicyCopy(busy, cancel, &panel, &status));
    EXPECT_FALSE(busy);
    EXPECT_TRUE(panel.isEnabled());
}

// A finished request whose row the server will not remove is not taken as done (the next wait
// would find it again): both waits end on the server's message.
TEST_F(SvcQueue, AFinishedRequestWhoseRowStaysIsNotFree) {
    queueRow("Y");
    RefusedProcedure refused("cl_cr_tclntsvr_prd", "The queue is locked.");
    bool busy = false, cancel = false;
    PolicyCopyEnd end = PolicyCopyEnd::Ready;
    EXPECT_FALSE(PollPolicyCopy(busy, cancel, nullptr, nullptr, &end));
    EXPECT_EQ(end, PolicyCopyEnd::Unreadable);
    EXPECT_FALSE(busy);
    QString failure;
    EXPECT_EQ(WaitForWipRequest(cancel, failure), WipRequestOutcome::Stopped);
    EXPECT_EQ(rows("select wip_no from tclntsvr").size(), 1);
    ASSERT_EQ(boxes->texts().size(), 2) << boxes->texts().join(" | ").toStdString();
    for (const QString& text : boxes->texts()) EXPECT_TRUE(text.contains("The queue is locked.")) << text.toStdString();
}

TEST_F(SvcQueue, WaitEndsOnCancelAndKeepsThePanelDisabled) {
    queueRow("N");
    QWidget panel;
    QLabel status;
    bool busy = false, cancel = false;
    QTimer::singleShot(30, [&] { cancel = true; });
    EXPECT_FALSE(PollPolicyCopy(busy, cancel, &panel, &status));
    EXPECT_FALSE(busy);
    EXPECT_FALSE(panel.isEnabled());
}

TEST_F(SvcQueue, WaitEndsWhenTheStatusCannotBeRead) {
    queueRow("N");
    engine::injectFault(server->place(), engine::Fault::DropConnection);
    QWidget panel;
    QLabel status;
    bool busy = false, cancel = false;
    EXPECT_FALSE(PollPolicyCopy(busy, cancel, &panel, &status));
    EXPECT_FALSE(busy);
    EXPECT_TRUE(panel.isEnabled());
}

TEST_F(SvcQueue, WaitFollowsTheWipStatusCheck) {
    int shown = 0, refreshed = 0;
    int state = -1;
    setPolicyCopyHooks({[&] { return state; }, [&] { ++shown; }, [] {}});
    // The menu's rights come back through the refresh the shell installs.
    setMainMenuRightsRefresh([&] { ++refreshed; });
    bool busy = false, cancel = false;
    EXPECT_TRUE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
    EXPECT_EQ(shown, 1);
    state = 0;
    EXPECT_FALSE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
    EXPECT_EQ(refreshed, 1);
    state = -2;  // posted, and the server already finished
    EXPECT_TRUE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
    setMainMenuRightsRefresh({});
}

// The registration itself is tested in policy_wip_test.cpp; a stand-in replaces it, posting nothing.
TEST_F(SvcQueue, AStandInTakesThePlaceOfTheProcessRegistration) {
    QString seen;
    setRegisterClientServerProcessSeam([&seen](const QString& type) {
        seen = type;
        return true;
    });
    EXPECT_TRUE(RegisterClientServerProcess("XS"));
    EXPECT_EQ(seen, "XS");
    EXPECT_EQ(rows("select count(*) from tclntsvr"), (QVector<QStringList>{{"0"}}));
}

TEST_F(SvcQueue, WipRequestWaitPausesAndStopsOnCancelWithoutAsking) {
    queueRow("N");
    giNumTimes = 0;
    gPolicyCopyTiming = {25, 60000};
    bool cancel = false;
    QTimer::singleShot(60, [&] { cancel = true; });
    QElapsedTimer waited;
    waited.start();
    QString failure;
    EXPECT_EQ(WaitForWipRequest(cancel, failure), WipRequestOutcome::Stopped);
    EXPECT_GE(waited.elapsed(), 50);  // paused between the checks, not spinning
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_EQ(rows("select wip_no from tclntsvr").size(), 1);

    // A status that cannot be read ends the wait at once.
    engine::injectFault(server->place(), engine::Fault::DropConnection);
    cancel = false;
    giNumTimes = 3;
    EXPECT_EQ(WaitForWipRequest(cancel, failure), WipRequestOutcome::Stopped);
    for (const auto& box : boxes->boxes()) EXPECT_NE(box.text, GetMessageText(796));
}

}  // namespace
}  // namespace koru::test
