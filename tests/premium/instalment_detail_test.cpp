// The instalment detail on a new business in work (W1, inception 2027-01-01): the arithmetic of
// the grid (equal split, amounts and percentages, the charge mode, totals as shown), the count box,
// the checks before saving in their order, the plans by transaction type, Save in one unit with
// its fractions, Close, and the conversion into the display currency.
#include "common/text/dates.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/gateways/gateways.h"
#include "platform/forms/event.h"
#include "premium/InstDet_cr.h"
#include "premium/frmInstalmentDetail.h"
#include "tests/premium/charges_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_procedures.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

// Expected dates go through DateToText, so they follow the text form the grid shows. The SQL
// helpers take ISO text instead.
QString day(int month, int dayOfMonth, int year = 2027) { return DateToText(QDate(year, month, dayOfMonth)); }

// Each test drives a real screen through these helpers: savedRow() plants stored rows, open()
// loads a screen, countTo(), dates() and type() act as the user, and shown(), totals() and
// written() read back the grid, the total boxes and the table. Stored rows and globals such as
// gstrAppMode have to be in place before open(), because the load picks the plan by them.
class InstalmentDetailTest : public ChargesTest {
protected:
    void SetUp() override {
        ChargesTest::SetUp();
        auto texts = testMessages();
        for (qint32 n = 810; n <= 835; ++n) texts.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrLoginID = "tester";
        gstrRecordTypeCd.clear();
        glCertNo = 0;
        glEndorNo = 0;
        gstrPolCurDesc = "Renminbi";
    }
    // The screen goes first, while the globals and the base fixture it may use still exist. The
    // conversion flag, the test answers and the conversion object are process-wide, so they are
    // reset here to keep the next test in the policy currency.
    void TearDown() override {
        delete screen.data();
        gbConvertDispCur = false;
        gateways::setConversionTestAnswers(std::nullopt);
        gobjCurrencyConv.reset();
        ChargesTest::TearDown();
    }
    // The previous screen is deleted so that a test can open several in turn. The premiums, the
    // tax text and the inception date are set before show(), since the load already uses them: a
    // renewal works out its amounts from the gross premium as it opens.
    frmInstalmentDetail& open(const char* gross = "1000", const char* tax = "100.00") {
        delete screen.data();
        screen = new frmInstalmentDetail;
        screen->cGrossPrem = *Currency::fromWire(QString::fromLatin1(gross));
        screen->cNetPrem = Currency::fromWhole(900);
        screen->strPremTax = QString::fromLatin1(tax);
        screen->dInceptDt = QDate(2027, 1, 1);
        screen->show();
        return *screen;
    }
    forms::Grid* grid() { return screen->sprInstDet; }
    // The count typed, then the box left.
    void countTo(const QString& n) {
        // Setting the text marks the count as edited, and the handler for leaving the box acts
        // only on an edited count. It is called directly, inside RunEvent, so the test does not
        // depend on real keyboard focus.
        screen->txtNumInst->setText(n);
        forms::RunEvent({}, [this] { return InstDet_cr::frmInstalmentDetail_txtNumInst_LostFocus_Core(*screen); });
    }
    // Percentage, premium and taxes of each row.
    QStringList shown() {
        QStringList out;
        for (int r = 1; r <= grid()->MaxRows(); ++r)
            out << grid()->TextMatrix(r, 3) + u'|' + grid()->TextMatrix(r, 4) + u'|' + grid()->TextMatrix(r, 5);
        return out;
    }
    QString totals() {
        return screen->txtTotPct->text() + u'|' + screen->txtTotGP->text() + u'|' + screen->txtTotTax->text();
    }
    // Fills the due dates from row 1 down without emitting Change, so the checks a typed date goes
    // through are not run here.
    void dates(std::initializer_list<QString> due) {
        int r = 0;
        for (const QString& d : due) grid()->setTextMatrix(++r, 2, d);
    }
    // A cell clicked, then typed into.
    void type(int col, int row, const QString& text, bool click = true) {
        // The last clicked column decides how an edit is recalculated, so the click has to come
        // before the change. Passing false for click leaves the screen without an entry column.
        if (click) Q_EMIT grid()->Click(col, row);
        grid()->setTextMatrix(row, col, text);
        Q_EMIT grid()->Change(col, row);
    }
    // The figures are put into the statement as they stand. Each arg() call fills the lowest
    // markers still open, so the calls must keep this order: table, extra columns and wip, then
    // the number, then the rest. For tinstall four more key columns are added, tying the row to
    // policy P7. A failed ASSERT_TRUE leaves only this helper, and the test runs on.
    void savedRow(int number, const char* due, const char* pct, const char* amount, const char* tax,
                  const char* table = "tinstallw", const char* wip = "W1") {
        ASSERT_TRUE(run(QStringLiteral("insert into %1 (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, "
                                       "install_dt, install_pct, install_amt, tax_amt%2) values ('%3', '1', %4, '001', "
                                       "'%5', %6, %7, %8%9)")
                            .arg(QLatin1String(table),
                                 QLatin1String(qstrcmp(table, "tinstall") == 0
                                                   ? ", policy_no, certificate_no, renewal_cert_no, endorsement_no"
                                                   : ""),
                                 QLatin1String(wip))
                            .arg(number)
                            .arg(QLatin1String(due), QLatin1String(pct), QLatin1String(amount), QLatin1String(tax),
                                 QLatin1String(qstrcmp(table, "tinstall") == 0 ? ", 'P7', 0, '000000', 0" : ""))));
    }
    QVector<QStringList> written() {
        return rows("select install_no, install_dt, install_end_dt, install_pct, install_amt, tax_amt, tax_fraction, "
                    "userid_cd from tinstallw where wip_no = 'W1' order by install_no");
    }
    QString chargeMode() { return rows("select inst_charge_mode_cd from tpolicyw where wip_no = 'W1'").value(0).value(0); }
    // The QPointer turns null when the screen is deleted, and a screen that still exists may
    // merely be unloaded. Either counts as closed.
    bool closed() const { return screen.isNull() || !forms::isLoaded(screen.data()); }
    QPointer<frmInstalmentDetail> screen;
};


