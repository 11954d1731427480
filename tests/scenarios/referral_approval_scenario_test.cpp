// The demo WIP W900000281 at Save/Quote/Bind with an unsent commission exception: Issue opens the
// manager's approval instead of issuing; the underwriter sends the referral to the demo manager,
// and Issue stays blocked. Then the manager, to whom it was sent, ticks it, presses OK and issues.
#include "tests/scenarios/premium_road.h"

#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "platform/forms/grid.h"

#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class ReferralApprovalScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        OnScreen([] { gBindWaitTiming = {}; });
        PremiumRoadTest::TearDown();
    }
    static QString cell(int row, int col) {
        return Look<QString>([=] {
            auto* g = static_cast<forms::Grid*>(control("frmTrigReferral", "grdTrigReferral"));
            return g ? g->TextMatrix(row, col).trimmed() : QString();
        });
    }
    bool enabled(const char* name) {
        return Look<bool>([=] {
            QWidget* c = control("frmTrigReferral", name);
            return c && c->isEnabled() && c->isVisible();
        });
    }
    // Issue on Save/Quote/Bind, its question answered when it asks one first: the approval opens.
    void issueToReferrals() {
        clickOn("frmMLSaveQuoteBind", "cmdIssue");
        ASSERT_TRUE(waitUntil([this] { return screen("frmTrigReferral") || !boxText().isEmpty(); }, 30000))
            << activeWindow().toStdString();
        if (!screen("frmTrigReferral")) answerBox("y");
        ASSERT_TRUE(waitForWindow("frmTrigReferral", 30000)) << activeWindow().toStdString();
    }
    QString stored(const char* column) {
        return sqlValue(QStringLiteral("SELECT %1 FROM ttrigref WHERE wip_no = 'W900000281' AND trigger_cd = "
                                       "'01COMEXC'")
                            .arg(QLatin1String(column)))
            .trimmed();
    }
};

TEST_F(ReferralApprovalScenario, TheUnderwriterSendsTheReferralToTheManagerAndIssueStaysBlocked) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP01"));
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000281")));
    ASSERT_NO_FATAL_FAILURE(issueToReferrals());
    EXPECT_EQ(cell(1, 7), "01COMEXC");
    EXPECT_EQ(cell(2, 0), "1");
    EXPECT_FALSE(enabled("cmdSend"));
    shoot("referrals");

    // The manager's id typed into "Enviado a", the cell left: Send comes on.
    x.click(cellAt("frmTrigReferral", "grdTrigReferral", 0, "Enviado a"));
    x.settle();
    x.type("MGRWANG");
    x.key("Return");
    x.settle();
    x.click(cellAt("frmTrigReferral", "grdTrigReferral", 0, "Razón de Referencia"));
    ASSERT_TRUE(waitUntil([this] { return enabled("cmdSend"); })) << cell(1, 2).toStdString();
    EXPECT_EQ(cell(1, 2), "MGRWANG");
    // Approve refuses a referral not sent yet.
    clickForBox("frmTrigReferral", "cmdApprove");
    EXPECT_EQ(answerBox(), said("La referencia debe ser enviada antes de aprobarla"));
    shoot("recipient-chosen");
    clickToLeave("frmTrigReferral", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmTrigReferral") == nullptr; }));
    EXPECT_EQ(stored("sent_to_userid"), "MGRWANG");
    EXPECT_EQ(stored("approved_fg"), "N");

    // Still not approved: Issue opens the approval again, the referral sent and its tick locked.
    ASSERT_NO_FATAL_FAILURE(issueToReferrals());
    EXPECT_FALSE(cell(1, 3).isEmpty());
    EXPECT_TRUE(Look<bool>([] {
        return static_cast<forms::Grid*>(control("frmTrigReferral", "grdTrigReferral"))->CellLocked(1, 0);
    }));
    clickToLeave("frmTrigReferral", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmTrigReferral") == nullptr; }));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE wip_no = 'W900000281'"), 0);
}

TEST_F(ReferralApprovalScenario, TheManagerItWasSentToApprovesItAndIssues) {
    // The signed-on user is the office's manager, to whom the underwriter sent the referral.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tuserid SET user_type_cd = 'UW', manager_cd = '01', manager_type_cd = '1' "
                               "WHERE userid_cd = ?"),
                {user});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE ttrigref SET sent_to_userid = ?, sent_dt = '2026-12-20T09:00:00.000' WHERE "
                               "wip_no = 'W900000281' AND trigger_cd = '01COMEXC'"),
                {user});
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP01"));
    OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000281")));
    ASSERT_NO_FATAL_FAILURE(issueToReferrals());
    EXPECT_EQ(cell(1, 0), "0");
    // The tick in the grid: its cell clicked and ticked with the space bar.
    x.click(cellAt("frmTrigReferral", "grdTrigReferral", 0, "Aprobado"));
    x.settle();
    if (cell(1, 0) != u"1") x.key("space");
    ASSERT_TRUE(waitUntil([] { return cell(1, 0) == u"1"; }))
        << Look<bool>([] {
               return static_cast<forms::Grid*>(control("frmTrigReferral", "grdTrigReferral"))->CellLocked(1, 0);
           });
    shoot("approved");
    clickToLeave("frmTrigReferral", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmTrigReferral") == nullptr; }));
    EXPECT_EQ(stored("approved_fg"), "Y");

    // Every trigger carries "Y": Issue goes ahead to the policy number and the bind.
    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), said("Do you want to bind and issue this policy?"));
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString();
    clickOn("frmGetPolNo", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    answerBox("Return");
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE wip_no = 'W900000281'"), 1);
}

}  // namespace
}  // namespace koru::test
