// A transaction started from the main menu: an endorsement meets the user's pending requests
// first and goes on to the policy selection from the process status, or straight there without
// them; new business opens the general information on a fresh WIP. The menu waits meanwhile.
#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "policy/policy_screens.h"
#include "platform/forms/registry.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace koru::test {
namespace KORU_FILE_NS {

class TransactionStartScenario : public ScenarioTest {
protected:
    // The real selection back for the scenarios run after these in the same program.
    void TearDown() override {
        OnScreen([] { registerPolicyScreens(); });
        ScenarioTest::TearDown();
    }
    // The policy selection belongs to the selection screens; a plain window stands in for it.
    static void standInForPolicySelection() {
        OnScreen([] {
            forms::registerScreen(QStringLiteral("frmPolicySelect"), [] {
                auto* w = new QWidget;
                w->setObjectName(QStringLiteral("frmPolicySelect"));
                w->setWindowTitle(QStringLiteral("Policy Selection"));
                auto* layout = new QVBoxLayout(w);
                layout->addWidget(new QLabel(QStringLiteral("Policy selection"), w));
                w->resize(320, 120);
                forms::markLoaded(w);
                return w;
            });
        });
    }
    void pendingRequest() {
        server->sql("KORU",
                    QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, "
                                   "userid_cd, trans_type, remarks, posted_dt) VALUES (1, 'W900000201', '1', 'M', "
                                   "'N', ?, 'RS', 'Preparation of the renewal', '2026-11-02T09:10:00.000')"),
                    {user});
    }
    bool menuEnabled() {
        return Look<bool>([] { return control("frmMain", "cmdNewBusiness")->isEnabled(); });
    }
    QStringList requestWips() {
        return Look<QStringList>([] {
            QStringList out;
            auto* g = qobject_cast<QTableWidget*>(control("frmProcess", "grdClntSrvr"));
            for (int r = 0; g && r < g->rowCount(); ++r)
                out << (g->item(r, 0) ? g->item(r, 0)->text().trimmed() : QString());
            return out;
        });
    }
};

TEST_F(TransactionStartScenario, AnEndorsementShowsThePendingRequestsFirst) {
    pendingRequest();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    standInForPolicySelection();
    clickOn("frmMain", "cmdEndorsement");
    // No box in front of the process status (the successful binds before it are closed with OK).
    ASSERT_TRUE(waitForWindow("frmProcess")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(requestWips(), QStringList{"W900000201"});
    EXPECT_FALSE(menuEnabled());
    shoot("process-status");

    // OK goes on with the endorsement.
    clickOn("frmProcess", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString();
    EXPECT_FALSE(Look<bool>([] { return forms::loadedScreen(QStringLiteral("frmProcess")) != nullptr; }));
    EXPECT_FALSE(menuEnabled());
    shoot("policy-selection");
}

TEST_F(TransactionStartScenario, WithoutPendingRequestsTheSelectionOpensAndTheMenuWaits) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    standInForPolicySelection();
    x.key("e", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_FALSE(Look<bool>([] { return forms::loadedScreen(QStringLiteral("frmProcess")) != nullptr; }));
    EXPECT_FALSE(menuEnabled());
    EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), "ES");
}

TEST_F(TransactionStartScenario, NewBusinessOpensTheGeneralInformationOnAFreshWip) {
    pendingRequest();  // new business never waits for them
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    EXPECT_FALSE(Look<bool>([] { return forms::loadedScreen(QStringLiteral("frmProcess")) != nullptr; }));
    const QString wip = Look<QString>([] { return gstrRefNo; });
    EXPECT_EQ(wip.size(), 10);
    EXPECT_TRUE(wip.startsWith(u'W')) << wip.toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrWipIterNo; }), "1");
    EXPECT_FALSE(menuEnabled());
    shoot("general-information");
}

}  // namespace
}  // namespace koru::test
