// The aviation schedule, environmental survey, entertainment event and prize indemnity screens
// on a logged-in session over WIP W1, its section 1 the worksheet's active row and a general
// information of the term 12/01/2026 to 12/01/2027: the aviation grid's row checks, days, cell
// messages, adding, deleting and total, and its save; the survey's fee checks, payer codes, save
// and delete; the twins' enabling, reads, saves and deletes; the view-only transaction.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/specialty/frmAviationSchedule.h"
#include "sections/specialty/frmEILSurv.h"
#include "sections/specialty/frmEvntDet.h"
#include "sections/specialty/frmPrzIndm.h"
#include "tests/sections/liability/liability_fixture.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// The two ends of the policy period. SetUp puts them into the general information form, and the
// date cases are counted from them, so both days must stay consistent with the December 2026 dates
// that storeLine writes.
const QDate kInception(2026, 12, 1);
const QDate kExpiry(2027, 12, 1);
// Dates are compared as the text DateToText gives, so the expectations follow the program's own
// date format and don't spell one out.
QString day(const QDate& d) { return DateToText(d); }

using A = frmAviationSchedule;

// Each test gets its own session, general information form, location and section rows and active
// sheet line from SetUp. A test then opens a screen with open(), drives its widgets or handlers
// directly, and checks the message boxes, the commands in the trace and the rows in the tables.
// The screen reads these globals as it loads, so a test that needs another transaction type sets
// gstrAppMode before open().
class SpecialtyDetailScreenTest : public LiabilitySessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be asked for here; otherwise the rest would run without a session.
        if (HasFatalFailure() || IsSkipped()) return;
        // The cases expect the boxes for these numbers to read "<n>", such as "<2613>". A test
        // that expects another message needs its number added here.
        ASSERT_NO_FATAL_FAILURE(startSession({1414, 1422, 2612, 2613, 2614, 2615, 2616, 2617, 2618, 2632, 2633, 2635,
                                              23550}));
        gstrPolicyNo = "P1";
        gstrLoginID = "tester";
        gstrMainUser = "tester";
        // A plain widget under the form's object name serves as the general information form. It
        // holds just the product list and the two date boxes, found by their object names, which
        // therefore have to stay as written.
        ginfo = new QWidget;
        ginfo->setObjectName(QStringLiteral("frmGInfoML"));
        forms::markLoaded(ginfo);
        // The list and the date boxes are children of ginfo, so Qt frees them when TearDown
        // deletes it.
        auto* products = new QComboBox(ginfo);
        products->setObjectName(QStringLiteral("cmbProdList"));
        // The item packs several fields separated by tabs. The aviation screen shows the first one
        // only: txtProduct is expected to read "Specialty Aviation and Events".
        products->addItem(QStringLiteral("Specialty Aviation and Events\t01/01/2024\tSPC03\tY\t12:00AM"));
        for (const auto& [name, date] : {std::pair{"txtInceptDt", kInception}, {"txtExpDt", kExpiry}}) {
            auto* box = new forms::DateEdit(ginfo);
            box->setObjectName(QLatin1String(name));
            box->setText(DateToText(date));
        }
        gfrmGInfo.set("frmGInfoML");
        // The row store is global, so rows left by an earlier case are dropped before the two of
        // this one go in.
        GridClear();
        GridRow location;
        GridEmptyRow(location);
        location.Level = "L";
        location.LocNo = 1;
        // Receives the store's row number for the location. The section below needs it as its
        // Parent, so the location has to be stored first.
        qint16 parent = 0;
        ASSERT_EQ(GridStoreNewRow(location, 0, parent), 0);
        GridRow section;
        GridEmptyRow(section);
        section.Level = "S";
        section.Parent = parent;
        section.LocNo = 1;
        // Both section numbers are 1, which matches the section 1 in the rows the tests insert and
        // in the procedure calls they expect.
        section.SectCd = section.SectNo = 1;
        // The trailing blank is deliberate for the checks: txtSection is expected to show the name
        // with it, untrimmed.
        section.Name = "Aviation ";
        // Shown by the aviation screen as "86,000.00" in txtSectionPremium, beside the schedule's
        // own total.
        section.Premium = Currency::fromWhole(86000);
        qint16 n = 0;
        ASSERT_EQ(GridStoreNewRow(section, 0, n), 0);
        // The worksheet's active line is the section's.
        spread = std::make_unique<forms::Grid>();
        spread->setGridStyle(forms::Grid::Spreadsheet);
        spread->setMaxRows(2);
        // The column comes first here: column 1 of row 2. SetSelection, used further down, takes
        // the row first.
        spread->SetActiveCell(1, 2);
        gobjGridSpread = spread.get();
        // Row 2 of the sheet answers to entry 1 of gaGridLines, so that entry has to carry the
        // section's store row for the screens to find their section.
        gaGridLines[1].Row = n;
    }
    // The screen goes first, while the form, the sheet and the rows it may refer to still exist.
    // gobjGridSpread is set to null before the grid behind it is freed, so the global never points
    // at a dead object. After an early return from SetUp the pointers are still null, and deleting
    // null does nothing.
    void TearDown() override {
        delete screen.data();
        delete ginfo;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gobjGridSpread = nullptr;
        spread.reset();
        GridClear();
        SessionTest::TearDown();
    }
    // Replaces the open screen by a new one of type S. The earlier screen is deleted and its
    // posted deletions run before the new one is built, so a pointer from an earlier call is dead
    // afterwards. The recorded boxes are cleared before show(), which means that a box raised
    // while loading is still seen by the test.
    template <class S>
    S* open() {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes->clear();
        auto* s = new S;
        // Kept in a QPointer, which turns null if the screen is destroyed by its own closing.
        screen = s;
        s->show();
        return s;
    }
    // A closed form may be waiting for its deferred deletion, and no event loop runs between a
    // test's statements, so those events are sent by hand first. A form that is gone and one that
    // is merely no longer loaded both count as closed.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    // The procedure calls and transaction commands the block sent.
    QStringList sentDuring(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block)) {
            const QString command = line.trimmed();
            // Only the first word is lowered, for the comparison; the command is returned in its
            // own case. An "Execute" and an "exec" line are both kept, a SELECT is dropped.
            const QString word = command.section(u' ', 0, 0).toLower();
            if (word == u"execute" || word == u"exec" || word.startsWith(QLatin1String("cl_cr")) || word == u"begin" ||
                word == u"commit" || word == u"rollback")
                out << command;
        }
        return out;
    }
    // The first column of the first row as text. With no row at all the value() defaults give an
    // empty string, so tests for an empty table ask for COUNT(*) and expect "0".
    QString sql(const QString& query) { return server->sql(query).rows.value(0).value(0).toString(); }

    // An aircraft line stored for section 1.
    void storeLine(int seq, const char* frame, const char* aircraft, const char* premium) {
        server->sql(QStringLiteral("INSERT INTO tpavschdw (wip_no, wip_iteration_no, section_cd, seq_no, date_on_dt, "
                                   "date_off_dt, days_ct, frame_cd, aircraft_cd, registration_no, serial_no, "
                                   "premium_amt) VALUES ('W1', '1', 1, %1, '2026-12-01T00:00:00.000', "
                                   "'2026-12-31T00:00:00.000', 31, '%2', '%3', 'B-%1', 'S%1', %4)")
                        .arg(seq)
                        .arg(QLatin1String(frame), QLatin1String(aircraft), QLatin1String(premium)));
    }
    // A whole aircraft line typed into the grid's row: the frame and aircraft by their list index.
    static void fill(A* s, int row, const QString& on, const QString& off, int frame, int aircraft, const QString& premium,
                     const QString& registration = QString()) {
        // The days cell is not set here. A test that depends on a count has to run the leave
        // handler for a date cell afterwards, or keep the count that was loaded.
        forms::Grid* g = s->grdAviation;
        g->setTextMatrix(row, A::kColDateOn, on);
        g->setTextMatrix(row, A::kColDateOff, off);
        // An index of -1 leaves the list without a pick, which the row check treats as a missing
        // value.
        g->setTypeComboBoxCurSel(row, A::kColFrame, frame);
        g->setTypeComboBoxCurSel(row, A::kColAircraft, aircraft);
        g->setTextMatrix(row, A::kColPremium, premium);
        g->setTextMatrix(row, A::kColRegistration, registration);
        // Marks the grid as edited, which the leave handler and the closing question depend on. A
        // test that wants OK to see an unchanged grid sets the flag back to false.
        g->setChangeMade(true);
    }
    // Spans columns 1 to 11, so that the selection counts as whole rows. A narrower block, such as
    // columns 1 to 3, deletes nothing.
    static void selectRows(A* s, int first, int last) { s->grdAviation->SetSelection(first, 1, last, 11); }

    QWidget* ginfo = nullptr;
    std::unique_ptr<forms::Grid> spread;
    QPointer<QWidget> screen;
};

