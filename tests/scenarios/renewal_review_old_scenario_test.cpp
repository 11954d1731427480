// The older renewal review list as an underwriter would use it: nothing in the program opens
// it, so the test shows it over the main menu; a search by policy number typed in, a released
// renewal accepted at once, and Close giving the main menu its commands back.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"

#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class OldRenewalReviewScenario : public ScenarioTest {
protected:
    static forms::Grid* grid() { return qobject_cast<forms::Grid*>(control("frmRenewalReviewList", "SprRenew")); }
    static QStringList listed(int col) {
        return Look<QStringList>([col] {
            QStringList out;
            forms::Grid* g = grid();
            for (int row = 1; g && row <= g->MaxRows(); ++row) out << g->TextMatrix(row, col).trimmed();
            return out;
        });
    }
    static bool enabled(const char* screenName, const char* name) {
        return Look<bool>([&] {
            QWidget* w = control(screenName, name);
            return w && w->isEnabled();
        });
    }
};

TEST_F(OldRenewalReviewScenario, SearchedByPolicyARenewalAcceptedAtOnceAndClosed) {
    seeAsDemoUser();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    OnScreen([] {
        QTimer::singleShot(0, [] {
            if (QWidget* s = LoadScreen(QStringLiteral("frmRenewalReviewList"))) s->show();
        });
    });
    ASSERT_TRUE(waitForWindow("frmRenewalReviewList", 30000)) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmRenewalReviewList")->windowTitle(); }), "Renewal Review List");
    EXPECT_FALSE(enabled("frmMain", "cmdEndorsement")) << "the main menu waits while the list is open";
    EXPECT_FALSE(enabled("frmRenewalReviewList", "cmdLapse"));

    // By policy number: the value box takes the start of the number.
    clickOn("frmRenewalReviewList", "optPolicy");
    clickInto("frmRenewalReviewList", "txtValue");
    x.type("P0000012");
    clickOn("frmRenewalReviewList", "cmdSearch");
    ASSERT_TRUE(waitUntil([] { return listed(1).size() == 4; })) << boxText().toStdString();
    EXPECT_EQ(listed(1), (QStringList{"P000001291", "P000001292", "P000001293", "P000001294"}));
    EXPECT_EQ(listed(16), (QStringList{"R", "R", "A", "G"}));
    EXPECT_TRUE(enabled("frmRenewalReviewList", "cmdLapse"));
    shoot("renewal-review-old-searched");

    // The second renewal, released and renewed before, is accepted without a question.
    x.click(cellAt("frmRenewalReviewList", "SprRenew", 1, "Policy No"));  // the table's rows count from 0
    ASSERT_TRUE(waitUntil([] { return enabled("frmRenewalReviewList", "CmdAccept"); }))
        << Look<int>([] { return grid()->ActiveRow(); });
    clickOn("frmRenewalReviewList", "CmdAccept");
    ASSERT_TRUE(waitUntil([] { return listed(16).value(1) == u"A"; }))
        << boxText().toStdString() << " " << listed(16).join("|").toStdString();
    EXPECT_TRUE(boxText().isEmpty());
    EXPECT_EQ(sqlValue("select record_type_cd from tpolkeyw where wip_no = 'W000129002'"), "A");

    clickOn("frmRenewalReviewList", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmRenewalReviewList") == nullptr; })) << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdEndorsement")->isEnabled(); }));
    EXPECT_EQ(Look<QString>([] { return gstrRenewalReviewCd; }), " ");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
