// The underwriter at the rating screen of the demo casualty WIP W900000290 opens its Excess
// Casualty section by the row's double-click: the two stored rows of the liability grid are there
// with their total (5,000 + 4,000). A third row is added, its value 1,000 and rate 2.5 typed into
// its cells; the premium 1,000 x 2.5 / 100 and the new total show at once. OK says the section is
// saved, the row is marked for rating, and the reopened screen shows the third row as stored.
#include "tests/scenarios/rating_rows_fixture.h"

#include "common/text/messages.h"
#include "sections/casualty/frmCHNExcessCasLiab.h"

namespace koru::test {
namespace KORU_FILE_NS {

const char* const kExcess = "frmCHNExcessCasLiab";
using F = frmCHNExcessCasLiab;

class CasualtyScenario : public RatingRowsScenario {
protected:
    static QString cell(int row, int col) {
        return Look<QString>([=] {
            auto* grid = static_cast<forms::Grid*>(control(kExcess, "sprdGenLiab"));
            return grid ? grid->TextMatrix(row, col).trimmed() : QString();
        });
    }
    static int rows() {
        return Look<int>([] {
            auto* grid = static_cast<forms::Grid*>(control(kExcess, "sprdGenLiab"));
            return grid ? grid->MaxRows() : -1;
        });
    }
    static QString total() {
        return Look<QString>([] { return static_cast<F*>(screen(kExcess))->txtTotalPrem->text().remove(u','); });
    }
    // Clicks the cell of grid row `row` (from 1) and types the text into it, leaving it with Tab.
    void typeInto(int row, const char* heading, const char* text) {
        x.click(cellAt(kExcess, "sprdGenLiab", row - 1, heading));
        x.settle();
        x.type(text);
        x.key("Tab");
        x.settle();
    }
};

TEST_F(CasualtyScenario, ARowTypedIntoTheExcessGridIsPricedTotalledAndStored) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000290", "Excess Casualty"));
    ASSERT_NO_FATAL_FAILURE(openSection("Excess Casualty", kExcess));
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(1, F::kColOperations), "Warehousing");
    EXPECT_EQ(cell(2, F::kColPremium).remove(u','), "4000.00");
    EXPECT_EQ(total(), "9000.00");

    clickOn(kExcess, "cmdAddGenLiab");
    ASSERT_TRUE(waitUntil([] { return rows() == 3; }, 5000));
    ASSERT_NO_FATAL_FAILURE(typeInto(3, "Operations", "Storage"));
    ASSERT_NO_FATAL_FAILURE(typeInto(3, "Value", "1000"));
    ASSERT_NO_FATAL_FAILURE(typeInto(3, "Rate %", "2.5"));
    ASSERT_TRUE(waitUntil([] { return cell(3, F::kColPremium) == u"25.00"; }, 5000)) << cell(3, F::kColPremium).toStdString();
    EXPECT_EQ(total(), "9025.00");
    shoot("excess-casualty-row-added");

    clickForBox(kExcess, "cmdOK");
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(12104); }));
    ASSERT_TRUE(waitUntil([] { return screen(kExcess) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_TRUE(row("Excess Casualty").RiskChanged);
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcasltydtlw WHERE wip_no = 'W900000290' AND loc_no = 1 AND sect_no = 1 "
                       "AND detail_id = 3 AND oper_txt = 'Storage' AND value_amt = 1000 AND prem_rt_pct = 2.5 AND "
                       "prem_amt = 25"),
              "1");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcasltydtlw WHERE wip_no = 'W900000290'"), "3");

    ASSERT_NO_FATAL_FAILURE(openSection("Excess Casualty", kExcess));
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(cell(3, F::kColOperations), "Storage");
    EXPECT_EQ(cell(3, F::kColPremium), "25.00");
    EXPECT_EQ(total(), "9025.00");
    clickForBox(kExcess, "cmdCancel");
    EXPECT_EQ(answerBox("y"), Look<QString>([] { return GetMessageText(12099); }));
    ASSERT_TRUE(waitUntil([] { return screen(kExcess) == nullptr; }, 10000)) << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