// --- Aviation: the grid -----------------------------------------------------------------------

TEST_F(SpecialtyDetailScreenTest, AnAircraftRowIsValidOnlyWithEveryMandatoryValueAndItsDatesInThePeriodAndInOrder) {
    // One screen serves all the cases; fill() overwrites every cell the check reads, so nothing of
    // one case reaches the next.
    A* s = open<A>();
    const QString in = day(kInception), out = day(kExpiry);
    // The missing names follow this heading in column order, each in quotes and ended by a line
    // break, so the expected text also pins the order.
    const QString header = QStringLiteral("The following mandatory values were missing:\r\n\r\n");
    const struct {
        const char* why;
        QString on, off;
        int frame, aircraft;
        QString premium, registration;
        bool valid;
        QString box;
    } cases[] = {
        {"a registration alone is an empty row", "", "", -1, -1, "", "B-1", true, ""},
        {"every value missing but the first date", in, "", -1, -1, "", "",
         false, header + "'Date Off'\r\n'Frame'\r\n'Aircraft'\r\n'Premium'\r\n"},
        {"only the date on and the premium missing", "", out, 0, 0, "", "", false, header + "'Date On'\r\n'Premium'\r\n"},
        {"the period's own first and last days", in, out, 0, 0, "10.00", "", true, ""},
        {"a day before the inception", day(kInception.addDays(-1)), out, 0, 0, "10.00", "", false, ""},
        {"a day after the expiry", in, day(kExpiry.addDays(1)), 0, 0, "10.00", "", false, ""},
        {"on after off", day(kInception.addDays(2)), day(kInception.addDays(1)), 0, 0, "10.00", "", false, ""},
    };
    // The last three cases are refused without a box: 30 November 2026 lies before the period, 2
    // December 2027 after it, and 3 December comes after 2 December. Only missing values are boxed
    // by this check; the wording for wrong dates belongs to the leave handler tested next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        boxes->clear();
        fill(s, 1, c.on, c.off, c.frame, c.aircraft, c.premium, c.registration);
        EXPECT_EQ(s->blnGridCheckValidRow(1, true), c.valid);
        // The whole list is compared, so a second box or an unexpected one fails the case too.
        EXPECT_EQ(boxes->texts(), c.box.isEmpty() ? QStringList{} : QStringList{c.box});
        if (!c.box.isEmpty()) {
            EXPECT_EQ(boxes->boxes().value(0).title, "INVALID RECORD");
        }
    }
}

