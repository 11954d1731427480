// The underwriter at Save/Quote/Bind for the demo office's rated new business, as the premium
// summary opens it: Issue clicked with the mouse, the question answered, a policy number given
// (the number screen is answered behind the screen, as its OK does), the bind done by a worker's
// pass, the summary read and the screen gone.
#include "tests/scenarios/scenario_fixture.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/ui/open_screen.h"
#include "database/jobs/bind_worker.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"

#include <QDialog>
#include <QPushButton>

namespace koru::test {
namespace {

class IssueScenario : public ScenarioTest {
protected:
    void TearDown() override {
        OnScreen([] {
            forms::setModalHandler({});
            forms::unregisterScreen(QStringLiteral("frmGetPolNo"));
        });
        ScenarioTest::TearDown();
    }
    // One pass of a bind worker of its own, as koru-admin worker does.
    void runWorkerOnce() {
        auto session = engine::connect(server->place(), user, password, QStringLiteral("test"), QStringLiteral("TEST"))
                           .session;
        ASSERT_TRUE(session);
        session->use(QStringLiteral("KORU"));
        jobs::BindWorker worker;
        worker.runPass(*session);
    }
    bool enabled(const QString& name) {
        return Look<bool>([&] {
            QWidget* c = control("frmMLSaveQuoteBind", name);
            return c && c->isEnabled() && c->isVisible();
        });
    }
};

TEST_F(IssueScenario, IssueOfARatedNewBusinessTakesItsNumberAndIsBound) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    OnScreen([this] {
        // The number screen is another's; here it answers as its OK does: the number stored, the
        // WIP released and its bind posted.
        forms::registerScreen(QStringLiteral("frmGetPolNo"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmGetPolNo"));
            forms::markLoaded(w);
            return w;
        });
        forms::setModalHandler([this](QWidget* screen) {
            if (screen->objectName() != u"frmGetPolNo") return qobject_cast<QDialog*>(screen)->exec();
            gstrPolicyNo = QStringLiteral("P000000936");
            if (!MLSaveQuoteBind_cr::StorePolicyNumber() || !FreeWip() || !QueueBindRequest()) return 0;
            runWorkerOnce();
            gstrReturnStatus = QStringLiteral("1");
            return 1;
        });
        gBindWaitTiming.timeoutMs = 10000;
    });
    resumeDemoWip(QStringLiteral("W900000036"), [] {
        gstrProductCd = QStringLiteral("PRP01");
        gstrPrevRecordTypeCd.clear();
        giQuoteOption = 0;
        gstrAdminType = QStringLiteral(" ");
        gstrSaveAction.clear();
        // As the premium summary's Next >> shows it.
        if (QWidget* s = LoadScreen(QStringLiteral("frmMLSaveQuoteBind"))) forms::ShowModal(s);
    });
    ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind")) << activeWindow().toStdString();
    EXPECT_TRUE(enabled("cmdIssue"));
    EXPECT_TRUE(enabled("cmdSave"));
    EXPECT_FALSE(enabled("cmdConvert"));  // no quick quote
    EXPECT_FALSE(enabled("cmdAcceptNow"));  // the review layout is not shown
    shoot("save-quote-bind");

    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    const QString question = answerBox("y");
    EXPECT_EQ(question, "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitUntil([&] { return boxText() != question; }, 30000));
    const QString summary = answerBox("Return");
    EXPECT_TRUE(summary.startsWith("Policy No: P000000936")) << summary.toStdString();
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    EXPECT_EQ(Look<QString>([] { return gstrSaveAction; }), "Issue");
    EXPECT_TRUE(Look<bool>([] { return gfrmNext.isNothing(); }));

    EXPECT_EQ(sqlValue("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"), "Y");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE policy_no = 'P000000936'"), 1);
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000036'"), "BD");
}

}  // namespace
}  // namespace koru::test
