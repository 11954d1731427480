// The underwriter at the rating screen of the demo WIP W900000033 opens the detail screen of a
// worksheet row by its double-click:
// the Gross Profit risk's business interruption values, typed and saved, and the Fire and Lightning
// coverage's fire premium, once the product names the fire rate screen for that coverage.
#include "tests/scenarios/rating_rows_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class RiskValuesScenario : public RatingRowsScenario {
protected:
    void openRatingScreen() {
        ASSERT_NO_FATAL_FAILURE(RatingRowsScenario::openRatingScreen("W900000033", "Gross Profit"));
    }
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([=] { return control(screenName, name)->property("text").toString(); });
    }
};

TEST_F(RiskValuesScenario, BiValuesTypedOnTheGrossProfitRiskAreSavedAndTheRowIsMarkedForRating) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    drillInto("Gross Profit", 4);
    ASSERT_TRUE(waitForWindow("frmBI")) << activeWindow().toStdString();
    EXPECT_EQ(text("frmBI", "txtIndemnityPeriod"), "");

    // Forty months is too long: said when the box is left, and the box is emptied.
    clickOn("frmBI", "txtIndemnityPeriod");
    x.type("40");
    x.key("Tab");
    EXPECT_TRUE(answerBox().contains("36"));
    ASSERT_TRUE(waitForWindow("frmBI"));
    EXPECT_EQ(text("frmBI", "txtIndemnityPeriod"), "");

    clickOn("frmBI", "txtIndemnityPeriod");
    x.type("12");
    x.key("Tab");
    x.type("2.5");
    x.key("Tab");
    x.settle();
    EXPECT_EQ(text("frmBI", "txtBIValues"), "2.50");
    shoot("bi-typed");
    clickOn("frmBI", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmBI"); }, 5000)) << activeWindow().toStdString();

    EXPECT_EQ(sqlValue("SELECT indemnity_period_months FROM tpprptyw WHERE wip_no = 'W900000033' AND risk_no = 2"),
              "12");
    EXPECT_EQ(sqlValue("SELECT bi_value FROM tpprptyw WHERE wip_no = 'W900000033' AND risk_no = 2").toDouble(), 2.5);
    const GridRow saved = row("Gross Profit");
    EXPECT_TRUE(saved.Changed);
    EXPECT_TRUE(saved.RiskChanged);

    // Opened again, the screen shows what was saved; Escape asks before leaving.
    drillInto("Gross Profit", 4);
    ASSERT_TRUE(waitForWindow("frmBI")) << activeWindow().toStdString();
    EXPECT_EQ(text("frmBI", "txtIndemnityPeriod"), "12");
    x.key("Escape");
    EXPECT_FALSE(answerBox("y").isEmpty());
    ASSERT_TRUE(waitUntil([] { return !screen("frmBI"); }, 5000));
}

TEST_F(RiskValuesScenario, AFirePremiumTypedOnTheFireCoverageIsSavedIntoItsExtension) {
    sqlValue("UPDATE tprodcvrg SET form_cd = 'FRMEXTCVRG' WHERE product_cd = 'PRP01' AND section_cd = '01' "
             "AND risk_no = 1 AND coverage_no = 1");
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    drillInto("Fire and Lightning", 5);
    ASSERT_TRUE(waitForWindow("frmExtCvrg")) << activeWindow().toStdString();
    EXPECT_EQ(text("frmExtCvrg", "txtCoverage"), "Fire and Lightning");
    EXPECT_EQ(text("frmExtCvrg", "txtRisk"), "Buildings");
    EXPECT_EQ(text("frmExtCvrg", "txtSection"), "Material Damage");
    EXPECT_EQ(text("frmExtCvrg", "txtlocation"), "Suzhou factory");

    // A premium and a rate together are refused; the rate taken back, the premium is saved.
    clickOn("frmExtCvrg", "txtFirePremium");
    x.key("a", {"Control"});
    x.type("1500");
    clickOn("frmExtCvrg", "txtFireRate");
    x.key("a", {"Control"});
    x.type("2.5");
    clickOn("frmExtCvrg", "cmdOK");
    EXPECT_FALSE(answerBox().isEmpty());
    ASSERT_TRUE(waitForWindow("frmExtCvrg"));
    clickOn("frmExtCvrg", "txtFireRate");
    x.key("a", {"Control"});
    x.type("0");
    x.settle();
    shoot("fire-premium");
    x.key("Return");  // OK from the keyboard
    ASSERT_TRUE(waitUntil([] { return !screen("frmExtCvrg"); }, 5000)) << activeWindow().toStdString();

    EXPECT_EQ(sqlValue("SELECT fire_prem_amt FROM tcovextnw WHERE wip_no = 'W900000033' AND cov_no = 1").toDouble(),
              1500);
    const GridRow saved = row("Fire and Lightning");
    EXPECT_TRUE(saved.Changed);
    EXPECT_TRUE(saved.RiskChanged);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
