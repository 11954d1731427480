// The underwriter at the rating screen of the demo WIP W900000285 opens its Scheduled Equipment
// risk by the row's double-click, types two items into the schedule through its entry bar, marks
// the second for deletion with Delete, stores a description from the schedule's Description
// button and takes OK: the store holds the one item and the description, and the risk row is
// marked for rating. The Inland Float risk opens on its transit line.
#include "tests/scenarios/rating_rows_fixture.h"

#include "platform/forms/grid.h"

namespace koru::test {
namespace KORU_FILE_NS {

const char* const kSchedule = "frmRiskSched1";
const char* const kDescription = "frmRiskSched3";
const char* const kFloat = "frmFloatRiskDetail";

class RiskScheduleScenario : public RatingRowsScenario {
protected:
    static QString cellText(const char* screenName, const char* grid, int row, int col) {
        return Look<QString>([=] {
            auto* g = static_cast<forms::Grid*>(control(screenName, grid));
            return g ? g->TextMatrix(row, col).trimmed() : QString();
        });
    }
    // A cell typed into as a user does: clicked, typed (the first key opens the entry bar), Enter.
    void typeCell(int row, const char* heading, const QString& text) {
        x.click(cellAt(kSchedule, "grdRskSched", row, QString::fromLatin1(heading)));
        x.settle();
        x.type(text);
        x.key("Return");
        x.settle();
    }
};

TEST_F(RiskScheduleScenario, TwoItemsTypedOneDeletedADescriptionStoredAndTheRowMarked) {
    sqlValue("DELETE FROM tpolscdw WHERE wip_no = 'W900000285'");
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000285", "Scheduled Equipment"));

    drillInto("Scheduled Equipment", 4);
    ASSERT_TRUE(waitForWindow(kSchedule)) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeCell(0, "Item", "Forklift truck"));
    ASSERT_TRUE(waitUntil([] { return cellText(kSchedule, "grdRskSched", 1, 4) == u"1"; }, 5000))
        << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeCell(0, "Value", "120000"));
    ASSERT_NO_FATAL_FAILURE(typeCell(0, "Deductible", "2000"));
    ASSERT_NO_FATAL_FAILURE(typeCell(1, "Item", "Scanner"));
    ASSERT_TRUE(waitUntil([] { return cellText(kSchedule, "grdRskSched", 2, 5) == u"N"; }, 5000))
        << boxText().toStdString();
    EXPECT_EQ(cellText(kSchedule, "grdRskSched", 1, 2), "120,000.00");
    x.click(cellAt(kSchedule, "grdRskSched", 1, QStringLiteral("Item")));
    x.settle();
    x.key("Delete");
    ASSERT_TRUE(waitUntil([] { return cellText(kSchedule, "grdRskSched", 2, 5) == u"D"; }, 5000))
        << boxText().toStdString();
    EXPECT_EQ(cellText(kSchedule, "grdRskSched", 2, 0), "***");
    shoot("schedule-entered");

    clickOn(kSchedule, "cmdDesc");
    ASSERT_TRUE(waitForWindow(kDescription)) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickInto(kDescription, "txtRemarks"));
    x.type("Warehouse equipment, ground floor");
    shoot("description-entered");
    clickToLeave(kDescription, "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen(kDescription) == nullptr; }, 10000)) << boxText().toStdString();

    clickToLeave(kSchedule, "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen(kSchedule) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT item_no || ' ' || item_desc || ' ' || COALESCE(change_fg, '-') FROM tpolscdw WHERE "
                       "wip_no = 'W900000285' AND risk_no = 1"),
              "1 Forklift truck N");
    EXPECT_EQ(sqlValue("SELECT item_value_amt FROM tpolscdw WHERE wip_no = 'W900000285' AND risk_no = 1").toDouble(),
              120000.0);
    EXPECT_EQ(sqlValue("SELECT risk_desc_txt FROM tpprptyw WHERE wip_no = 'W900000285' AND risk_no = 1 AND cov_no = 0"),
              "Warehouse equipment, ground floor");
    EXPECT_TRUE(row("Scheduled Equipment").Changed);
    EXPECT_TRUE(row("Scheduled Equipment").RiskChanged);

    // The inland float opens on its stored transit line.
    drillInto("Inland Float", 4);
    ASSERT_TRUE(waitForWindow(kFloat)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(cellText(kFloat, "grdFloat", 1, 2), "Finished goods to the Beijing store");
    shoot("inland-float");
    clickToLeave(kFloat, "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen(kFloat) == nullptr; }, 10000)) << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
