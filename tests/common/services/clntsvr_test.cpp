#include "common/services/bindprint.h"
#include "common/services/clntsvr.h"
#include "common/services/numbering.h"
#include "common/services/ratinginval.h"
#include "database/engine/engine.h"
#include "platform/forms/loaded.h"
#include "tests/common/services/services_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace koru::test {
namespace {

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
    void queueRow(const QString& bindCd, const QString& remarks = "") {
        ASSERT_TRUE(run("insert into tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, remarks) "
                        "values (1, '4711', '1', 'M', '" + bindCd + "', '" + remarks + "')"));
    }
};

TEST_F(SvcQueue, WipNumbersAreNewEachTime) {
    const QString a = GenerateNumber("wip ");
    const QString b = GenerateNumber("WIP");
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(b.toLongLong(), a.toLongLong() + 1);
    const QString r1 = GenerateNumber("Remarks");
    EXPECT_EQ(GenerateNumber("Remarks").toLongLong(), r1.toLongLong() + 1);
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
    for (const Case& c : cases) {
        gstrM2WBindFlag = c.m2w;
        gstrProcessCd = c.process;
        QString instance = "?";
        ASSERT_TRUE(post(c.service, instance)) << c.process;
        EXPECT_EQ(instance, c.instance) << c.m2w << " " << c.process << " " << c.service;
    }
    // The least-loaded choice spreads binds over the instances.
    gstrM2WBindFlag.clear();
    giNumBinds = 2;
    QString instance;
    ASSERT_TRUE(post("B", instance));
    EXPECT_EQ(instance, "2");
}

TEST_F(SvcQueue, RowCarriesQuotesDatesAndRewrittenType) {
    gstrTransEffDt = "not a date";
    gbCancelRewrite = true;
    QString instance, type = "CS";
    ASSERT_TRUE(post("M", instance, type));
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
    gstrRequestDt = "03/15/2021";
    QString instance;
    ASSERT_TRUE(post("E", instance));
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
    setPolicyCopyHooks({[&] { return state; }, [&] { ++shown; }, [] {}, [&] { ++refreshed; }});
    bool busy = false, cancel = false;
    EXPECT_TRUE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
    EXPECT_EQ(shown, 1);
    state = 0;
    EXPECT_FALSE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
    EXPECT_EQ(refreshed, 1);
    state = -2;  // posted, and the server already finished
    EXPECT_TRUE(WaitForPolicyCopy(busy, cancel, nullptr, nullptr));
}

TEST_F(SvcQueue, BindRequestIsPostedWithItsProcessCode) {
    gstrRenewalCertNo = "      ";
    gstrAppMode = "ES";
    gbOSPStyle = true;
    gstrM2WBindFlag = "Y";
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

TEST_F(SvcQueue, EndorsementNumberComesFromTheServer) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, endorsement_no) "
                    "values ('001', '0900', '1', 'P0001', 3)"));
    gstrAppMode = "ES";
    ASSERT_TRUE(QueueBindRequest());
    EXPECT_EQ(glEndorNo, 4);
    EXPECT_EQ(gstrProcessCd, "12");
}

TEST_F(SvcQueue, PrintQueueRowKeepsQuotes) {
    ASSERT_TRUE(AddToPrintQueue("nc'd", "47'11", QString("03/15/2021"), 2));
    const auto r = rows("select document_cd, wip_no, location_no from tprintqueue");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QStringList{"nc'd", "47'11", "2"}));
    EXPECT_FALSE(AddToPrintQueue("", "4711", QString(), 0));
}

TEST_F(SvcQueue, RatingFlagIsResetInEveryMode) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, rating_result_fg) "
                    "values ('001', '4711', '1', 'Y')"));
    gstrAppMode = "QS";
    QWidget rate;
    rate.setObjectName("frmNewRate");
    auto* ok = new QWidget(&rate);
    ok->setObjectName("cmdOK");
    forms::markLoaded(&rate);
    InvalidateRatingResults();
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(rows("select rating_result_fg from tpolkeyw")[0][0], "N");
    gstrAppMode = "NS";
    InvalidateRatingResults();
    EXPECT_FALSE(ok->isEnabled());
}

TEST(SvcNumericKey, Filter) {
    QLineEdit box;
    struct Case { const char* text; int caret; qint16 key; bool decimals; bool passes; };
    const Case cases[] = {
        {"", 0, '5', true, true},   {"", 0, 13, true, false},  {"", 0, 'a', true, false},
        {"1,2", 3, ',', true, true}, {"-1", 0, '-', true, true}, {"1", 1, '-', true, false},
        {"1.5", 3, '.', true, false}, {"1", 1, '.', false, false}, {"1", 1, '.', true, true},
        {"12", 2, 8, false, true},
    };
    for (const Case& c : cases) {
        box.setText(c.text);
        box.setCursorPosition(c.caret);
        qint16 key = c.key;
        EXPECT_EQ(FilterNumericKey(&box, key, c.decimals), c.passes) << c.text << " " << c.key;
        EXPECT_EQ(key, c.passes ? c.key : 0);
    }
}

}  // namespace
}  // namespace koru::test