TEST_F(InstalmentDetailTest, EqualSplitShowsEachCellAtItsDecimalsAndOkMovesTheDifferencesIntoThePlan) {
    const struct {
        bool upfront;
        QStringList split, splitTotals, adjusted;
    } cases[] = {
        {false,
         {"33.3333|333.33|33.33", "33.3333|333.33|33.33", "33.3333|333.33|33.33"},
         {"99.9999|999.99|99.99"},
         {"33.3333|333.33|33.33", "33.3333|333.33|33.33", "33.3334|333.34|33.34"}},
        // Up front: the first instalment carries every tax; only the last row's premium moves.
        {true,
         {"33.3333|333.33|100.00", "33.3333|333.33|", "33.3333|333.33|"},
         {"99.9999|999.99|100.00"},
         {"33.3333|333.33|100.00", "33.3333|333.33|", "33.3334|333.34|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upfront);
        boxes->clear();
        open();
        // optExclude is the up-front mode, stored as U on saving; optInclude spreads the taxes and
        // is stored as D.
        if (c.upfront) forms::setValue(screen->optExclude, 1);
        countTo("3");
        screen->cmdDivide->click();
        EXPECT_EQ(shown(), c.split);
        EXPECT_EQ(totals(), c.splitTotals[0]);
        dates({day(1, 1), day(5, 1), day(9, 1)});
        // The answer has to wait in the queue before the call, because the box is shown and
        // answered inside ValidateRows.
        boxes->queueAnswer(forms::vbOK);
        EXPECT_TRUE(screen->ValidateRows());
        EXPECT_EQ(boxes->texts(), QStringList{"<810>, \r\n<824>"});
        EXPECT_EQ(shown(), c.adjusted);
        EXPECT_EQ(totals(), "100.0000|1,000.00|100.00");
        // Exact totals pass without a question.
        boxes->clear();
        EXPECT_TRUE(screen->ValidateRows());
        EXPECT_TRUE(boxes->boxes().isEmpty());
    }
    // Cancel keeps the plan as it was.
    open();
    countTo("3");
    screen->cmdDivide->click();
    dates({day(1, 1), day(5, 1), day(9, 1)});
    boxes->queueAnswer(forms::vbCancel);
    // Cancel makes the check fail, so a save would stop here, and the 0.01 stays missing from the
    // totals.
    EXPECT_FALSE(screen->ValidateRows());
    EXPECT_EQ(totals(), "99.9999|999.99|99.99");
}

TEST_F(InstalmentDetailTest, AnEditRecalculatesByTheLastClickedColumn) {
    // A tax of 80 differs from the percentages, so a tax worked out from the wrong base would
    // show: 250 of 1,000 is 25 percent, and 25 percent of 80 is 20.00.
    open("1000", "80");
    countTo("2");
    // Amount mode: 250.00 is a quarter, with a quarter of the taxes.
    type(4, 1, "250");
    EXPECT_EQ(shown(), (QStringList{"25.0000|250.00|20.00", "||"}));
    EXPECT_EQ(totals(), "25.0000|250.00|20.00");
    // Percentage mode: 40 percent of 1,000.00.
    forms::setValue(screen->optPercentage, 1);
    // Only the column of the chosen entry mode can be typed into; the other one is worked out from
    // it and therefore locked.
    EXPECT_TRUE(grid()->CellLocked(1, 4));
    EXPECT_FALSE(grid()->CellLocked(1, 3));
    EXPECT_EQ(grid()->CellBackColor(1, 3), 65535);
    // Row 1 keeps the figures worked out in amount mode. The new row adds 400.00 and 40 percent of
    // 80, which is 32.00, so the totals reach 65 percent while the plan is still incomplete.
    type(3, 2, "40");
    EXPECT_EQ(shown(), (QStringList{"25.0000|250.00|20.00", "40.0000|400.00|32.00"}));
    EXPECT_EQ(totals(), "65.0000|650.00|52.00");
    // Up front: the whole tax in the first row; back again, spread by the entry column.
    forms::setValue(screen->optExclude, 1);
    // The whole 80.00 moves to row 1 although the plan covers only 65 percent so far. The tax cell
    // of row 2 becomes empty, not 0.00.
    EXPECT_EQ(shown(), (QStringList{"25.0000|250.00|80.00", "40.0000|400.00|"}));
    forms::setValue(screen->optInclude, 1);
    EXPECT_EQ(shown(), (QStringList{"25.0000|250.00|20.00", "40.0000|400.00|32.00"}));

    // Before any click an edit recalculates nothing.
    open("1000", "80");
    // The cell keeps the raw text 500, neither formatted nor turned into a percentage, and the
    // totals stay at zero.
    type(4, 1, "500", false);
    EXPECT_EQ(shown(), QStringList{"|500|"});
    EXPECT_EQ(totals(), "0.0000|0.00|0.00");
}

// Due dates are dates from the inception (01/01/2027 here) to the same day a year later, written as
// the office writes a short date; anything else leaves the cell empty for the user to enter again.
TEST_F(InstalmentDetailTest, DueDatesAreDatesWithinTheYearFromInception) {
    open("1000", "80");
    countTo("2");
    // Both ends of the year are accepted: 01/01/2027 and 1/1/2028 stay, while one day before or
    // after is emptied. An ISO date is accepted too and rewritten in the office form.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"01/01/2027", "01/01/2027"}, {"2027-06-30", "06/30/2027"}, {"1/1/2028", "01/01/2028"},
        {"12/31/2026", ""},           {"01/02/2028", ""},           {"13/45/2027", ""},
        {"soon", ""},                 {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(2, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(grid()->TextMatrix(2, 2), QString::fromLatin1(c.kept));
    }
}

TEST_F(InstalmentDetailTest, TheCountBoxTakesDigitsAndChecksTheCountWhenLeft) {
    open();
    // The handler takes the key by reference and sets it to 0 to drop the character. Code 8 is
    // Backspace, which has to pass or the box could not be corrected.
    qint16 key = 'a';
    InstDet_cr::frmInstalmentDetail_txtNumInst_KeyPress_Core(*screen, key);
    EXPECT_EQ(key, 0);
    for (qint16 kept : {qint16('7'), qint16(8)}) {
        key = kept;
        InstDet_cr::frmInstalmentDetail_txtNumInst_KeyPress_Core(*screen, key);
        EXPECT_EQ(key, kept);
    }
    // The cases run on one screen, each starting from the rows the one before left. 17 rows pass
    // without a question and 18 raise 831. A refused 0 or empty count leaves the 17 rows in the
    // grid, and 3 cuts the grid down. An answer of 0 means that none is queued.
    const struct {
        QString count;
        int answer;  // to 831
        QStringList asked;
        int rows;
        QString box;  // the count box after
    } cases[] = {
        {"17", 0, {}, 17, "17"},
        {"0", 0, {"<830>"}, 17, "0"},
        {"", 0, {"<834>"}, 17, ""},
        {"18", forms::vbNo, {"<831>"}, 17, "17"},  // the box says what the grid holds
        {"18", forms::vbYes, {"<831>"}, 18, "18"},
        {"3", 0, {}, 3, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        boxes->clear();
        if (c.answer) boxes->queueAnswer(c.answer);
        countTo(c.count);
        EXPECT_EQ(boxes->texts(), c.asked);
        EXPECT_EQ(grid()->MaxRows(), c.rows);
        EXPECT_EQ(screen->txtNumInst->text(), c.box);
        EXPECT_EQ(grid()->TextMatrix(c.rows, 1), QString::number(c.rows));
        // The mark is cleared even after a refused count, so leaving the box a second time does
        // not repeat the message.
        EXPECT_FALSE(screen->m_bCountEdited);
    }
    // Left unedited: nothing.
    boxes->clear();
    forms::RunEvent({}, [this] { return InstDet_cr::frmInstalmentDetail_txtNumInst_LostFocus_Core(*screen); });
    EXPECT_TRUE(boxes->boxes().isEmpty());
    // A count typed and not left is checked before the split: it never writes past the grid.
    boxes->queueAnswer(forms::vbNo);
    // No handler for leaving the box is run here, so the click on Divide has to check the 40
    // itself. The answer No puts the count back to the 3 rows of the grid, and the split then
    // covers those.
    screen->txtNumInst->setText("40");
    screen->cmdDivide->click();
    EXPECT_EQ(grid()->MaxRows(), 3);
    EXPECT_EQ(shown(), (QStringList(3, "33.3333|333.33|33.33")));
    // Empty: nothing divided.
    screen->txtNumInst->clear();
    // Clearing the box marks it as edited again. The mark is taken off by hand so that the click
    // meets an empty count that is not waiting for its check.
    screen->m_bCountEdited = false;
    grid()->setTextMatrix(1, 4, QString());
    screen->cmdDivide->click();
    EXPECT_EQ(grid()->TextMatrix(1, 4), QString());
}

TEST_F(InstalmentDetailTest, InputsThatCannotBeDividedAreRefusedWithAMessage) {
    const struct {
        const char* gross;
        const char* tax;
        QString message;
    } cases[] = {{"0", "100", "<832>"}, {"1000", "ten", "<833>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        open(c.gross, c.tax);
        boxes->clear();
        countTo("2");
        screen->cmdDivide->click();
        // value(0) gives an empty string when no box was shown, so a missing message fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(boxes->texts().value(0), c.message);
        EXPECT_EQ(shown(), (QStringList{"||", "||"}));
    }
    // A blank tax is none.
    open("1000", "");
    countTo("2");
    screen->cmdDivide->click();
    EXPECT_EQ(shown(), (QStringList{"50.0000|500.00|0.00", "50.0000|500.00|0.00"}));
}

// Every case expects exactly one message, so the checks stop at the first failure. In the first
// case row 2 lacks its date, percentage and amount, and only the date is reported. The first due
// date has to be the inception date itself, and equal dates have a message of their own, apart
// from dates out of order.
TEST_F(InstalmentDetailTest, ValidateRowsChecksRowsThenDatesInOrder) {
    const struct {
        const char* what;
        QStringList dates;
        QStringList pcts;
        QStringList amounts;
        QString message;
    } cases[] = {
        {"no due date", {day(1, 1), ""}, {"50", ""}, {"500", ""}, "<814>"},
        {"the first row's percentage", {day(1, 1), day(2, 1)}, {"", "50"}, {"500", "500"}, "<817>"},
        {"an amount", {day(1, 1), day(2, 1)}, {"50", "50"}, {"500", "0"}, "<816>"},
        {"the first date", {day(1, 2), day(2, 1)}, {"50", "50"}, {"500", "500"}, "<811>"},
        {"an earlier date", {day(1, 1), day(3, 1), day(2, 1)}, {"50", "25", "25"}, {"500", "250", "250"}, "<815>"},
        {"the same date", {day(1, 1), day(1, 1)}, {"50", "50"}, {"500", "500"}, "<813>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("1000", "0");
        countTo(QString::number(c.dates.size()));
        boxes->clear();
        for (int r = 1; r <= c.dates.size(); ++r) {
            // The cells are set without a Change, so nothing is recalculated and the faulty values
            // reach ValidateRows as written.
            grid()->setTextMatrix(r, 2, c.dates[r - 1]);
            grid()->setTextMatrix(r, 3, c.pcts[r - 1]);
            grid()->setTextMatrix(r, 4, c.amounts[r - 1]);
        }
        EXPECT_FALSE(screen->ValidateRows());
        EXPECT_EQ(boxes->texts(), QStringList{c.message});
    }
}

TEST_F(InstalmentDetailTest, NewBusinessAndRenewalLoadTheSavedPlanOrStartOne) {
    // No saved rows: one numbered row, amount entry, taxes included; numbers and taxes locked.
    open();
    EXPECT_EQ(grid()->MaxRows(), 1);
    EXPECT_EQ(grid()->TextMatrix(1, 1), "1");
    EXPECT_TRUE(screen->optAmount->isChecked());
    EXPECT_TRUE(screen->optInclude->isChecked());
    EXPECT_TRUE(grid()->CellLocked(1, 1));
    EXPECT_TRUE(grid()->CellLocked(1, 5));
    EXPECT_FALSE(grid()->CellLocked(1, 4));
    EXPECT_EQ(screen->txtGrossPrem->text(), "1,000.00");
    EXPECT_EQ(screen->txtTaxes->text(), "100.00");
    EXPECT_EQ(screen->txtCcy->text(), "Renminbi");

    // Saved rows 2, 5, 7 of a policy with its number: shown 1, 2, 3; the stored charge mode.
    run("update tpolicyw set inst_charge_mode_cd = 'U' where wip_no = 'W1'");
    // The gaps in the numbers show that the rows are numbered anew on loading and do not keep
    // their stored numbers.
    savedRow(2, "2027-01-01T00:00:00.000", "50", "500", "100");
    savedRow(5, "2027-05-01T00:00:00.000", "30", "300", "0");
    savedRow(7, "2027-09-01T00:00:00.000", "20", "200", "0");
    gstrPolicyNo = "P7";
    open();
    EXPECT_EQ(grid()->MaxRows(), 3);
    EXPECT_EQ((QStringList{grid()->TextMatrix(1, 1), grid()->TextMatrix(2, 1), grid()->TextMatrix(3, 1)}),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(screen->txtNumInst->text(), "3");
    EXPECT_EQ(grid()->TextMatrix(2, 2), day(5, 1));
    EXPECT_EQ(shown(), (QStringList{"50.0000|500.00|100.00", "30.0000|300.00|0.00", "20.0000|200.00|0.00"}));
    EXPECT_EQ(totals(), "100.0000|1,000.00|100.00");
    EXPECT_TRUE(screen->optExclude->isChecked());

    // Renewal without saved rows: the expiring policy's shares, due dates left to the user.
    run("delete from tinstallw");
    savedRow(1, "2026-01-01T00:00:00.000", "25", "250", "10", "tinstall", "W7");
    savedRow(2, "2026-07-01T00:00:00.000", "75", "750", "90", "tinstall", "W7");
    // savedRow() does not fill tax_fraction, so it is set afterwards. The fractions differ from
    // the percentages on purpose of the check: premiums follow the percentage, 25 percent of 2,000
    // being 500.00, and taxes follow the fraction, 0.1 of 50 being 5.00.
    run("update tinstall set tax_fraction = 0.1 where install_no = 1");
    run("update tinstall set tax_fraction = 0.9 where install_no = 2");
    gstrAppMode = "RS";
    open("2000", "50");
    EXPECT_EQ(shown(), (QStringList{"25.0000|500.00|5.00", "75.0000|1,500.00|45.00"}));
    EXPECT_EQ(grid()->TextMatrix(1, 2), QString());
    EXPECT_EQ(screen->txtNumInst->text(), "2");
    EXPECT_TRUE(screen->cmdOk->isEnabled());
}

TEST_F(InstalmentDetailTest, OtherTransactionsShowTheirPlanReadOnly) {
    savedRow(1, "2027-01-01T00:00:00.000", "60", "600", "60");
    savedRow(2, "2027-06-01T00:00:00.000", "40", "400", "40");
    for (const char* m : {"ES", "XS"}) {
        SCOPED_TRACE(m);
        gstrAppMode = QString::fromLatin1(m);
        open();
        EXPECT_EQ(shown(), (QStringList{"60.0000|600.00|60.00", "40.0000|400.00|40.00"}));
        // ES adds up the totals, while XS leaves them empty although both show the same two rows.
        EXPECT_EQ(totals(), gstrAppMode == u"ES" ? QString("100.0000|1,000.00|100.00") : QString("||"));
        for (QWidget* w : std::initializer_list<QWidget*>{screen->txtNumInst, screen->fraTSF, screen->fraType,
                                                          screen->cmdDivide, screen->cmdOk})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(grid()->CellLocked(1, 3));
        EXPECT_TRUE(grid()->CellLocked(2, 6));
    }
    // Enquiry: the issued plan of the transaction.
    gstrAppMode = "QS";
    gstrPolicyNo = "P7";
    // The enquiry takes its plan from tinstall by policy number. The two rows still in tinstallw
    // for W1 must not appear.
    savedRow(1, "2026-03-01T00:00:00.000", "100", "70", "7", "tinstall", "W7");
    open();
    EXPECT_EQ(shown(), QStringList{"100.0000|70.00|7.00"});
    EXPECT_FALSE(screen->txtNumInst->isEnabled());
    // Marker rows: red, counted in the amounts and not in the percentage.
    screen->Load_Grid({{"1", "Jan  1 2027 12:00:00:000AM", "100", "70", "7"}, {"Endt", "NULL", "NULL", "5", "1"}});
    screen->ChangeForeColor();
    screen->AddInstAmt();
    EXPECT_EQ(grid()->CellForeColor(2, 1), 255);
    EXPECT_NE(grid()->CellForeColor(1, 1), 255);
    EXPECT_EQ(totals(), "100.0000|75.00|8.00");

    // A workstation with a decimal comma shows the saved figures in its marks, not misread.
    gstrDecimalSep = ",";
    gstrThousandSep = ".";
    // The stored text has a decimal point whatever the workstation uses. Read with the point as
    // thousands mark, 62.5000 would become 625,000.
    screen->Load_Grid({{"1", "Jan  1 2027 12:00:00:000AM", "62.5000", "1234.5000", "7.2500"}});
    EXPECT_EQ(shown(), QStringList{"62,5000|1.234,50|7,25"});
    // The marks are globals, so they are put back before the next open() formats its figures.
    gstrDecimalSep = ".";
    gstrThousandSep = ",";

    // A record type X or I empties the totals whatever the type.
    gstrAppMode = "ES";
    gstrRecordTypeCd = "I";
    // ES filled the totals above, so the record type alone empties them here.
    open();
    EXPECT_EQ(totals(), "||");
}

TEST_F(InstalmentDetailTest, SaveWritesTheChargeModeAndThePlanInOneUnit) {
    // Each row ends on the date the next one starts, and the last ends a year after inception.
    // Percentages are stored to two decimals, so 33.3334 becomes 33.3300. The third fraction stays
    // 0.3333 although its tax of 33.34 would be 0.3334 of 100.00. Up front the fractions are 1 and
    // 0, and an empty tax is written as 0.00.
    const struct {
        bool upfront;
        QVector<QStringList> rows;
    } cases[] = {
        {false,
         {{"1", "Jan  1 2027 12:00:00:000AM", "May  1 2027 12:00:00:000AM", "33.3300", "333.33", "33.33", "0.3333", "tester"},
          {"2", "May  1 2027 12:00:00:000AM", "Sep  1 2027 12:00:00:000AM", "33.3300", "333.33", "33.33", "0.3333", "tester"},
          {"3", "Sep  1 2027 12:00:00:000AM", "Jan  1 2028 12:00:00:000AM", "33.3300", "333.34", "33.34", "0.3333",
           "tester"}}},
        {true,
         {{"1", "Jan  1 2027 12:00:00:000AM", "May  1 2027 12:00:00:000AM", "33.3300", "333.33", "100.00", "1.0000", "tester"},
          {"2", "May  1 2027 12:00:00:000AM", "Sep  1 2027 12:00:00:000AM", "33.3300", "333.33", "0.00", "0.0000", "tester"},
          {"3", "Sep  1 2027 12:00:00:000AM", "Jan  1 2028 12:00:00:000AM", "33.3300", "333.34", "0.00", "0.0000",
           "tester"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upfront);
        // In the second pass this loads the plan the first pass saved; the split and the new dates
        // then replace it.
        open();
        if (c.upfront) forms::setValue(screen->optExclude, 1);
        countTo("3");
        screen->cmdDivide->click();
        dates({day(1, 1), day(5, 1), day(9, 1)});
        boxes->clear();
        boxes->queueAnswer(forms::vbOK);  // 810
        boxes->queueAnswer(forms::vbOK);  // 820
        const QStringList sent = sentDuring([this] { screen->cmdOk->click(); });
        EXPECT_EQ(boxes->texts().value(1), "<820>");
        EXPECT_TRUE(closed());
        // The second word of each statement is the procedure name. The shorter prefix matches both
        // the delete and the insert, so their order can be compared.
        QStringList calls;
        for (const QString& t : sent)
            if (t.contains("cl_cr_inst_charge_mode_pru") || t.contains("cl_cr_pol_install_pr")) calls << t.section(u' ', 1, 1);
        // The charge mode is written first, then the old plan is deleted, then each row is
        // inserted. Without the delete the second pass would leave six rows instead of three.
        EXPECT_EQ(calls, (QStringList{"cl_cr_inst_charge_mode_pru", "cl_cr_pol_install_prd", "cl_cr_pol_install_pri",
                                      "cl_cr_pol_install_pri", "cl_cr_pol_install_pri"}));
        EXPECT_EQ(written(), c.rows);
        EXPECT_EQ(chargeMode(), c.upfront ? "U" : "D");
    }
    // A refused insert leaves the stored plan and keeps the screen open with the plan.
    open();
    countTo("2");
    screen->cmdDivide->click();
    dates({day(1, 1), day(7, 1)});
    boxes->clear();
    // One answer is enough: 1,000.00 and 100.00 in two leave no difference to ask about, so only
    // the question to save comes up.
    boxes->queueAnswer(forms::vbOK);
    {
        // The refusal lasts to the end of this block. It strikes after the old rows were deleted,
        // so finding three rows afterwards proves that the delete was rolled back with the insert.
        RefusedProcedure refused("cl_cr_pol_install_pri", "Not now.");
        screen->cmdOk->click();
    }
    EXPECT_FALSE(closed());
    EXPECT_EQ(boxes->texts().last(), "<835>");
    EXPECT_EQ(written().size(), 3);
    EXPECT_EQ(chargeMode(), "U");
    // The screen opened in the stored mode U, which is why the first row carries the whole tax.
    EXPECT_EQ(shown(), (QStringList{"50.0000|500.00|100.00", "50.0000|500.00|"}));
}

TEST_F(InstalmentDetailTest, CloseAsksInNewBusinessAndSaveElsewhereClosesWithoutWriting) {
    open();
    boxes->queueAnswer(forms::vbCancel);
    screen->cmdCancel->click();
    EXPECT_FALSE(closed());
    EXPECT_EQ(boxes->texts(), QStringList{"<819>"});
    boxes->queueAnswer(forms::vbOK);
    screen->cmdCancel->click();
    EXPECT_TRUE(closed());

    // A type without a plan of its own.
    gstrAppMode = "CS";
    boxes->clear();
    open();
    // Recording starts after open(), so statements sent by the load are not counted.
    const QStringList sent = sentDuring([this] { screen->cmdOk->click(); });
    EXPECT_TRUE(closed());
    EXPECT_TRUE(matching(sent, "cl_cr_pol_install_pr").isEmpty());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// Adds a display currency to the screen tests, with a gateway that answers from a list. Every rate
// is 2, so a converted figure is easy to tell: it is double the stored one.
class InstalmentConversionTest : public InstalmentDetailTest {
protected:
    void SetUp() override {
        InstalmentDetailTest::SetUp();
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        gstrDispCurDesc = "US Dollar";
        gstrPrevDispCurDesc.clear();
        gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
    }
    // The codes answer the calls in order: {0, 145} lets the first call pass and fails the second.
    // With an empty list the calls succeed. It has to run before open(), which does the
    // converting.
    static void answer(std::vector<qint32> codes) {
        gateways::setConversionTestAnswers(
            gateways::ConversionTestAnswers{std::move(codes), ExchangeRate::fromUnits(2 * ExchangeRate::kScale)});
    }
    // The number of amounts in each call, in call order, which shows how the screen cut its
    // figures into blocks.
    static std::vector<int> counts() {
        std::vector<int> out;
        for (const auto& call : gateways::conversionTestCalls()) out.push_back(int(call.amounts.size()));
        return out;
    }
};

TEST_F(InstalmentConversionTest, TotalsThenTheGridInBlocksAndTheScreenLocked) {
    // Sixteen rows hold 32 amounts, a premium and a tax each. That is one row more than a block of
    // 30 takes, so the calls carry 2 totals, then 30, then 2. The rows add up to 1,000.00 and 100
    // percent, and only the first has a tax.
    for (int i = 1; i <= 16; ++i)
        savedRow(i, qPrintable(QDate(2027, 1, i).toString("yyyy-MM-ddT00:00:00.000")), "6.25", "62.50", i == 1 ? "100" : "0");
    answer({});
    gbConvertDispCur = true;
    open();
    EXPECT_EQ(counts(), (std::vector<int>{2, 30, 2}));
    EXPECT_EQ(totals(), "100.0000|2,000.00|200.00");
    EXPECT_EQ(grid()->TextMatrix(16, 4), "125.00");
    EXPECT_EQ(grid()->TextMatrix(1, 5), "200.00");
    EXPECT_TRUE(screen->windowTitle().contains("US Dollar"));
    EXPECT_FALSE(screen->cmdOk->isEnabled());
    EXPECT_FALSE(screen->txtNumInst->isEnabled());
    EXPECT_TRUE(grid()->CellLocked(1, 4));
    // Close with the display currency closes at once.
    screen->cmdCancel->click();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(InstalmentConversionTest, AFailingCodeIsShownAndLeavesThePolicyCurrency) {
    savedRow(1, "2027-01-01T00:00:00.000", "100", "1000", "100");
    // The first case fails on the totals, so the grid is never sent. The second fails on the grid
    // after the totals went through, and even then the totals must not stay doubled: the screen
    // shows one currency throughout.
    const struct {
        std::vector<qint32> codes;
        std::vector<int> calls;
    } cases[] = {{{145}, {2}}, {{0, 145}, {2, 2}}};
    for (const auto& c : cases) {
        answer(c.codes);
        gbConvertDispCur = true;
        boxes->clear();
        open();
        EXPECT_EQ(counts(), c.calls);
        EXPECT_EQ(boxes->texts(), QStringList{GetConversionReturnMessage(145)});
        EXPECT_EQ(totals(), "100.0000|1,000.00|100.00");
        EXPECT_EQ(grid()->TextMatrix(1, 4), "1,000.00");
        EXPECT_FALSE(screen->windowTitle().contains("US Dollar"));
    }
}

TEST_F(InstalmentConversionTest, BlankAmountsGoAsZeroAndStayBlankAndRenewalNeverCalls) {
    // A cancellation: empty totals.
    savedRow(1, "2027-01-01T00:00:00.000", "100", "1000", "100");
    // The empty tax is still sent, as zero, so the grid call carries two amounts. The cell stays
    // blank afterwards instead of showing 0.00.
    run("update tinstallw set tax_amt = NULL");
    gstrAppMode = "XS";
    answer({});
    gbConvertDispCur = true;
    open();
    EXPECT_EQ(counts(), (std::vector<int>{2, 2}));
    EXPECT_EQ(gateways::conversionTestCalls()[0].amounts, (std::vector<Currency>{Currency(), Currency()}));
    EXPECT_EQ(totals(), "||");
    EXPECT_EQ(grid()->TextMatrix(1, 4), "2,000.00");
    EXPECT_EQ(grid()->TextMatrix(1, 5), QString());

    // Renewal: nothing converted, yet the currency named and the screen locked.
    gstrAppMode = "RS";
    answer({});
    open();
    EXPECT_TRUE(counts().empty());
    EXPECT_TRUE(screen->windowTitle().contains("US Dollar"));
    EXPECT_FALSE(screen->cmdDivide->isEnabled());
    EXPECT_FALSE(screen->fraType->isEnabled());
    // The stored premium, not its double, although the title already names the display currency.
    EXPECT_EQ(grid()->TextMatrix(1, 4), "1,000.00");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
