// The underwriter issues the demo office's rated new business: the print selection opens on the
// policy just numbered, and once it is answered the bind is queued under the WIP's own
// transaction type.
#include "tests/scenarios/premium_road.h"

#include "common/globals.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class IssuePrintHandOffScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        OnScreen([] { gBindWaitTiming = {}; });
        ScenarioTest::TearDown();
    }
};

TEST_F(IssuePrintHandOffScenario, ThePrintSelectionIsAnsweredAndTheBindIsQueuedUnderTheWipsType) {
    answerPrintSelection = false;
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP01"));
    OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000036")));
    const QString type = Look<QString>([] { return gstrAppMode; });
    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString();
    clickOn("frmGetPolNo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmPrintDocSelect", 30000)) << activeWindow().toStdString();
    // Nothing is queued while the selection is open.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"), 0);
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmPrintDocSelect", "txtPolicy"))->text(); }),
              "PA00001001");
    clickOn("frmPrintDocSelect", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000)) << activeWindow().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"), 1);
    EXPECT_EQ(sqlValue("SELECT trans_mode FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"),
              type.trimmed());
    EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), type);
    EXPECT_EQ(Look<QString>([] { return gstrReturnStatus; }), "1");
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    answerBox("Return");
}

}  // namespace
}  // namespace koru::test
