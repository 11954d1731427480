// The liability rating details on a logged-in session over WIP W1, its section 1 of location 1
// with the worksheet's two risks in the row store: the load of the lines with the worksheet's
// risks and of the adjustment premiums (the schedule of the audit code when none is stored), the
// rate types and their arithmetic, the grid's messages on a click and a double-click, Delete, the
// tabs, and OK's checks and its save in one transaction. A choice in a list cell is the text it
// writes with the Change the user's edit raises.
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/terms/Ratedetl_cr.h"
#include "sections/terms/frmLiabRatingDet.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace Ratedetl_cr;

// The literal must parse as a wire-format amount. value() supplies no fallback, unlike the
// value_or in storedLines, so a mistyped literal cannot pass as zero.
Currency money(const char* text) { return Currency::fromWire(QString::fromLatin1(text)).value(); }

// SetUp must finish before a test opens the screen, because the screen takes its keys from
// globals, its risks from the row store and its inception date from the general information form.
// The base fixture supplies the server, the message boxes and the working directory used here.
class RatingDetailScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be tested here before anything relies on the session.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        // Each of these messages gets its own number as its text, so a test can compare "<577>"
        // and does not depend on the wording.
        for (qint32 n : {46, 432, 577, 602, 1752, 1786, 1787}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        // The file has to be written before gobjMessage reads it on the next line, otherwise the
        // numbered texts are not the ones loaded.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrEndtTypeCd.clear();
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrLoginID = "tester";
        gstrPolDetAuditFrequencyCd = "1";
        // The number and iteration here, in the globals above and in the rows the tests insert
        // must agree; W1 with iteration 1 is the key that joins them.
        keepInWork("W1", "1");
        sheet();
        // The current row is the section itself: location 1, section code 1, section number 1.
        // storeLine writes the same three values, which is how its rows belong to the section the
        // screen opens on.
        gGridRow = GridRow();
        gGridRow.Level = "S";
        gGridRow.LocNo = 1;
        gGridRow.SectCd = 1;
        gGridRow.SectNo = 1;
        ginfo = new QWidget;
        ginfo->setObjectName("frmGInfoML");
        auto* incept = new QLineEdit(ginfo);
        incept->setObjectName("txtInceptDt");
        // A month's last day is chosen on purpose: the schedule test counts its due dates from
        // here, and 31 January shows how shorter months are handled.
        incept->setText("01/31/2004");
        forms::markLoaded(ginfo);
        // The form is registered by name, so this text has to equal the object name given to the
        // widget above.
        gfrmGInfo.set("frmGInfoML");
    }
    void TearDown() override {
        // The screen goes before the general information form it was opened over. Both pointers
        // are QPointers, so one whose object is already gone yields null and the delete does
        // nothing.
        delete screen.data();
        delete ginfo.data();
        // Objects released with deleteLater wait for an event loop that no longer runs here, so
        // their deletion is forced now and does not spill into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gfrmGInfo.clear();
        GridClear();
        // Some tests change these globals and they outlive the fixture, so they go back to their
        // ordinary values for whatever runs next.
        gbConvertDispCur = false;
        gstrAppMode = "NS";
        SessionTest::TearDown();
    }
    // Location 1 with its public liability section and the section's two risks.
    static void sheet() {
        // The row store is global, so it is emptied first; otherwise rows from an earlier use
        // would remain beside the four added here.
        GridClear();
        const auto add = [](const char* level, qint32 risk, const char* name, qint16 parent) {
            GridRow row;
            GridEmptyRow(row);
            row.Level = QString::fromLatin1(level);
            row.Name = QString::fromLatin1(name);
            row.LocNo = 1;
            // A location row carries section 0, while section and risk rows carry 1. For "R" with
            // risk 2 the row gets location 1, section 1, risk 2.
            row.SectCd = row.SectNo = *level == 'L' ? 0 : 1;
            row.RiskCd = row.RiskNo = risk;
            row.Parent = parent;
            qint16 n = 0;
            // The store hands back the new row's number in n, and the caller passes that number on
            // as the parent of the rows beneath.
            EXPECT_EQ(GridStoreNewRow(row, 0, n), 0);
            return n;
        };
        // Parents come first, since the section needs the location's row number and both risks
        // need the section's.
        const qint16 location = add("L", 0, "Office", 0);
        const qint16 section = add("S", 0, "Public Liability", location);
        add("R", 1, "Premises", section);
        add("R", 2, "Tenants", section);
    }
    // Stores one line for the section the screen opens on. The amounts fit rate type C: 20,000 at
    // 1.5 percent gives 300, while the minimum of 250 differs so that it can be told from a
    // calculated one. Other rate types get the same amounts, whether or not they fit.
    void storeLine(int detail, const char* risk, const char* rateType = "C", const char* flag = "N",
                   const char* desc = "Shop") {
        // The first arg fills %1 and the second call fills %2 to %5 in its own order: flag, risk,
        // description, rate type. That differs from the parameter order, so the two must be kept
        // in step. The texts go straight into quoted SQL, so an apostrophe in one would break the
        // statement.
        server->sql(QStringLiteral("INSERT INTO tliabdetw (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no, "
                                   "sect_no, wksht_risk_fg, risk_code_txt, risk_desc, exposure_type_cd, "
                                   "est_exposure_amt, rate_type_cd, rate_amt, premium_type_cd, calc_premium_amt, "
                                   "deposit_premium_amt, min_premium_amt, future_ann_prem_amt) VALUES ('W1', '1', 1, 1, "
                                   "%1, 1, '%2', '%3', '%4', '01', 20000, '%5', 1.5, 'SP', 300, 300, 250, 1200)")
                        .arg(detail)
                        .arg(QLatin1String(flag), QLatin1String(risk), QLatin1String(desc), QLatin1String(rateType)));
    }
    // Replaces an earlier screen with a freshly loaded one. Globals and stored rows must be set
    // before the call, and the boxes are cleared first so that they hold only what loading and
    // later steps raise.
    frmLiabRatingDet* open() {
        delete screen.data();
        boxes->clear();
        screen = new frmLiabRatingDet;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    forms::Grid* grid() const { return screen->grdPremDet; }
    forms::Grid* adj() const { return screen->grdAdjPrem; }
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }
    QStringList column(forms::Grid* g, int col) const {
        QStringList out;
        for (int r = 1; r <= g->MaxRows(); ++r) out << g->TextMatrix(r, col);
        return out;
    }
    // What the user's edit leaves: the text, then the cell's Change.
    void edit(int row, int col, const QString& text) {
        // The text must be in the cell before Change is raised, as the handler works from it and
        // may reformat it: "1000" reads back as "1,000.00". Change takes the column first, whereas
        // the text call takes the row first.
        grid()->setTextMatrix(row, col, text);
        Q_EMIT grid()->Change(col, row);
    }
    // The list item of a code as the cell's list holds it.
    QString item(int row, int col, const char* code) const {
        // The list is one tab-separated string, and CellCode takes the code out of each item. The
        // whole item is returned, because that is what a choice writes into the cell.
        for (const QString& i : grid()->TypeComboBoxList(row, col).split(u'\t'))
            if (CellCode(i) == QLatin1String(code)) return i;
        // The failure is not fatal, so the test goes on with an empty text, and later mismatches
        // in the same test may only follow from this one.
        ADD_FAILURE() << "no item " << code;
        return {};
    }
    // Grid rows and columns count from 1 and the model's from 0, so cell (3, 2) is index (2, 1).
    // Scrolling comes first because visualRect is relative to the viewport and changes with it.
    QPoint at(int r, int c) const {
        const QModelIndex index = grid()->model()->index(r - 1, c - 1);
        grid()->scrollTo(index);
        return grid()->visualRect(index).center();
    }
    void click(int r, int c) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c)); }
    // A user's double-click begins with a single click, whose handling may already move the active
    // cell or raise a message. The position is worked out again afterwards in case the grid has
    // scrolled.
    void doubleClick(int r, int c) {
        click(r, c);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c));
    }
    void press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The line picked by its row header, as Insert and Delete want it.
    void pickRow(int row) {
        // Row 2 is header section 1, clicked 4 pixels from the left and halfway down. Nothing
        // scrolls here as it does in at(), so the row must already be in view.
        QHeaderView* header = grid()->verticalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(4, header->sectionViewportPosition(row - 1) + header->sectionSize(row - 1) / 2));
    }
    // Runs the block and returns the stored procedures it called to write, taken from the second
    // word of each trace line. Names that do not end in _pri or _prd are dropped; order and
    // repeats are kept, so the list shows both sequence and number of calls.
    QStringList written(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block)) {
            const QString word = line.trimmed().section(u' ', 1, 1);
            if (word.endsWith(QLatin1String("_pri")) || word.endsWith(QLatin1String("_prd"))) out << word;
        }
        return out;
    }
    // Gives each line as code/rate type/premium/flag, for example "X1/C/300/N". Detail 0 is the
    // section's header row and is left out. A premium that is null or cannot be read shows as 0,
    // so "00002//0/Y" is a line not yet rated.
    QStringList storedLines() {
        QStringList out;
        for (const auto& r : server->sql("SELECT risk_code_txt, rate_type_cd, calc_premium_amt, wksht_risk_fg FROM "
                                         "tliabdetw WHERE wip_no = 'W1' AND liab_det_no > 0 ORDER BY risk_code_txt")
                                 .rows)
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(r.value(0).toString(), r.value(1).toString(),
                            Currency::fromWire(r.value(2).toString()).value_or(Currency()).toShortText(),
                            r.value(3).toString());
        return out;
    }
    // Gives number/date/comment in number order. The first ten characters cut
    // "2004-04-30T00:00:00.000" down to its date.
    QStringList storedAdjustments() {
        QStringList out;
        for (const auto& r : server->sql("SELECT adj_prem_no, due_dt, comment_txt FROM tadjpremw WHERE wip_no = 'W1' "
                                         "ORDER BY adj_prem_no")
                                 .rows)
            out << r.value(0).toString() + '/' + r.value(1).toString().left(10) + '/' + r.value(2).toString();
        return out;
    }
    // Closing may delete the screen or merely hide it, and either counts. The null test must come
    // first.
    bool closed() const { return screen.isNull() || !screen->isVisible(); }

    QPointer<frmLiabRatingDet> screen;
    QPointer<QWidget> ginfo;
};

