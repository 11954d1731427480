// The excess casualty screen over the demo property worksheet in work in a rating screen, its
// section line (location 1, section 1) taken for an excess casualty section: a new section's
// defaults, the row premiums and total, OK's findings, the save in one unit and its reload, the
// load's blank codes and dates, and the transactions that only show.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/casualty/casualty_section.h"
#include "sections/casualty/frmCHNExcessCasLiab.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"
#include "tests/worksheet/rate_fixture.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

using F = frmCHNExcessCasLiab;

// Each test opens the screen on the section's line of the rating grid, works its widgets, and
// checks the outcome in the widgets, in the model gobjCasSect, in the tables and in the trace of
// server calls. The form may delete itself on closing, so a pointer returned by open() is good
// only until a click that closes the form or the next open().
class ExcessCasualtyTest : public RateCommandTest {
protected:
    void SetUp() override {
        RateCommandTest::SetUp();
        if (HasFatalFailure()) return;
        // These messages are replaced by their numbers in angle brackets, which is how the tests
        // can expect "<12104>". A test that expects another message has to add its number here.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({12088, 12099, 12102, 12104, 12105, 12112, 12125, 12156, 24607}));
        // There is no break, so the last section line in use wins. Without one, section would stay
        // -1 and be no valid index into gaGridRows.
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Level == u"S") section = n;
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), 0);
        GridSetup();
        ASSERT_EQ(GridRefresh(0), 0);
        server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
                    "VALUES ('0000000042', '01', 1, 1, '88 Binhai Avenue')");
        // The product's row is what presets a new section: "EC" shows as "Excess Casualty" and
        // "N259" as "Manufacturing".
        server->sql("INSERT INTO tcasprodtype (ref_group_cd, product_cd, prod_type_cd, nature_of_business_cd) "
                    "VALUES ('CHN001', 'PRP01', 'EC', 'N259')");
        gstrDBAppName = QStringLiteral("KORU");
    }
    // The form goes before the base fixture takes down what it works on. The endorsement code is a
    // global and would otherwise carry over into the next test.
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gstrEndtTypeCd.clear();
        RateCommandTest::TearDown();
    }

    // Opens the screen afresh, as a second visit would. The mode, the endorsement and the current
    // grid row are globals the form depends on, so they are set before it is built, and the
    // previous form is destroyed before they change. Messages are cleared before the construction
    // too, so whatever the load reports is still there for the test.
    F* open(const char* mode = "NS", const char* endorsement = "") {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gstrAppMode = QString::fromLatin1(mode);
        gstrEndtTypeCd = QString::fromLatin1(endorsement);
        qint16 at = section;
        // EXPECT is used and not ASSERT, because a fatal assertion can only stand in a function
        // that returns void.
        EXPECT_EQ(GridGetRow(at, gGridRow), 0);
        boxes->clear();
        listed.clear();
        screen = new F;
        screen->show();
        return screen.data();
    }
    // No event loop runs in the test, so a pending deleteLater is carried out here by hand. A form
    // that was deleted and one that still exists but is unloaded both count as closed.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    // A user's edit of a cell: its text, then the grid's Change.
    static void type(forms::Grid* g, int row, int col, const QString& text) {
        // The cell is addressed by row and then column, while Change passes the column first.
        g->setTextMatrix(row, col, text);
        Q_EMIT g->Change(col, row);
    }
    // The entry counts from 0, and in this grid's lists entry 0 is the blank one.
    static void choose(forms::Grid* g, int row, int col, int entry) {
        g->setTypeComboBoxCurSel(row, col, entry);
        Q_EMIT g->Change(col, row);
    }
    // What OK needs besides the rows: a limit of liability (the product presets the rest).
    static void limitChosen(F* s) { s->cmbLiabLimit->setCurrentIndex(1); }
    // Counts this worksheet's rows and returns the number as text, so tests compare with "1". The
    // default condition holds for every row and keeps the AND valid when none is given.
    QString count(const char* table, const char* where = "1 = 1") {
        return server
            ->sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wip_no = '0000000042' AND %2")
                      .arg(QLatin1String(table), QLatin1String(where)))
            .rows[0][0]
            .toString();
    }
    // The casualty calls of the session's trace, from the procedure's name on.
    QStringList casualtyCalls() const {
        // Each read takes the whole trace written so far, so a test that wants only the calls of
        // one step removes the file before it. A file that cannot be opened gives an empty list,
        // which is why tests check for calls before they index them.
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (const int at = line.indexOf(QLatin1String("CL_CHN_TPCASLTY")); at >= 0) out << line.mid(at);
        return out;
    }
    // A stored section with the given columns over a plain one, and its details.
    void storeSection(const QString& columns = QString(), const QString& values = QString()) {
        // The extra columns and values must match in number and must not name a column already in
        // the statement. Both texts go in as SQL, so strings bring their own quotes.
        server->sql(QStringLiteral("INSERT INTO tpcasltysectw (wip_no, wip_iter_no, loc_no, sect_no, nature_of_business_cd, "
                                   "prod_type_cd, liab_limit_cd, territory_cd, pol_trigger_cd, dep_prem_factor_pct, "
                                   "min_prem_factor_pct, tot_min_prem_amt%1) VALUES ('0000000042', '01', 1, 1, 'N159', "
                                   "'EC', 'L02', '002', '0', 80, 75, 5000%2)")
                        .arg(columns.isEmpty() ? QString() : ", " + columns,
                             values.isEmpty() ? QString() : ", " + values));
    }
    // The premium is stored as given and not worked out, so a caller passes one that fits its
    // value and rate, such as 1000 at 2.5 with 25.
    void storeDetail(int id, const char* operations, const char* value, const char* rate, const char* premium) {
        server->sql(QStringLiteral("INSERT INTO tpcasltydtlw (wip_no, wip_iter_no, loc_no, sect_no, detail_id, oper_txt, "
                                   "prem_basis_cd, value_amt, prem_rt_pct, prem_amt, ded_type_cd) VALUES ('0000000042', "
                                   "'01', 1, 1, %1, '%2', 'PY', %3, %4, %5, 'AG')")
                        .arg(id)
                        .arg(QLatin1String(operations), QLatin1String(value), QLatin1String(rate),
                             QLatin1String(premium)));
    }

    // Turns null by itself when the form is deleted, which lets closed() and the next open() use
    // it without touching freed memory.
    QPointer<F> screen;
    qint16 section = -1;
};

