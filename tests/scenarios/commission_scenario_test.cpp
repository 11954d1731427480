// The policy commission screen as an underwriter uses it: the demo's rated WIP resumed from the
// main menu, its worksheet reached by Next >> and rated, the worksheet's Commission button; then the screen
// is worked with the keyboard and the mouse only.
#include "common/globals.h"
#include "tests/scenarios/premium_road.h"

#include <QApplication>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

// Qt rows (from 0) of the grid: "PL", then the data rows.
constexpr int kFireRow = 4;    // producer 1, location 1, Buildings, Fire and Lightning
constexpr int kBrokerRow = 22;  // BRK001, location 2, Fire and Lightning, an amount

class CommissionScenario : public PremiumRoadTest {
protected:
    void openFromWorksheet() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        readyToRate(QStringLiteral("W900000017"));
        ASSERT_NO_FATAL_FAILURE(toRatingScreen(QStringLiteral("W900000017")));
        ASSERT_NO_FATAL_FAILURE(rate());
        clickOn("frmNewRate", "cmdCommission");
        ASSERT_TRUE(waitForWindow("frmProducerCommDetail")) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
    }
    static QString cell(int row, const char* heading) {
        return Look<QString>([row, heading] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmProducerCommDetail", "grdComm"));
            for (int c = 0; grid && c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c)->text() == QLatin1String(heading))
                    return grid->item(row, c) ? grid->item(row, c)->text() : QString();
            return QString();
        });
    }
    static bool entryShown() {
        return Look<bool>([] { return control("frmProducerCommDetail", "txtEntry")->isVisible(); });
    }
    QString storedRate(const char* producer, int location, int risk) {
        return sqlValue(QStringLiteral("SELECT comm_pct FROM tpolcommw WHERE wip_no = 'W900000017' AND producer_cd = "
                                       "'%1' AND location_no = %2 AND section_no = 1 AND risk_no = %3 AND "
                                       "coverage_no = 1")
                            .arg(QLatin1String(producer))
                            .arg(location)
                            .arg(risk));
    }
};

TEST_F(CommissionScenario, ACommissionTypedOnACoverageIsSavedAndShownAsStored) {
    ASSERT_NO_FATAL_FAILURE(openFromWorksheet());
    EXPECT_EQ(cell(kFireRow, "Coverage/Perils"), "Fire and Lightning");
    EXPECT_EQ(cell(kFireRow, "Comm Amt"), "750.00");
    shoot("opened");

    // A percentage: the box opens on the value, the typing replaces it, Enter gives the amount.
    x.click(cellAt("frmProducerCommDetail", "grdComm", kFireRow, "Com Value"));
    ASSERT_TRUE(waitUntil([] { return entryShown(); }, 5000));
    EXPECT_EQ(focusName(), "txtEntry");
    x.type("15");
    shoot("entry");
    x.key("Return");
    EXPECT_TRUE(waitUntil([] { return !entryShown(); }, 5000));
    EXPECT_EQ(cell(kFireRow, "Comm Amt"), "900.00");

    // An amount above 100, from the keyboard: typing on the value opens the box with the key.
    x.click(cellAt("frmProducerCommDetail", "grdComm", kBrokerRow, "CommType"));
    x.key("Left");
    x.type("2");
    ASSERT_TRUE(waitUntil([] { return entryShown(); }, 5000));
    x.type("25");
    x.key("Return");
    EXPECT_TRUE(waitUntil([] { return cell(kBrokerRow, "Comm Amt") == "225.00"; }, 5000))
        << cell(kBrokerRow, "Comm Amt").toStdString();
    shoot("typed");
    EXPECT_EQ(storedRate("1", 1, 1).toDouble(), 12.5);  // nothing written yet

    x.click(at("frmProducerCommDetail", "cmdRefresh"));
    EXPECT_TRUE(waitUntil([this] { return storedRate("1", 1, 1).toDouble() == 15; }, 10000));
    EXPECT_EQ(storedRate("BRK001", 2, 1).toDouble(), 225);
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    // The grid read again shows what is stored.
    EXPECT_EQ(cell(kFireRow, "Com Value"), "15.0000");
    EXPECT_EQ(cell(kBrokerRow, "Comm Amt"), "225.00");
    shoot("saved");

    // Escape is Cancel: the screen goes.
    x.key("Escape");
    EXPECT_TRUE(waitUntil([] { return screen("frmProducerCommDetail") == nullptr; }, 5000));
}

}  // namespace
}  // namespace koru::test
