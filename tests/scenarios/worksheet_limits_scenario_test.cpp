// The underwriter types limits on the worksheet of the demo's new business left on the rating
// screen (W900000070): a limits cell opens when an amount is typed at it (or with F2, or a
// double-click), takes the amount when it is left, and Rate prices the worksheet by it; the
// location's limits, which belong to the location screen, take no key; a refused Rate keeps the
// typed limit and rates nothing.
#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class WorksheetLimitsScenario : public ScenarioTest {
protected:
    void openDemoWorksheet() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                                   "autho_limit) VALUES ('CHN001', ?, 'PRP01', 'Y', 5000000)"),
                    {user});
        ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000070")));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    }
    // The stored limit and premium of a worksheet row of the demo WIP.
    QString stored(const char* level) { return storedLimitAndPremium(QStringLiteral("W900000070"), level); }
};

// A refused write during Rate says so and leaves the typed limit stored, the worksheet's rows
// otherwise as they were and the worksheet unrated; Rate once more prices it.
TEST_F(WorksheetLimitsScenario, ARefusedRateKeepsTheTypedLimitAndRatesNothing) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet());
    x.click(worksheetCell(5, 6));
    x.settle();
    x.type("400000");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return worksheetText(5, 6) == "400,000.00"; }, 5000)) << worksheetText(5, 6).toStdString();
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement,
                          QStringLiteral("CL_CHN_UPD_TWRKGRID_AFTER_RATE"));
    clickOn("frmNewRate", "cmdRate");
    EXPECT_EQ(answerBox(), "Database message 547: The statement conflicted with a constraint and was terminated.");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("rate-refused");
    EXPECT_FALSE(worksheetRated());
    EXPECT_EQ(worksheetText(5, 9), "0.00");
    // Saved before the rating began; nothing of the rating itself.
    EXPECT_EQ(stored("C"), "400000/0");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000070' AND (rated_fg IS NOT NULL OR "
                       "premium_amt IS NOT NULL)"),
              0);

    ASSERT_NO_FATAL_FAILURE(rateWorksheet());
    EXPECT_EQ(worksheetText(5, 9), "592.50");
    EXPECT_EQ(stored("C"), "400000/59250");
}

// Lines of the worksheet: 2 the location, 3 its section, 4 the risk, 5 the coverage; 6 is the
// limits column, 9 the premium.
TEST_F(WorksheetLimitsScenario, ALimitTypedAtACoverageIsKeptAndPricesTheRating) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet());
    EXPECT_EQ(worksheetText(5, 6), "250,000.00");
    x.click(worksheetCell(5, 6));
    x.settle();
    x.type("400000");
    x.settle();
    shoot("typing");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return worksheetText(5, 6) == "400,000.00"; }, 5000)) << worksheetText(5, 6).toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();

    ASSERT_NO_FATAL_FAILURE(rateWorksheet());
    shoot("rated");
    EXPECT_EQ(worksheetText(5, 9), "592.50");
    EXPECT_EQ(stored("C"), "400000/59250");
}

TEST_F(WorksheetLimitsScenario, TheKeyboardOpensLimitsCellsAndTheLocationsTakeNoKey) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet());
    ASSERT_NO_FATAL_FAILURE(rateWorksheet());

    // The location's limits are kept on its own screen: a key there changes nothing.
    x.click(worksheetCell(2, 6));
    x.settle();
    x.type("1");
    x.key("Tab");
    x.settle();
    EXPECT_EQ(worksheetText(2, 6), "250,000.00/500,000.00");
    EXPECT_TRUE(worksheetRated()) << "nothing was changed";

    // Down to the section's limits, F2, the amount, Enter.
    x.click(worksheetCell(2, 6));
    x.settle();
    x.key("Down");
    x.key("F2");
    x.type("300000");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return worksheetText(3, 6) == "300,000.00"; }, 5000)) << worksheetText(3, 6).toStdString();
    EXPECT_FALSE(worksheetRated()) << "a changed limit is rated again";

    // A double-clicked limit is replaced by what is typed, not added to.
    x.doubleClick(worksheetCell(5, 6));
    x.settle();
    x.type("280000");
    x.settle();
    shoot("double-clicked");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return worksheetText(5, 6) == "280,000.00"; }, 5000)) << worksheetText(5, 6).toStdString();

    ASSERT_NO_FATAL_FAILURE(rateWorksheet());
    EXPECT_EQ(worksheetText(5, 9), "412.50");
    EXPECT_EQ(stored("S").section(u'/', 0, 0), "300000");
    EXPECT_EQ(stored("C"), "280000/41250");
    EXPECT_EQ(stored("L").section(u'/', 0, 0), "250000");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
