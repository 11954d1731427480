// The commercial general liability screen: the exposure cells' states and the total, a new
// section's checks in their order with the retroactive date the trigger asks for, and the save
// and reload of the trigger, factors, totals, date, limits and exposures.
#include "common/text/dates.h"
#include "sections/casualty/CHNGenLiab_cr.h"
#include "sections/casualty/frmCHNGenLiab.h"
#include "tests/sections/casualty/liability_fixture.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using F = frmCHNGenLiab;
// Drives the general liability screen through its own widgets and grid cells, on the demo
// worksheet that the fixture sets up. A test calls open(), which discards the previous screen and
// empties boxes and listed, then edits cells with type() and choose(), which set the cell and emit
// Change as a user's edit would. Results are read from the widgets, from gobjCasSect, which holds
// the section being edited, and from rows counted in the tables. Clicking OK either puts findings
// in listed and leaves the screen open, or saves and closes it.
constexpr qint32 kYellow = 0x00FFFF;

class GenLiabilityTest : public LiabilityScreenTest<F> {
protected:
    // What OK needs besides the screen's own fields: a limit of liability (the product presets the rest).
    static void filledIn(F* s) {
        // The factors and amounts below reappear as numbers in the query and the reopening checks
        // of the save test, so change them together.
        s->cmbLiabLimit->setCurrentIndex(1);
        s->cmbJurisdiction->setCurrentIndex(0);
        s->txtDepFac->setText("80");
        s->txtMinFac->setText("75");
        s->txtDepAmt->setText("12000");
        s->txtMinAmt->setText("9000");
    }
};

TEST_F(GenLiabilityTest, ANewSectionOpensOnOccurrenceWithOneYellowRow) {
    F* s = open();
    EXPECT_TRUE(s->optPolTrigger(1)->isChecked());
    EXPECT_FALSE(s->optPolTrigger(0)->isChecked());
    // The option's index is also its stored code: 1 is occurrence, 0 is claims made.
    EXPECT_EQ(gobjCasSect->polTriggerCd, "1");
    EXPECT_FALSE(gbOneRetroDateRequired);
    forms::Grid* g = s->sprdGenLiab;
    // An assertion that stops the test, because the checks below address row 1.
    ASSERT_EQ(g->MaxRows(), 1);
    for (int col : {1, 3, 4, 5, 6}) EXPECT_EQ(g->CellBackColor(1, col), kYellow) << col;
    for (int col : {2, 7, 8}) EXPECT_EQ(g->CellBackColor(1, col), -1) << col;
    // Later tests choose entries by position, so this order matters: Payroll is entry 1 and is
    // saved as PY. The deductible list starts with a blank entry, and choosing that entry 0 saves
    // an empty code.
    EXPECT_TRUE(g->TypeComboBoxList(1, F::kColBasis).startsWith(u"Flat\tPayroll\tTurnover"));
    EXPECT_TRUE(g->TypeComboBoxList(1, F::kColDedType).startsWith(u" \tAggregate\tEach Claim"));
    EXPECT_EQ(s->sprdLimit->MaxRows(), 6);
    EXPECT_TRUE(s->sprdLimit->TextMatrix(1, 1).startsWith(u"A. General Aggregate Limit"));
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency());
    // Territory "006" at position 3, with no blank item on this screen.
    EXPECT_EQ(s->cmbTerritory->currentIndex(), 2);
}

