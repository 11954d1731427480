// Two workstations issue the same rated new business: the other one's number screen has taken
// the range's number for the WIP, and this underwriter's Issue is offered that same number, binds
// under it, and the range gives no second one.
#include "tests/scenarios/premium_road.h"

#include "newbusiness/MLSaveQuoteBind_cr.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class IssueOnASecondWorkstationScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        OnScreen([] { gBindWaitTiming = {}; });
        ScenarioTest::TearDown();
    }
};

TEST_F(IssueOnASecondWorkstationScenario, TheNumberTheOtherWorkstationTookIsOfferedAndTheRangeMovesOnce) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP01"));
    OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000036")));
    // While this one is at Save/Quote/Bind, the other workstation's number screen asks the range
    // for the WIP, as it opens.
    {
        auto other =
            engine::connect(server->place(), user, password, QStringLiteral("other"), QStringLiteral("KORU")).session;
        ASSERT_TRUE(other);
        other->use(QStringLiteral("KORU"));
        other->execute(QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','PRP01',' ',' ',' ',' ','%1','CL',"
                                      "'W900000036','1'")
                           .arg(user));
    }
    ASSERT_EQ(sqlValue("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W900000036'"), "PA00001001");
    const QString next = sqlValue("SELECT current_policy_no + 1 FROM tpolrnge WHERE product_cd = 'PRP01'");

    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString();
    const QString proposed = Look<QString>([] {
        auto* box = qobject_cast<QComboBox*>(control("frmGetPolNo", "cbopolicyno"));
        return box ? box->currentText() : QString();
    });
    EXPECT_EQ(proposed, "PA00001001");
    shoot("policy-number-of-the-other-workstation");
    clickOn("frmGetPolNo", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000)) << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    const QString summary = answerBox("Return");
    EXPECT_TRUE(summary.startsWith("Policy No: PA00001001")) << summary.toStdString();

    EXPECT_EQ(sqlValue("SELECT current_policy_no + 1 FROM tpolrnge WHERE product_cd = 'PRP01'"), next);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE policy_no = 'PA00001001'"), 1);
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000036'"), "BD");
}

}  // namespace
}  // namespace koru::test
