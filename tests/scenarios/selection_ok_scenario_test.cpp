// OK on the policy selection as a user presses it: the demo endorsement WIP without changes taken
// up again from Resume onto its general information, an endorsement dated before the policy's
// first date refused with the selection left open, and one out of sequence taken as One Time,
// whose open WIP is offered.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "policy/selection_globals.h"

namespace koru::test {
namespace KORU_FILE_NS {

class SelectionOkScenario : public ScenarioTest {
protected:
    // Endorsement on the main menu, the demo policy P000000001 found by its number, its first row
    // clicked and the effective date typed.
    void endorsementDated(const char* date) {
        clickOn("frmMain", "cmdEndorsement");
        ASSERT_TRUE(waitUntil([this] { return activeWindow() == u"frmPolicySelect" || !boxText().isEmpty(); }));
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicySelect"))) << activeWindow().toStdString();
        EXPECT_TRUE(waitUntil([this] { return focusName() == u"txtPolicyNo"; })) << focusName().toStdString();
        x.type("P000000001");
        x.key("Return");
        ASSERT_TRUE(waitUntil([] {
            return Look<QString>([] {
                       auto* g = qobject_cast<forms::Grid*>(control("frmPolicySelect", "grdPolicySelect"));
                       return g && g->MaxRows() >= 1 ? g->TextMatrix(1, 0).trimmed() : QString();
                   }) == u"P000000001";
        })) << boxText().toStdString();
        x.click(cellAt("frmPolicySelect", "grdPolicySelect", 0, "CertNo"));
        clickInto("frmPolicySelect", "txteffectivedate");
        x.type(date);
    }
};

TEST_F(SelectionOkScenario, AnEndorsementWipGoesFromItsChangeCodesToItsGeneralInformation) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    // The demo WIP was started as an endorsement; its status column shows its progress ("IP"). The
    // endorsement screen offers the change codes: the first one is taken and confirmed.
    ASSERT_NO_FATAL_FAILURE(resumeEndorsementWithFirstChange(QStringLiteral("W900000650")));
    EXPECT_TRUE(waitUntil([] { return !Look<bool>([] { return forms::isLoaded(QStringLiteral("frmPolicySelect")); }); }));
    EXPECT_FALSE(Look<bool>([] { return screen(QStringLiteral("frmGInfoML"))->isModal(); }));
    EXPECT_EQ(Look<QString>([] { return gstrRefNo.trimmed() + "/" + gstrWipIterNo.trimmed() + "/" + gstrAppMode; }),
              "W900000650/1/ES");
    shoot("resumed-endorsement-wip");
}

TEST_F(SelectionOkScenario, AnEndorsementBeforeThePolicysFirstDateIsRefused) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    ASSERT_NO_FATAL_FAILURE(endorsementDated("02/28/2026"));
    clickOn("frmPolicySelect", "cmdOK");
    EXPECT_EQ(answerBox(), "The endorsement effective date may not be before the policy inception date.");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicySelect"))) << activeWindow().toStdString();
}

// Dated before the policy's last transaction, the endorsement is out of sequence: the prompt asks,
// only One Time can be taken, and OK goes on with it.
TEST_F(SelectionOkScenario, AnEndorsementBeforeTheLastTransactionIsTakenAsOneTime) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    ASSERT_NO_FATAL_FAILURE(endorsementDated("05/01/2026"));
    clickOn("frmPolicySelect", "cmdOK");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmOSPStyleSelect"))) << activeWindow().toStdString() << " "
                                                                    << boxText().toStdString();
    const auto enabled = [](const char* name) {
        return Look<bool>([name] { return control(QStringLiteral("frmOSPStyleSelect"), QString::fromLatin1(name))->isEnabled(); });
    };
    EXPECT_FALSE(enabled("optOSP"));
    EXPECT_FALSE(enabled("cmdOK"));
    shoot("out-of-sequence-prompt");
    clickOn("frmOSPStyleSelect", "optOneShot");
    ASSERT_TRUE(waitUntil([&] { return enabled("cmdOK"); }));
    clickOn("frmOSPStyleSelect", "cmdOK");
    // The policy's open endorsement WIP is offered; leaving the list, keeping the WIP, leaves the
    // selection with its date to type again.
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmWIPSelect"))) << activeWindow().toStdString() << " "
                                                               << boxText().toStdString();
    EXPECT_TRUE(Look<bool>([] { return gbOSPOneTime; }));
    clickForBox("frmWIPSelect", "cmdCancel");
    EXPECT_EQ(answerBox("y"), "Do you want to keep the copy of the policy you selected as a policy in work?\r\n"
                              "Answer No to discard it.");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicySelect"))) << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmPolicySelect", "txteffectivedate")->isEnabled(); }));
    EXPECT_TRUE(Look<bool>([] { return gstrRefNo.trimmed().isEmpty(); }));
}

// The same list by keyboard: Enter on the list takes its row as OK does.
TEST_F(SelectionOkScenario, EnterOnTheOfferedWipListTakesItsRow) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    ASSERT_NO_FATAL_FAILURE(endorsementDated("05/01/2026"));
    clickOn("frmPolicySelect", "cmdOK");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmOSPStyleSelect"))) << activeWindow().toStdString();
    clickOn("frmOSPStyleSelect", "optOneShot");
    ASSERT_TRUE(waitUntil(
        [] { return Look<bool>([] { return control(QStringLiteral("frmOSPStyleSelect"), "cmdOK")->isEnabled(); }); }));
    clickOn("frmOSPStyleSelect", "cmdOK");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmWIPSelect"))) << activeWindow().toStdString() << " "
                                                               << boxText().toStdString();
    clickInto("frmWIPSelect", "grdWIPSelect");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return screen("frmWIPSelect") == nullptr || !screen("frmWIPSelect")->isVisible(); }, 5000))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(Look<bool>([] { return gbWipSelected; }));
    EXPECT_FALSE(Look<bool>([] { return gstrRefNo.trimmed().isEmpty(); }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
