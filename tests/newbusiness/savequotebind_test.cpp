// The Save/Quote/Bind screen on its own: the buttons its load leaves usable by the WIP's
// transaction, quote option, previous transaction and status, and the roads of Issue with the
// boxes, screens and rows each leaves behind.
#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "newbusiness/frmMLSaveQuoteBind.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

// Builds the Save/Quote/Bind screen over rows and globals set by hand, then checks which buttons
// its load leaves enabled and what a click leaves behind in boxes, screens, tables and globals.
// inWork puts a WIP in work, and it has to run before the screen is constructed because the load
// happens in the constructor. Modal screens are answered by a handler given to answerScreens,
// which also notes their names in shown, while standIn registers plain widgets in place of screens
// that belong to others. A click that closes the screen only schedules its deletion, so the tests
// deliver deferred deletes before they ask whether it is gone.
class SaveQuoteBindTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        start(allRights());
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrProductCd = "PRP01";
        gstrAppTitle = "KORU";
        // Zero times keep an issue from waiting for a worker; no worker runs in these tests, so a
        // bind request stays as it was posted.
        gBindWaitTiming = {0, 0};
        server->sql("INSERT INTO tproduct (ref_group_cd, product_cd, product_type_cd) VALUES ('CHN001', 'PRP01', '')");
        // Each test starts with a new-business WIP W000000036 already in the tables. A test that
        // wants the same number in another mode has to delete its tpolkeyw and tpolicyw rows
        // before calling inWork again.
        inWork("NS", "W000000036");
    }
    void TearDown() override {
        forms::setModalHandler({});
        // These are the names the tests pass to standIn. A further one has to be added here, or
        // its registration would last beyond the test.
        for (const char* name : {"frmGetPolNo", "frmTrigReferral", "ShowPrintDocSelect"})
            forms::unregisterScreen(QString::fromLatin1(name));
        // Null unless the test called ginfoExpiring, and deleting null does nothing. Left alive,
        // the widget would still be found as a loaded frmGInfoML by the next test.
        delete ginfo.data();
        for (auto* g : {&gstrPrevRecordTypeCd, &gstrAdminType, &gstrRenewalReviewCd, &gstrSaveAction,
                        &gstrReturnStatus, &gstrBindActionCd})
            g->clear();
        giQuoteOption = 0;
        gbRightIssueExpiredPolicy = gbIsCBUProduct = false;
        gBindWaitTiming = {};
        GInfoTest::TearDown();
    }

    // A rated WIP of the transaction in work at iteration 1: its key row and general information
    // (administration type 'Y', a year's term from next month).
    void inWork(const char* mode, const char* wip) {
        // Rows are only added to tpolkeyw and tpolicyw, not replaced, whereas the twrkgrid row is
        // deleted and written anew. The globals set here are the ones the inserts read their
        // values from, so they come first.
        gstrAppMode = mode;
        gstrRefNo = wip;
        gstrWipIterNo = "1";
        // An endorsement, cancellation or renewal works on an existing policy; new business has
        // none, and the insert stores its empty number as NULL.
        gstrPolicyNo = QString(mode) == u"NS" ? QString() : QStringLiteral("P000000001");
        glCertNo = 0;
        glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        const QString from = QDate::currentDate().addMonths(1).toString("yyyy-MM-dd");
        const QString to = QDate::currentDate().addMonths(13).toString("yyyy-MM-dd");
        server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                   "trans_type_cd, product_cd) VALUES ('001', ?, '1', ?, ?, 'PRP01')"),
                    {gstrRefNo, gstrPolicyNo.isEmpty() ? QVariant() : QVariant(gstrPolicyNo), gstrAppMode});
        server->sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                   "inception_dt, expiry_dt, endors_eff_dt, admin_ind) VALUES ('001', ?, '1', "
                                   "'CHN001', ?, ?, ?, 'Y')"),
                    {gstrRefNo, from + "T00:00:00.000", to + "T00:00:00.000", from + "T00:00:00.000"});
        server->sql(QStringLiteral("DELETE FROM twrkgrid WHERE wip_no = ?"), {gstrRefNo});
        // One coverage line marked as rated, which makes the WIP a rated one.
        server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "level_cd, rated_fg) VALUES (?, '1', 1, 1, 1, 1, 'C', 'Y')"),
                    {gstrRefNo});
    }
    // The general information under the screen, as far as the load reads it: its expiry date.
    void ginfoExpiring(const QDate& expiry) {
        ginfo = new QWidget;
        ginfo->setObjectName("frmGInfoML");
        auto* box = new QLineEdit(ginfo);
        box->setObjectName("txtExpDt");
        box->setText(expiry.toString("MM/dd/yyyy"));
        forms::markLoaded(ginfo);
    }
    // A screen of the registry that is another's, answered by a test's own function.
    void standIn(const char* name) {
        // The function keeps the pointer it was given, not a copy of the text, and runs later when
        // the screen is asked for. Pass string literals, which live as long as the program.
        forms::registerScreen(QString::fromLatin1(name), [name] {
            auto* w = new QWidget;
            w->setObjectName(QString::fromLatin1(name));
            forms::markLoaded(w);
            return w;
        });
    }
    void answerScreens(std::function<int(const QString&)> answer) {
        // The name is noted before the answer is worked out, so shown lists the screens in the
        // order they came up, whatever the answer does. The list is not emptied here; a test that
        // compares it clears it first.
        forms::setModalHandler([answer](QWidget* w) {
            shown << w->objectName();
            return answer(w->objectName());
        });
    }

    static QStringList enabledButtons(frmMLSaveQuoteBind* s) {
        QStringList on;
        // The tests do not show the screen, and isVisible is false for children of a window that
        // is not shown. The explicit hidden flag is asked instead, for the button and for its
        // direct parent, so that buttons in a hidden frame do not count.
        for (QPushButton* b : s->findChildren<QPushButton*>())
            if (b->isEnabled() && !b->isHidden() && !b->parentWidget()->isHidden()) on << b->objectName();
        // Sorting makes the result independent of the order in which the children were created.
        // The expected lists therefore have to be in alphabetical order too.
        on.sort();
        return on;
    }
    // The first column of the first row; NULL reads "NULL".
    QString value(const QString& sql) {
        const auto r = server->sql(sql);
        if (r.rows.isEmpty()) return {};
        const QVariant v = r.rows[0].value(0);
        return v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed();
    }

    QPointer<QWidget> ginfo;
    // Static because the modal handler captures only the answer function and not the fixture, so
    // the names also survive from one test to the next.
    static inline QStringList shown;
};