TEST_F(ExcessCasualtyTest, ANewSectionShowsItsDefaults) {
    F* s = open();
    EXPECT_TRUE(s->optPolTrigger(1)->isChecked());
    EXPECT_FALSE(s->optPolTrigger(0)->isChecked());
    EXPECT_EQ(gobjCasSect->polTriggerCd, "1");
    EXPECT_EQ(s->txtDepFac->text(), "100.00");
    EXPECT_EQ(s->txtMinFac->text(), "100.00");
    ASSERT_EQ(s->sprdGenLiab->MaxRows(), 1);
    // The grid's row and the model's detail are made together; from here on row n of one is object
    // n of the other.
    EXPECT_EQ(gobjCasSect->detailObjCount(), 1);
    EXPECT_EQ(s->sprdGenLiab->CellBackColor(1, F::kColPremium), 0x00FFFF);
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency());
    // The product's preset, and territory "006" at position 3 behind the blank item; the
    // jurisdictions have no "006" and show the blank one.
    EXPECT_EQ(s->cmbProdType->currentText(), "Excess Casualty");
    EXPECT_EQ(s->cmbBusiness->currentText(), "Manufacturing");
    EXPECT_EQ(gcolCasTerritoryCodes.value(2).dataElementCode, "006");
    EXPECT_EQ(s->cmbTerritory->currentIndex(), 3);
    EXPECT_EQ(s->cmbJurisdiction->currentIndex(), 0);
    // The one extra item is the blank one in front.
    EXPECT_EQ(s->cmbJurisdiction->count(), gcolCasJurisdictionCodes.size() + 1);
    // The limit is the one choice without a default, so a new section cannot be saved before
    // limitChosen().
    EXPECT_EQ(s->cmbLiabLimit->currentIndex(), -1);
    // The grid's lists: a blank entry, then the premium bases and the deductible types.
    EXPECT_TRUE(s->sprdGenLiab->TypeComboBoxList(1, F::kColBasis).startsWith(u" \tFlat\tPayroll\tTurnover"));
    // The entries are separated by tabs, and the first, a single space, is the blank one. That
    // makes "Payroll" entry 2 of the premium bases.
    EXPECT_TRUE(s->sprdGenLiab->TypeComboBoxList(1, F::kColDedType).startsWith(u" \tAggregate\tEach Claim"));
    EXPECT_EQ(s->sprdGenLiab->TextMatrix(0, F::kColOperations), "Operations");

    // click() and not setChecked(), so the button's clicked signal is sent as it is for a user.
    s->optPolTrigger(0)->click();
    EXPECT_EQ(gobjCasSect->polTriggerCd, "0");
    EXPECT_FALSE(s->optPolTrigger(1)->isChecked());
}

