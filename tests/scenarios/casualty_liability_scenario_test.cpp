// The underwriter at the rating screen of the demo liability WIP W900000298 opens its Commercial
// General Liability section, stored on occurrence with one exposure and no limits, by the row's
// double-click. Claims Made is chosen and its retroactive date typed, a general aggregate limit
// typed into the limits grid, and the exposure's value 1,000 and rate 2.5 typed: the MEDP and its
// total show at once. OK stores it; the reopened screen shows the trigger, the date, the limit and
// the row. Then the Employers Liability section, stored with one coverage and no occupations: two
// occupations are added and typed, their premiums and totals show, OK stores them, and the
// reopened screen shows both.
#include "tests/scenarios/rating_rows_fixture.h"

#include "common/text/messages.h"
#include "sections/casualty/frmCHNEmployeeLiab.h"
#include "sections/casualty/frmCHNGenLiab.h"

#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

// Types figures into two liability sections and follows them from the grid to the totals, into the
// tables and back into the reopened screen. The store is first reset by SQL, so the values found
// later can only come from this run. Each section goes through the same cycle: open, type, wait
// for the computed premium, confirm with OK, query the tables, reopen and cancel. Reopening
// matters because it shows that the screen reads back what was stored and is not still showing
// what was typed.
const char* const kGenLiab = "frmCHNGenLiab";
const char* const kEmpLiab = "frmCHNEmployeeLiab";

class CasualtyLiabilityScenario : public RatingRowsScenario {
protected:
    // Thousands separators are removed, so 5,000.00 is compared as 5000.00. A missing grid gives
    // an empty string, which lets the waits below keep polling.
    static QString cell(const char* screenName, const char* grid, int row, int col) {
        return Look<QString>([=] {
            auto* g = static_cast<forms::Grid*>(control(screenName, grid));
            return g ? g->TextMatrix(row, col).trimmed().remove(u',') : QString();
        });
    }
    // -1 stands for a missing grid, so the check for 0 occupations cannot pass on a screen without
    // one.
    static int rows(const char* screenName, const char* grid) {
        return Look<int>([=] {
            auto* g = static_cast<forms::Grid*>(control(screenName, grid));
            return g ? g->MaxRows() : -1;
        });
    }
    // Commas are dropped here as well, so totals compare in the same form as grid cells.
    static QString text(const char* screenName, const char* box) {
        return Look<QString>([=] {
            auto* edit = qobject_cast<QLineEdit*>(control(screenName, box));
            return edit ? edit->text().remove(u',') : QString();
        });
    }
    // Clicks the cell of grid row `row` (from 1) and types the text into it, leaving it with Tab.
    void typeInto(const char* screenName, const char* grid, int row, const char* heading, const char* typed) {
        // Callers count rows from 1 as cell() does, while cellAt() counts from 0. Tab leaves the
        // cell so that the entry is taken over before the next step.
        x.click(cellAt(screenName, grid, row - 1, heading));
        x.settle();
        x.type(typed);
        x.key("Tab");
        x.settle();
    }
};

