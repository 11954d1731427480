// The policy commission screen as an underwriter uses it. No road of the demo office reaches it
// yet (the rating worksheet with its Commission button is a stand-in, the WIP selection that
// resumes a WIP is not built), so the scenario loads the general information of the demo's rated
// WIP the way a resume does and opens the screen modally the way the Commission button will,
// then works it with the keyboard and the mouse only.
#include "common/globals.h"
#include "newbusiness/frmProducerCommDetail.h"
#include "platform/forms/registry.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace koru::test {
namespace {

// Qt rows (from 0) of the grid: "PL", then the data rows.
constexpr int kFireRow = 4;    // producer 1, location 1, Buildings, Fire and Lightning
constexpr int kBrokerRow = 22;  // BRK001, location 2, Fire and Lightning, an amount

class CommissionScenario : public ScenarioTest {
protected:
    void openFromWorksheet() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        resumeDemoWip(QStringLiteral("W900000017"), [] {
            forms::createScreen(QStringLiteral("frmGInfoML"));
            forms::ShowModal(new frmProducerCommDetail);
        });
        ASSERT_TRUE(waitForWindow("frmProducerCommDetail")) << activeWindow().toStdString();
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