TEST_F(GenLiabilityTest, TheRateAndPremiumCellsMoveBetweenTheirStatesAndTheTotalFollows) {
    // S shows a cell as plain text, N lets a number be typed. A premium worked out from a rate
    // turns its cell to S, and a typed premium does the same to the rate cell, so only one of the
    // two drives the row.
    const int S = forms::Grid::CellTypeStaticText, N = forms::Grid::CellTypeFloat;
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> edits;  // column, text
        // The cell's text is checked apart from the stored amount because they can differ: a
        // cleared premium leaves the cell empty while the detail object holds 0.
        const char* premiumCell;
        int premiumType;
        int rateType;
        bool rateYellow;
        // The premium is value times rate over 100: 1000 at 2.5 gives 25. In the last case 0.5 at
        // 1 gives 0.005, which must become 0.01.
        const char* premium;
        const char* rate;
    } cases[] = {
        {"value then rate", {{F::kColValue, "1000"}, {F::kColRate, "2.5"}}, "25.00", S, N, true, "25", "2.5"},
        {"rate before value", {{F::kColRate, "2.5"}, {F::kColValue, "1000"}}, "25.00", N, N, true, "25", "2.5"},
        {"rate 0 reopens the premium", {{F::kColValue, "1000"}, {F::kColRate, "2.5"}, {F::kColRate, "0"}}, "0", N, N,
         true, "0", "0"},
        {"a typed premium with a blank rate", {{F::kColPremium, "150"}}, "150", N, S, false, "150", "0"},
        {"premium 0 reopens the rate", {{F::kColPremium, "150"}, {F::kColPremium, "0"}}, "0", N, N, true, "0", "0"},
        {"a cleared rate is rate 0", {{F::kColValue, "1000"}, {F::kColRate, "2.5"}, {F::kColRate, ""}}, "0", N, N, true,
         "0", "0"},
        {"a cleared premium is premium 0", {{F::kColPremium, "150"}, {F::kColPremium, ""}}, "", N, N, true, "0", "0"},
        {"a cleared value is 0 and reprices", {{F::kColRate, "2.5"}, {F::kColValue, "1000"}, {F::kColValue, ""}},
         "0.00", N, N, true, "0", "2.5"},
        {"to the cent, halves away from zero", {{F::kColValue, "0.5"}, {F::kColRate, "1"}}, "0.01", S, N, true, "0.01",
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen for each case, so cell types and amounts left by the one before cannot
        // carry over.
        F* s = open();
        forms::Grid* g = s->sprdGenLiab;
        // The edits run in the order listed, which is all that separates the first two cases: the
        // same value and rate leave the premium cell as S when the rate comes last, but as N when
        // the value does.
        for (const auto& [col, text] : c.edits) type(g, 1, col, QString::fromLatin1(text));
        EXPECT_EQ(g->TextMatrix(1, F::kColPremium), QLatin1String(c.premiumCell));
        EXPECT_EQ(g->CellType(1, F::kColPremium), c.premiumType);
        EXPECT_EQ(g->CellType(1, F::kColRate), c.rateType);
        EXPECT_EQ(g->CellBackColor(1, F::kColRate) == kYellow, c.rateYellow);
        const CasDtl d = gobjCasSect->getDtlObjAt(1);
        EXPECT_EQ(d->premAmt, money(c.premium));
        EXPECT_EQ(d->premRtPct, money(c.rate));
        EXPECT_EQ(s->txtTotalPrem->Value(), money(c.premium));
    }
    // A reopened rate cell takes two decimals; the deductible cleared is 0, not an error.
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    type(g, 1, F::kColPremium, "0");
    EXPECT_EQ(g->TypeFloat(1, F::kColRate).decimals, 2);
    type(g, 1, F::kColDeductible, "500");
    type(g, 1, F::kColDeductible, "");
    EXPECT_EQ(gobjCasSect->getDtlObjAt(1)->dedAmt, Currency());
    EXPECT_TRUE(boxes->texts().isEmpty());
    // Two rows add their stored premiums; deleting one takes its premium off.
    s->cmdAddGenLiab->click();
    // The total must be exactly 0.30; these two amounts added in binary floating point would miss
    // it slightly.
    type(g, 1, F::kColPremium, "0.10");
    type(g, 2, F::kColPremium, "0.20");
    EXPECT_EQ(s->txtTotalPrem->Value(), money("0.30"));
    // SetActiveCell takes the column first, then the row, unlike TextMatrix and CellType. This
    // picks row 1, so 0.20 is what remains.
    g->SetActiveCell(F::kColPremium, 1);
    s->cmdDelGenLiabRow->click();
    EXPECT_EQ(s->txtTotalPrem->Value(), money("0.20"));
    s->cmdDelGenLiabRow->click();
    s->cmdDelGenLiabRow->click();  // no rows: nothing happens
    EXPECT_EQ(g->MaxRows(), 0);
}

