// The employer's liability screen: a new section's coverage type and rows, the occupations'
// premiums and totals, the checks in their order, and the save of the occupations before the
// section row in one unit, with their reload.
#include "sections/casualty/CHNEmployeeLiab_cr.h"
#include "sections/casualty/frmCHNEmployeeLiab.h"
#include "tests/sections/casualty/liability_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

using F = frmCHNEmployeeLiab;
// Read with red in the low byte, this is full red and full green with no blue; taken as 0xRRGGBB
// it would be cyan.
constexpr qint32 kYellow = 0x00FFFF;

// The tests drive the widgets as a user would and then compare up to four places: the widgets, the
// section model in gobjCasSect, the stored rows and the traced server calls. Grid row n and the
// model's object n, both counted from 1, stand for the same occupation or coverage, so an edit has
// to show in both.
class EmployerLiabilityTest : public LiabilityScreenTest<F> {
protected:
    // The base fixture goes first because the insert needs its server. The two codes sort as "001"
    // then "003", which puts "003" at index 1 of cmbCoverage.
    void SetUp() override {
        LiabilityScreenTest<F>::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the insert would run on a fixture that is half set up.
        if (HasFatalFailure()) return;
        // The coverage type a new section takes, second in the list's order of codes.
        server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
                    "('CHN001', 'CASUALTY-COVERAGE-TYPE', '001', 1, 'Employees Only'), "
                    "('CHN001', 'CASUALTY-COVERAGE-TYPE', '003', 1, 'Statutory and Common Law')");
    }
    // Fills the header fields whose absence OK would report, so that a saving test has only its
    // rows left to fill in. The coverage type is left alone, because a new section chooses that
    // itself.
    static void filledIn(F* s) {
        s->cmbLiabLimit->setCurrentIndex(1);
        s->txtbusdesc->setText("Logistics");
        s->cmbJurisdiction->setCurrentIndex(0);
    }
    // The nationality is "Filipino" on purpose: a new row takes "Chinese", so a reload that put
    // the default over the stored value would show. The texts go into the SQL as they are, so the
    // occupation must hold no apostrophe and the other three must be plain numbers.
    void storeOccupation(int id, const char* occupation, const char* payroll, const char* rate, const char* premium) {
        storeRow("tpcasltyoccw", "occupation_id, occupation_txt, nationality_txt, emp_cnt, payroll_amt, prem_rate_pct, "
                                 "prem_amt",
                 QStringLiteral("%1, '%2', 'Filipino', 4, %3, %4, %5")
                     .arg(id)
                     .arg(QLatin1String(occupation), QLatin1String(payroll), QLatin1String(rate),
                          QLatin1String(premium)));
    }
};

// The cases share one server and build on each other, so their order matters. The list holds 001,
// 003 at first (index 1), then 001, 003, "003 " (index 2), and after the delete, whose pattern
// catches both, only 001 (no choice, -1).
TEST_F(EmployerLiabilityTest, ANewSectionTakesTheLastCoverageTypeOfCode003AndOneRowOfEach) {
    const struct {
        const char* name;
        const char* sql;  // the coverage types changed first
        int index;        // cmbCoverage afterwards
    } cases[] = {
        {"one 003", "", 1},
        {"two 003: the later", "INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
                               "('CHN001', 'CASUALTY-COVERAGE-TYPE', '003 ', 1, 'Statutory Only')",
         2},
        {"none", "DELETE FROM treftab WHERE table_name = 'CASUALTY-COVERAGE-TYPE' AND code LIKE '003%'", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.sql) server->sql(QString::fromLatin1(c.sql));
        F* s = open();
        EXPECT_EQ(s->cmbCoverage->currentIndex(), c.index);
        ASSERT_EQ(s->sprdCoverage->MaxRows(), 1);
        ASSERT_EQ(s->sprdGenLiab->MaxRows(), 1);
        EXPECT_EQ(s->sprdGenLiab->TextMatrix(1, F::kOccNationality), "Chinese");
        EXPECT_EQ(gobjCasSect->getOccObjAt(1)->nationality, "Chinese");
        EXPECT_EQ(s->txtTotalEmp->text(), "0");
        EXPECT_EQ(s->txtTotalPrem->Value(), Currency());
        // The missing coverage type is a finding only where no "003" was there to be chosen. Other
        // findings may be listed beside it, so the test looks for this one message and not for the
        // whole list.
        s->cmdOK->click();
        EXPECT_EQ(listed.contains("<12086>"), c.index < 0);
    }
}

