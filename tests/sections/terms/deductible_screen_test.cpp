// The deductible screen over a worksheet of WIP W1 whose third line is section 2 (code 1) of
// location 1: the load of the stored terms and remarks with the deductible cell over them, the
// field rules, OK writing the terms, the day counts and the class of a line "06" product in one
// transaction before the cell, the view-only modes, and the remarks editor's buttons. Keys and
// clicks are QTest's on the shown screen.
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/terms/deddetl_cr.h"
#include "sections/terms/frmDeductDet.h"
#include "tests/sections/terms/worksheet_row_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace deddetl_cr;

// The fixture keeps one screen at a time and compares what the screen did as short strings, read
// from three places: the message boxes, the worksheet cell and the tables. A test sets the stored
// rows, the cell and the mode first and then calls open(), because the screen loads its fields
// from them.
class DeductibleScreenTest : public WorksheetRowTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A fatal failure or a skip in the base only leaves the base function, so it is asked for
        // here; the lines below need a session that came up.
        if (HasFatalFailure() || IsSkipped()) return;
        // Message numbers; the tests below find 592, 1781 and 1782 again as box texts such as
        // "<1781>".
        startOn({592, 1752, 1780, 1781, 1782});
        gstrMajorlineCd = "01";
    }
    // The screen goes first, while the fixture's server and worksheet still stand. The pointer may
    // already be null, which delete accepts, and the posted deletions are run at once because no
    // event loop follows to do it.
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WorksheetRowTest::TearDown();
    }
    // Puts one terms row for location 1, section code 1 into the table. pct and amount go in
    // unquoted, so they must be valid SQL numbers. For tdeductdet, issued adds the five policy key
    // values; it must start with a comma and follow the order of the five column names. The SIR
    // and other fields are fixed, so a test can tell them from the defaults of a row without
    // terms.
    void storeDetail(const char* type, const char* pct, const char* amount, const char* table = "tdeductdetw",
                     const char* issued = "") {
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd, ded_type_cd, "
                                   "ded_pct, ded_amt, ded_handling_fg, sir_type_cd, sir_handling_fg, sir_territory_cd, "
                                   "oth_handling_fg%5) VALUES ('W1', '1', 1, 1, 0, 0, '%2', %3, %4, '2', 'P', '1', 'HK', "
                                   "'2'%6)")
                        .arg(QLatin1String(table), QLatin1String(type), QLatin1String(pct), QLatin1String(amount),
                             *issued ? QStringLiteral(", policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                                      "endorsement_no")
                                     : QString(),
                             QLatin1String(issued)));
    }
    // Counts the whole table with no filter on the WIP, so "0" means that nothing at all was
    // written there.
    QString count(const char* table) {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).rows[0][0].toString();
    }
    // Type, percentage and amount in one string, for example "P 1 100". Without a row the result
    // is a null string, which compares equal to "", and so "" in a test means that the terms are
    // gone.
    QString detail() {
        const auto r = server->sql("SELECT ded_type_cd, ded_pct, ded_amt FROM tdeductdetw WHERE wip_no = 'W1'");
        if (r.rows.isEmpty()) return QString();
        return r.rows[0][0].toString() + u' ' + amount(r.rows[0][1]) + u' ' + amount(r.rows[0][2]);
    }
    // The day counts live in the remarks table under item number 0, while the remarks themselves
    // count from 1. Each row becomes "days/working days", so 3 and 2 give "3/2", and an empty list
    // means that no such row exists.
    QStringList dayCounts() {
        QStringList out;
        for (const auto& r : server->sql("SELECT days_cnt, working_days_cnt FROM tdeductremw WHERE item_no = 0").rows)
            out << r[0].toString() + u'/' + r[1].toString();
        return out;
    }
    // Replaces any earlier screen, so a second call shows what was really stored and not what the
    // old fields held. The boxes are cleared too, which leaves only this screen's messages to
    // compare. The window is made active so that focus and keys reach its fields.
    frmDeductDet* open() {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes->clear();
        screen = new frmDeductDet;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    // The deductible cell as the worksheet shows it once the row took it: the text written, then
    // the worksheet's own ending.
    void expectCell(const char* written) const {
        // Any text starts with an empty one, so an expected empty cell needs the exact comparison
        // below.
        if (*written) EXPECT_TRUE(cell().startsWith(QLatin1String(written))) << cell().toStdString();
        else EXPECT_EQ(cell(), "");
    }
    // The code sits in the list text from offset 61 on, behind the visible description. A code
    // that is not in the list leaves the selection as it was, without a failure here.
    void chooseType(const char* code) {
        for (int i = 0; i < forms::ListCount(screen->cboDedType); ++i)
            if (forms::List(screen->cboDedType, i).mid(61).trimmed() == QLatin1String(code))
                forms::setListIndex(screen->cboDedType, i);
    }
    QString typeCode() const { return forms::ListText(screen->cboDedType).mid(61).trimmed(); }
    // Row 0 holds the headings, so reading starts at 1. Each row is "number/remark", and the empty
    // row reads "/".
    QStringList remarkRows() const {
        QStringList out;
        for (int r = 1; r < screen->grdRemarks->Rows(); ++r)
            out << screen->grdRemarks->TextMatrix(r, 0) + u'/' + screen->grdRemarks->TextMatrix(r, 1);
        return out;
    }
    // One letter for each enabled button and a dash for a disabled one, in the order Add, Modify,
    // Delete: "A--" means that only Add can be clicked.
    QString buttons() const {
        QString out;
        out += screen->cmdAdd->isEnabled() ? u'A' : u'-';
        out += screen->cmdModify->isEnabled() ? u'M' : u'-';
        out += screen->cmdDelete->isEnabled() ? u'D' : u'-';
        return out;
    }
    // row counts the heading, as the grid's own calls do, but item() counts from the first data
    // row, so row 2 is item row 1. The current cell is set first, and the real click then lets the
    // screen react to the selection.
    void pickRemark(int row) {
        screen->grdRemarks->setRow(row);
        screen->grdRemarks->setCol(1);
        QTest::mouseClick(screen->grdRemarks->viewport(), Qt::LeftButton, {},
                          screen->grdRemarks->visualItemRect(screen->grdRemarks->item(row - 1, 1)).center());
    }
    // The null test must come first, since the screen may have been deleted by closing and not
    // just hidden.
    bool closed() const { return screen.isNull() || !screen->isVisible(); }
    QString cell() const { return spread->GetText(8, kSectionLine); }

    // Turns null by itself when the screen is deleted, so neither closed() nor the next open()
    // touches a dead window.
    QPointer<frmDeductDet> screen;
};