TEST_F(SpecialtyDetailScreenTest, LeavingADateCellWarnsKeepsTheUserThereAndCountsTheDays) {
    // The days count includes both ends: 6 December to 6 December gives 1, and 1 to 7 December
    // gives 7.
    A* s = open<A>();
    const struct {
        const char* why;
        int col;
        QString on, off;
        QString box, days;
        bool cancel;
    } cases[] = {
        {"not a date", A::kColDateOn, "31/31/2026", "", "<2613>", "", true},
        {"before the period", A::kColDateOn, day(kInception.addDays(-1)), "", "<2614>", "", true},
        {"off before on", A::kColDateOff, day(kInception.addDays(5)), day(kInception.addDays(4)), "<2615>", "", true},
        {"the same day on and off", A::kColDateOff, day(kInception.addDays(5)), day(kInception.addDays(5)), "", "1", false},
        {"a week", A::kColDateOff, day(kInception), day(kInception.addDays(6)), "", "7", false},
        {"an empty cell", A::kColDateOn, "", day(kInception), "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        boxes->clear();
        forms::Grid* g = s->grdAviation;
        // A value that no case expects, so a count that was cleared or computed can be told from
        // one left untouched.
        g->setTextMatrix(1, A::kColDays, "99");
        g->setTextMatrix(1, A::kColDateOn, c.on);
        g->setTextMatrix(1, A::kColDateOff, c.off);
        bool cancel = false;
        // The handler is called directly with the cell left, then the cell entered, each as column
        // and row. The row stays 1, so this is a move within the line and its missing premium is
        // not complained of.
        s->grdAviation_LeaveCell(c.col, 1, c.col + 1, 1, cancel);
        EXPECT_EQ(cancel, c.cancel);
        EXPECT_EQ(boxes->texts(), c.box.isEmpty() ? QStringList{} : QStringList{c.box});
        if (!c.box.isEmpty()) {
            EXPECT_EQ(boxes->boxes().value(0).title, "WARNING");
        }
        // After a date that is no date or lies outside the period the days are not checked. With
        // off before on the move is cancelled as well, but the count must have been cleared.
        if (!c.cancel || c.box == u"<2615>") {
            EXPECT_EQ(g->TextMatrix(1, A::kColDays), c.days);
        }
    }
    // A row left for another with its premium missing is boxed and kept; its edit marks it.
    boxes->clear();
    fill(s, 1, day(kInception), day(kInception), 0, 0, "");
    bool cancel = false;
    // Entering row 2 makes this a move to another line, which brings in the check of the whole row
    // and not of one cell only.
    s->grdAviation_LeaveCell(A::kColPremium, 1, A::kColDateOn, 2, cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].endsWith("'Premium'\r\n"));
    // The mark is set although the move was refused, so the edit is not lost while the user is
    // held on the row.
    EXPECT_EQ(s->grdAviation->TextMatrix(1, A::kColStatus), "UPD");
}