TEST_F(GenLiabilityTest, OkListsANewSectionsFindingsInOrderAndSavesNothing) {
    F* s = open();
    // Index -1 leaves a combo box with nothing selected, which takes away what the product preset.
    s->cmbJurisdiction->setCurrentIndex(-1);
    s->cmbTerritory->setCurrentIndex(-1);
    s->txtOneRetroDate->clear();
    s->optPolTrigger(0)->click();
    s->cmdOK->click();
    // A finding about a row carries the row's number between two messages. The date's finding,
    // 12106, stands before the row findings because the trigger was just set to claims made.
    EXPECT_EQ(listed, (QStringList{"<12123>", "<12124>", "<12131>", "<12126>", "<12132>", "<12127>", "<12106>",
                                   "<12128> 1 <12088>", "<12129> 1 <12088>", "<12130> 1 <12088>", "<12091> 1 <12108>",
                                   "<12156>"}));
    EXPECT_FALSE(closed());
    // Occurrence again: no date asked for. No rows: 12107.
    s->optPolTrigger(1)->click();
    s->cmdDelGenLiabRow->click();
    // The screen was not reopened, so the first OK's findings have to be cleared by hand.
    listed.clear();
    s->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<12123>", "<12124>", "<12131>", "<12126>", "<12132>", "<12127>", "<12107>",
                                   "<12156>"}));
    EXPECT_EQ(count("tpcasltysectw"), "0");
}

TEST_F(GenLiabilityTest, TheRetroactiveDateIsAskedForWhenTheTriggerShownIsClaimsMade) {
    const struct {
        const char* name;
        const char* stored;  // the stored trigger, or none for a new section
        int click;           // the option clicked on the visit, or -1
        bool asked;
    } cases[] = {
        {"claims made chosen on a new section", nullptr, 0, true},
        {"a stored claims made section", "0", -1, true},
        {"a stored claims made section turned to occurrence", "0", 1, false},
        {"a stored occurrence section", "1", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, so a section stored for the previous case must go, or the
        // new section case would open a stored one.
        server->sql("DELETE FROM tpcasltysectw");
        if (c.stored)
            storeSection("nature_of_business_cd, prod_type_cd, liab_limit_cd, pol_trigger_cd",
                         QStringLiteral("'N159', 'EC', 'L02', '%1'").arg(QLatin1String(c.stored)));
        F* s = open();
        if (c.click >= 0) s->optPolTrigger(c.click)->click();
        // Emptied after the trigger is set, so a date already in the box cannot satisfy the check
        // and hide the finding.
        s->txtOneRetroDate->clear();
        EXPECT_EQ(s->txtOneRetroDate->palette().color(QPalette::Base) == QColor(Qt::yellow), c.asked);
        s->cmdOK->click();
        // Only the date's finding is looked for, as filledIn() is not called here and other
        // findings may be listed too. The third case shows that the trigger on screen decides, not
        // the stored one: stored 0, clicked to 1, no date asked.
        EXPECT_EQ(listed.contains("<12106>"), c.asked) << listed.join(" | ").toStdString();
    }
}

TEST_F(GenLiabilityTest, ADateLeftUnfinishedOrInvalidKeepsTheFocusInTheBox) {
    F* s = open();
    // Focus changes reach the widgets only in an active window, and the check under test runs when
    // the box loses focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // The first text still has unfilled places in its year; the second is complete but has month
    // 13 and day 45.
    for (const char* text : {"12/01/20__", "13/45/2026"}) {
        SCOPED_TRACE(text);
        boxes->clear();
        s->txtOneRetroDate->setFocus();
        s->txtOneRetroDate->setText(QString::fromLatin1(text));
        s->txtDepFac->setFocus();
        // Lets queued events run before the focus is read, so a return of focus that was posted
        // rather than immediate is counted.
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes->texts().size(), 1);
        EXPECT_TRUE(boxes->texts().first() == "<2136>" || boxes->texts().first() == "<46>")
            << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(QApplication::focusWidget(), s->txtOneRetroDate);
    }
}