// The premium is value times rate over 100, rounded to the cent: 1000 at 2.5 is 25.00, and 0.5 at
// 1 is 0.005, which becomes 0.01 where rounding to even would give 0.00. With rate 0, a new value
// leaves a typed premium of 12 alone, but setting the rate itself to 0 makes the premium 0.
TEST_F(ExcessCasualtyTest, ARowsPremiumIsItsValueTimesItsRateAndTheTotalAddsThem) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> edits;  // column, text
        // The cell is compared as text because its form tells where the premium came from: a
        // calculated one is written with two decimals, "25.00", while a typed one stays as typed,
        // "12".
        const char* cell;                                // the premium cell afterwards
        const char* premium;
    } cases[] = {
        {"value then rate", {{F::kColValue, "1000"}, {F::kColRate, "2.5"}}, "25.00", "25"},
        {"rate before value", {{F::kColRate, "2.5"}, {F::kColValue, "1000"}}, "25.00", "25"},
        {"rate 0 after a value", {{F::kColValue, "1000"}, {F::kColRate, "2.5"}, {F::kColRate, "0"}}, "0.00", "0"},
        {"a value with rate 0 leaves the premium", {{F::kColRate, "0"}, {F::kColPremium, "12"}, {F::kColValue, "1000"}},
         "12", "12"},
        {"a typed premium until the next rate", {{F::kColValue, "1000"}, {F::kColRate, "2.5"}, {F::kColPremium, "30"}},
         "30", "30"},
        {"a cleared rate is 0", {{F::kColValue, "1000"}, {F::kColRate, "2.5"}, {F::kColRate, ""}}, "0.00", "0"},
        {"a cleared value is 0", {{F::kColRate, "2.5"}, {F::kColValue, "1000"}, {F::kColValue, ""}}, "0.00", "0"},
        {"halves round away from zero", {{F::kColValue, "0.5"}, {F::kColRate, "1"}}, "0.01", "0.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F* s = open();
        forms::Grid* g = s->sprdGenLiab;
        // The edits run in the order listed, each with its own Change, so every step sees the
        // result of the one before.
        for (const auto& [col, text] : c.edits) type(g, 1, col, QString::fromLatin1(text));
        EXPECT_EQ(g->TextMatrix(1, F::kColPremium), QLatin1String(c.cell));
        const Currency premium = Currency::parse(QString::fromLatin1(c.premium)).value();
        EXPECT_EQ(gobjCasSect->getDtlObjAt(1)->premAmt, premium);
        EXPECT_EQ(s->txtTotalPrem->Value(), premium);
    }
    // Two rows add up; deleting one takes its premium off the total.
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    s->cmdAddGenLiab->click();
    type(g, 1, F::kColPremium, "0.10");
    type(g, 2, F::kColPremium, "0.20");
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::parse("0.30").value());
    // The column comes first here, so this makes row 1 active. When it is deleted, the old row 2
    // moves up and its 0.20 is all that is left in the total.
    g->SetActiveCell(F::kColPremium, 1);
    s->cmdDelGenLiabRow->click();
    EXPECT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(g->TextMatrix(1, F::kColPremium), "0.20");
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::parse("0.20").value());
    s->cmdDelGenLiabRow->click();
    s->cmdDelGenLiabRow->click();  // no rows: nothing happens
    EXPECT_EQ(g->MaxRows(), 0);
    // Three clicks but two details: the click on the empty grid adds nothing to the model's list
    // of deleted rows.
    EXPECT_EQ(gobjCasSect->deletedDtlObjCount(), 2);
}