TEST_F(DeductibleScreenTest, ARowWithoutTermsOpensOnTypeAWithNonRankingAndOneEmptyRemarkRow) {
    open();
    EXPECT_EQ(typeCode(), "A");
    for (QRadioButton* option : {screen->optDedNonRanking, screen->optSIRNonRanking, screen->optOtherNonRanking})
        EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
    EXPECT_EQ(remarkRows(), QStringList{"/"});
    EXPECT_EQ(screen->grdRemarks->TextMatrix(0, 0), "Item No");
    EXPECT_EQ(buttons(), "---");
    // The SIR and other frames lie below the client area.
    EXPECT_GE(screen->fraSIR->mapTo(screen, QPoint()).y(), screen->height());
}

TEST_F(DeductibleScreenTest, TheCellsAmountAndPercentageWinOverTheStoredOnes) {
    storeDetail("P", "1", "100");
    // The cell disagrees with the stored row in both figures: 2,500 against 100 and 5 against 1.
    // Type, SIR handling and territory have no place in the cell and still come from the row.
    spread->SetText(8, kSectionLine, "A-2,500.00/P-5");
    open();
    EXPECT_EQ(typeCode(), "P");
    EXPECT_EQ(screen->txtDedAmount->text(), "2,500.00");
    EXPECT_EQ(screen->txtDedPercentage->text(), "5.0000");
    EXPECT_TRUE(screen->optSIRZUBHandling->isChecked());
    EXPECT_EQ(forms::ListText(screen->cboSIRTerritory).mid(61).trimmed(), "HK");
}