TEST_F(GenLiabilityTest, OkSavesTheSectionWithItsLimitsAndAReopeningShowsThem) {
    F* s = open();
    filledIn(s);
    // A limit typed before any exposure row is the section's.
    forms::Grid* l = s->sprdLimit;
    // Removes the row a new section opens with, so the next limit is typed while the section has
    // no exposure row; the fourth limit is typed after a row is back. Both must reach the
    // section's record.
    s->cmdDelGenLiabRow->click();
    type(l, 1, 2, "5000000");
    s->cmdAddGenLiab->click();
    type(l, 4, 2, "2000000");
    s->optPolTrigger(0)->click();
    s->txtOneRetroDate->setText("06/01/2020");
    forms::Grid* g = s->sprdGenLiab;
    type(g, 1, F::kColProduct, "Forklifts");
    type(g, 1, F::kColOperation, "Warehousing");
    choose(g, 1, F::kColBasis, 1);  // Payroll
    type(g, 1, F::kColValue, "1000");
    type(g, 1, F::kColRate, "2.5");
    choose(g, 1, F::kColDedType, 0);
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{"<12104>"});
    // Limit row 1 is saved as gen_agg_lmt_amt and row 4 as each_occ_lmt_amt.
    EXPECT_EQ(count("tpcasltysectw", "pol_trigger_cd = '0' AND dep_prem_factor_pct = 80 AND min_prem_factor_pct = 75 "
                                     "AND tot_dep_prem_amt = 12000 AND tot_min_prem_amt = 9000 AND "
                                     "gen_agg_lmt_amt = 5000000 AND each_occ_lmt_amt = 2000000 AND "
                                     "one_retro_dt IS NOT NULL"),
              "1");
    // The premium of 25 was never typed: it comes from 1000 at 2.5 percent.
    EXPECT_EQ(count("tpcasltydtlw", "prod_txt = 'Forklifts' AND oper_txt = 'Warehousing' AND prem_basis_cd = 'PY' "
                                    "AND value_amt = 1000 AND prem_rt_pct = 2.5 AND prem_amt = 25 AND ded_type_cd = ''"),
              "1");

    s = open();
    EXPECT_TRUE(s->optPolTrigger(0)->isChecked());
    EXPECT_EQ(s->txtOneRetroDate->text(), "06/01/2020");
    EXPECT_EQ(s->txtDepFac->Value(), Currency::fromWhole(80));
    EXPECT_EQ(s->txtMinAmt->Value(), Currency::fromWhole(9000));
    EXPECT_EQ(s->sprdLimit->TextMatrix(1, 2), "5000000.00");
    // A limit that was never typed comes back as 0.00, not as an empty cell.
    EXPECT_EQ(s->sprdLimit->TextMatrix(2, 2), "0.00");
    g = s->sprdGenLiab;
    ASSERT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(g->TextMatrix(1, F::kColProduct), "Forklifts");
    EXPECT_EQ(g->TypeComboBoxCurSel(1, F::kColBasis), 1);
    EXPECT_EQ(g->TypeComboBoxCurSel(1, F::kColDedType), 0);
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(25));
}

TEST_F(GenLiabilityTest, AStoredSectionWithoutDetailsOrDateShowsItsLimitsAndABlankDate) {
    storeSection("nature_of_business_cd, prod_type_cd, liab_limit_cd, jurisdiction_cd, territory_cd, pol_trigger_cd, "
                 "one_retro_dt, medical_exp_lmt_amt, dep_prem_factor_pct, min_prem_factor_pct, tot_dep_prem_amt, "
                 "tot_min_prem_amt",
                 "'N159', 'EC', 'L02', 'CN', '006', '1', '1900-01-01T00:00:00.000', 50000, 80, 75, 100, 90");
    F* s = open();
    // A stored section without details opens with no row, whereas a new section opens with one.
    EXPECT_EQ(s->sprdGenLiab->MaxRows(), 0);
    EXPECT_EQ(s->sprdLimit->TextMatrix(6, 2), "50000.00");
    EXPECT_TRUE(IsDateControlBlank(s->txtOneRetroDate));
    s->cmdAddGenLiab->click();
    type(s->sprdGenLiab, 1, F::kColProduct, "Cranes");
    choose(s->sprdGenLiab, 1, F::kColBasis, 0);
    type(s->sprdGenLiab, 1, F::kColValue, "10");
    type(s->sprdGenLiab, 1, F::kColPremium, "5");
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
    // The stored 1900-01-01 stands for no date: the box showed blank, and saving writes NULL in
    // its place. The medical limit, not touched here, must survive the save.
    EXPECT_EQ(count("tpcasltysectw", "one_retro_dt IS NULL AND medical_exp_lmt_amt = 50000"), "1");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
