// The underwriter at the rating screen of the demo WIP W900000047 opens the Thai property details
// of its section by the row's double-click: the block's construction, local risk grade,
// HRO, MAS and PML are there; OK first lists what is missing, then saves what was chosen and typed.
#include "tests/scenarios/rating_rows_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ThaiPropertyScenario : public RatingRowsScenario {
protected:
    void openRatingScreen() {
        ASSERT_NO_FATAL_FAILURE(RatingRowsScenario::openRatingScreen("W900000047", "Thai Property"));
    }
    static QString text(const char* name) {
        return Look<QString>([=] { return control("frmPropertyDetailTH", name)->property("text").toString(); });
    }
    static QString current(const char* name) {
        return Look<QString>([=] { return control("frmPropertyDetailTH", name)->property("currentText").toString(); });
    }
    // The first entry of a list that has none chosen, from the keyboard.
    void chooseFirst(const char* combo) {
        clickOn("frmPropertyDetailTH", combo);
        x.key("Escape");  // closes the list the click opened
        x.key("Down");
        x.settle();
    }
};

TEST_F(ThaiPropertyScenario, TheBlocksDefaultsAreShownAndTheChosenDetailsSaved) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    drillInto("Thai Property", 3);
    ASSERT_TRUE(waitForWindow("frmPropertyDetailTH")) << activeWindow().toStdString();
    EXPECT_EQ(text("txtMAS"), "75.00");
    EXPECT_EQ(text("txtPML"), "40.00");
    EXPECT_TRUE(current("cmbConstr").endsWith("C159"));
    EXPECT_TRUE(current("cmbHRO").endsWith("H201"));

    // Nothing chosen for the occupancy, and an HRO without its rate: listed, nothing saved.
    clickOn("frmPropertyDetailTH", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString();
    shoot("thai-missing");
    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow("frmPropertyDetailTH"));

    chooseFirst("cmbLocalOcc");
    chooseFirst("cmbSICDetail");
    clickOn("frmPropertyDetailTH", "txtHRORate");
    x.type("1.5");
    clickOn("frmPropertyDetailTH", "txtNoStories");
    x.type("6");
    x.settle();
    shoot("thai-typed");
    clickOn("frmPropertyDetailTH", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmPropertyDetailTH"); }, 5000)) << activeWindow().toStdString();

    const QString where = " FROM tpprptyw WHERE wip_no = 'W900000047' AND sect_no = 1 AND cov_no = 0";
    EXPECT_EQ(sqlValue("SELECT local_occ_cd" + where), "L101");
    EXPECT_EQ(sqlValue("SELECT hro_cd" + where), "H201");
    EXPECT_EQ(sqlValue("SELECT hro_rate" + where).toDouble(), 1.5);
    EXPECT_EQ(sqlValue("SELECT mas_pct" + where).toDouble(), 75);
    EXPECT_EQ(sqlValue("SELECT no_of_stories" + where), "6");
    EXPECT_TRUE(Look<bool>([] { return gaGridRows[size_t(rowNamed("Thai Property"))].Changed; }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