TEST_F(DeductibleScreenTest, OkWritesTheTermsAndTheCellAndTypeARemovesTheTerms) {
    // A zero or empty figure is stored as 0 and left out of the cell, so 1000 with 0 gives only
    // "A-1,000.00". Type A empties the cell and removes the terms row even with 500 typed, and
    // leaves a day count row of 0/0.
    const struct {
        const char* type;
        const char* amount;
        const char* percentage;
        const char* cell;
        const char* stored;
        QStringList days;
    } cases[] = {
        {"P", "1000", "0", "A-1,000.00", "P 0 1000", {}},
        {"P", "", "12.5", "P-12.5000", "P 12.5 0", {}},
        {"A", "500", "", "", "", {"0/0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + c.amount);
        // Each case starts from the same stored row and cell, so the day counts of an earlier case
        // must not remain.
        server->sql("DELETE FROM tdeductremw");
        storeDetail("P", "1", "100");
        spread->SetText(8, kSectionLine, "A-100.00");
        open();
        chooseType(c.type);
        type(screen->txtDedAmount, QString::fromLatin1(c.amount));
        type(screen->txtDedPercentage, QString::fromLatin1(c.percentage));
        // Moves the focus out of the percentage before OK, so what the field does on being left is
        // done by then.
        screen->txtDedAggregate->setFocus();
        click(screen->cmdOK);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(closed());
        expectCell(c.cell);
        EXPECT_EQ(detail(), c.stored);
        EXPECT_EQ(dayCounts(), c.days);
        // Without this the next case's storeDetail would add a second row for the same section.
        server->sql("DELETE FROM tdeductdetw");
    }
}

TEST_F(DeductibleScreenTest, DaysGoIntoTheDayCountRowAndABadNumberStopsOkWithNothingWritten) {
    open();
    chooseType("P");
    type(screen->intNoOfDays, "3");
    type(screen->intNoOfWorkingDays, "2");
    type(screen->txtDedAmount, "12a");
    click(screen->cmdOK);
    // The check comes before any write: both tables are still empty after the refusal, although
    // the day counts were valid.
    EXPECT_EQ(boxes->texts(), QStringList{"<1781>"});
    EXPECT_FALSE(closed());
    EXPECT_EQ(count("tdeductdetw"), "0");
    EXPECT_EQ(count("tdeductremw"), "0");
    type(screen->txtDedAmount, "100");
    boxes->clear();
    type(screen->txtSIRAggregate, "x");
    click(screen->cmdOK);
    EXPECT_EQ(boxes->texts(), QStringList{"<1782>"});
    type(screen->txtSIRAggregate, "");
    click(screen->cmdOK);
    EXPECT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    // The days typed before the two refusals are still in the fields and are saved by the third
    // OK.
    EXPECT_EQ(dayCounts(), QStringList{"3/2"});
    expectCell("A-100");
}

TEST_F(DeductibleScreenTest, APercentageAboveAHundredIsSaidAndBecomesZero) {
    open();
    chooseType("P");
    // No OK is needed here; the field itself reports the 101 and resets to 0.
    type(screen->txtOtherPercentage, "101");
    EXPECT_EQ(boxes->texts(), QStringList{"<592>"});
    EXPECT_EQ(screen->txtOtherPercentage->text(), "0");
}

TEST_F(DeductibleScreenTest, EnquiryAndCancellationOnlyShowTheTerms) {
    storeDetail("P", "1", "100");
    // The same section with other figures in the issued table, so the amount shown tells which
    // table was read: 700 for "QS" and 100 for "XS".
    storeDetail("P", "2", "700", "tdeductdet", ", '001', 'P1', 0, '000000', 0");
    const struct {
        const char* mode;
        const char* amount;
    } cases[] = {{"QS", "700.00"}, {"XS", "100.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = QString::fromLatin1(c.mode);
        open();
        EXPECT_EQ(screen->txtDedAmount->text(), c.amount);
        EXPECT_TRUE(screen->txtDedAmount->isReadOnly());
        EXPECT_FALSE(screen->cboDedType->isEnabled());
        EXPECT_TRUE(screen->txtRemarks->isReadOnly());
        click(screen->cmdOK);
        EXPECT_TRUE(closed());
        EXPECT_EQ(detail(), "P 1 100");
        open();
        click(screen->cmdCancel);
        // In these modes Cancel closes without a question, unlike the editing mode, where the
        // remarks test has to queue an answer.
        EXPECT_TRUE(boxes->texts().isEmpty());
        EXPECT_TRUE(closed());
    }
}

TEST_F(DeductibleScreenTest, TheClassBandsCompareExactAmounts) {
    const Currency none;
    // The upper limit belongs to the lower band: 25,000 is still "03", while 25,000.50 (250005000
    // units at four decimals) is "04". The half dollar would be lost if the amounts were rounded
    // to whole numbers first. Type A gives "01" whatever the amount.
    const struct {
        const char* type;
        Currency dollars;
        int days, working;
        const char* code;
    } cases[] = {
        {"P", Currency::fromWhole(25000), 0, 0, "03"},        {"P", Currency::fromUnits(250005000), 0, 0, "04"},
        {"P", Currency::fromWhole(100000), 0, 0, "04"},       {"P", Currency::fromUnits(1000005000), 0, 0, "05"},
        {"P", Currency::fromWhole(1000000), 0, 0, "05"},      {"P", Currency::fromWhole(1000001), 0, 0, "06"},
        {"A", Currency::fromWhole(5), 0, 0, "01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dollars.toShortText().toStdString());
        EXPECT_EQ(DeductibleClassCode(QString::fromLatin1(c.type), c.dollars, c.dollars, c.days, c.working), c.code);
    }
    // Without an amount the days decide: 6 working days give "08", 5 and 5 give "07", and no days
    // at all give "02". An amount together with a day gives "09".
    EXPECT_EQ(DeductibleClassCode("P", none, none, 0, 6), "08");
    EXPECT_EQ(DeductibleClassCode("P", none, none, 5, 5), "07");
    EXPECT_EQ(DeductibleClassCode("P", Currency::fromWhole(10), none, 1, 0), "09");
    EXPECT_EQ(DeductibleClassCode("P", none, none, 0, 0), "02");
}

TEST_F(DeductibleScreenTest, ALineSixProductStoresTheClassOfTheAmountInDollarsWithTheTerms) {
    gstrMajorlineCd = "06";
    server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, currency_cd, inception_dt) VALUES "
                "('001', 'W1', '1', 'USD', '2026-03-01T00:00:00.000')");
    // The rate of 7 shows whether a dollar amount is wrongly converted: 25,000.50 times 7 would
    // fall into "05" and divided by 7 into "03", but the class expected below is "04".
    server->sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES ('USD', '2026-02-01T00:00:00.000', 7)");
    open();
    chooseType("P");
    type(screen->txtDedAmount, "25000.50");
    click(screen->cmdOK);
    EXPECT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    const auto stored = [&] {
        const auto r = server->sql("SELECT section_cd, item_cd FROM tpprptyw_adtnl WHERE wip_no = 'W1' AND list_nm = "
                                   "'DEDUCTIBLE-TYPE-CODE'");
        QStringList out;
        for (const auto& row : r.rows) out << row[0].toString() + u'/' + row[1].toString();
        return out;
    };
    EXPECT_EQ(stored(), QStringList{"2/04"});
    // Saved again, the section keeps one class.
    open();
    // The type is not chosen again, as the reopened screen loads P from the first save. With the
    // amount gone, the 6 working days make the class "08", which replaces "04".
    type(screen->txtDedAmount, "");
    type(screen->intNoOfWorkingDays, "6");
    click(screen->cmdOK);
    EXPECT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), QStringList{"2/08"});

    // A class the server does not take undoes the terms with it, and the cell stays as it was.
    spread->SetText(8, kSectionLine, "A-9");
    open();
    type(screen->txtDedAmount, "300");
    // Set after open(), so that the load is over and the fault meets the insert of the class
    // during OK.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "CL_CHN_INS_TPPRPTYW_ADTNL_CHN");
    click(screen->cmdOK);
    EXPECT_FALSE(closed());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(cell(), "A-9");
    EXPECT_EQ(stored(), QStringList{"2/08"});
    // These are the figures of the second save; the 300 written before the failing insert was
    // rolled back.
    EXPECT_EQ(detail(), "P 0 0");
}

