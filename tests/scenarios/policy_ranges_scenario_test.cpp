// The office's policy number ranges as a user keeps them from the administration screen: a range
// of its own for the Beijing branch is added and saved, and the next policy number issued there
// comes from it, under the product's prefix.
#include "tests/scenarios/scenario_fixture.h"

#include "database/engine/engine.h"

#include <QTableWidget>

#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

using PolicyRangesScenario = ScenarioTest;

TEST_F(PolicyRangesScenario, ARangeAddedForABranchGivesItsNextPolicyNumber) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdDataProc");
    ASSERT_TRUE(waitForWindow("frmAdmin")) << activeWindow().toStdString();
    clickOn("frmAdmin", "cmdPolicyNoGen");
    ASSERT_TRUE(waitForWindow("frmPolicyNoGenerate")) << activeWindow().toStdString();
    shoot("ranges");

    pick("frmPolicyNoGenerate", "cmbBranchName", "Beijing");
    pick("frmPolicyNoGenerate", "cmbProductName", "Property All");
    const struct {
        const char* box;
        const char* typed;
    } entries[] = {{"txtSeqNo", "1"}, {"txtStartPolicyNo", "500"}, {"txtEndPolicyNo", "999"}};
    for (const auto& e : entries) {
        clickInto("frmPolicyNoGenerate", e.box);
        x.type(QString::fromLatin1(e.typed));
    }
    clickOn("frmPolicyNoGenerate", "cmdAddPolicyNoRnge");
    ASSERT_TRUE(waitUntil([&] {
        return Look<QString>([] {
                   auto* g = qobject_cast<QTableWidget*>(control("frmPolicyNoGenerate", "grdPolicyNoGen"));
                   return g ? QString::number(g->rowCount()) : QString();
               }) == u"4";  // the demo's three ranges and the new one
    })) << boxText().toStdString();
    shoot("added");
    clickToLeave("frmPolicyNoGenerate", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmAdmin")) << activeWindow().toStdString() << ": " << boxText().toStdString();

    EXPECT_EQ(sqlValue("SELECT current_policy_no FROM tpolrnge WHERE product_cd = 'PRP01' AND branch_cd = '002'"),
              "499");
    // The office's own range is untouched.
    EXPECT_EQ(sqlValue("SELECT current_policy_no FROM tpolrnge WHERE product_cd = 'PRP01' AND branch_cd = ''"), "1000");
    auto issuing =
        engine::connect(server->place(), user, password, QStringLiteral("issue"), QStringLiteral("KORU")).session;
    ASSERT_TRUE(issuing);
    issuing->use(QStringLiteral("KORU"));
    const auto drawn = issuing->execute(
        QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','PRP01',' ','002',' ',' ','%1','CL'").arg(user));
    QString number;
    for (const auto& item : drawn.items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item); rs && !rs->rows.isEmpty()) number = rs->rows[0][2];
    EXPECT_EQ(number, "PA00000500");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