TEST_F(CasualtyLiabilityScenario, AClaimsMadeSectionAndTwoOccupationsAreTypedStoredAndShownAgain) {
    // The trigger starts at 1, without a date or limit, so that choosing the other option and
    // typing both values changes every column checked after OK.
    sqlValue("UPDATE tpcasltysectw SET pol_trigger_cd = '1', one_retro_dt = NULL, gen_agg_lmt_amt = 0 WHERE "
             "wip_no = 'W900000298' AND sect_no = 1");
    // The second exposure is removed so that the total premium equals the premium of the one row
    // left.
    sqlValue("DELETE FROM tpcasltydtlw WHERE wip_no = 'W900000298' AND sect_no = 1 AND detail_id = 2");
    sqlValue("UPDATE tpcasltydtlw SET value_amt = 0, prem_rt_pct = 0, prem_amt = 0 WHERE wip_no = 'W900000298' AND "
             "sect_no = 1");
    // This leaves the Employers Liability grid empty. All resets come before the rating screen
    // opens, so that it loads the prepared state.
    sqlValue("DELETE FROM tpcasltyoccw WHERE wip_no = 'W900000298'");
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000298", "Commercial General Liability"));

    ASSERT_NO_FATAL_FAILURE(openSection("Commercial General Liability", kGenLiab));
    ASSERT_EQ(rows(kGenLiab, "sprdGenLiab"), 1);
    clickOn(kGenLiab, "optPolTrigger_0");
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] {
        return static_cast<frmCHNGenLiab*>(screen(kGenLiab))->optPolTrigger_0->isChecked(); }); }, 5000));
    clickInto(kGenLiab, "txtOneRetroDate");
    x.type("06012020");
    x.key("Tab");
    x.settle();
    // The date is typed as bare digits, and the slashes appear once the box is left.
    EXPECT_EQ(text(kGenLiab, "txtOneRetroDate"), "06/01/2020");
    ASSERT_NO_FATAL_FAILURE(typeInto(kGenLiab, "sprdLimit", 1, "Limit of Liability", "5000000"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kGenLiab, "sprdGenLiab", 1, "Value", "1000"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kGenLiab, "sprdGenLiab", 1, "Rate %", "2.5"));
    // A value of 1,000 at 2.5 percent gives 25.00. The premium itself is never typed, so it has to
    // come from the screen's own calculation.
    ASSERT_TRUE(waitUntil([] { return cell(kGenLiab, "sprdGenLiab", 1, frmCHNGenLiab::kColPremium) == u"25.00"; },
                          5000))
        << cell(kGenLiab, "sprdGenLiab", 1, frmCHNGenLiab::kColPremium).toStdString();
    EXPECT_EQ(text(kGenLiab, "txtTotalPrem"), "25.00");
    shoot("general-liability-typed");
    clickForBox(kGenLiab, "cmdOK");
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(12104); }));
    ASSERT_TRUE(waitUntil([] { return screen(kGenLiab) == nullptr; }, 10000)) << boxText().toStdString();
    // All conditions stand in one query, so a count of 1 means that a single section row holds the
    // trigger, the date and the limit together.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcasltysectw WHERE wip_no = 'W900000298' AND sect_no = 1 AND "
                       "pol_trigger_cd = '0' AND one_retro_dt IS NOT NULL AND gen_agg_lmt_amt = 5000000"),
              "1");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcasltydtlw WHERE wip_no = 'W900000298' AND sect_no = 1 AND "
                       "value_amt = 1000 AND prem_rt_pct = 2.5 AND prem_amt = 25"),
              "1");

    ASSERT_NO_FATAL_FAILURE(openSection("Commercial General Liability", kGenLiab));
    EXPECT_TRUE(Look<bool>([] { return static_cast<frmCHNGenLiab*>(screen(kGenLiab))->optPolTrigger_0->isChecked(); }));
    EXPECT_EQ(text(kGenLiab, "txtOneRetroDate"), "06/01/2020");
    // The limit was typed as 5000000 and comes back with two decimals; its separators are removed
    // by cell().
    EXPECT_EQ(cell(kGenLiab, "sprdLimit", 1, 2), "5000000.00");
    EXPECT_EQ(cell(kGenLiab, "sprdGenLiab", 1, frmCHNGenLiab::kColPremium), "25.00");
    // Cancel asks before it closes, even though nothing was typed since reopening. The answer y
    // lets the screen go.
    clickForBox(kGenLiab, "cmdCancel");
    EXPECT_EQ(answerBox("y"), Look<QString>([] { return GetMessageText(12099); }));
    ASSERT_TRUE(waitUntil([] { return screen(kGenLiab) == nullptr; }, 10000)) << boxText().toStdString();

    ASSERT_NO_FATAL_FAILURE(openSection("Employers Liability", kEmpLiab));
    ASSERT_EQ(rows(kEmpLiab, "sprdGenLiab"), 0);
    using E = frmCHNEmployeeLiab;
    clickOn(kEmpLiab, "cmdAddGenLiab");
    // The new row must exist before its cells can be clicked.
    ASSERT_TRUE(waitUntil([] { return rows(kEmpLiab, "sprdGenLiab") == 1; }, 5000));
    ASSERT_NO_FATAL_FAILURE(typeInto(kEmpLiab, "sprdGenLiab", 1, "Occupation", "Cook"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kEmpLiab, "sprdGenLiab", 1, "No. Of Emp.", "12"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kEmpLiab, "sprdGenLiab", 1, "Payroll", "100000"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kEmpLiab, "sprdGenLiab", 1, "Rate %", "5"));
    clickOn(kEmpLiab, "cmdAddGenLiab");
    ASSERT_TRUE(waitUntil([] { return rows(kEmpLiab, "sprdGenLiab") == 2; }, 5000));
    ASSERT_NO_FATAL_FAILURE(typeInto(kEmpLiab, "sprdGenLiab", 2, "Occupation", "Waiter"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kEmpLiab, "sprdGenLiab", 2, "No. Of Emp.", "20"));
    // The second occupation gets its premium directly, with no payroll or rate, so both ways of
    // arriving at a premium are covered.
    ASSERT_NO_FATAL_FAILURE(typeInto(kEmpLiab, "sprdGenLiab", 2, "Premium", "800"));
    // The first row gives 100,000 at 5 percent, which is 5,000; with the typed 800 the total is
    // 5,800.
    ASSERT_TRUE(waitUntil([] { return text(kEmpLiab, "txtTotalPrem") == u"5800.00"; }, 5000))
        << text(kEmpLiab, "txtTotalPrem").toStdString();
    EXPECT_EQ(cell(kEmpLiab, "sprdGenLiab", 1, E::kOccPremium), "5000.00");
    // The employees are added up as well: 12 and 20 make 32.
    EXPECT_EQ(text(kEmpLiab, "txtTotalEmp"), "32");
    shoot("employers-liability-typed");
    clickForBox(kEmpLiab, "cmdOK");
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(12104); }));
    ASSERT_TRUE(waitUntil([] { return screen(kEmpLiab) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcasltyoccw WHERE wip_no = 'W900000298' AND sect_no = 3"), "2");
    // The typed premium is stored with a rate of 0, not with one worked back from it. The
    // nationality was never typed, so the program supplied it.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcasltyoccw WHERE wip_no = 'W900000298' AND occupation_txt = 'Waiter' "
                       "AND prem_rate_pct = 0 AND prem_amt = 800 AND nationality_txt = 'Chinese'"),
              "1");

    ASSERT_NO_FATAL_FAILURE(openSection("Employers Liability", kEmpLiab));
    ASSERT_EQ(rows(kEmpLiab, "sprdGenLiab"), 2);
    EXPECT_EQ(cell(kEmpLiab, "sprdGenLiab", 1, E::kOccOccupation), "Cook");
    // The premium without a rate must survive loading; recalculating it from the stored rate of 0
    // would lose the 800 and change the total below.
    EXPECT_EQ(cell(kEmpLiab, "sprdGenLiab", 2, E::kOccPremium), "800.00");
    EXPECT_EQ(text(kEmpLiab, "txtTotalPrem"), "5800.00");
    clickForBox(kEmpLiab, "cmdCancel");
    EXPECT_EQ(answerBox("y"), Look<QString>([] { return GetMessageText(12099); }));
    ASSERT_TRUE(waitUntil([] { return screen(kEmpLiab) == nullptr; }, 10000)) << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