TEST_F(DeductibleScreenTest, RemarksAreWrittenAtOnceAndTheButtonsFollowTheSelection) {
    open();
    type(screen->txtRemarks, "first");
    EXPECT_EQ(buttons(), "A--");
    click(screen->cmdAdd);
    EXPECT_EQ(remarkRows(), QStringList{"1/first"});  // the empty row is used
    EXPECT_EQ(buttons(), "--D");
    type(screen->txtRemarks, "second");
    click(screen->cmdAdd);
    EXPECT_EQ(remarkRows(), (QStringList{"1/first", "2/second"}));

    // Picking a row copies its remark into the editor and enables all three buttons; after Add or
    // Modify only Delete stays enabled.
    pickRemark(1);
    EXPECT_EQ(screen->txtRemarks->text(), "first");
    EXPECT_EQ(buttons(), "AMD");
    type(screen->txtRemarks, "changed");
    click(screen->cmdModify);
    EXPECT_EQ(remarkRows(), (QStringList{"1/changed", "2/second"}));
    EXPECT_EQ(buttons(), "--D");

    pickRemark(2);
    click(screen->cmdDelete);
    EXPECT_EQ(remarkRows(), QStringList{"1/changed"});
    pickRemark(1);
    click(screen->cmdDelete);
    EXPECT_EQ(remarkRows(), QStringList{"/"});  // one empty row stays
    EXPECT_EQ(buttons(), "---");
    // The table is empty before any OK, so the deletions went to the server with the clicks.
    EXPECT_EQ(count("tdeductremw"), "0");

    // On the empty row Modify and Delete have nothing to change, and send nothing.
    type(screen->txtRemarks, "orphan");
    click(screen->cmdModify);
    click(screen->cmdDelete);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(remarkRows(), QStringList{"/"});
    // Cancel keeps what the buttons wrote.
    click(screen->cmdAdd);
    // Cancel asks a question in this mode, so the answer has to be waiting before the click.
    boxes->queueAnswer(forms::vbYes);
    click(screen->cmdCancel);
    EXPECT_TRUE(closed());
    open();
    // Numbering starts again at 1 once all remarks are deleted, and the reopened screen reads the
    // row from the table.
    EXPECT_EQ(remarkRows(), QStringList{"1/orphan"});
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
