// A producer's limits and commission rates as a clerk keeps them: opened from the producer's
// detail screen, a product row added, the producer saved, and the row seen again.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/grid.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

// Takes one agency's limits from the stored list through an added row and back, and ends with a
// look at its withholding tax. openAgency finds the producer and opens the limits screen; rows
// turns the grid into text lines that can be compared whole. The added row first lives on the
// screens, is looked for in the database after the detail screen's OK, and is then read again from
// a newly opened screen. The steps build on each other, so a failed ASSERT ends the walk.
class ProducerLimitsScenario : public ScenarioTest {
protected:
    // The agency found by name and opened for change.
    void openAgency() {
        // The caller must have signed on and enabled this button already; the helper does neither.
        clickOn("frmMain", "cmdProducer");
        ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
        clickOn("frmProducerSearchA", "txtLName");
        x.type("Pearl");
        x.key("Return");
        ASSERT_TRUE(waitUntil([] {
            // Select acts on the producer found, so code 3 has to be showing first.
            return qobject_cast<QLineEdit*>(control("frmProducerSearchA", "txtProdCd"))->text() == "3";
        })) << boxText().toStdString();
        clickOn("frmProducerSearchA", "cmdSelect");
        ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
        x.key("l", {"Alt"});
        ASSERT_TRUE(waitForWindow("frmProducerLimitDetail")) << activeWindow().toStdString() << boxText().toStdString();
    }
    // Product and working-as cells of the limits grid, one line a row.
    static QStringList rows() {
        return Look<QStringList>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmProducerLimitDetail", "grdSummary"));
            QStringList out;
            // Grid row 0 is passed over, so the first line of the result is grid row 1 and the
            // result's size is the number of rows below it.
            for (int r = 1; r < g->Rows(); ++r) {
                const auto cell = [&](int c) { return g->TextMatrix(r, c).trimmed(); };
                // Column 5 is left out, so a line has six parts: product, working-as, kind of
                // commission, commission, authority limit and quota.
                out << cell(1) + "|" + cell(2) + "|" + cell(3) + "|" + cell(4) + "|" + cell(6) + "|" + cell(7);
            }
            return out;
        });
    }
};

TEST_F(ProducerLimitsScenario, ARowAddedIsSavedWithTheProducerAndSeenAgain) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
    ASSERT_NO_FATAL_FAILURE(openAgency());
    // Comparing the whole list also fixes the starting size at one, which the wait for two rows
    // relies on.
    EXPECT_EQ(rows(), QStringList{"Public and Products Liability|M|A|2500|100,000.00|500,000.00"});
    EXPECT_EQ(Look<QString>([] { return control("frmProducerLimitDetail", "txtPCode")->property("text").toString(); }),
              "3");
    shoot("loaded");

    // Add with nothing chosen: both complaints in one box.
    clickForBox("frmProducerLimitDetail", "cmdAdd");
    EXPECT_EQ(answerBox().toStdString(), "Please choose a product.\nPlease enter the commission.");

    clickOn("frmProducerLimitDetail", "optMaster", {8, 8});
    pick("frmProducerLimitDetail", "cmbProduct", "Property");
    clickOn("frmProducerLimitDetail", "optPercent", {8, 8});
    // The commission is typed after the percent option is on. The new row then reads P and 8.5,
    // where the stored one reads A and 2500.
    ASSERT_TRUE(waitUntil([] {
        return qobject_cast<QAbstractButton*>(control("frmProducerLimitDetail", "optPercent"))->isChecked();
    })) << boxText().toStdString();
    clickOn("frmProducerLimitDetail", "txtComm");
    // Selecting everything first makes the typed figure replace what the box held instead of
    // joining it.
    x.key("a", {"Control"});
    x.type("8.5");
    clickOn("frmProducerLimitDetail", "txtRenewalComm");
    x.key("a", {"Control"});
    x.type("6");
    clickOn("frmProducerLimitDetail", "txtQuota");
    x.type("50000");
    clickOn("frmProducerLimitDetail", "txtAuthLimit");
    x.type("12000");
    shoot("entry");
    clickOn("frmProducerLimitDetail", "cmdAdd");
    ASSERT_TRUE(waitUntil([] { return rows().size() == 2; })) << boxText().toStdString();
    // The quota is typed before the authority limit but shown after it: 12000 gives 12,000.00 in
    // column 6 and 50000 gives 50,000.00 in column 7.
    EXPECT_EQ(rows().at(1), "Property All Risks|M|P|8.5|12,000.00|50,000.00");
    shoot("added");

    x.key("Escape");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    clickOn("frmProducerDetailA", "cmdOK");
    // The row is already stored while the message of success still stands; the message is answered
    // afterwards, and that brings the search back.
    ASSERT_TRUE(waitUntil([&] {
        return sqlCount("SELECT count(*) FROM tprodcom WHERE producer_cd = '3' AND product_cd = 'PRP01'") == 1;
    })) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT working_as_cd FROM tprodcom WHERE producer_cd = '3' AND product_cd = 'PRP01'").trimmed(),
              "M");

    EXPECT_EQ(answerBox().toStdString(), "The producer has been updated.");
    // Opened afresh from the search, the stored row is there.
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString() << boxText().toStdString();
    // No new search is typed: the search still holds the agency, so Select opens it directly.
    clickOn("frmProducerSearchA", "cmdSelect");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    x.key("l", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmProducerLimitDetail")) << activeWindow().toStdString();
    // Looks for the line anywhere in the list, because the order after reading back is not part of
    // what is checked.
    EXPECT_TRUE(rows().contains("Property All Risks|M|P|8.5|12,000.00|50,000.00")) << rows().join("\n").toStdString();
    shoot("reopened");

    // The agency's withholding tax, month by month.
    x.key("Escape");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    clickOn("frmProducerDetailA", "cmdWithHoldingTax");
    ASSERT_TRUE(waitForWindow("frmDisplayProducerWithHold")) << activeWindow().toStdString() << boxText().toStdString();
    // Month and amount are joined into one text, so a right amount beside the wrong month fails as
    // well.
    EXPECT_EQ(Look<QString>([] {
                  auto* g = qobject_cast<forms::Grid*>(control("frmDisplayProducerWithHold", "grdDetail"));
                  return g->TextMatrix(3, 0) + "|" + g->TextMatrix(3, 1);
              }),
              "November '26|1,437.87");
    shoot("withholding");
    x.key("c", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