// Of the three rows only row 2 has no premium, hence the 2 in the first finding. The other three
// findings come from the emptied business and product type and from the limit, which a new section
// never has.
TEST_F(ExcessCasualtyTest, OkListsTheScreensLinesThenTheFramesAndSavesNothing) {
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    s->cmdAddGenLiab->click();
    s->cmdAddGenLiab->click();
    type(g, 1, F::kColPremium, "10");
    type(g, 3, F::kColPremium, "10");
    s->cmbBusiness->setCurrentIndex(-1);
    s->cmbProdType->setCurrentIndex(-1);
    s->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<12112> 2 <12088>", "<12125>", "<12105>", "<12156>"}));
    EXPECT_FALSE(closed());

    // With every row gone and the header complete, the one finding left is that there are no rows.
    for (int i = 0; i < 3; ++i) s->cmdDelGenLiabRow->click();
    limitChosen(s);
    s->cmbBusiness->setCurrentIndex(0);
    s->cmbProdType->setCurrentIndex(0);
    listed.clear();
    s->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<12102>"}));
    EXPECT_FALSE(closed());
    EXPECT_EQ(count("tpcasltysectw"), "0");
    // Findings go to the list only; none of them is shown in a message box.
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(ExcessCasualtyTest, OkSavesTheSectionAndItsRowsInOneUnitAndAReopeningShowsThem) {
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    limitChosen(s);
    s->txtRemarks->setText("Over the primary's limit");
    type(g, 1, F::kColOperations, "Warehousing");
    // Entry 2 behind the blank one is stored as "PY", which the query on the details checks.
    choose(g, 1, F::kColBasis, 2);  // Payroll
    type(g, 1, F::kColValue, "1000");
    type(g, 1, F::kColRate, "2.5");
    s->cmdAddGenLiab->click();
    type(g, 2, F::kColOperations, "Haulage");
    type(g, 2, F::kColPremium, "40");
    s->txtMinAmt->setText("5000");
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<12104>"});
    EXPECT_TRUE(closed());
    // A successful save marks the section's line in the rating grid as changed; the test of
    // failing saves checks that the mark stays off.
    EXPECT_TRUE(gaGridRows[size_t(section)].RiskChanged);
    // Much of this row was never entered: business, product type, territory "006", trigger and
    // factor are the new section's defaults. The blank jurisdiction is stored as an empty code and
    // the missing date as NULL.
    EXPECT_EQ(count("tpcasltysectw", "nature_of_business_cd = 'N259' AND prod_type_cd = 'EC' AND "
                                     "territory_cd = '006' AND jurisdiction_cd = '' AND pol_trigger_cd = '1' AND "
                                     "dep_prem_factor_pct = 100 AND tot_min_prem_amt = 5000 AND "
                                     "remarks_txt = 'Over the primary''s limit' AND one_retro_dt IS NULL"),
              "1");
    // The details have no ids until the save, which numbers them 1 and 2 in row order.
    EXPECT_EQ(count("tpcasltydtlw", "detail_id = 1 AND oper_txt = 'Warehousing' AND prem_basis_cd = 'PY' AND "
                                    "value_amt = 1000 AND prem_rt_pct = 2.5 AND prem_amt = 25"),
              "1");
    EXPECT_EQ(count("tpcasltydtlw", "detail_id = 2 AND oper_txt = 'Haulage' AND prem_amt = 40"), "1");

    s = open();
    g = s->sprdGenLiab;
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->TextMatrix(1, F::kColOperations), "Warehousing");
    EXPECT_EQ(g->TypeComboBoxCurSel(1, F::kColBasis), 2);
    EXPECT_EQ(g->TextMatrix(1, F::kColPremium), "25.00");
    // 25 calculated in the first row plus 40 typed in the second.
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(65));
    EXPECT_EQ(s->txtMinAmt->Value(), Currency::fromWhole(5000));
    EXPECT_EQ(s->txtRemarks->text(), "Over the primary's limit");
    EXPECT_TRUE(s->optPolTrigger(1)->isChecked());
    EXPECT_EQ(s->cmbTerritory->currentIndex(), 3);
    EXPECT_EQ(gobjCasSect->getDtlObjAt(2)->detailID, 2);
}

