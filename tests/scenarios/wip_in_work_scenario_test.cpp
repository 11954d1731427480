// An underwriter at Save/Quote/Bind for a rated new business, resumed and brought there by the
// screens, which is freed and opened by another underwriter on another workstation meanwhile:
// Issue tells who has the WIP and since when, and nothing is numbered, posted or bound.
#include "tests/scenarios/premium_road.h"

#include "database/engine/engine.h"
#include "platform/context/context.h"

#include <QFile>

#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

const QString kNextNumber = QStringLiteral("SELECT current_policy_no + 1 FROM tpolrnge WHERE product_cd = 'PRP01' ORDER BY branch_cd");

class WipInWorkScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        other.reset();
        ScenarioTest::TearDown();
    }
    // Both underwriters work in rights group UW: every item of DEMO but DBA, so neither is an
    // administrator, whom a hold does not keep out.
    void SetUp() override {
        ScenarioTest::SetUp();
        if (HasFatalFailure()) return;
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT "
                                   "ref_group_cd, 'UW', app_name, item_name FROM taccess WHERE group_id = 'DEMO' "
                                   "AND item_name <> 'DBA'"));
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) SELECT ref_group_cd, "
                                   "'UW', product_cd FROM tgrpprod WHERE group_id = 'DEMO'"));
        server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_group_cd = 'UW' WHERE userid_cd = ?"),
                    {user});
        // The workstation's context names the group its login's profile holds.
        QFile ctx(windir->file(context::kContextFileName));
        ASSERT_TRUE(ctx.open(QIODevice::ReadOnly));
        const QByteArray text = ctx.readAll().replace("GroupID=DEMO", "GroupID=UW");
        ctx.close();
        ASSERT_TRUE(ctx.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ctx.write(text);
    }
    // Another login of the office opens the WIP for work on its own workstation (its session
    // stays connected): the status write its general information's load sends.
    void otherUnderwriterOpens(const QString& wip) {
        const QString secret = QStringLiteral("other-secret-1");
        const engine::AdminResult added = server->addLogin(QStringLiteral("anna"), secret);
        ASSERT_TRUE(added.ok) << added.error.toStdString();
        server->addProfile(QStringLiteral("anna"), QStringLiteral("UW"));
        other = engine::connect(server->place(), server->loginName(QStringLiteral("anna")), secret,
                                QStringLiteral("other"), QStringLiteral("OTHER"))
                    .session;
        ASSERT_TRUE(other);
        other->use(QStringLiteral("KORU"));
        const engine::BatchOutcome o =
            other->execute(QStringLiteral("exec cl_cr_update_pol_status_cd '%1', '1', 'NS'").arg(wip));
        ASSERT_TRUE(o.ok);
        ASSERT_EQ(sqlValue("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = '" + wip + "'").toLower(),
                  server->loginName(QStringLiteral("anna")).toLower());
    }
    std::unique_ptr<engine::Session> other;
};

TEST_F(WipInWorkScenario, IssueOfAWipInWorkByAnotherLoginIsToldWhoHasItAndNothingIsPosted) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000036")));
    // While this one is at Save/Quote/Bind, the WIP is freed on another workstation (as the DBA
    // functions free it) and the other underwriter opens it there.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tpolkeyw SET wip_userid_cd = NULL, wip_session_key = NULL, wip_held_dt = NULL "
                               "WHERE wip_no = 'W900000036'"));
    ASSERT_NO_FATAL_FAILURE(otherUnderwriterOpens(QStringLiteral("W900000036")));
    shoot("save-quote-bind");
    const QString nextNumber = sqlValue(kNextNumber);

    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
    const QString anna = server->loginName(QStringLiteral("anna"));
    ASSERT_TRUE(waitUntil([&] { return boxText().contains("is in work by"); }, 30000))
        << boxText().toStdString() << " " << activeWindow().toStdString();
    shoot("in-work-by-another");
    const QString told = answerBox("Return");
    EXPECT_TRUE(QRegularExpression("W900000036 is in work by " + QRegularExpression::escape(anna) + " since \\d\\d:\\d\\d",
                                   QRegularExpression::CaseInsensitiveOption)
                    .match(told)
                    .hasMatch())
        << told.toStdString();
    // The issue stops there: no number screen, Save/Quote/Bind stays for the user.
    x.settle();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(screen("frmGetPolNo"), nullptr);
    EXPECT_TRUE(waitForWindow("frmMLSaveQuoteBind")) << activeWindow().toStdString();
    shoot("after-refusal");

    EXPECT_TRUE(sqlValue("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W900000036'").isEmpty());
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"), 0);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE wip_no = 'W900000036'"), 0);
    // The product's range gave no number away.
    EXPECT_EQ(sqlValue(kNextNumber), nextNumber);
    EXPECT_EQ(sqlValue("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = 'W900000036'").toLower(), anna.toLower());
}

}  // namespace
}  // namespace koru::test