TEST_F(SpecialtyDetailScreenTest, AddTakesOnlyAValidRowAndDeleteHidesWholeRowsLeavingANewOneWhenAllAreGone) {
    A* s = open<A>();
    forms::Grid* g = s->grdAviation;
    // A schedule without premiums shows an empty total, not 0.00.
    EXPECT_EQ(s->txtSchedulePremium->text(), "");
    EXPECT_EQ(s->txtSectionPremium->text(), "86,000.00");
    EXPECT_EQ(s->txtSection->text(), "Aviation ");
    EXPECT_EQ(s->txtProduct->text(), "Specialty Aviation and Events");
    fill(s, 1, day(kInception), day(kExpiry), 0, 1, "1234.10");
    bool cancel = false;
    s->grdAviation_LeaveCell(A::kColPremium, 1, A::kColRegistration, 1, cancel);  // Add comes on
    // A click on a disabled button does nothing, so the row count below also proves that the leave
    // handler enabled Add for the valid row.
    QTest::mouseClick(s->cmdAddRecord, Qt::LeftButton);
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->ActiveRow(), 2);
    fill(s, 2, day(kInception), "", 1, 1, "0.25");
    EXPECT_FALSE(s->blnGridInsertRow(2));  // its date off is missing
    EXPECT_EQ(g->MaxRows(), 2);
    // Tries to go on from the same incomplete row. The single "<2612>" expected after it shows
    // that this call raised the message and that the refused insert before it stayed silent.
    s->grdAviation_Advance(true);
    EXPECT_EQ(boxes->texts(), QStringList{"<2612>"});
    EXPECT_EQ(g->MaxRows(), 2);
    // 1,234.10 and 0.25 make 1,234.35: the line counts towards the total although its date off is
    // still missing.
    EXPECT_EQ(s->txtSchedulePremium->text(), "1,234.35");

    // A block of cells is no block of rows: nothing goes.
    g->SetSelection(1, 1, 1, 3);
    EXPECT_FALSE(s->blnGridDeleteRecord());
    EXPECT_FALSE(g->RowHidden(1));
    selectRows(s, 2, 2);
    EXPECT_TRUE(s->blnGridDeleteRecord());
    // A deleted row is hidden and marked, not taken out, so row numbers don't shift and OK can
    // still find a stored line to remove. The total leaves it out at once.
    EXPECT_TRUE(g->RowHidden(2));
    EXPECT_EQ(g->TextMatrix(2, A::kColStatus), "DEL");
    EXPECT_EQ(s->txtSchedulePremium->text(), "1,234.10");
    selectRows(s, 1, 1);
    EXPECT_TRUE(s->blnGridDeleteRecord());
    // Every row gone: a new blank one is there to type into, whatever the deleted rows held.
    ASSERT_EQ(g->MaxRows(), 3);
    EXPECT_FALSE(g->RowHidden(3));
    // Rows 1 and 2 are still there but hidden, so the blank one that follows them is number 3.
    EXPECT_EQ(s->lngGridLastVisibleRow(), 3);
    EXPECT_EQ(s->txtSchedulePremium->text(), "");
    EXPECT_FALSE(s->blnGridNeedToUpdateDatabase());  // nothing of it was stored
}

// --- Aviation: reading and writing ----------------------------------------------------------

TEST_F(SpecialtyDetailScreenTest, StoredLinesAreShownAndOkWritesOnlyWhatChangedInOneTransaction) {
    // Stored before the screen opens, because the lines are read while it loads.
    storeLine(1, "FW", "JET", "100");
    storeLine(2, "RW", "HELI", "250.5");
    A* s = open<A>();
    forms::Grid* g = s->grdAviation;
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->TextMatrix(1, A::kColDateOn), day(QDate(2026, 12, 1)));
    EXPECT_EQ(g->TextMatrix(1, A::kColDays), "31");
    // The list's index is the code's position in the screen's own code array, so the expected
    // index is looked up there and doesn't depend on the order of the code list.
    EXPECT_EQ(g->TypeComboBoxCurSel(1, A::kColFrame), s->mFrameCodes.indexOf("FW"));
    EXPECT_EQ(g->TypeComboBoxCurSel(2, A::kColAircraft), s->mAircraftCodes.indexOf("HELI"));
    EXPECT_EQ(g->TextMatrix(2, A::kColPremium), "250.50");
    // Tells a line read from the table from one added on the screen. Only the former needs a
    // delete call when it goes.
    EXPECT_EQ(g->TextMatrix(1, A::kColExisting), "TRUE");
    EXPECT_EQ(s->txtSchedulePremium->text(), "350.50");

    // Nothing changed, or a line added and deleted again: OK sends nothing and closes.
    ASSERT_TRUE(s->blnGridInsertRow(2));
    fill(s, 3, day(kInception), day(kInception), 0, 0, "5.00");
    // Set by hand, since no leave handler runs here to mark the row as an edited one.
    g->setTextMatrix(3, A::kColStatus, "UPD");
    selectRows(s, 3, 3);
    s->blnGridDeleteRecord();
    // fill() raised the flag; with it lowered, only the added and deleted row 3 is left for OK to
    // judge.
    g->setChangeMade(false);
    // Row 3 is hidden by now, so the active cell is moved back to a row that shows.
    g->SetActiveCell(A::kColDateOn, 1);
    // The filter keeps only calls that name the schedule's procedures, so other traffic of the
    // closing doesn't matter.
    EXPECT_TRUE(sentDuring([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); }).filter("tpAvSchdW").isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
    EXPECT_TRUE(closed());

    s = open<A>();
    g = s->grdAviation;
    g->SetActiveCell(A::kColRegistration, 1);
    g->setTextMatrix(1, A::kColRegistration, "B-9");
    g->setChangeMade(true);
    selectRows(s, 2, 2);
    s->blnGridDeleteRecord();
    g->SetActiveCell(A::kColDateOn, 1);
    // Types the whole line again with the same values except for the registration. The days and
    // the serial number are not touched by fill(), which is why 31 and 'S1' from the stored line
    // appear in the call below.
    fill(s, 1, day(QDate(2026, 12, 1)), day(QDate(2026, 12, 31)), s->mFrameCodes.indexOf("FW"),
         s->mAircraftCodes.indexOf("JET"), "100.00", "B-9");
    const QStringList sent = sentDuring([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); });
    const QString on = day(QDate(2026, 12, 1)), off = day(QDate(2026, 12, 31));
    // The exact list pins the transaction's frame and the arguments. The number after the section
    // is the line's sequence, 1 for the update and 2 for the delete. The next test has the delete
    // in row 1 and expects it first, so the two together show that calls go in row order and not
    // by kind.
    EXPECT_EQ(sent, (QStringList{"begin transaction",
                                 "exec cl_cr_tpAvSchdW_UPD 'NS', 'W1', '1', '001', 'P1', 0, '000000', 0, 1, 1, '" + on +
                                     "', '" + off + "', 31, 'FW', 'JET', 'B-9', 'S1', 100, 'CL', 'tester'",
                                 "exec cl_cr_tpAvSchdW_DEL 'W1', '1', '001', 'P1', 0, '000000', 0, 1, 2",
                                 "commit transaction"}));
    EXPECT_TRUE(closed());
    EXPECT_EQ(sql("SELECT registration_no FROM tpavschdw WHERE wip_no = 'W1'"), "B-9");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpavschdw WHERE wip_no = 'W1'"), "1");
}