TEST_F(SaveQuoteBindTest, LoadLeavesTheButtonsTheWipAllows) {
    // The full set for new business. cmdRenewalIssue appears here, and in every list that is not a
    // renewal review, because it is the button that leaves the screen.
    const QStringList kAll{"cmdCovernote", "cmdDelete", "cmdIssue", "cmdQuote", "cmdRenewalIssue", "cmdSave"};
    const struct {
        const char* what;
        const char* mode;
        const char* wip;
        int option;
        // r goes into gstrPrevRecordTypeCd, while q and h become qq_status and trans_cd of a
        // tqqaddflds_chl row, which is written only when one of them is not empty. In "b:
        // converted", for instance, N and QC take Quote away but keep Cover note, and adding HC
        // with option 2 removes Cover note and Issue as well.
        const char* r;
        const char* q;
        const char* h;
        const char* admin;
        const char* extra;  // SQL that sets the case up
        QStringList enabled;
    } cases[] = {
        {"new business", "NS", "W000000036", 0, "", "", "", " ", "", kAll},
        {"quote option 2", "NS", "W000000036", 2, "", "", "", " ", "",
         {"cmdConvert", "cmdDelete", "cmdNBindQuote", "cmdRenewalIssue", "cmdSave"}},
        {"a: quoted quick quote", "NS", "W000000036", 0, "Q", "QS", "", " ", "",
         {"cmdConvert", "cmdDelete", "cmdRenewalIssue", "cmdSave"}},
        {"b: converted after a cover note", "NS", "W000000036", 2, "N", "QC", "HC", " ", "",
         {"cmdDelete", "cmdRenewalIssue", "cmdSave"}},
        {"b: converted", "NS", "W000000036", 0, "N", "QC", "", " ", "",
         {"cmdCovernote", "cmdDelete", "cmdIssue", "cmdRenewalIssue", "cmdSave"}},
        {"administration type N", "NS", "W000000036", 0, "", "", "", "N", "",
         {"cmdDelete", "cmdIssue", "cmdRenewalIssue", "cmdSave"}},
        {"CBU product", "NS", "W000000036", 0, "", "", "", " ",
         "UPDATE tproduct SET product_type_cd = 'CBU'",
         {"cmdCovernote", "cmdDelete", "cmdIssue", "cmdRenewalIssue", "cmdSave"}},
        {"cancellation", "XS", "W000000036", 0, "", "", "", " ", "",
         {"cmdDelete", "cmdIssue", "cmdRenewalIssue", "cmdSave"}},
        {"endorsement", "ES", "W000000036", 0, "", "", "", " ", "",
         {"cmdDelete", "cmdIssue", "cmdRenewalIssue", "cmdSave"}},
        {"renewal, main layout", "RS", "W000000036", 0, "", "", "", " ", "",
         {"cmdCovernote", "cmdDelete", "cmdIssue", "cmdRenewalIssue", "cmdSave"}},
        {"renewal of a casualty product keeps Quote", "RS", "W000000036", 0, "", "", "", " ",
         "UPDATE tproduct SET product_type_cd = 'CAS'", kAll},
        {"renewal review", "RS", "W00000036R", 0, "", "", "", " ", "",
         {"cmdAccept", "cmdAcceptNow", "cmdHoldNow", "cmdIssueDecline", "cmdIssueNotice", "cmdNoAction",
          "cmdRelease"}},
        {"c: quoted renewal review", "RS", "W00000036R", 0, "", "QS", "", " ", "",
         {"cmdAccept", "cmdAcceptNow", "cmdHoldNow", "cmdIssueDecline", "cmdIssueNotice", "cmdNoAction"}},
        {"lost business", "NS", "W000000036", 0, "", "", "", " ",
         "INSERT INTO tlostsubdtl (number_txt, number_kind_cd) VALUES ('W000000036', 'L')", {"cmdRenewalIssue"}},
        {"a later iteration", "NS", "W000000036", 0, "", "", "", " ",
         "INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) VALUES ('001', 'W000000036', '2')",
         {"cmdRenewalIssue"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp and the case before have left rows for the same WIP number. A leftover second
        // iteration or lost-business row would leave only cmdRenewalIssue enabled in the cases
        // that follow.
        server->sql("DELETE FROM tpolkeyw");
        server->sql("DELETE FROM tpolicyw");
        server->sql("DELETE FROM tqqaddflds_chl");
        server->sql("DELETE FROM tlostsubdtl");
        // Undoes the CBU and CAS product types set by the extra SQL of single cases.
        server->sql("UPDATE tproduct SET product_type_cd = ''");
        inWork(c.mode, c.wip);
        if (*c.q || *c.h)
            server->sql(QStringLiteral("INSERT INTO tqqaddflds_chl (wip_no, qq_status, trans_cd) VALUES (?, ?, ?)"),
                        {gstrRefNo, QString::fromLatin1(c.q), QString::fromLatin1(c.h)});
        // Runs after inWork so that it can change or add to the rows just written, and before the
        // constructor, which reads them.
        if (*c.extra) server->sql(QString::fromLatin1(c.extra));
        giQuoteOption = qint16(c.option);
        gstrPrevRecordTypeCd = c.r;
        gstrAdminType = c.admin;
        auto* s = new frmMLSaveQuoteBind;
        EXPECT_EQ(enabledButtons(s), c.enabled);
        // The review frame is out exactly when the WIP counts as a renewal review, as W00000036R
        // does and W000000036 does not.
        EXPECT_EQ(s->fraRenlReview->isHidden(), !IsRenewalReviewWip());
        // isVisibleTo asks whether the button would be seen if the screen were shown, so it gives
        // a useful answer on a screen that is not.
        EXPECT_FALSE(s->cmdRenewalSave->isVisibleTo(s));
        delete s;
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(SaveQuoteBindTest, AnExpiredPolicyIsIssuedOnlyWithTheRight) {
    // Only the date box of the general information says the policy has expired. The tpolicyw row
    // from SetUp still ends thirteen months from now, so the test also shows which of the two the
    // load goes by.
    ginfoExpiring(QDate::currentDate().addDays(-1));
    for (const bool right : {false, true}) {
        gbRightIssueExpiredPolicy = right;
        auto* s = new frmMLSaveQuoteBind;
        EXPECT_EQ(s->cmdIssue->isEnabled(), right);
        delete s;
    }
}

TEST_F(SaveQuoteBindTest, CancelReturnsToThePremiumSummary) {
    auto* s = new frmMLSaveQuoteBind;
    QPointer<QWidget> guard(s);
    // In spite of its name this button cancels: it sets the save action to "Cancel" and names the
    // next screen.
    s->cmdRenewalIssue->click();
    EXPECT_EQ(gstrSaveAction, "Cancel");
    EXPECT_EQ(gfrmNext.formName(), "frmPremiumSummary");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// Closing the screen ends an out-of-sequence session with the broker, not only its flag; a
// broker that cannot end it leaves it to the next start.
TEST_F(SaveQuoteBindTest, LeavingTheScreenEndsTheBrokerSession) {
    // The session is opened for the WIP in work, so a number different from SetUp's lets the check
    // below see that the right session was ended.
    inWork("ES", "W000000037");
    gbOSPStyle = true;
    gateways::setOSPTestAnswers({});
    StartCorbaSession();
    ASSERT_TRUE(gbOSPBrokerOpen);
    auto* s = new frmMLSaveQuoteBind;
    // No button is clicked; closing the screen is enough to end the session.
    forms::Unload(s);
    EXPECT_FALSE(gbOSPStyle);
    EXPECT_FALSE(gbOSPBrokerOpen);
    ASSERT_EQ(gateways::ospEndedSessions().size(), 1u);
    EXPECT_EQ(gateways::ospEndedSessions()[0].wipNo.trimmed(), "W000000037");

    StartCorbaSession();
    gateways::OSPTestAnswers failing;
    failing.brokerFails = true;
    // Set after the start, so that the failure meets the closing of the session and not its
    // opening.
    gateways::setOSPTestAnswers(failing);
    s = new frmMLSaveQuoteBind;
    forms::Unload(s);
    // The flag is cleared even though the broker could not end the session.
    EXPECT_FALSE(gbOSPBrokerOpen);
    gateways::setOSPTestAnswers({});
    StartCorbaSession();
    EXPECT_EQ(gateways::ospEndedSessions().size(), 1u) << "the held session ended before the next";
    // Ends the session just started so that none is left open for the tests that follow.
    EndCorbaSession();
}

TEST_F(SaveQuoteBindTest, IssueStopsBeforeAnythingIsWritten) {
    standIn("frmTrigReferral");
    // Any modal screen that comes up is cancelled, which is how the referral case stops.
    answerScreens([](const QString&) { return 0; });
    const QString question = GetMessageText(12004);
    const struct {
        const char* what;
        const char* mode;
        const char* setup;
        bool cbu;
        // The boxes and screens expected, in order. For the CBU case the warning and the question
        // share one box, so a single text is expected; for a quote that has run out a second box
        // follows the question, with message 12017 for new business and 12109 for a renewal.
        QStringList boxes;
        QStringList screens;
    } cases[] = {
        {"No to the question", "NS", "", false, {question}, {}},
        {"CBU term over a year", "NS", "UPDATE tpolicyw SET expiry_dt = '2099-01-01T00:00:00.000'", true,
         {GetMessageText(12171) + " " + question}, {}},
        {"quote run out, new business", "NS",
         "INSERT INTO tquotevalidity (wip_no, wip_iteration_no, validity_days, quote_dt) VALUES ('W000000036', '1', "
         "10, '2020-01-01T00:00:00.000')",
         false, {question, GetMessageText(12017)}, {}},
        {"quote run out, renewal", "RS",
         "INSERT INTO tquotevalidity (wip_no, wip_iteration_no, validity_days, quote_dt) VALUES ('W000000036', '1', "
         "10, '2020-01-01T00:00:00.000')",
         false, {question, GetMessageText(12109)}, {}},
        {"an unapproved referral", "NS",
         "INSERT INTO ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd) VALUES ('W000000036', '1', "
         "'001', 'LIMIT')",
         false, {question}, {"frmTrigReferral"}},
        {"the bind would refuse the WIP", "NS", "UPDATE tpolkeyw SET pol_status_cd = 'NX'", false, {question}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->sql("DELETE FROM tpolkeyw");
        server->sql("DELETE FROM tpolicyw");
        server->sql("DELETE FROM tquotevalidity");
        server->sql("DELETE FROM ttrigref");
        inWork(c.mode, "W000000036");
        // A request already waiting for this WIP. The count of 1 checked after the click then
        // shows both that no bind request was added and that the waiting one was not removed.
        server->sql("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd) VALUES (7, "
                    "'W000000036', '1', 'Q', 'Y')");
        if (*c.setup) server->sql(QString::fromLatin1(c.setup));
        gbIsCBUProduct = c.cbu;
        // The first box is the question: No for the first case, Yes for the others.
        boxes->queueAnswer(QString(c.what).startsWith("No") ? forms::vbNo : forms::vbYes);
        boxes->queueAnswer(forms::vbNo);
        shown.clear();
        auto* s = new frmMLSaveQuoteBind;
        // Boxes raised while the screen loads are dropped, leaving only those of the click to
        // compare.
        boxes->clear();
        s->cmdIssue->click();
        QStringList texts = boxes->texts();
        // The server's refusal of the last case comes as its own message box.
        if (QString(c.what).startsWith("the bind")) texts = texts.mid(0, 1);
        EXPECT_EQ(texts, c.boxes);
        EXPECT_EQ(shown, c.screens);
        EXPECT_TRUE(forms::isLoaded(s));
        // The action is recorded only once these checks are passed. An issue given up later, on
        // the policy number screen, does leave "Issue" behind.
        EXPECT_TRUE(gstrSaveAction.isEmpty());
        EXPECT_EQ(value("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W000000036'"), "1");
        delete s;
        server->sql("DELETE FROM tclntsvr");
    }
}

TEST_F(SaveQuoteBindTest, NewBusinessTakesItsNumberOrStaysOpen) {
    standIn("frmGetPolNo");
    // The cancelled pass goes first and the rows are not reset in between: it must leave the WIP
    // without a number, and the second pass starts from that same row.
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "number given" : "number screen cancelled");
        // Does the work of the number screen. The number has to be in gstrPolicyNo before
        // StorePolicyNumber, which takes no argument and writes it to the tpolkeyw row;
        // gstrReturnStatus and the result 1 then report success.
        answerScreens([confirmed](const QString& name) {
            if (name != u"frmGetPolNo" || !confirmed) return 0;
            gstrPolicyNo = "P000000936";
            EXPECT_TRUE(MLSaveQuoteBind_cr::StorePolicyNumber());
            gstrReturnStatus = "1";
            return 1;
        });
        boxes->clear();
        boxes->queueAnswer(forms::vbYes);
        QPointer<frmMLSaveQuoteBind> s = new frmMLSaveQuoteBind;
        s->cmdIssue->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s.isNull(), confirmed);
        EXPECT_EQ(gstrSaveAction, "Issue");  // also when the number was not given
        const QStringList texts = boxes->texts();
        // Stops the pass here if no box came up, since last() must not be called on an empty list.
        ASSERT_FALSE(texts.isEmpty());
        // The summary only for a number given; nothing bound here until the worker comes.
        EXPECT_EQ(texts.last().startsWith(GetMessageText(1462) + " P000000936"), confirmed) << texts.last().toStdString();
        // tpolkey holds the masters' keys and stays without a row in both passes, as only the bind
        // puts one there.
        EXPECT_EQ(value("SELECT COUNT(*) FROM tpolkey WHERE wip_no = 'W000000036'"), "0");
        EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000036'"),
                  confirmed ? "P000000936" : "NULL");
        delete s.data();
    }
}

TEST_F(SaveQuoteBindTest, EndorsementIsReleasedPostedPrintedAndSummed) {
    // SetUp's new-business rows carry the same WIP number and would stand beside those of the
    // endorsement.
    server->sql("DELETE FROM tpolkeyw");
    server->sql("DELETE FROM tpolicyw");
    inWork("ES", "W000000036");
    standIn("ShowPrintDocSelect");
    answerScreens([](const QString&) {
        gstrReturnStatus = "1";
        return 1;
    });
    shown.clear();
    boxes->queueAnswer(forms::vbYes);
    QPointer<frmMLSaveQuoteBind> s = new frmMLSaveQuoteBind;
    s->cmdIssue->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    // Only the print selection comes up: the endorsement keeps the number of its policy, so
    // frmGetPolNo is not asked for.
    EXPECT_EQ(shown, QStringList{"ShowPrintDocSelect"});
    // The bind is a request row with service 'B', and it still reads 'N' because no worker has
    // taken it.
    EXPECT_EQ(value("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W000000036' AND service_cd = 'B'"), "N");
    const QStringList texts = boxes->texts();
    // No worker took the bind in the time: said so, then the summary.
    ASSERT_GE(texts.size(), 3);
    // The size check above makes this index valid. Counting from the end keeps the test
    // independent of boxes that come earlier.
    EXPECT_EQ(texts[texts.size() - 2], GetMessageText(20672));
    EXPECT_TRUE(texts.last().startsWith(GetMessageText(1462) + " P000000001"));
    EXPECT_EQ(gstrSaveAction, "Issue");
}

TEST_F(SaveQuoteBindTest, ReviewedRenewalOnlyRecordsItsTypeUnlessAcceptedNow) {
    for (const bool acceptNow : {false, true}) {
        SCOPED_TRACE(acceptNow ? "Accept Now" : "Issue");
        server->sql("DELETE FROM tpolkeyw");
        server->sql("DELETE FROM tpolicyw");
        server->sql("DELETE FROM tclntsvr");
        inWork("RS", "W000000036");
        // The review code decides the road. With "A" still set, Issue writes record type 'R' and
        // posts no bind; Accept Now clears the code first, so the type stays NULL and one 'B'
        // request is posted.
        gstrRenewalReviewCd = "A";
        answerScreens([](const QString&) { return 1; });
        boxes->clear();
        boxes->queueAnswer(forms::vbYes);
        QPointer<frmMLSaveQuoteBind> s = new frmMLSaveQuoteBind;
        (acceptNow ? s->cmdAcceptNow : s->cmdIssue)->click();
        EXPECT_EQ(gstrRenewalReviewCd.isEmpty(), acceptNow);
        EXPECT_EQ(value("SELECT record_type_cd FROM tpolkeyw WHERE wip_no = 'W000000036'"), acceptNow ? "NULL" : "R");
        EXPECT_EQ(value("SELECT COUNT(*) FROM tclntsvr WHERE service_cd = 'B'"), acceptNow ? "1" : "0");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete s.data();
    }
}

TEST_F(SaveQuoteBindTest, SharedMethodsOfTheScreen) {
    auto* s = new frmMLSaveQuoteBind;
    // The administration type: the last row decides; no row is a failed check.
    EXPECT_TRUE(s->Check_Admin_Type());
    // The row is still there but its type is NULL, which fails the check as well. Office 002 below
    // has no row at all.
    server->sql("UPDATE tpolicyw SET admin_ind = NULL");
    EXPECT_FALSE(s->Check_Admin_Type());
    gstrPolicyIssOffCd = "002";
    EXPECT_FALSE(s->Check_Admin_Type());
    gstrPolicyIssOffCd = "001";

    // The record type: the edition's procedure, the shared one in issue-notice mode.
    server->sql("INSERT INTO tqqaddflds_chl (wip_no, record_type_cd) VALUES ('W000000036', 'N')");
    // In the normal mode the type goes to tqqaddflds_chl. In issue-notice mode the next call
    // writes "H" to tpolkeyw and leaves the "Q" here untouched, so each table shows which
    // procedure ran.
    s->RecordTypeCdUpdate("Q");
    EXPECT_EQ(value("SELECT record_type_cd FROM tqqaddflds_chl"), "Q");
    gbIssueNoticeMode = true;
    s->RecordTypeCdUpdate("H");
    EXPECT_EQ(value("SELECT record_type_cd FROM tqqaddflds_chl"), "Q");
    EXPECT_EQ(value("SELECT record_type_cd FROM tpolkeyw"), "H");
    // TearDown does not reset this flag, so it is put back here.
    gbIssueNoticeMode = false;

    // The override: recorded, or said so when the server refuses it.
    boxes->clear();
    s->UpdatePolicyRisk();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tpolriskovr"), "1");
    // No row was set up for this WIP number, and the server refuses the override for it with
    // message 1531. The real number is restored afterwards for the checks that follow.
    gstrRefNo = "W000000099";
    s->UpdatePolicyRisk();
    EXPECT_TRUE(boxes->texts().contains(GetMessageText(1531))) << boxes->texts().join(" | ").toStdString();
    gstrRefNo = "W000000036";

    // A number is free, taken or no policy number.
    for (const auto& [number, free] : {std::pair{"PFREE1", true}, {"1234567", false}}) {
        // The check takes no argument and reads the number from this global.
        gstrPolicyNo = number;
        EXPECT_EQ(MLSaveQuoteBind_cr::CheckPolicyNumberAvailable(), free) << number;
    }
    delete s;
}

// Clicks the button of a fresh Save/Quote/Bind with a failure injected at the procedure; true when
// the screen closed.
bool clickWithFault(const QString& place, QPushButton* frmMLSaveQuoteBind::*button, const char* procedure) {
    // The fault is armed before the screen is built and aimed at the named procedure. The caller
    // clears the boxes and queues the answers beforehand, as this function touches neither.
    engine::injectFaultAt(place, engine::Fault::FailStatement, QString::fromLatin1(procedure));
    QPointer<frmMLSaveQuoteBind> s = new frmMLSaveQuoteBind;
    (s->*button)->setEnabled(true);
    (s->*button)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared before returning, so that the caller's own queries and the next case meet a working
    // server.
    engine::clearFaults(place);
    const bool closed = s.isNull();
    // Deletes a screen that stayed open. For one that closed the pointer is already null, which is
    // why closed is read first.
    delete s.data();
    return closed;
}

// The non-binding quote is one only with its record type and quick-quote fields written: a
// refusal of either is said, and no "issued" box follows.
TEST_F(SaveQuoteBindTest, ANonBindingQuoteNotRecordedIsNotIssued) {
    standIn("ShowPrintDocSelect");
    answerScreens([](const QString&) { return 1; });
    const struct {
        const char* procedure;
        qint32 told;
    } cases[] = {
        {"cl_chn_update_record_type_cd", 21353},
        {"CL_CHN_TQQADDFLDS_PRIU", 21354},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        server->sql("DELETE FROM tpolkeyw");
        server->sql("DELETE FROM tpolicyw");
        inWork("NS", "W000000036");
        // Has to be set before the screen is built, as the load chooses the buttons by it.
        giQuoteOption = 2;
        boxes->clear();
        EXPECT_FALSE(clickWithFault(server->place(), &frmMLSaveQuoteBind::cmdNBindQuote, c.procedure));
        const QStringList said = boxes->texts();
        EXPECT_TRUE(said.contains(GetMessageText(c.told))) << said.join(" | ").toStdString();
        // No box may begin with the text that announces an issued quote. Only the start is
        // compared, so a longer box with details after it is caught too.
        for (const QString& text : said) EXPECT_FALSE(text.startsWith(GetMessageText(12071))) << text.toStdString();
        EXPECT_EQ(gstrAppMode, "NS");
        // Counts across both cases, since this table is not emptied between them: neither refusal
        // may leave a quick-quote row.
        EXPECT_EQ(value("SELECT COUNT(*) FROM tqqaddflds_chl"), "0");
    }
}

// Writes after the copy to the masters: a refusal is said, and the issue goes on.
TEST_F(SaveQuoteBindTest, AnIssueGoesOnAndSaysWhatItsCleanUpDidNotWrite) {
    standIn("ShowPrintDocSelect");
    // Confirms the print selection in both ways, by the result and by gstrReturnStatus.
    answerScreens([](const QString&) {
        gstrReturnStatus = "1";
        return 1;
    });
    const struct {
        const char* mode;
        const char* reviewCd;
        const char* procedure;
        qint32 told;
    } cases[] = {
        {"ES", "", "cl_cr_tclntsvr_prd", 21352},
        {"RS", "A", "cl_cr_upd_recd_type_cd", 21353},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        server->sql("DELETE FROM tpolkeyw");
        server->sql("DELETE FROM tpolicyw");
        inWork(c.mode, "W000000036");
        // With "A" the renewal takes the road that records its type, which is where the second
        // procedure is called. The endorsement case has no review code.
        gstrRenewalReviewCd = QString::fromLatin1(c.reviewCd);
        boxes->clear();
        boxes->queueAnswer(forms::vbYes);
        EXPECT_TRUE(clickWithFault(server->place(), &frmMLSaveQuoteBind::cmdIssue, c.procedure));
        const QStringList said = boxes->texts();
        // Looks for the message anywhere in the list, because the question and other boxes of the
        // issue are there as well.
        EXPECT_TRUE(said.contains(GetMessageText(c.told))) << said.join(" | ").toStdString();
        EXPECT_EQ(gstrSaveAction, "Issue");
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
