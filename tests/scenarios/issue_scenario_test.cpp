// The underwriter at Save/Quote/Bind for the demo office's rated new business, resumed, rated and
// brought there by the worksheet's and the premium summary's Next >>: Issue clicked with the
// mouse, the question answered, the number the number screen proposes from the product's range
// accepted with Enter, the bind done by a worker's pass, the summary read and the screen gone.
#include "tests/scenarios/premium_road.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"

#include <QComboBox>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class IssueScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        OnScreen([] { gBindWaitTiming = {}; });
        ScenarioTest::TearDown();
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
    grantProductAuthority(QStringLiteral("PRP01"));  // the user may issue the demo WIP
    OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000036")));
    EXPECT_TRUE(enabled("cmdIssue"));
    EXPECT_TRUE(enabled("cmdSave"));
    EXPECT_FALSE(enabled("cmdConvert"));  // no quick quote
    EXPECT_FALSE(enabled("cmdAcceptNow"));  // the review layout is not shown
    shoot("save-quote-bind");

    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    const QString question = answerBox("y");
    EXPECT_EQ(question, "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString();
    const QString proposed = Look<QString>([] {
        auto* box = qobject_cast<QComboBox*>(control("frmGetPolNo", "cbopolicyno"));
        return box ? box->currentText() : QString();
    });
    EXPECT_EQ(proposed, "PA00001001");  // the demo range's next number
    EXPECT_TRUE(Look<bool>([] { return !control("frmGetPolNo", "cbopolicyno")->isEnabled(); }));
    shoot("policy-number");
    clickOn("frmGetPolNo", "cmdOK");
    // The WIP is numbered and released and its bind posted: a worker's pass binds it while the
    // issue waits.
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000));
    EXPECT_EQ(sqlValue("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W900000036'"), "PA00001001");
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    const QString summary = answerBox("Return");
    EXPECT_TRUE(summary.startsWith("Policy No: PA00001001")) << summary.toStdString();
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    EXPECT_EQ(Look<QString>([] { return gstrSaveAction; }), "Issue");
    EXPECT_TRUE(Look<bool>([] { return gfrmNext.isNothing(); }));

    EXPECT_EQ(sqlValue("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"), "Y");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE policy_no = 'PA00001001'"), 1);
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000036'"), "BD");
}

TEST_F(IssueScenario, ARenewalIsIssuedUnderItsPriorPolicysNumberAsANewTerm) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP01"));  // the user may issue the demo WIP
    OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
    const QString priorTerm = QStringLiteral("SELECT wip_no || '/' || renewal_cert_no || '/' || "
                                             "CAST(endorsement_no AS varchar(4)) FROM tpolicy WHERE policy_no = "
                                             "'PA00000900' AND renewal_cert_no = '000000'");
    const QString prior = sqlValue(priorTerm);
    EXPECT_EQ(prior, "W900000067/000000/0");
    // The WIP names its prior policy, which its general information loads.
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000066")));
    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString();
    // The prior policy's number and certificate are proposed.
    EXPECT_EQ(Look<QString>([] {
                  auto* box = qobject_cast<QComboBox*>(control("frmGetPolNo", "cbopolicyno"));
                  return box ? box->currentText() : QString();
              }),
              "PA00000900");
    shoot("prior-policy-number");
    clickOn("frmGetPolNo", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT renewal_cert_no FROM tpolkeyw WHERE wip_no = 'W900000066'"), "000001");
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    const QString summary = answerBox("Return");
    EXPECT_TRUE(summary.startsWith("Policy No: PA00000900")) << summary.toStdString();
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));

    EXPECT_EQ(sqlValue("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W900000066' AND service_cd = 'B'"), "Y");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE policy_no = 'PA00000900'"), 2);
    EXPECT_EQ(sqlValue("SELECT renewal_cert_no FROM tpolkey WHERE wip_no = 'W900000066'"), "000001");
    // The prior term as it was.
    EXPECT_EQ(sqlValue(priorTerm), prior);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicy WHERE policy_no = 'PA00000900'"), 2);
}

}  // namespace
}  // namespace koru::test
