// The renewal review list as an underwriter uses it from the main menu: every renewal due
// searched, one opened for work by a double-click, the list found reloaded on coming back, and
// Close giving the main menu its commands back while the renewal stays open.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "platform/forms/grid.h"

namespace koru::test {
namespace KORU_FILE_NS {

class RenewalReviewScenario : public ScenarioTest {
protected:
    static forms::Grid* grid() {
        return qobject_cast<forms::Grid*>(control("frmMLRenewalReviewList", "SprRenew"));
    }
    // Column col of every listed row, trimmed.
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

TEST_F(RenewalReviewScenario, AllRenewalsSearchedOneOpenedAndTheListReloadedOnComingBack) {
    seeAsDemoUser();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdRenewalReview");
    ASSERT_TRUE(waitForWindow("frmMLRenewalReviewList"))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmMLRenewalReviewList")->windowTitle(); }), "Renewal Review List");
    EXPECT_FALSE(enabled("frmMain", "cmdEndorsement")) << "the main menu waits while the list is open";
    EXPECT_FALSE(enabled("frmMLRenewalReviewList", "cmdComments"));

    // All is chosen at the start: Search lists every renewal due, by policy.
    clickOn("frmMLRenewalReviewList", "cmdSearch");
    ASSERT_TRUE(waitUntil([] { return listed(1).size() == 5; })) << boxText().toStdString();
    EXPECT_EQ(listed(1), (QStringList{"P000000609", "P000001291", "P000001292", "P000001293", "P000001294"}));
    EXPECT_EQ(listed(21), (QStringList{"R", "R", "R", "A", "G"}));
    EXPECT_TRUE(enabled("frmMLRenewalReviewList", "cmdComments"));
    shoot("renewal-review-all");

    // The server gives the second renewal another review state; the list still shows the old one.
    sqlValue("UPDATE trenlstat SET renewal_status_txt = 'UNDER REVIEW' WHERE wip_no = 'W000129002'");
    EXPECT_EQ(listed(9).value(2), "RELEASED");

    // A double-click opens the renewal on the general information as a renewal.
    x.doubleClick(cellAt("frmMLRenewalReviewList", "SprRenew", 2, "Policy No"));
    QStringList answered;
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(waitUntil([this] { return activeWindow() == "frmGInfoML" || !boxText().isEmpty(); }))
            << activeWindow().toStdString();
        if (activeWindow() == "frmGInfoML") break;
        answered << answerBox();
    }
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), "RS");
    EXPECT_EQ(Look<QString>([] { return gstrRefNo.trimmed(); }), "W000129002");
    EXPECT_EQ(Look<QString>([] { return gstrRenewalReviewCd; }), "R");
    EXPECT_FALSE(enabled("frmMLRenewalReviewList", "cmdComments")) << answered.join(" | ").toStdString();

    // Back on the list (a click on its search frame), it is loaded again.
    clickOn("frmMLRenewalReviewList", "fraSearch", {20, 8});
    ASSERT_TRUE(waitUntil([] { return listed(9).value(2) == "UNDER REVIEW"; }))
        << activeWindow().toStdString() << " " << listed(9).join("|").toStdString();
    EXPECT_TRUE(enabled("frmMLRenewalReviewList", "cmdComments"));
    EXPECT_FALSE(enabled("frmMain", "cmdEndorsement"));
    shoot("renewal-review-reloaded");

    // Close gives the menu back; the renewal stays open.
    clickOn("frmMLRenewalReviewList", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmMLRenewalReviewList") == nullptr; })) << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdEndorsement")->isEnabled(); }));
    EXPECT_NE(screen("frmGInfoML"), nullptr);
    EXPECT_EQ(Look<QString>([] { return gstrRenewalReviewCd; }), " ");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