TEST_F(SpecialtyDetailScreenTest, ANewLineIsSentWithoutASequenceAndAnEmptiedStoredLineIsRemoved) {
    storeLine(1, "FW", "JET", "100");
    A* s = open<A>();
    forms::Grid* g = s->grdAviation;
    // The line is emptied but not deleted with the button. OK itself has to see that a stored line
    // holds nothing any more and turn it into a delete.
    for (int c = A::kColDateOn; c <= A::kColPremium; ++c) g->setTextMatrix(1, c, QString());
    g->setChangeMade(true);
    // Marks the row as edited, as no cell was left to do so.
    s->GridSetEditStatus(1);
    ASSERT_TRUE(s->blnGridInsertRow(1));
    fill(s, 2, day(kInception), day(kInception.addDays(9)), 1, 0, "42.00", "B-NEW");
    bool cancel = false;
    // 1 to 10 December, both ends counted, gives the 10 expected in the call below.
    s->grdAviation_LeaveCell(A::kColDateOff, 2, A::kColDays, 2, cancel);  // the days counted
    const QStringList sent = sentDuring([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); }).filter("tpAvSchdW");
    ASSERT_EQ(sent.size(), 2) << boxes->texts().join('|').toStdString();
    EXPECT_EQ(sent[0], "exec cl_cr_tpAvSchdW_DEL 'W1', '1', '001', 'P1', 0, '000000', 0, 1, 1");
    // The 0 after section 1 is the sequence of a line that has none yet; the number is given on
    // the server's side.
    EXPECT_TRUE(sent[1].startsWith("exec cl_cr_tpAvSchdW_UPD 'NS', 'W1', '1', '001', 'P1', 0, '000000', 0, 1, 0, '"))
        << sent[1].toStdString();
    // The serial number was never typed and goes out as an empty string between the registration
    // and the premium.
    EXPECT_TRUE(sent[1].endsWith(", 10, '" + s->mFrameCodes.value(1) + "', '" + s->mAircraftCodes.value(0) +
                                 "', 'B-NEW', '', 42, 'CL', 'tester'"))
        << sent[1].toStdString();
    // The emptied line went first: the new one takes the first free number.
    EXPECT_EQ(sql("SELECT seq_no FROM tpavschdw WHERE wip_no = 'W1'"), "1");
}

