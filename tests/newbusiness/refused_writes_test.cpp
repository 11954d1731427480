// Save/Quote/Bind when the server refuses one of its writes: the user is told what was not
// written, a step the write completes shows no success, and a clean-up that may fail lets the
// issue go on.
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "newbusiness/frmMLSaveQuoteBind.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QDate>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the Save/Quote/Bind screen against the test server with one stored procedure made to
// fail, and checks what the user is told and how far the action went. inWork replaces the WIP's
// rows and sets the globals the screen works from; clickRefused then arms the fault, builds the
// screen, clicks one button and reports whether the screen closed. The message boxes and the
// tables are read after that. The globals outlive a test, so SetUp gives them known values and
// TearDown resets those that could colour the next one.
class RefusedWritesTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        start(allRights());
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrProductCd = "PRP01";
        gstrAppTitle = "KORU";
        // With both times at zero an issue does not hold the test up while it waits for a worker
        // to take the bind.
        gBindWaitTiming = {0, 0};
        server->sql("INSERT INTO tproduct (ref_group_cd, product_cd, product_type_cd) VALUES ('CHN001', 'PRP01', '')");
        forms::registerScreen("ShowPrintDocSelect", [] {
            auto* w = new QWidget;
            w->setObjectName("ShowPrintDocSelect");
            forms::markLoaded(w);
            return w;
        });
        // Modal screens are answered at once as confirmed: the result is 1, and gstrReturnStatus
        // carries "1" as well.
        forms::setModalHandler([](QWidget*) {
            gstrReturnStatus = "1";
            return 1;
        });
    }
    void TearDown() override {
        forms::setModalHandler({});
        forms::unregisterScreen("ShowPrintDocSelect");
        for (auto* g : {&gstrRenewalReviewCd, &gstrSaveAction, &gstrReturnStatus, &gstrBindActionCd, &gstrQuoteMode})
            g->clear();
        giQuoteOption = 0;
        gBindWaitTiming = {};
        GInfoTest::TearDown();
    }

    // A rated WIP of the transaction at iteration 1, held by the test's login.
    void inWork(const char* mode) {
        // inWork runs once per case for the same WIP number, so the rows of the case before must
        // go first. Emptying tqqaddflds_chl also lets a later count of 0 mean that this case wrote
        // nothing there.
        for (const char* t : {"tpolkeyw", "tpolicyw", "tqqaddflds_chl", "tclntsvr"})
            server->sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        gstrAppMode = mode;
        gstrRefNo = "W000000036";
        gstrWipIterNo = "1";
        // New business has no policy number yet, and the insert below turns the empty string into
        // NULL.
        gstrPolicyNo = QString(mode) == u"NS" ? QString() : QStringLiteral("P000000001");
        glCertNo = glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        // The term is counted from today, from one month ahead to thirteen, so it lasts a year and
        // has not expired whenever the test runs.
        const QString from = QDate::currentDate().addMonths(1).toString("yyyy-MM-dd") + "T00:00:00.000";
        const QString to = QDate::currentDate().addMonths(13).toString("yyyy-MM-dd") + "T00:00:00.000";
        server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                   "trans_type_cd, product_cd, wip_userid_cd) VALUES ('001', ?, '1', ?, ?, 'PRP01', ?)"),
                    {gstrRefNo, gstrPolicyNo.isEmpty() ? QVariant() : QVariant(gstrPolicyNo), gstrAppMode,
                     server->user()});
        server->sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                   "inception_dt, expiry_dt, endors_eff_dt, admin_ind) VALUES ('001', ?, '1', "
                                   "'CHN001', ?, ?, ?, 'Y')"),
                    {gstrRefNo, from, to, from});
    }
    // Clicks the button of a fresh screen with the failure injected; true when the screen closed.
    bool clickRefused(QPushButton* frmMLSaveQuoteBind::*button, const char* procedure) {
        engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QString::fromLatin1(procedure));
        boxes->clear();
        boxes->queueAnswer(forms::vbYes);
        // The QPointer turns null once the screen is deleted, which is how closing is detected.
        // The button is enabled by hand because click() does nothing on a disabled one.
        QPointer<frmMLSaveQuoteBind> s = new frmMLSaveQuoteBind;
        (s->*button)->setEnabled(true);
        (s->*button)->click();
        // A deleteLater is carried out only by the event loop, which does not run here, so the
        // pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine::clearFaults(server->place());
        const bool closed = s.isNull();
        delete s.data();
        return closed;
    }
    QString value(const QString& sql) {
        const auto r = server->sql(sql);
        // No row gives a null string and a NULL column the text "NULL", so the two can be told
        // apart.
        if (r.rows.isEmpty()) return {};
        const QVariant v = r.rows[0].value(0);
        return v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed();
    }
};

// The non-binding quote is one only with its record type and quick-quote fields written.
TEST_F(RefusedWritesTest, ANonBindingQuoteNotRecordedIsNotIssued) {
    const struct {
        const char* procedure;
        qint32 told;
    } cases[] = {
        {"cl_chn_update_record_type_cd", 21353},
        {"CL_CHN_TQQADDFLDS_PRIU", 21354},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        inWork("NS");
        // Option 2 is the quote option under which the screen offers cmdNBindQuote.
        giQuoteOption = 2;
        EXPECT_FALSE(clickRefused(&frmMLSaveQuoteBind::cmdNBindQuote, c.procedure));
        const QStringList said = boxes->texts();
        EXPECT_TRUE(said.contains(GetMessageText(c.told))) << said.join(" | ").toStdString();
        for (const QString& text : said) EXPECT_FALSE(text.startsWith(GetMessageText(12071))) << text.toStdString();
        EXPECT_EQ(gstrAppMode, "NS");
        // Zero is expected in both cases: when it is the record type that is refused, the
        // quick-quote row is not written either.
        EXPECT_EQ(value("SELECT COUNT(*) FROM tqqaddflds_chl"), "0");
    }
}

// Writes after the copy to the masters: told, and the issue goes on to its summary.
TEST_F(RefusedWritesTest, AnIssueGoesOnAndSaysWhatItsCleanUpDidNotWrite) {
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
        inWork(c.mode);
        gstrRenewalReviewCd = QString::fromLatin1(c.reviewCd);
        // The screen must close although the write failed, where the refused quote above keeps it
        // open.
        EXPECT_TRUE(clickRefused(&frmMLSaveQuoteBind::cmdIssue, c.procedure));
        const QStringList said = boxes->texts();
        EXPECT_TRUE(said.contains(GetMessageText(c.told))) << said.join(" | ").toStdString();
        EXPECT_EQ(gstrSaveAction, "Issue");
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
