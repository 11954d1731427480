// The underwriter on the demo WIP W900000288 (the management liability of a Beijing trading group).
// At the rating screen the Directors and Officers section opens by the row's double-click on
// analysis one with its stored company; the business is typed anew and the company type picked;
// "&UA 2" opens analysis two, where a shareholder and an offering are typed into their lists;
// "&UA 3" opens analysis three over it, where a competitor is typed below the stored two. OK on
// three, then two, then one: the store holds each screen's rows and the section line is marked for
// rating.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class AnalysisScenario : public RatingRowsScenario {
protected:
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([=] { return control(screenName, name)->property("text").toString().trimmed(); });
    }
    // A cell of a list clicked as a user does, and the text typed into its entry, then Enter.
    void typeInCell(const char* screenName, const char* grid, int row, const char* heading, const QString& typed) {
        x.click(cellAt(screenName, grid, row, heading));
        x.settle();
        x.type(typed);
        x.key("Return");
        x.settle();
    }
    QString stored(const QString& query) { return sqlValue(query).trimmed(); }
};

TEST_F(AnalysisScenario, TheThreeAnalysisScreensAreFilledAndSavedInTurn) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000288", "Directors and Officers"));
    const char* one = "frmUa1";
    const char* two = "frmAnalTwo";
    const char* three = "frmua3";
    drillInto("Directors and Officers", 3);
    ASSERT_TRUE(waitForWindow(one)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text(one, "txtBusiness"), "Freight forwarding and warehousing");
    EXPECT_EQ(text(one, "txtTotAssts"), "850000000.00");
    clickInto(one, "txtBusiness");
    x.key("a", {"Control"});
    x.type("Logistics and warehousing");
    ASSERT_NO_FATAL_FAILURE(pick(one, "cboCompanyType", "Priv"));
    shoot("analysis-one");

    clickOn(one, "cmdUa2");
    ASSERT_TRUE(waitForWindow(two)) << activeWindow().toStdString();
    EXPECT_EQ(text(two, "txtSharehold"), "4820");
    typeInCell(two, "grdMajorShare", 2, "Major Shareholder", "Jade Trust");
    // Enter moves across to the shareholder's percentage, where typing opens its entry.
    x.type("5");
    x.key("Return");
    x.settle();
    typeInCell(two, "grdRecntOffr", 1, "Date", "03152026");
    x.type("Placing of 2000 shares");
    x.key("Return");
    x.settle();
    shoot("analysis-two");

    clickOn(two, "cmdUa3");
    ASSERT_TRUE(waitForWindow(three)) << activeWindow().toStdString();
    EXPECT_EQ(text(three, "txtInsurer"), "Orient Pacific Insurance");
    typeInCell(three, "grdCompetDtls", 2, "Insurer Name", "Pacific Re");
    // Enter moves across: the Lloyd's lead, then the limit.
    x.type("Y");
    x.key("Return");
    x.settle();
    x.type("6000000");
    x.key("Return");
    x.settle();
    shoot("analysis-three");
    clickToLeave(three, "cmdOk");
    ASSERT_TRUE(waitUntil([=] { return screen(three) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(stored("SELECT insurer_nm FROM tflcmpetw WHERE wip_no = 'W900000288' AND serial_no = 3"), "Pacific Re");
    EXPECT_EQ(stored("SELECT lloyds_lead_fg FROM tflcmpetw WHERE wip_no = 'W900000288' AND serial_no = 3"), "Y");
    EXPECT_TRUE(stored("SELECT limit_amt FROM tflcmpetw WHERE wip_no = 'W900000288' AND serial_no = 3").startsWith("6000000"));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tflcmpetw WHERE wip_no = 'W900000288'"), 3);

    ASSERT_TRUE(waitForWindow(two));
    clickToLeave(two, "cmdOK");
    ASSERT_TRUE(waitUntil([=] { return screen(two) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(stored("SELECT shareholder_nm FROM torgsharw WHERE wip_no = 'W900000288' AND seq_no = 3"), "Jade Trust");
    EXPECT_EQ(stored("SELECT offering_desc FROM torgoffrw WHERE wip_no = 'W900000288' AND seq_no = 2"),
              "Placing of 2000 shares");

    ASSERT_TRUE(waitForWindow(one));
    clickToLeave(one, "cmdOK");
    ASSERT_TRUE(waitUntil([=] { return screen(one) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(stored("SELECT business_desc FROM tclientow WHERE wip_no = 'W900000288'"), "Logistics and warehousing");
    EXPECT_EQ(stored("SELECT company_type_cd FROM tclientow WHERE wip_no = 'W900000288'"), "PRIV");
    EXPECT_TRUE(row("Directors and Officers").Changed);
    EXPECT_TRUE(row("Directors and Officers").RiskChanged);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