// One line of two is bad, which shows that the save is all or nothing: the good line must not be
// stored either.
TEST_F(SpecialtyDetailScreenTest, AWriteTheServerRefusesKeepsTheScreenAndItsLinesAndWritesNothing) {
    storeLine(1, "FW", "JET", "100");
    A* s = open<A>();
    forms::Grid* g = s->grdAviation;
    ASSERT_TRUE(s->blnGridInsertRow(1));
    fill(s, 2, day(kInception), day(kInception), 0, 0, "5.00");
    g->setTextMatrix(1, A::kColPremium, "0.50");  // below the schedule's least premium
    g->setTextMatrix(1, A::kColStatus, "UPD");
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(boxes->texts().contains("<2616>")) << boxes->texts().join('|').toStdString();
    EXPECT_EQ(g->MaxRows(), 2);
    // The good line keeps its mark after the failure, so the next OK sends it again without
    // another edit.
    EXPECT_EQ(g->TextMatrix(2, A::kColStatus), "UPD");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpavschdw WHERE wip_no = 'W1'"), "1");
    // The stored premium is still the old 100, not the refused 0.50.
    EXPECT_EQ(sql("SELECT premium_amt FROM tpavschdw WHERE wip_no = 'W1'").toDouble(), 100.0);

    // Mended, OK writes both.
    g->setTextMatrix(1, A::kColPremium, "1.00");
    // Neither row is marked again before this click; the marks that survived the refusal are
    // enough to send both.
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpavschdw WHERE wip_no = 'W1'"), "2");
}

// An untouched screen closes without a question. After an edit, the window's close box and the
// Cancel button both ask first.
TEST_F(SpecialtyDetailScreenTest, CancelAndTheCloseBoxAskOnlyWithChangesToWrite) {
    A* s = open<A>();
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(closed());
    s = open<A>();
    fill(s, 1, day(kInception), day(kInception), 0, 0, "5.00");
    // The answer has to be queued before the close, because the box is raised and answered inside
    // that call.
    boxes->queueAnswer(forms::vbNo);
    s->close();
    // No keeps the screen and its edit, so the same instance can be asked again through Cancel.
    EXPECT_EQ(boxes->texts(), QStringList{"<2618>"});
    EXPECT_FALSE(closed());
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpavschdw"), "0");
}

TEST_F(SpecialtyDetailScreenTest, TheRenewalClearsTheExpiringScheduleOnTheFirstOpeningOnly) {
    // The stored WIP and the session's mode are both turned to the renewal before the screen
    // opens.
    server->sql("UPDATE tpolkeyw SET trans_type_cd = 'RS' WHERE wip_no = 'W1'");
    gstrAppMode = "RS";
    storeLine(1, "FW", "JET", "100");
    A* s = open<A>();
    // The first row is a blank one without the stored mark: the line inserted above was cleared
    // while the screen loaded.
    EXPECT_EQ(s->grdAviation->TextMatrix(1, A::kColExisting), "");
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    storeLine(1, "FW", "JET", "300");  // entered on the renewal
    s = open<A>();
    // Had the second opening cleared the schedule again, the line entered since then would be
    // lost.
    EXPECT_EQ(s->grdAviation->TextMatrix(1, A::kColPremium), "300.00");
}

TEST_F(SpecialtyDetailScreenTest, InEnquiryTheScheduleOnlyShowsAndOkClosesWithoutACall) {
    // Set before open(), because the mode decides which schedule is read and whether the grid can
    // be edited.
    gstrAppMode = "QS";
    // The issued schedule, with a frame the list does not have: no pick.
    server->sql("INSERT INTO tpavschd (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, section_cd, seq_no, frame_cd, aircraft_cd, premium_amt) VALUES "
                "('W0', '1', '001', 'P1', 0, '000000', 0, 1, 1, 'ZZ', 'JET', 100)");
    A* s = open<A>();
    // An unknown code gives no pick, and the row is still shown with its aircraft found.
    EXPECT_EQ(s->grdAviation->TypeComboBoxCurSel(1, A::kColFrame), -1);
    EXPECT_EQ(s->grdAviation->TypeComboBoxCurSel(1, A::kColAircraft), s->mAircraftCodes.indexOf("JET"));
    EXPECT_EQ(s->grdAviation->OperationMode(), forms::Grid::OperationReadOnly);
    EXPECT_FALSE(s->cmdAddRecord->isEnabled());
    EXPECT_FALSE(s->cmdDeleteRecord->isEnabled());
    EXPECT_FALSE(s->cmdCancel->isEnabled());
    // OK is the one button left to leave with, and it must not write.
    EXPECT_TRUE(s->cmdOK->isEnabled());
    EXPECT_TRUE(sentDuring([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); }).filter("tpAvSchdW").isEmpty());
    EXPECT_TRUE(closed());
}

// --- Environmental survey ---------------------------------------------------------------------

TEST_F(SpecialtyDetailScreenTest, TheSurveyFeeMustBeANumberAndIsNeededForOk) {
    auto* s = open<frmEILSurv>();
    // Without a stored survey there is nothing to save or delete yet, and the payer starts at the
    // first option.
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->cmdDelete->isEnabled());
    EXPECT_TRUE(s->optZUBEurope->isChecked());
    for (const char* typed : {"", "12x"}) {
        SCOPED_TRACE(typed);
        boxes->clear();
        s->sidbSurveyFeeAmount->setText(QString::fromLatin1(typed));
        // Called directly, so the check doesn't depend on the test window really having the focus.
        s->sidbSurveyFeeAmount_LostFocus();
        EXPECT_EQ(boxes->texts(), QStringList{"<2632>"});
        // A refused entry is cleared, so a wrong text can't stay in the box and be saved.
        EXPECT_EQ(s->sidbSurveyFeeAmount->text(), "");
    }
    boxes->clear();
    // The click gets an answer, so OK has been enabled by the edits above. The missing fee is then
    // refused by OK with a message of its own.
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<23550>"});
    EXPECT_FALSE(closed());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpeilsurvw"), "0");
}