// The premium is payroll times rate over 100, to the cent: 100000 at 5 gives 5000, and 1234.56 at
// 2.5 gives 30.864, kept as 30.86. Rate and premium also open and close each other's cells: a rate
// other than 0 makes the premium static, a typed premium other than 0 makes the rate static, and 0
// in either opens the other again.
TEST_F(EmployerLiabilityTest, AnOccupationsPremiumIsPayrollTimesRateOrTyped) {
    // A static text cell is one closed to typing; the flags in the table say which of the two
    // cells ends up that way.
    const int S = forms::Grid::CellTypeStaticText;
    const struct {
        const char* name;
        // The order of the edits is part of the case: payroll then rate leaves the premium static,
        // while a payroll typed last reprices the row and leaves the premium open.
        std::vector<std::pair<int, const char*>> edits;  // column, text
        const char* premium;
        const char* rate;
        bool premiumStatic, rateStatic;
    } cases[] = {
        {"payroll then rate", {{F::kOccPayroll, "100000"}, {F::kOccRate, "5"}}, "5000", "5", true, false},
        {"a new payroll reprices",
         {{F::kOccPayroll, "100000"}, {F::kOccRate, "5"}, {F::kOccPayroll, "200000"}}, "10000", "5", false, false},
        {"to the cent", {{F::kOccPayroll, "1234.56"}, {F::kOccRate, "2.5"}}, "30.86", "2.5", true, false},
        {"rate 0 reopens the premium", {{F::kOccPayroll, "1000"}, {F::kOccRate, "5"}, {F::kOccRate, "0"}}, "0", "0",
         false, false},
        {"a typed premium keeps the rate it shows",
         {{F::kOccPayroll, "1000"}, {F::kOccRate, "5"}, {F::kOccPremium, "800"}}, "800", "0", true, true},
        {"premium 0 reopens the rate", {{F::kOccPremium, "800"}, {F::kOccPremium, "0"}}, "0", "0", false, false},
        {"a cleared rate is 0", {{F::kOccPayroll, "1000"}, {F::kOccRate, "5"}, {F::kOccRate, ""}}, "0", "0", false,
         false},
        {"a cleared payroll is 0", {{F::kOccRate, "5"}, {F::kOccPayroll, "1000"}, {F::kOccPayroll, ""}}, "0", "5",
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F* s = open();
        forms::Grid* g = s->sprdGenLiab;
        for (const auto& [col, text] : c.edits) type(g, 1, col, QString::fromLatin1(text));
        const CasOcc o = gobjCasSect->getOccObjAt(1);
        // In the case of the typed premium, the model's rate is 0 although the grid still shows 5,
        // which is why the rate is checked in the model and not in the cell.
        EXPECT_EQ(o->premAmt, money(c.premium));
        EXPECT_EQ(o->premRatePct, money(c.rate));
        EXPECT_EQ(g->CellType(1, F::kOccPremium) == S, c.premiumStatic);
        EXPECT_EQ(g->CellType(1, F::kOccRate) == S, c.rateStatic);
        EXPECT_EQ(s->txtTotalPrem->Value(), money(c.premium));
    }
    // A reopened rate cell is yellow with two decimals; the totals leave the hospital premiums out.
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    type(g, 1, F::kOccPremium, "0");
    EXPECT_EQ(g->CellBackColor(1, F::kOccRate), kYellow);
    EXPECT_EQ(g->TypeFloat(1, F::kOccRate).decimals, 2);
    // Two rows give 12 + 3 = 15 employees, 0.10 + 0.20 = 0.30 payroll and 40 + 60 = 100 premium.
    // The payroll figures are chosen because binary floating point would not add them to exactly
    // 0.30, and the 99 would push the premium to 199 if it were counted.
    type(g, 1, F::kOccEmployees, "12");
    type(g, 1, F::kOccPayroll, "0.10");
    type(g, 1, F::kOccPremium, "40");
    type(g, 1, F::kOccHospPremium, "99");
    s->cmdAddGenLiab->click();
    type(g, 2, F::kOccEmployees, "3");
    type(g, 2, F::kOccPayroll, "0.20");
    type(g, 2, F::kOccPremium, "60");
    EXPECT_EQ(s->txtTotalEmp->text(), "15");
    EXPECT_EQ(s->txtTotalPayroll->Value(), money("0.30"));
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(100));
    // Delete works on the active row, so row 1 with its 40 goes and the total falls to the other
    // row's 60.
    g->SetActiveCell(1, 1);
    s->cmdDelGenLiabRow->click();
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(60));
    // Coverage cells: a cleared number is 0, the blank period no code.
    forms::Grid* c = s->sprdCoverage;
    type(c, 1, F::kCovLimit, "50000");
    type(c, 1, F::kCovLimit, "");
    // The period list starts with a blank entry, so entry n is code n - 1 of gcolCasPeriodCodes:
    // entry 2 is value(1).
    choose(c, 1, F::kCovPeriod, 2);
    EXPECT_EQ(gobjCasSect->getDtlObjAt(1)->periodCd, gcolCasPeriodCodes.value(1).dataElementCode);
    // Without this check the line before could pass on two empty strings, since value() past the
    // end of a list gives an empty element.
    EXPECT_FALSE(gobjCasSect->getDtlObjAt(1)->periodCd.isEmpty());
    choose(c, 1, F::kCovPeriod, 0);
    EXPECT_EQ(gobjCasSect->getDtlObjAt(1)->occLiabAmt, Currency());
    EXPECT_EQ(gobjCasSect->getDtlObjAt(1)->periodCd, "");
}