TEST_F(ExcessCasualtyTest, ARemovedStoredRowIsDeletedBeforeTheInsertsAndTheOthersKeepTheirIds) {
    storeSection();
    storeDetail(7, "Warehousing", "1000", "2.5", "25");
    storeDetail(9, "Haulage", "800", "0.5", "4");
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_TRUE(s->optPolTrigger(0)->isChecked());
    EXPECT_EQ(s->txtDepFac->text(), "80.00");
    EXPECT_EQ(s->cmbTerritory->currentText(), "Asia Pacific");
    g->SetActiveCell(F::kColOperations, 1);
    s->cmdDelGenLiabRow->click();
    // Drops the calls of the load, so that the search below finds only those of the save.
    QFile::remove(windir->file("TRACE.DAT"));
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
    const QStringList calls = casualtyCalls();
    // Gives the position of the first call that starts with the text, or -1 if there is none.
    const auto at = [&calls](const char* start) {
        for (int i = 0; i < calls.size(); ++i)
            if (calls[i].startsWith(QLatin1String(start))) return i;
        return -1;
    };
    const int remove = at("CL_CHN_TPCASLTYDTLW_PRD"), insert = at("CL_CHN_TPCASLTYDTLW_PRI");
    ASSERT_GE(remove, 0) << calls.join("\n").toStdString();
    // This also proves that the insert was sent: remove is at least 0, so an insert not found, at
    // -1, would fail the comparison.
    EXPECT_LT(remove, insert);
    EXPECT_TRUE(calls[remove].contains(u", 7, 'NS'")) << calls[remove].toStdString();
    // The remaining detail is now row 1 of the grid but is written under its stored id 9, not
    // under its position.
    EXPECT_TRUE(calls[insert].contains(u", 1, 1, 9, ' '")) << calls[insert].toStdString();
    EXPECT_EQ(count("tpcasltydtlw"), "1");
    EXPECT_EQ(count("tpcasltydtlw", "detail_id = 9 AND oper_txt = 'Haulage'"), "1");
}

TEST_F(ExcessCasualtyTest, ASaveThatFailsLeavesNothingWrittenAndTheScreenOpen) {
    // A factor that is no number from 0 to 100: the screen says why before anything is sent.
    gaGridRows[size_t(section)].RiskChanged = false;
    F* s = open();
    limitChosen(s);
    type(s->sprdGenLiab, 1, F::kColPremium, "10");
    // An empty factor is reported in a message box and not in the list of findings, and the form
    // stays open, so the test goes on with the same one.
    s->txtDepFac->clear();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<24607>"});
    EXPECT_FALSE(closed());
    EXPECT_FALSE(gaGridRows[size_t(section)].RiskChanged);

    // A detail the server refuses after the section row went: the section goes back too.
    s->txtDepFac->setText("100");
    s->cmdAddGenLiab->click();
    type(s->sprdGenLiab, 2, F::kColPremium, "10");
    // Set straight in the model, because the grid offers only listed codes. It is put on the
    // second row so that the section and the first detail are already sent when the refusal comes.
    gobjCasSect->getDtlObjAt(2)->dedTypeCd = QStringLiteral("NOPE");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_FALSE(closed());
    EXPECT_FALSE(boxes->texts().contains("<12104>"));
    EXPECT_FALSE(gaGridRows[size_t(section)].RiskChanged);
    // Both tables are empty, so the section row and the first detail, which had gone through, were
    // undone together with the refused one.
    EXPECT_EQ(count("tpcasltysectw"), "0");
    EXPECT_EQ(count("tpcasltydtlw"), "0");
    EXPECT_EQ(gobjCasSect->getDtlObjAt(1)->detailID, -1);  // no id from a save undone
}

