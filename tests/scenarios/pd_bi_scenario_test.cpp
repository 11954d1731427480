// The underwriter at the rating screen of the demo WIP W900000046 opens the PD/BI figures of its
// Property Damage section by the row's double-click, corrects a MAS past 100 and saves
// new figures, which the section's row of the property table keeps; opened again, they are shown.
#include "tests/scenarios/rating_rows_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class PdBiScenario : public RatingRowsScenario {
protected:
    void openRatingScreen() {
        ASSERT_NO_FATAL_FAILURE(RatingRowsScenario::openRatingScreen("W900000046", "Property Damage"));
    }
    static QString text(const char* name) {
        return Look<QString>(
            [=] { return control("frmPropDamageBusiInterDetail", name)->property("text").toString(); });
    }
    void retype(const char* name, const char* typed) {
        clickOn("frmPropDamageBusiInterDetail", name);
        x.key("a", {"Control"});
        x.type(typed);
    }
};

TEST_F(PdBiScenario, FiguresTypedOnThePropertyDamageSectionAreSavedAndShownAgain) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    drillInto("Property Damage", 3);
    ASSERT_TRUE(waitForWindow("frmPropDamageBusiInterDetail")) << activeWindow().toStdString();
    EXPECT_EQ(text("txtPropDamageMASAmt"), "800,000.");
    shoot("pdbi-loaded");

    // A new TSI blanks both amounts until a percentage is left.
    retype("txtPropDamageTSI", "2,000,000");
    x.key("Tab");
    x.settle();
    EXPECT_EQ(text("txtPropDamageMASAmt"), "");
    x.type("250000");
    x.key("Tab");
    x.key("a", {"Control"});
    x.type("100.5");
    x.key("Tab");
    EXPECT_FALSE(answerBox().isEmpty());
    ASSERT_TRUE(waitForWindow("frmPropDamageBusiInterDetail"));
    EXPECT_EQ(text("txtPropDamageMAS"), "");
    retype("txtPropDamageMAS", "75");
    x.key("Tab");
    x.key("a", {"Control"});
    x.type("40");
    x.key("Tab");
    x.settle();
    EXPECT_EQ(text("txtPropDamageMASAmt"), "1,500,000.00");
    EXPECT_EQ(text("txtPropDamagePMLAmt"), "800,000.00");
    shoot("pdbi-typed");
    clickOn("frmPropDamageBusiInterDetail", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmPropDamageBusiInterDetail"); }, 5000))
        << activeWindow().toStdString();

    const QString where = " FROM tpprptyw WHERE wip_no = 'W900000046' AND sect_no = 1 AND cov_no = 0";
    EXPECT_EQ(sqlValue("SELECT pdbi_tsi_amt" + where).toDouble(), 2000000);
    EXPECT_EQ(sqlValue("SELECT pdbi_stop_loss_amt" + where).toDouble(), 250000);
    EXPECT_EQ(sqlValue("SELECT pdbi_mas_pct" + where).toDouble(), 75);
    EXPECT_EQ(sqlValue("SELECT pdbi_pml_pct" + where).toDouble(), 40);
    const GridRow saved = row("Property Damage");
    EXPECT_TRUE(saved.Changed);
    EXPECT_TRUE(saved.RiskChanged);

    // Opened again, the saved figures; Escape leaves without a question.
    drillInto("Property Damage", 3);
    ASSERT_TRUE(waitForWindow("frmPropDamageBusiInterDetail")) << activeWindow().toStdString();
    EXPECT_EQ(text("txtPropDamageMASAmt"), "1,500,000.");
    x.key("Escape");
    ASSERT_TRUE(waitUntil([] { return !screen("frmPropDamageBusiInterDetail"); }, 5000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