// The number in the middle of a finding is the row it is about. Findings on the header choices
// come first, then those on the rows, and <12156>, the liability limit never chosen, closes both
// lists.
TEST_F(EmployerLiabilityTest, OkListsTheFindingsInTheirOrder) {
    F* s = open();
    s->cmbCoverage->setCurrentIndex(-1);
    s->cmbJurisdiction->setCurrentIndex(-1);
    s->cmdAddGenLiab->click();
    forms::Grid* g = s->sprdGenLiab;
    type(g, 2, F::kOccOccupation, "Driver");
    type(g, 2, F::kOccPremium, "10");
    s->cmdAddCoverage->click();
    choose(s->sprdCoverage, 1, F::kCovCoverage, 0);
    s->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<12086>", "<12122>", "<12123>", "<12087> 2 <12088>", "<12089> 1 <12090>",
                                   "<12091> 1 <12092>", "<12156>"}));
    // Each grid holds its default row and one added row, so two clicks empty it. The findings on
    // single rows then give way to one finding for each empty grid, <12101> and <12100>.
    for (int i = 0; i < 2; ++i) s->cmdDelGenLiabRow->click();
    for (int i = 0; i < 2; ++i) s->cmdDelCovRow->click();
    listed.clear();
    s->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<12086>", "<12122>", "<12123>", "<12101>", "<12100>", "<12156>"}));
    EXPECT_EQ(count("tpcasltysectw"), "0");
}

TEST_F(EmployerLiabilityTest, OkSavesTheOccupationsAndTheSectionAndAReopeningShowsThem) {
    F* s = open();
    filledIn(s);
    forms::Grid* c = s->sprdCoverage;
    // The coverage list has no blank entry, so entry 2 is value(2) of its codes, while period
    // entry 1 is value(0) behind the blank one. The query below relies on both.
    choose(c, 1, F::kCovCoverage, 2);
    choose(c, 1, F::kCovPeriod, 1);
    type(c, 1, F::kCovPeriods, "30");
    type(c, 1, F::kCovLimit, "50000");
    type(c, 1, F::kCovMaxPeriods, "90");
    forms::Grid* g = s->sprdGenLiab;
    type(g, 1, F::kOccOccupation, "Driver");
    type(g, 1, F::kOccEmployees, "10");
    type(g, 1, F::kOccPayroll, "100000");
    type(g, 1, F::kOccRate, "5");
    s->cmdAddGenLiab->click();
    type(g, 2, F::kOccOccupation, "Clerk");
    type(g, 2, F::kOccNationality, "Filipino");
    type(g, 2, F::kOccEmployees, "2");
    type(g, 2, F::kOccPremium, "800");
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
    // The type "003" was never chosen here; it is the new section's own default reaching the
    // table.
    EXPECT_EQ(count("tpcasltysectw", "cov_type_cd = '003' AND business_txt = 'Logistics'"), "1");
    EXPECT_EQ(count("tpcasltydtlw", QStringLiteral("coverage_cd = '%1' AND period_cd = '%2' AND period_no = 30 AND "
                                                   "occ_liab_amt = 50000 AND pd_max_no = 90")
                                        .arg(gcolCasCovOrBasisCodes.value(2).dataElementCode,
                                             gcolCasPeriodCodes.value(0).dataElementCode)
                                        .toLatin1()
                                        .constData()),
              "1");
    // Neither the nationality nor the premium was typed: "Chinese" comes from the new row and 5000
    // is 100000 at 5 per cent.
    EXPECT_EQ(count("tpcasltyoccw", "occupation_txt = 'Driver' AND nationality_txt = 'Chinese' AND emp_cnt = 10 AND "
                                    "payroll_amt = 100000 AND prem_rate_pct = 5 AND prem_amt = 5000"),
              "1");
    EXPECT_EQ(count("tpcasltyoccw", "occupation_txt = 'Clerk' AND nationality_txt = 'Filipino' AND prem_rate_pct = 0 "
                                    "AND prem_amt = 800"),
              "1");

    s = open();
    EXPECT_EQ(s->cmbCoverage->currentText(), "Statutory and Common Law");
    ASSERT_EQ(s->sprdCoverage->MaxRows(), 1);
    EXPECT_EQ(s->sprdCoverage->TypeComboBoxCurSel(1, F::kCovCoverage), 2);
    EXPECT_EQ(s->sprdCoverage->TypeComboBoxCurSel(1, F::kCovPeriod), 1);
    g = s->sprdGenLiab;
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->TextMatrix(1, F::kOccOccupation), "Driver");
    EXPECT_EQ(g->TextMatrix(2, F::kOccNationality), "Filipino");
    // The totals are worked out from the reloaded rows: 10 + 2 employees, and 5000 + 800 premium.
    EXPECT_EQ(s->txtTotalEmp->text(), "12");
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(5800));
    // A second save writes the same rows again under their ids.
    s->cmdOK->click();
    ASSERT_TRUE(closed());
    EXPECT_EQ(count("tpcasltyoccw"), "2");
}