TEST_F(RatingDetailScreenTest, WithoutLinesTheHeaderAndTheWorksheetsRisksAreShown) {
    // Detail 0 carries the premium type and future annual premium of the whole section. It is no
    // line of its own, so the grid must still show just the two worksheet risks.
    server->sql("INSERT INTO tliabdetw (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no, premium_type_cd, "
                "future_ann_prem_amt) VALUES ('W1', '1', 1, 1, 0, 'FLAT', 4500)");
    open();
    EXPECT_EQ(column(grid(), kColRiskCode), (QStringList{"00001", "00002"}));
    EXPECT_EQ(column(grid(), kColRiskDesc), (QStringList{"Premises", "Tenants"}));
    EXPECT_TRUE(grid()->CellLocked(2, kColRiskCode));
    EXPECT_TRUE(grid()->CellLocked(2, kColRiskDesc));
    EXPECT_TRUE(screen->cmbPremiumType->currentText().endsWith("FLAT"));
    EXPECT_EQ(screen->txtFutureAnnPrem->text(), "4,500.00");
    // With lines in the grid, Insert and Delete wait until a row is picked. The next test shows
    // Insert available at once when there is no row to pick.
    EXPECT_FALSE(screen->cmdInsert->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_TRUE(screen->cmdOK->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(RatingDetailScreenTest, ASectionWithoutRisksOrLinesStartsItsFirstLineWithInsert) {
    // Drops the rows SetUp put in the store, leaving neither worksheet risks nor stored lines.
    GridClear();
    open();
    EXPECT_EQ(grid()->MaxRows(), 0);
    EXPECT_TRUE(grid()->TypeComboBoxList(-1, kColRateType).isEmpty());  // no list read for no line
    ASSERT_TRUE(screen->cmdInsert->isEnabled());
    press(screen->cmdInsert);
    ASSERT_EQ(grid()->MaxRows(), 1);
    EXPECT_EQ(grid()->ActiveCol(), kColRiskCode);
    EXPECT_FALSE(grid()->TypeComboBoxList(1, kColRateType).isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(RatingDetailScreenTest, StoredLinesStandForTheirRisksAndAreSortedByCodeThenDescription) {
    storeLine(1, "AB1");
    storeLine(2, "00002", "A", "Y", "Tenants");
    storeLine(3, "00009", "C", " ", "Beta");
    storeLine(4, "00009", "D", " ", "Alpha");
    open();
    EXPECT_EQ(column(grid(), kColRiskCode), (QStringList{"00001", "00002", "00009", "00009", "AB1"}));
    EXPECT_EQ(column(grid(), kColRiskDesc), (QStringList{"Premises", "Tenants", "Alpha", "Beta", "Shop"}));
    EXPECT_FALSE(grid()->CellLocked(5, kColRiskCode));  // a letter code is the user's own line
    // Rate type "A" loads with its rate and calculated premium empty, the rate locked.
    EXPECT_EQ(CellCode(cell(2, kColRateType)), "A");
    EXPECT_EQ(cell(2, kColRate), "");
    EXPECT_EQ(cell(2, kColCalculated), "");
    EXPECT_TRUE(grid()->CellLocked(2, kColRate));
    EXPECT_EQ(cell(3, kColRate), "1.5000");
    EXPECT_EQ(cell(3, kColExposure), "20,000.00");
    EXPECT_EQ(CellCode(cell(3, kColExposureBasis)), "01");
    // The row sorted to third place still has detail number 4, so the stored number travels with
    // its line and is not renumbered by position.
    EXPECT_EQ(cell(3, kColDetailNo), "4");
    // No header row is stored in this test, so the premium type can only come from the lines.
    EXPECT_TRUE(screen->cmbPremiumType->currentText().endsWith("SP"));
}

TEST_F(RatingDetailScreenTest, ARateTypeSetsTheRateItsCapAndThePremiumsThatFollow) {
    open();
    const auto cap = [this](int row) { return grid()->TypeFloat(row, kColRate).max; };
    edit(1, kColExposure, "12345.67");
    edit(1, kColRateType, item(1, kColRateType, "C"));
    // Choosing a rate type empties the rate, since a percentage and an amount do not mean the
    // same. Type C is a percentage, hence the cap of 100.
    EXPECT_EQ(cell(1, kColRate), "");
    EXPECT_FALSE(grid()->CellLocked(1, kColRate));
    EXPECT_EQ(cap(1), money("100"));
    edit(1, kColRate, "2.5");
    // 12,345.67 at 2.5 percent is 308.64175, which rounds to 308.64. Deposit and minimum start out
    // equal to the calculated premium.
    const QString percent = StandardText((money("12345.67") * money("2.5") / 100).round(2, Rounding::HalfAwayFromZero));
    EXPECT_EQ(percent, "308.64");
    EXPECT_EQ((QStringList{cell(1, kColCalculated), cell(1, kColDeposit), cell(1, kColMinimum)}),
              (QStringList{percent, percent, percent}));
    // A deposit typed over gives way again at the next change of exposure, rate type or rate.
    edit(1, kColDeposit, "400.00");
    EXPECT_EQ(cell(1, kColDeposit), "400.00");
    edit(1, kColExposure, "1000");
    // 1,000 at the kept rate of 2.5 percent gives 25.00, which replaces the typed 400.00.
    EXPECT_EQ(cell(1, kColDeposit), "25.00");
    EXPECT_EQ(cell(1, kColRate), "2.5000");  // only a change of rate type empties the rate
    EXPECT_EQ(cell(1, kColExposure), "1,000.00");

    // An inserted line leaves every line's cap as its rate type has it.
    pickRow(2);
    press(screen->cmdInsert);
    EXPECT_EQ(cap(1), money("100"));
    // Row 3 is the inserted line. It has no rate type yet and therefore a wider cap than the
    // percentage in row 1.
    EXPECT_EQ(cap(3), money("999999999.99"));

    edit(1, kColRateType, item(1, kColRateType, "D"));
    EXPECT_EQ(cell(1, kColRate), "");
    EXPECT_EQ(cap(1), money("9999999999.99"));
    edit(1, kColRate, "3");
    // Under type D the rate is itself the premium: 3 gives 3.00 although the exposure is 1,000.
    // Under type B below, it is multiplied by the exposure, so the same 3 gives 3,000.00.
    EXPECT_EQ(cell(1, kColCalculated), "3.00");
    edit(1, kColRateType, item(1, kColRateType, "B"));
    edit(1, kColRate, "3");
    EXPECT_EQ(cell(1, kColCalculated), "3,000.00");

    edit(1, kColRateType, item(1, kColRateType, "A"));
    EXPECT_EQ((QStringList{cell(1, kColRate), cell(1, kColCalculated), cell(1, kColDeposit), cell(1, kColMinimum)}),
              (QStringList{"", "", "", ""}));
    EXPECT_TRUE(grid()->CellLocked(1, kColRate));
    // Type A has no rate to calculate from, so the premiums are typed by hand and the entry stays
    // as given apart from its format.
    edit(1, kColDeposit, "77");
    EXPECT_EQ(cell(1, kColDeposit), "77.00");
}

TEST_F(RatingDetailScreenTest, ARowWithoutItsRiskCodeOrBelowOneIsRefusedAsClickedOrDoubleClicked) {
    open();
    pickRow(2);
    press(screen->cmdInsert);
    // Row 2 is picked again because the new row has no risk code yet and so cannot be picked
    // itself.
    pickRow(2);
    press(screen->cmdInsert);  // rows 3 and 4 empty
    ASSERT_EQ(grid()->MaxRows(), 4);
    const struct {
        const char* name;
        bool dbl;
        int row, col;
        QStringList boxes;
        int toRow, toCol;
    } cases[] = {
        {"a cell below an empty row", false, 4, kColExposure, {"<577>"}, 3, kColRiskCode},
        {"double-click below an empty row", true, 4, kColExposure, {"<577>"}, 1, kColRiskCode},
        {"a cell of a row without its code", false, 3, kColExposure, {"<1787>"}, 3, kColRiskCode},
        {"its risk code", false, 3, kColRiskCode, {}, 3, kColRiskCode},
        {"rate without a rate type", false, 1, kColRate, {}, 1, kColRateType},
        {"premium without a rate type, double-clicked", true, 2, kColCalculated, {}, 2, kColRateType},
    };
    // The cases share one screen and run in order, so the active cell one leaves is where the next
    // begins. Reordering them can change the results.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->clear();
        c.dbl ? doubleClick(c.row, c.col) : click(c.row, c.col);
        // Only the first message is compared, as a double-click may raise more. With no message
        // mid gives an empty list, so an empty expectation still requires silence.
        EXPECT_EQ(boxes->texts().mid(0, 1), c.boxes);
        EXPECT_EQ(grid()->ActiveRow(), c.toRow);
        EXPECT_EQ(grid()->ActiveCol(), c.toCol);
    }
    // A change below an empty row offers to remove it.
    boxes->clear();
    // The answer must be queued beforehand, because the boxes are raised while the edit's Change
    // is being handled.
    boxes->queueAnswer(forms::vbYes);
    grid()->SetActiveCell(kColExposure, 4);
    edit(4, kColExposure, "5");
    EXPECT_EQ(boxes->texts(), (QStringList{"<577>", "<432>"}));
    EXPECT_EQ(grid()->MaxRows(), 3);
    // OK is off while the first line has no risk code.
    edit(1, kColRiskCode, QString());
    // Emptying the code is not enough to check here; the click moves on to another row before the
    // state of OK is read.
    click(2, kColExposure);
    EXPECT_FALSE(screen->cmdOK->isEnabled());
}

TEST_F(RatingDetailScreenTest, DeleteRemovesAStoredLineOnlyOnceTheServerHasAndNeverAWorksheetRisk) {
    storeLine(5, "X1");
    storeLine(6, "X2");
    open();
    ASSERT_EQ(column(grid(), kColRiskCode), (QStringList{"00001", "00002", "X1", "X2"}));
    const auto remove = [this](int row, int answer) {
        boxes->clear();
        // An answer of 0 queues nothing, for the worksheet risk that is refused with a notice
        // instead of a question.
        if (answer) boxes->queueAnswer(answer);
        pickRow(row);
        EXPECT_TRUE(screen->cmdDelete->isEnabled());
        return written([this] { press(screen->cmdDelete); });
    };
    EXPECT_TRUE(remove(1, 0).isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"<1786>"});
    EXPECT_TRUE(remove(3, forms::vbNo).isEmpty());
    EXPECT_EQ(grid()->MaxRows(), 4);
    // The server refuses the line (a worksheet risk's now): the grid keeps it.
    server->sql("UPDATE tliabdetw SET wksht_risk_fg = 'Y' WHERE liab_det_no = 6");
    EXPECT_EQ(remove(4, forms::vbYes), QStringList{"cl_cr_tliabdetw_prd"});
    EXPECT_EQ(boxes->texts().size(), 2);
    EXPECT_EQ(grid()->MaxRows(), 4);
    // X1 leaves row 3 and X2 moves up into it, so the row numbers used further down count from the
    // shortened grid.
    EXPECT_EQ(remove(3, forms::vbYes), QStringList{"cl_cr_tliabdetw_prd"});
    EXPECT_EQ(column(grid(), kColRiskCode), (QStringList{"00001", "00002", "X2"}));
    EXPECT_EQ(storedLines(), QStringList{"X2/C/300/Y"});
    // A line never stored goes without a word to the server; one without a risk code cannot be picked.
    pickRow(3);
    press(screen->cmdInsert);
    // The code is typed first because Delete needs a picked row, and a row without one cannot be
    // picked.
    edit(4, kColRiskCode, "N1");
    EXPECT_TRUE(remove(4, forms::vbYes).isEmpty());
    EXPECT_EQ(grid()->MaxRows(), 3);
}

TEST_F(RatingDetailScreenTest, TheAuditCodeLaysOutTheDefaultSchedule) {
    const struct {
        const char* code;
        QStringList due;
        bool tab;
    } cases[] = {
        {"4", {"01/31/2004", "04/30/2004", "07/31/2004", "10/31/2004"}, true},
        {"1", {}, false},
        {"2", {"01/31/2004"}, true},
        {"3", {"01/31/2004", "07/31/2004"}, true},
        {"5",
         {"01/31/2004", "02/29/2004", "03/31/2004", "04/30/2004", "05/31/2004", "06/30/2004", "07/31/2004",
          "08/31/2004", "09/30/2004", "10/31/2004", "11/30/2004", "12/31/2004"},
         true},
        {"X", {}, true},
    };
    // Due dates are counted from the inception date, not from the one before: after 02/29/2004
    // comes 03/31/2004, not 03/29. Code 1 turns the tab off, while the unknown code X leaves it on
    // with no dates.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The code is set before opening because the schedule is laid out as the screen loads;
        // each case needs a new screen.
        gstrPolDetAuditFrequencyCd = QString::fromLatin1(c.code);
        open();
        EXPECT_EQ(column(adj(), kColDueDate), c.due);
        EXPECT_EQ(screen->SSTabLiabDet->isTabEnabled(1), c.tab);
    }
}

TEST_F(RatingDetailScreenTest, TheTabsShowInsertAndDeleteOnTheBreakdownOnly) {
    open();
    screen->SSTabLiabDet->setCurrentIndex(1);
    EXPECT_FALSE(screen->cmdInsert->isVisible());
    EXPECT_FALSE(screen->cmdDelete->isVisible());
    screen->SSTabLiabDet->setCurrentIndex(0);
    EXPECT_TRUE(screen->cmdInsert->isVisible());
    gstrAppMode = "QS";
    gstrPolicyNo = "P1";
    glCertNo = glEndorNo = 0;
    // The row is stored under W0 while the session is on W1, so Q1 can appear only if an enquiry
    // finds its lines by the policy key. Office, policy, certificate, renewal and endorsement must
    // match the globals.
    server->sql("INSERT INTO tliabdet (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no, risk_code_txt, "
                "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) VALUES ('W0', '1', 1, "
                "1, 1, 'Q1', '001', 'P1', 0, '000000', 0)");
    open();
    EXPECT_EQ(column(grid(), kColRiskCode), QStringList{"Q1"});  // no worksheet risks in an enquiry
    // The cursor is put on another column first, so that finding it on the risk code afterwards
    // shows the return to the tab moved it.
    grid()->SetActiveCell(kColExposure, 1);
    screen->SSTabLiabDet->setCurrentIndex(1);
    screen->SSTabLiabDet->setCurrentIndex(0);
    EXPECT_EQ(grid()->ActiveCol(), kColRiskCode);
}

TEST_F(RatingDetailScreenTest, ADisplayCurrencyShowsTheLinesOnlyAndCancelClosesWithoutAsking) {
    gbConvertDispCur = true;
    open();
    EXPECT_FALSE(screen->cmdOK->isEnabled());
    EXPECT_EQ(grid()->OperationMode(), forms::Grid::OperationReadOnly);
    // Picking a row would normally turn on Insert and Delete, so the checks below mean something
    // only after it.
    pickRow(1);
    EXPECT_FALSE(screen->cmdInsert->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    press(screen->cmdCancel);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(closed());
    gbConvertDispCur = false;
    open();
    // Outside the display currency Cancel asks before closing, and No keeps the screen open.
    boxes->queueAnswer(forms::vbNo);
    press(screen->cmdCancel);
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_FALSE(closed());
}

TEST_F(RatingDetailScreenTest, OkWritesTheLinesAndReplacesTheAdjustmentsInOneTransaction) {
    gstrPolDetAuditFrequencyCd = "4";
    // Three stored adjustments take the place of the default schedule that code 4 would otherwise
    // lay out.
    server->sql("INSERT INTO tadjpremw (wip_no, wip_iteration_no, adj_prem_no, due_dt, comment_txt) VALUES "
                "('W1', '1', 1, '2004-01-31T00:00:00.000', 'one'), ('W1', '1', 2, '2004-04-30T00:00:00.000', 'two'), "
                "('W1', '1', 3, '2004-07-31T00:00:00.000', 'three')");
    open();
    edit(1, kColExposure, "20000");
    edit(1, kColRateType, item(1, kColRateType, "C"));
    edit(1, kColRate, "1.25");
    pickRow(2);
    press(screen->cmdInsert);  // a line without a risk code is not written
    // What a delete of the first adjustment leaves: the others moved up, an empty row at the end,
    // which is no adjustment premium.
    adj()->RemoveItem(1);
    adj()->AddItem(QString());
    EXPECT_EQ(column(adj(), kColComment), (QStringList{"two", "three", ""}));
    const QStringList sent = written([this] { press(screen->cmdOK); });
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(closed());
    // Both worksheet risks are written first. The adjustments are then deleted with a single call
    // and inserted anew, one call for each row that is not empty.
    EXPECT_EQ(sent, (QStringList{"cl_cr_tliabdetw_pri", "cl_cr_tliabdetw_pri", "cl_cr_tadjpremw_prd",
                                 "cl_cr_tadjpremw_pri", "cl_cr_tadjpremw_pri"}));
    // 20,000 at 1.25 percent gives 250. The second risk was never rated but is still written, with
    // no rate type.
    EXPECT_EQ(storedLines(), (QStringList{"00001/C/250/Y", "00002//0/Y"}));
    // Numbers are given afresh from 1, so "two" moves from 2 to 1 and "three" from 3 to 2.
    EXPECT_EQ(storedAdjustments(), (QStringList{"1/2004-04-30/two", "2/2004-07-31/three"}));
}

TEST_F(RatingDetailScreenTest, OkWritesNothingWhenTheTransactionMayNotOrAValueIsRefused) {
    storeLine(1, "X1");
    server->sql("INSERT INTO tadjpremw (wip_no, wip_iteration_no, adj_prem_no, comment_txt) VALUES ('W1', '1', 1, 'kept')");
    const struct {
        const char* name;
        const char* mode;
        const char* endorsement;
        std::function<void()> change;
        bool closes;
    } cases[] = {
        {"enquiry", "QS", "", [] {}, true},
        {"endorsement 80", "ES", "80", [] {}, true},
        {"a date that is none", "NS", "", [this] { adj()->setTextMatrix(1, kColReceived, "13/45/2004"); }, false},
        // The server refuses an exposure basis not in its list: the lines written before go too.
        {"a code the server refuses", "NS", "", [this] { grid()->setTextMatrix(3, kColExposureBasis, "ZZZZ"); }, false},
    };
    // The cases share the same stored rows without resetting them, which works because none of
    // them may change anything.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrEndtTypeCd = QString::fromLatin1(c.endorsement);
        open();
        // The change runs only now, after open(), so that it reaches the grids of the current
        // screen and not those of the one just deleted.
        c.change();
        const QStringList sent = written([this] { press(screen->cmdOK); });
        EXPECT_EQ(closed(), c.closes);
        // Where OK merely closes, no write may be sent at all. In the refused cases calls may have
        // gone out before the failure, so the unchanged rows are what counts there.
        if (c.closes) {
            EXPECT_TRUE(sent.isEmpty());
        } else {
            EXPECT_FALSE(boxes->texts().isEmpty());
        }
        // Rows 1 and 2 are the worksheet risks and row 3 is X1, the one given the refused code.
        // Finding X1 alone shows that the two written before it were rolled back.
        EXPECT_EQ(storedLines(), QStringList{"X1/C/300/N"});
        EXPECT_EQ(server->sql("SELECT comment_txt FROM tadjpremw WHERE wip_no = 'W1'").rows.size(), 1);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
