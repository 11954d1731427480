// Work on an issued policy as a user starts it: an endorsement of a demo policy without open work
// waits on the selection screen while the server prepares its WIP, then opens its general
// information; Copy on the enquiry screen makes new business of a demo policy.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Both tests end on frmGInfoML and then check the same result twice: in the program's globals,
// where gstrRefNo gives the WIP number, and in the tpolkeyw row stored under that number.
class StartPolicyWorkScenario : public ScenarioTest {
protected:
    // The endorsement screen belongs to the endorsement work; a plain window with an empty change
    // list stands in for it.
    static void standInForEndorsement() {
        OnScreen([] {
            forms::registerScreen(QStringLiteral("frmPolicyEndorsement"), [] {
                auto* w = new QWidget;
                // The window and its list carry the object names of the real ones, so that a
                // lookup by name finds them.
                w->setObjectName(QStringLiteral("frmPolicyEndorsement"));
                (new QListWidget(w))->setObjectName(QStringLiteral("lstEndorsement"));
                forms::markLoaded(w);
                return w;
            });
        });
    }
    // TextMatrix counts data rows from 1, whereas cellAt takes 0 for the same first line. An empty
    // string means that the grid is missing or has no rows yet, so the tests can poll this while
    // the search runs.
    static QString firstListed(const char* screenName) {
        return Look<QString>([screenName] {
            auto* g = qobject_cast<forms::Grid*>(control(QString::fromLatin1(screenName), "grdPolicySelect"));
            return g && g->MaxRows() >= 1 ? g->TextMatrix(1, 0).trimmed() : QString();
        });
    }
};

TEST_F(StartPolicyWorkScenario, AnEndorsementWaitsForItsWipAndOpensTheGeneralInformation) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    standInForEndorsement();
    clickOn("frmMain", "cmdEndorsement");
    // A message box may come up before the selection screen, so either one ends the wait. Only the
    // box about successful binds is answered; with another box in the way, the wait for the window
    // decides.
    ASSERT_TRUE(waitUntil([this] { return activeWindow() == u"frmPolicySelect" || !boxText().isEmpty(); }));
    if (boxText().contains(u"Successful Binds")) answerBox();
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicySelect"))) << activeWindow().toStdString();
    // The policy number is typed without a click into its field, so the focus has to be there
    // first.
    EXPECT_TRUE(waitUntil([this] { return focusName() == u"txtPolicyNo"; })) << focusName().toStdString();
    x.type("P000000006");
    x.key("Return");
    // The line is clicked only once the search has put the policy there; an earlier click would
    // meet an empty grid.
    ASSERT_TRUE(waitUntil([] { return firstListed("frmPolicySelect") == u"P000000006"; })) << boxText().toStdString();
    x.click(cellAt("frmPolicySelect", "grdPolicySelect", 0, "CertNo"));
    clickInto("frmPolicySelect", "txteffectivedate");
    x.type("06/01/2026");
    clickOn("frmPolicySelect", "cmdOK");

    ASSERT_TRUE(workUntilWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                               << boxText().toStdString();
    // The selection screen may still be closing when the general information appears, so its
    // unloading is waited for and not read once.
    EXPECT_TRUE(waitUntil([] { return !Look<bool>([] { return forms::isLoaded(QStringLiteral("frmPolicySelect")); }); }));
    const QString wip = Look<QString>([] { return gstrRefNo.trimmed(); });
    EXPECT_FALSE(wip.isEmpty());
    // Mode and policy are compared as one text: an endorsement keeps the number of the policy it
    // changes.
    EXPECT_EQ(Look<QString>([] { return gstrAppMode + "/" + gstrPolicyNo.trimmed(); }), "ES/P000000006");
    // Exactly one key row must exist under the WIP number the program now holds, tied to the
    // endorsed policy.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '" + wip +
                       "' AND trans_type_cd = 'ES' AND policy_no = 'P000000006' AND pol_status_cd = 'AC'"),
              1);
    shoot("endorsement-prepared-wip");
}

TEST_F(StartPolicyWorkScenario, CopyOnTheEnquiryMakesNewBusinessOfAPolicy) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    clickOn("frmMain", "cmdEnquiry");
    ASSERT_TRUE(waitForWindow("frmEnquiryPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickInto("frmEnquiryPolicySelect", "txtPolicyNo");
    x.type("P000000003");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return firstListed("frmEnquiryPolicySelect") == u"P000000003"; }))
        << boxText().toStdString();
    x.click(cellAt("frmEnquiryPolicySelect", "grdPolicySelect", 0, "Cert No."));
    // The copy button is waited for after a line has been clicked, since it must be visible before
    // it can be used.
    ASSERT_TRUE(waitUntil([] { return control("frmEnquiryPolicySelect", "cmdCopyPolicy")->isVisible(); }));
    clickForBox("frmEnquiryPolicySelect", "cmdCopyPolicy");
    // The question must name the policy found by the search; only the answer y starts the copy.
    EXPECT_EQ(answerBox("y"), "Do you want to copy into a new business policy in work the policy number: P000000003");

    ASSERT_TRUE(workUntilWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                               << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return screen(QStringLiteral("frmEnquiryPolicySelect")) == nullptr; }));
    const QString wip = Look<QString>([] { return gstrRefNo.trimmed(); });
    // Nothing follows the slash because the copy is new business and must not keep P000000003 as
    // its own number.
    EXPECT_EQ(Look<QString>([] { return gstrAppMode + "/" + gstrPolicyNo.trimmed(); }), "NS/");
    EXPECT_TRUE(Look<bool>([] { return gbWorksheetExists; }));
    // The store must agree: policy_no is null, not the number of the policy copied from.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '" + wip +
                       "' AND trans_type_cd = 'NS' AND policy_no IS NULL"),
              1);
    shoot("copied-policy-as-new-business");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