TEST_F(EmployerLiabilityTest, RemovedOccupationsAreDeletedBeforeTheWritesAndTheSectionRow) {
    storeSection("nature_of_business_cd, prod_type_cd, liab_limit_cd, cov_type_cd, business_txt, jurisdiction_cd",
                 "'N159', 'EC', 'L02', '', 'Logistics', 'CN'");
    storeRow("tpcasltydtlw", "detail_id, coverage_cd", "1, 'DTH'");
    storeOccupation(7, "Driver", "1000", "5", "50");
    storeOccupation(9, "Clerk", "2000", "5", "100");
    F* s = open();
    EXPECT_EQ(s->cmbCoverage->currentText(), "Employees Only");  // no stored type: the first, not "003"
    forms::Grid* g = s->sprdGenLiab;
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->TextMatrix(1, F::kOccNationality), "Filipino");  // the stored one, not "Chinese"
    EXPECT_EQ(g->CellBackColor(1, F::kOccRate), kYellow);
    g->SetActiveCell(1, 1);
    s->cmdDelGenLiabRow->click();
    s->cmdAddGenLiab->click();
    // SetActiveCell takes the column first and then the row, the other way round from TextMatrix.
    // Row 1 is now the stored "Clerk", moved up, and row 2 the one just added.
    g->SetActiveCell(1, 2);
    s->cmdDelGenLiabRow->click();  // a row never stored: id -1
    // The trace also holds the calls of the load; removing it here leaves only those of the save,
    // so the positions checked below start at 0.
    QFile::remove(windir->file("TRACE.DAT"));
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
    QStringList calls = casualtyCalls();
    for (QString& call : calls) call = call.section(u' ', 0, 0) + call.section(u',', 11, 11);
    ASSERT_GE(calls.size(), 5) << calls.join("\n").toStdString();
    EXPECT_TRUE(calls[0].startsWith(u"CL_CHN_TPCASLTYOCCW_PRD")) << calls.join("\n").toStdString();
    EXPECT_TRUE(calls[1].startsWith(u"CL_CHN_TPCASLTYOCCW_PRD"));
    EXPECT_TRUE(calls[2].startsWith(u"CL_CHN_TPCASLTYOCCW_PRI"));
    EXPECT_TRUE(calls[3].startsWith(u"CL_CHN_TPCASLTYSECTW_PRI"));
    // The shortened calls show only the order, so the full ones are read again for the ids: the
    // stored row goes out as 7, the unsaved one as -1, and neither delete touches row 9.
    const QStringList raw = casualtyCalls();
    EXPECT_TRUE(raw[0].contains(u", 7, 'NS'")) << raw[0].toStdString();
    EXPECT_TRUE(raw[1].contains(u", -1, 'NS'")) << raw[1].toStdString();
    EXPECT_EQ(count("tpcasltyoccw"), "1");
    EXPECT_EQ(count("tpcasltyoccw", "occupation_id = 9 AND occupation_txt = 'Clerk'"), "1");
    // The stored type was blank, but the screen showed the first of the list, and OK writes what
    // is shown.
    EXPECT_EQ(count("tpcasltysectw", QStringLiteral("cov_type_cd = '%1'")
                                         .arg(gcolCasCovOrDedTypes.value(0).dataElementCode)
                                         .toLatin1()
                                         .constData()),
              "1");
}

TEST_F(EmployerLiabilityTest, TheEnquiryReadsTheIssuedOccupationsAndOnlyShows) {
    F* s = open("QS");
    const QStringList calls = casualtyCalls();
    // The last argument of the section's read is the enquiry flag, and 1 asks for the issued data.
    const auto read = std::find_if(calls.begin(), calls.end(),
                                   [](const QString& c) { return c.startsWith(u"CL_CHN_TPCASLTYSECTW_PRS"); });
    ASSERT_NE(read, calls.end());
    EXPECT_TRUE(read->endsWith(u", 1")) << read->toStdString();
    EXPECT_NE(s->sprdGenLiab->CellBackColor(1, F::kOccRate), kYellow);
    EXPECT_FALSE(s->cmdAddCoverage->isEnabled());
    s->cmdOK->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(count("tpcasltysectw"), "0");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