TEST_F(SpecialtyDetailScreenTest, TheSurveysPayerCodeShowsItsOptionAndASaveSendsItsCode) {
    // Each code has its option, and a code outside A to D falls to the last one. A survey stored
    // with "X" therefore shows optOther and is saved as "D", even if only the description was
    // changed.
    const struct {
        const char* stored;
        const char* option;
        const char* saved;
    } cases[] = {{"A", "optZUBEurope", "A"}, {"B", "optInsured", "B"}, {"C", "optZUBC", "C"},
                 {"D", "optOther", "D"},     {"X", "optOther", "D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Leaves one row per case, so the screen can't show the survey of an earlier one.
        server->sql("DELETE FROM tpeilsurvw");
        server->sql(QStringLiteral("INSERT INTO tpeilsurvw (wip_no, wip_iter_no, sect_no, sect_cd, fee_amt, "
                                   "fee_payer_cd, description_txt) VALUES ('W1', '1', 1, 1, 4500, '%1', 'Fuel store')")
                        .arg(QLatin1String(c.stored)));
        auto* s = open<frmEILSurv>();
        EXPECT_TRUE(s->findChild<QRadioButton*>(QLatin1String(c.option))->isChecked());
        EXPECT_EQ(s->txtDescription->text(), "Fuel store");
        EXPECT_TRUE(s->cmdDelete->isEnabled());
        // Loading the stored values must not count as an edit; OK comes on only with the change of
        // the description below.
        EXPECT_FALSE(s->cmdOK->isEnabled());
        s->txtDescription->setText("Fuel store and stage");
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(closed());
        EXPECT_EQ(sql("SELECT fee_payer_cd FROM tpeilsurvw WHERE wip_no = 'W1'"), c.saved);
        EXPECT_EQ(sql("SELECT description_txt FROM tpeilsurvw WHERE wip_no = 'W1'"), "Fuel store and stage");
    }
}

TEST_F(SpecialtyDetailScreenTest, TheSurveyIsDeletedOnYesAndInEnquiryNothingCanChange) {
    server->sql("INSERT INTO tpeilsurvw (wip_no, wip_iter_no, sect_no, sect_cd, fee_amt, fee_payer_cd) "
                "VALUES ('W1', '1', 1, 1, 4500, 'B')");
    auto* s = open<frmEILSurv>();
    // No comes first, so that the same screen and the same row are still there for the Yes.
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(s->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<2633>"});
    EXPECT_FALSE(closed());
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(s->cmdDelete, Qt::LeftButton);
    EXPECT_TRUE(closed());
    // The survey's delete is carried out on the Yes itself and does not wait for OK, unlike a
    // deleted line of the aviation grid.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpeilsurvw"), "0");

    // Stored again, since the first half of the test removed the row.
    server->sql("INSERT INTO tpeilsurvw (wip_no, wip_iter_no, sect_no, sect_cd, fee_amt, fee_payer_cd) "
                "VALUES ('W1', '1', 1, 1, 4500, 'B')");
    gstrAppMode = "QS";
    s = open<frmEILSurv>();
    EXPECT_TRUE(s->sidbSurveyFeeAmount->isReadOnly());
    EXPECT_FALSE(s->cmdDelete->isEnabled());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    // In enquiry this screen is left by Cancel with OK disabled, the reverse of the aviation
    // screen.
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(closed());

    gstrAppMode = "NS";
    s = open<frmEILSurv>();
    // A text set by the program counts as an edit here, so Cancel has to ask.
    s->sidbSurveyFeeAmount->setText("4600");
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<2618>"});
    EXPECT_FALSE(closed());
}

// --- Entertainment event and prize indemnity --------------------------------------------------

TEST_F(SpecialtyDetailScreenTest, TheEventScreenShowsTheLastRowAndSavesItsNamesAsKindE) {
    // Two rows answer to the WIP, one with iteration '01' and one with '1'. The later one is
    // shown, with the blanks around its name trimmed.
    server->sql("INSERT INTO tpentdetw (wip_no, wip_iter_no, sect_no, sect_cd, ent_kind_cd, event_nm, band_nm) VALUES "
                "('W1', '01', 1, 1, 'E', 'Old Gala', 'Old Band'), ('W1', '1', 1, 1, 'E', ' Gala ', 'Band')");
    auto* s = open<frmEvntDet>();
    EXPECT_EQ(s->txtEventName->text(), "Gala");
    EXPECT_EQ(s->txtBandName->text(), "Band");
    EXPECT_FALSE(s->cmdOK->isEnabled());
    s->txtEventName->clear();
    s->txtBandName->clear();
    // Clearing both names is an edit, yet OK stays off: it needs at least one of them. The single
    // letter typed next is enough.
    EXPECT_FALSE(s->cmdOK->isEnabled());
    QTest::keyClicks(s->txtBandName, "x");
    EXPECT_TRUE(s->cmdOK->isEnabled());
    s->txtEventName->setText("New Year's Gala");
    const QStringList sent = sentDuring([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); });
    // The apostrophe is doubled for the SQL text. The ' ' before the names is the place of the
    // games type, which this screen doesn't have, and the closing 'E' keeps the event's row apart
    // from the prize screen's 'P'.
    EXPECT_EQ(sent.filter("tpEntDetW"),
              QStringList{"exec cl_cr_tpEntDetW_upd 'NS', '001', 'P1', 'W1', '1', 0, '000000', 0, 1, ' ', "
                          "'New Year''s Gala', 'x', 'CL', 'tester', 'E'"});
    EXPECT_TRUE(closed());

    s = open<frmEvntDet>();
    boxes->queueAnswer(forms::vbYes);
    EXPECT_EQ(sentDuring([&] { QTest::mouseClick(s->cmdDelete, Qt::LeftButton); }).filter("tpEntDetW"),
              QStringList{"exec cl_cr_tpEntDetW_del '001', 'P1', 'W1', '1', 0, '000000', 0, 1, 'E'"});
    EXPECT_TRUE(closed());
}

TEST_F(SpecialtyDetailScreenTest, ThePrizeScreenMatchesItsStoredGamesTypeAndSavesAndDeletesAsKindP) {
    // Stored in lower case with blanks around it, to show that the match ignores both.
    server->sql("INSERT INTO tpentdetw (wip_no, wip_iter_no, sect_no, sect_cd, ent_kind_cd, games_type_cd) VALUES "
                "('W1', '1', 1, 1, 'P', ' hio ')");
    auto* s = open<frmPrzIndm>();
    const int hio = s->mGamesCodes.indexOf("HIO");
    // Needed before the comparison: if the code were absent, -1 would equal the index of an empty
    // list and the next check would pass for the wrong reason.
    ASSERT_GE(hio, 0);
    EXPECT_EQ(s->cmbGamesType->currentIndex(), hio);
    EXPECT_EQ(s->cmbGamesType->currentText(), "HOLE IN ONE");
    EXPECT_FALSE(s->cmdOK->isEnabled());
    const int lottery = s->mGamesCodes.indexOf("LOT");
    s->cmbGamesType->setCurrentIndex(lottery);
    EXPECT_TRUE(s->cmdOK->isEnabled());
    // The same procedure as the event screen's, with the games type filled and the two names sent
    // as ' '.
    EXPECT_EQ(sentDuring([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); }).filter("tpEntDetW"),
              QStringList{"exec cl_cr_tpEntDetW_upd 'NS', '001', 'P1', 'W1', '1', 0, '000000', 0, 1, 'LOT', ' ', ' ', "
                          "'CL', 'tester', 'P'"});
    EXPECT_TRUE(closed());
    EXPECT_EQ(sql("SELECT games_type_cd FROM tpentdetw WHERE wip_no = 'W1'"), "LOT");

    s = open<frmPrzIndm>();
    // The saved code comes back to the same entry, so the save and the load use the same code
    // list.
    EXPECT_EQ(s->cmbGamesType->currentIndex(), lottery);
    boxes->queueAnswer(forms::vbYes);
    EXPECT_EQ(sentDuring([&] { QTest::mouseClick(s->cmdDelete, Qt::LeftButton); }).filter("tpEntDetW"),
              QStringList{"exec cl_cr_tpEntDetW_del '001', 'P1', 'W1', '1', 0, '000000', 0, 1, 'P'"});
    EXPECT_TRUE(closed());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpentdetw"), "0");
}

TEST_F(SpecialtyDetailScreenTest, CancelAsksAfterAnyEditEvenUndoneAndEnquiryDisablesTheInputs) {
    auto* s = open<frmEvntDet>();
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(closed());
    s = open<frmEvntDet>();
    // The letter is typed and removed, so the text ends as it began. The question still comes,
    // because the screen remembers that an edit happened and doesn't compare values.
    QTest::keyClicks(s->txtEventName, "a");
    QTest::keyClick(s->txtEventName, Qt::Key_Backspace);
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<2635>"});
    EXPECT_FALSE(closed());

    gstrAppMode = "QS";
    auto* p = open<frmPrzIndm>();
    EXPECT_FALSE(p->cmbGamesType->isEnabled());
    EXPECT_FALSE(p->cmdDelete->isEnabled());
    // The result is an index from 0, so "LOT" in second place gives 1; blanks and case are
    // ignored, and a code that is not found gives -1.
    EXPECT_EQ(EntertainmentDetailForm::intSearchArray({"HIO", "LOT"}, " lot "), 1);
    EXPECT_EQ(EntertainmentDetailForm::intSearchArray({"HIO"}, "ZZ"), -1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