TEST_F(ExcessCasualtyTest, TheLoadReadsBlankCodesAsNoChoiceAndOldDatesAsNone) {
    storeSection("remarks_txt, one_retro_dt, jurisdiction_cd", "'Clerk''s note', '1900-01-01T00:00:00.000', ''");
    // A separate update, because storeSection() already names these two columns and a statement
    // cannot list a column twice.
    server->sql("UPDATE tpcasltysectw SET nature_of_business_cd = '', territory_cd = '' WHERE wip_no = '0000000042'");
    F* s = open();
    EXPECT_EQ(s->cmbBusiness->currentIndex(), -1);  // not the first code
    EXPECT_EQ(s->cmbTerritory->currentIndex(), 0);  // the blank item, not "006"
    EXPECT_EQ(s->cmbJurisdiction->currentIndex(), 0);
    EXPECT_EQ(s->txtRemarks->text(), "Clerk's note");
    EXPECT_FALSE(gobjCasSect->oneRetroDt.isValid());
    EXPECT_EQ(s->sprdGenLiab->MaxRows(), 0);  // a stored section without rows gets none
    // The blank business has to be chosen and a row added before OK will save. The limit needs
    // nothing, since storeSection() stored one.
    s->cmbBusiness->setCurrentIndex(0);
    s->cmdAddGenLiab->click();
    type(s->sprdGenLiab, 1, F::kColPremium, "10");
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString();
    // Blank codes go back as blank and not as the first item of their lists, and the old date
    // comes back as NULL.
    EXPECT_EQ(count("tpcasltysectw", "territory_cd = '' AND jurisdiction_cd = '' AND one_retro_dt IS NULL AND "
                                     "remarks_txt = 'Clerk''s note'"),
              "1");
    // The apostrophe has to be doubled in the call itself, or the text would end early; the trace
    // shows the call as it was sent.
    const QStringList calls = casualtyCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const QString& c) { return c.contains(u"'Clerk''s note'"); }));
}

TEST_F(ExcessCasualtyTest, TheTransactionsThatOnlyLookShowTheSectionAndCloseWithoutSaving) {
    storeSection();
    storeDetail(7, "Warehousing", "1000", "2.5", "25");
    // ES is to be edited or only looked at depending on the endorsement code: 80 and 81 only show,
    // 20 can be edited. QS and XS only show without one, and QS alone reads with flag 1.
    const struct {
        const char* mode;
        const char* endorsement;
        bool viewOnly;
        const char* flag;  // the enquiry flag of the reads
    } cases[] = {
        {"QS", "", true, "1"}, {"XS", "", true, "0"}, {"ES", "80", true, "0"},
        {"ES", "81", true, "0"}, {"ES", "20", false, "0"}, {"NS", "", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.endorsement);
        QFile::remove(windir->file("TRACE.DAT"));
        F* s = open(c.mode, c.endorsement);
        const QStringList calls = casualtyCalls();
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_TRUE(calls.first().startsWith(u"CL_CHN_TPCASLTYSECTW_PRS '0000000042', '01', "));
        EXPECT_TRUE(calls.first().endsWith(QStringLiteral(", 1, 1, ") + QLatin1String(c.flag)))
            << calls.first().toStdString();
        EXPECT_EQ(s->sprdGenLiab->OperationMode() == forms::Grid::OperationReadOnly, c.viewOnly);
        // The enquiry finds no issued copy and shows a new section's defaults, its Add left as it is.
        const bool stored = c.flag == std::string("0");
        EXPECT_EQ(s->cmdAddGenLiab->isEnabled(), !(c.viewOnly && stored));
        // One row in every case, for two reasons: flag 0 loads the stored detail, and the enquiry
        // gets a new section's default row.
        EXPECT_EQ(s->sprdGenLiab->MaxRows(), 1);
        s->cmdCancel->click();
        if (!c.viewOnly) EXPECT_EQ(boxes->texts(), QStringList{"<12099>"});  // answered: the first button
        else EXPECT_TRUE(boxes->texts().isEmpty());
        if (c.viewOnly) {
            EXPECT_TRUE(closed());
            // A fresh form is edited from code, past the read-only grid. OK must still close it
            // without a message and leave the stored premium at 25.
            F* again = open(c.mode, c.endorsement);
            type(again->sprdGenLiab, 1, F::kColPremium, "99");
            again->cmdOK->click();
            EXPECT_TRUE(closed());
            EXPECT_TRUE(boxes->texts().isEmpty());
            EXPECT_EQ(count("tpcasltydtlw", "prem_amt = 25"), "1");
        }
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
