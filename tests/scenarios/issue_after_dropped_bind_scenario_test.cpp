// The underwriter at Save/Quote/Bind for the demo office's rated new business loses the server
// while Issue posts the bind: told so, still on Save/Quote/Bind, nothing bound. Issue once more
// signs on again, offers the number the first attempt took, and binds under it.
#include "tests/scenarios/premium_road.h"

#include "common/globals.h"
#include "database/engine/engine.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class IssueAfterDroppedBindScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        if (server) engine::clearFaults(server->place());
        OnScreen([] { gBindWaitTiming = {}; });
        ScenarioTest::TearDown();
    }
    static QString proposedNumber() {
        return Look<QString>([] {
            auto* box = qobject_cast<QComboBox*>(control("frmGetPolNo", "cbopolicyno"));
            return box ? box->currentText().trimmed() : QString();
        });
    }
    // Issue on Save/Quote/Bind, its question answered: the number screen, and the number it offers.
    void issueToNumberScreen(QString* number) {
        clickForBox("frmMLSaveQuoteBind", "cmdIssue");
        EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
        if (!waitForWindow("frmGetPolNo", 30000)) {
            shoot("no-number-screen");
            FAIL() << activeWindow().toStdString() << " " << boxText().toStdString();
        }
        *number = proposedNumber();
        ASSERT_FALSE(number->isEmpty());
    }
    QString wipValue(const char* column) {
        return sqlValue(QStringLiteral("SELECT COALESCE(%1, '') FROM tpolkeyw WHERE wip_no = 'W900000036'")
                            .arg(QLatin1String(column)))
            .trimmed();
    }
    int rangeNext() {
        return sqlValue("SELECT current_policy_no + 1 FROM tpolrnge WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01' "
                        "AND branch_cd = ''")
            .toInt();
    }
};

TEST_F(IssueAfterDroppedBindScenario, IssueAgainAfterTheLostBindTakesTheSameNumberAndBinds) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP01"));  // the user may issue the demo WIP
    OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000036")));
    const int rangeBefore = rangeNext();

    // The server goes away as the bind is posted.
    engine::injectFaultAt(server->place(), engine::Fault::DropConnection, QStringLiteral("cl_cr_tclntsvr_pri"));
    QString first;
    ASSERT_NO_FATAL_FAILURE(issueToNumberScreen(&first));
    shoot("first-number");
    clickOn("frmGetPolNo", "cmdOK");
    ASSERT_TRUE(waitUntil([&] { return !boxText().isEmpty(); }, 30000)) << activeWindow().toStdString();
    shoot("connection-lost");
    EXPECT_TRUE(answerBox().contains("The connection to the server was lost.")) << boxText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !boxText().isEmpty(); }, 30000)) << activeWindow().toStdString();
    shoot("not-posted");
    EXPECT_EQ(answerBox(),
              "The bind request of the policy could not be posted; the policy is not bound. Issue it again.");
    ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("bind-lost");
    // Not bound, nothing posted; the number taken stays the WIP's.
    EXPECT_EQ(wipValue("pol_status_cd"), "");
    EXPECT_EQ(wipValue("policy_no"), first);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE wip_no = 'W900000036'"), 0);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000036'"), 0);
    EXPECT_EQ(rangeNext(), rangeBefore + 1);

    // Issue again: signed on again, the same number offered, bound under it.
    QString second;
    ASSERT_NO_FATAL_FAILURE(issueToNumberScreen(&second));
    EXPECT_EQ(second, first);
    shoot("second-number");
    clickOn("frmGetPolNo", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000)) << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    shoot("issued");
    const QString summary = answerBox("Return");
    EXPECT_TRUE(summary.startsWith("Policy No: " + first)) << summary.toStdString();
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));

    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + first + "'"), "BD");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE policy_no = '" + first + "'"), 1);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"), 1);
    // One number for one policy: the range gave none after the first.
    EXPECT_EQ(rangeNext(), rangeBefore + 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
