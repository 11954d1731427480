// The special services and kidnap and ransom screens on a logged-in session over WIP W1 and a
// worksheet section in the row store: the work row's save text, the load by transaction, the
// schedule's editing rules on both grids, validation, and OK's save (checked first, then written
// with the pending deletes in one transaction) and Cancel. Clicks and keys are QTest's on the shown
// screen; a list's choice is the signal a user's pick raises.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/specialty/SpecialtySchedule.h"
#include "sections/specialty/frmKidNapRansomDetails.h"
#include "sections/specialty/frmSpecialSvcsDetails.h"
#include "sections/specialty/specialty_row.h"
#include "tests/sections/specialty/specialty_fixture.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs without a fixture, so it sets the globals the save text reads itself and resets them at the
// end.
TEST(SpecialtyRow, TheSaveTextFillsEachPositionAndBlanksByItsKind) {
    gstrRefNo = "W1";
    gstrWipIterNo = "1";
    gstrPolicyIssOffCd = "001";
    // An empty policy number is expected as ' ' in the text, not as an empty pair of quotes.
    gstrPolicyNo = "";
    glCertNo = 0;
    gstrRenewalCertNo = "000000";
    glEndorNo = 2;
    gstrSrcSysID = "CL";
    gstrEnsureUserID = "o'neil";
    gstrAppMode = "NS";
    // Positions 12 to 20, which are all text and all unfilled in the first command.
    const QString blanks9 = QStringLiteral("' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '");
    // The keys of the list are argument positions counted from 1: the three keys after the
    // session's seven values and the two numbers start at 10. A position without a value gets the
    // blank of its kind, ' ' for text and 0 or 0.00 for numbers. The 1200 at 33 stays whole.
    EXPECT_EQ(SpecialtyRowSaveCommand(kKindSpecialServices, "3", "0", {{10, "CN"}, {11, "O'K"}, {22, "02"}, {33, "1200"}}),
              "Execute cl_cr_tpssrvcw_priu 'W1', '1', '001', ' ', 0, '000000', 2, 3, 0, 'CN', 'O''K', " + blanks9 +
                  ", 0.00, '02', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'CL', 'o''neil', 1200, 0.00, 0.00, 0.00, "
                  "0.00, '1', 'NS'");
    // Position 33 is now unfilled and becomes 0, while 35 to 37 are written with two decimals, so
    // "10" becomes 10.00. The kind, '4' here and '1' above, stands next to last.
    EXPECT_EQ(SpecialtyRowSaveCommand(kKindKidnapRansom, "1", "2",
                                      {{10, "CL"}, {11, "01"}, {14, "02"}, {15, "03"}, {22, "04"}, {30, "N"},
                                       {35, "10"}, {36, "30"}, {37, "4"}}),
              "Execute cl_cr_tpssrvcw_priu 'W1', '1', '001', ' ', 0, '000000', 2, 1, 2, 'CL', '01', ' ', ' ', '02', "
              "'03', ' ', ' ', ' ', ' ', ' ', 0.00, '04', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'N', 'CL', 'o''neil', 0, "
              "0.00, 10.00, 30.00, 4.00, '4', 'NS'");
    // The code of an item is the text from position 102, at most 10 characters, whatever the
    // description's length.
    const struct {
        QString item, code;
    } items[] = {
        {PadToWidth("China", 100) + " CN", "CN"},
        {PadToWidth(QString(140, u'x'), 100) + " ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {QStringLiteral("Short"), QString()},
    };
    // 100 characters and one blank put the code at position 102. The description of 140 is cut to
    // 100 by the padding, so its code still starts there, and its twelve letters are cut to ten.
    // An item shorter than that has no code.
    for (const auto& i : items) EXPECT_EQ(SpecialtyItemCode(i.item), i.code) << i.item.toStdString();
    ResetSessionState();
}

// Drives either screen through their common base, so the rules both share are tested by the same
// code. Lines and columns are counted from 1 in all the helpers; column 0 holds the line's number
// or its mark.
class SpecialtyScreenTest : public SpecialtySectionTest {
protected:
    void TearDown() override {
        // The screen has to go before the base clears the row store and the modal handler it may
        // still use.
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SpecialtySectionTest::TearDown();
    }

    // A stored line of the section: kind, country, the three numbers (employees in the first), lock.
    void store(const char* kind, const char* country, int a, int b = 0, int c = 0, const char* lock = "",
               const char* table = "tpssrvcw") {
        // The first number fills both employee_cnt and persons_residing, so one helper serves both
        // kinds of section. The header codes are the same on each line: 02, 03, 01 and 02.
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, sect_no, "
                                   "risk_no, cov_no, section_kind, country_cd, est_revenue_cd, nature_of_business_cd, "
                                   "fam_net_worth_cd, insured_prof_cd, employee_cnt, persons_residing, "
                                   "persons_visiting, days_visiting, lock_fg, renewal_cert_no) VALUES ('W1', '1', "
                                   "'001', 'P1', 1, 0, 0, '%2', '%3', '02', '03', '01', '02', %4, %4, %5, %6, '%7', "
                                   "'000000')")
                        .arg(QLatin1String(table), QLatin1String(kind), QLatin1String(country))
                        .arg(a)
                        .arg(b)
                        .arg(c)
                        .arg(QLatin1String(lock)));
    }
    // The rows come in the order of the country code, not as they were stored, and lines without a
    // country are left out. Several columns asked for at once are joined by a slash.
    QStringList storedLines(const char* what = "country_cd") {
        QStringList out;
        for (const auto& r : server->sql(QStringLiteral("SELECT %1 FROM tpssrvcw WHERE wip_no = 'W1' AND country_cd "
                                                        "<> '' ORDER BY country_cd")
                                             .arg(QLatin1String(what)))
                                 .rows) {
            QStringList v;
            for (const QVariant& x : r) v << x.toString();
            out << v.join(u'/');
        }
        return out;
    }

    SpecialtyScheduleForm* open(bool kidnap) {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes->clear();
        // The validation lines are cleared with the boxes, so a test sees only those of the screen
        // it has just opened.
        listed.clear();
        // The casts give both branches the common base type, which the conditional needs.
        screen = kidnap ? static_cast<SpecialtyScheduleForm*>(new frmKidNapRansomDetails)
                        : static_cast<SpecialtyScheduleForm*>(new frmSpecialSvcsDetails);
        screen->show();
        // A widget gets the keyboard focus only in the active window, and the tests send keys to
        // the grid and to the entry box.
        QApplication::setActiveWindow(screen);
        return screen;
    }
    forms::Grid* grid() const { return screen->Grid; }
    QString cell(int r, int c) const { return grid()->TextMatrix(r, c); }
    // The column is asked of the screen, because the two grids don't have the same columns.
    QString status(int r) const { return cell(r, screen->StatusColumn()); }
    QString country(int r) const { return SpecialtyItemCode(cell(r, 1)); }
    QPoint at(int r, int c) const {
        // The model counts from 0, so cell (2, 1) is index (1, 0). The grid is scrolled first,
        // since a cell out of view has no place that can be clicked.
        const QModelIndex index = grid()->model()->index(r - 1, c - 1);
        grid()->scrollTo(index);
        return grid()->visualRect(index).center();
    }
    void click(int r, int c) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c)); }
    void doubleClick(int r, int c) {
        // A user's double-click begins with a single click, which makes the cell the current one.
        // The events are then processed, so that whatever was posted has run before the test looks
        // at the list.
        click(r, c);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c));
        QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, at(r, c));
        QCoreApplication::processEvents();
    }
    // Opens the line's country list and picks the country.
    void pick(int r, const char* code) {
        doubleClick(r, 1);
        QComboBox* list = screen->CountryList;
        // An assertion in a helper ends the helper, not the test, so the line is named for the
        // failures that follow.
        ASSERT_TRUE(list->isVisible()) << "line " << r;
        const int index = FindListIndexByPaddedCode(list, QString::fromLatin1(code), kSpecialtyListWidth);
        ASSERT_GE(index, 0) << code;
        list->hidePopup();
        list->setCurrentIndex(index);
        // Setting the index from code doesn't raise activated, which Qt sends only for a user's
        // choice, so it is emitted by hand.
        Q_EMIT list->activated(index);
        grid()->setFocus();
    }
    // Clicks the number cell, types and ends with Enter.
    void type(int r, int c, const QString& text) {
        click(r, c);
        ASSERT_TRUE(screen->Entry->isVisible()) << r << "," << c;
        // Selects the old value so that the typed text replaces it and isn't added to it.
        screen->Entry->selectAll();
        QTest::keyClicks(screen->Entry, text);
        QTest::keyClick(screen->Entry, Qt::Key_Return);
    }
    void chooseHeader(QComboBox* list, const char* code) {
        const int index = FindListIndexByPaddedCode(list, QString::fromLatin1(code), kSpecialtyListWidth);
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    void chooseAllHeaders() {
        // Special services has only the first two lists; the pointers of the others are null there
        // and are passed over.
        for (QComboBox* list : {screen->EstRevList, screen->NatureList, screen->NetWorthList, screen->ProfileList})
            if (list) chooseHeader(list, "01");
    }
    void pressOK() { QTest::mouseClick(screen->OK, Qt::LeftButton); }
    bool unloaded() {
        // The form may be waiting for its deferred deletion, so that is run before it is asked
        // for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    QStringList sentDuring(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block)) {
            const QString command = line.trimmed();
            const QString word = command.section(u' ', 0, 0).toLower();
            // Keeps the first two words only, such as "Execute cl_cr_tpssrvcw_priu". The order and
            // number of calls can be compared, while the values are checked in the table. The case
            // is kept, so "Exec" and "Execute" differ in a test.
            if (word == u"execute" || word == u"exec" || word == u"begin" || word == u"commit" || word == u"rollback")
                out << command.section(u' ', 0, 1);
        }
        return out;
    }
    QPointer<SpecialtyScheduleForm> screen;
};

TEST_F(SpecialtyScreenTest, TheLoadShowsTheStoredLinesLockedOnesMarkedAndANewSectionEmpty) {
    store("1", "CN", 1200);
    // The last argument is the lock, which shows as "***" in place of the line number.
    store("1", "HK", 15, 0, 0, "E");
    open(false);
    // "F" stands for a header that was read; a section without stored lines starts at "I" below.
    EXPECT_EQ(screen->HeaderStatus, "F");
    EXPECT_EQ(SpecialtyChosenCode(screen->EstRevList), "02");
    EXPECT_EQ(SpecialtyChosenCode(screen->NatureList), "03");
    EXPECT_EQ((QStringList{country(1), cell(1, 2), status(1), cell(1, 0)}), (QStringList{"CN", "1,200", "F", "1"}));
    EXPECT_EQ((QStringList{country(2), cell(2, 2), cell(2, 4), cell(2, 0)}), (QStringList{"HK", "15", "E", "***"}));
    // One blank line follows the stored ones, ready for the next country.
    EXPECT_EQ(cell(3, 1), "");

    server->sql("DELETE FROM tpssrvcw");
    open(true);
    EXPECT_EQ(screen->HeaderStatus, "I");
    EXPECT_EQ(screen->EstRevList->currentIndex(), -1);
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// Which copy is read, whether the schedule is read again, and whether the grid and OK edit: by the
// transaction type and the change code.
TEST_F(SpecialtyScreenTest, TheTransactionDecidesTheReadAndWhetherTheScreenOnlyShows) {
    store("1", "CN", 12);
    // The issued table holds 40 where the work table holds 12, so the number on the screen tells
    // which copy was read.
    store("1", "CN", 40, 0, 0, "", "tpssrvc");
    // An "ES" transaction is decided by its change code: 80 and 81 only show, 10 can be edited.
    // "QS" and "OS" read the issued copy, "XS" reads the work copy but only shows it.
    const struct {
        const char *mode, *endt;
        bool issued, viewOnly;
    } cases[] = {
        {"QS", "", true, true}, {"XS", "", false, true}, {"ES", "80", false, true}, {"ES", "81", false, true},
        {"ES", "10", false, false}, {"OS", "", true, true}, {"NS", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + std::string(" ") + c.endt);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endt;
        const QStringList sent = sentDuring([&] { open(false); });
        EXPECT_EQ(sent.contains("Exec cl_cr_enq_tpssrvc_prs"), c.issued) << sent.join(" | ").toStdString();
        EXPECT_EQ(sent.contains("Execute cl_cr_tpsvschdw_prs"), !c.viewOnly);
        EXPECT_EQ(cell(1, 2), c.issued ? "40" : "12");
        doubleClick(2, 1);
        EXPECT_EQ(screen->CountryList->isVisible(), !c.viewOnly);
        screen->CountryList->hide();
        // The screens that can be edited end here and are deleted by the next open(). The others
        // must close on OK without a save call.
        if (!c.viewOnly) continue;
        const QStringList written = sentDuring([&] { pressOK(); });
        EXPECT_TRUE(unloaded());
        EXPECT_FALSE(written.contains("Execute cl_cr_tpssrvcw_priu"));
    }
    // The work row is unchanged after all the transactions.
    EXPECT_EQ(storedLines("employee_cnt"), QStringList{"12"});
}

// The schedule's rules, the same on both grids: a country only on line 1 or below a line that has
// one, a stored line's country kept, numbers only on a line with a country, a locked line left
// alone, a non-number refused, and each line's status after each event.
TEST_F(SpecialtyScreenTest, TheScheduleTakesACountryFirstAndMarksEachLineItTouches) {
    for (const bool kidnap : {false, true}) {
        SCOPED_TRACE(kidnap ? "kidnap and ransom" : "special services");
        server->sql("DELETE FROM tpssrvcw");
        const char* kind = kidnap ? "4" : "1";
        store(kind, "CN", 5, 6, 7);
        store(kind, "HK", 8, 9, 10, "E");
        open(kidnap);
        // Ctrl+D is the double-click of special services' grid only.
        grid()->setFocus();
        grid()->setRow(3);
        grid()->setCol(1);
        QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier);
        // On kidnap and ransom the same keys must do nothing.
        EXPECT_EQ(screen->CountryList->isVisible(), !kidnap);
        screen->CountryList->hide();
        grid()->setTextMatrix(3, screen->StatusColumn(), QString());
        doubleClick(1, 1);  // a stored line 1 keeps its country, without a beep
        EXPECT_FALSE(screen->CountryList->isVisible());
        doubleClick(4, 1);  // line 3 has no country
        EXPECT_FALSE(screen->CountryList->isVisible());
        EXPECT_EQ(status(4), "");
        doubleClick(2, 1);  // locked
        EXPECT_FALSE(screen->CountryList->isVisible());
        click(2, 2);
        EXPECT_FALSE(screen->Entry->isVisible());
        click(3, 2);  // no country yet: no entry
        EXPECT_FALSE(screen->Entry->isVisible());
        grid()->setFocus();
        // A digit typed on the grid must not open the entry either, as long as the line has no
        // country.
        QTest::keyClick(grid(), Qt::Key_5);
        EXPECT_EQ(cell(3, 2), "");

        pick(3, "CL");
        EXPECT_EQ((QStringList{country(3), status(3)}), (QStringList{"CL", "I"}));
        // The refused text leaves the entry open and the cell empty, so the next lines type into
        // the same box without clicking the cell again.
        type(3, 2, "12x");
        EXPECT_EQ(boxes->texts(), QStringList{"<602>"});
        EXPECT_EQ(cell(3, 2), "");
        screen->Entry->clear();
        QTest::keyClicks(screen->Entry, "1234");
        QTest::keyClick(screen->Entry, Qt::Key_Return);
        EXPECT_EQ(cell(3, 2), "1,234");
        EXPECT_FALSE(screen->Entry->isVisible());
        type(1, 2, "9");
        EXPECT_EQ((QStringList{cell(1, 2), status(1), status(2)}), (QStringList{"9", "U", "F"}));
        doubleClick(1, 2);  // a stored line below line 1 only beeps; line 1 only takes its country
        EXPECT_EQ(status(1), "U");
        EXPECT_EQ(cell(2, 0), "***");
    }
}

TEST_F(SpecialtyScreenTest, WholeLinesAreInsertedAndDeletedAndAStoredOneGoesOnlyWithOK) {
    store("1", "CN", 5);
    store("1", "HK", 8);
    open(false);
    // Cols() includes column 0, so the last column is one less. The selection has to cover the
    // full width to count as a whole line.
    grid()->SetSelection(2, 1, 2, grid()->Cols() - 1);
    boxes->queueAnswer(forms::vbYes);
    QTest::keyClick(grid(), Qt::Key_Insert);
    // The blank line goes in above the selected one, so HK moves from 2 to 3 and the numbers in
    // column 0 are given anew.
    EXPECT_EQ((QStringList{country(1), country(2), country(3)}), (QStringList{"CN", "", "HK"}));
    EXPECT_EQ((QStringList{cell(1, 0), cell(2, 0), cell(3, 0)}), (QStringList{"1", "2", "3"}));

    grid()->SetSelection(3, 1, 3, grid()->Cols() - 1);
    boxes->queueAnswer(forms::vbYes);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ((QStringList{country(1), country(2), country(3)}), (QStringList{"CN", "", ""}));
    // The delete is only noted, by country code. The row stays in the table until OK.
    EXPECT_EQ(screen->PendingDeletes, QStringList{"HK"});
    QTest::mouseClick(screen->Cancel, Qt::LeftButton);
    EXPECT_TRUE(unloaded());
    EXPECT_EQ(storedLines(), (QStringList{"CN", "HK"}));  // Cancel drops the delete

    open(false);
    // This time a single cell is current and no line is selected; the delete key then asks about
    // the country of that line.
    grid()->setRow(2);
    grid()->setCol(1);
    boxes->queueAnswer(forms::vbNo);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(boxes->texts(), QStringList{"<432>"});
    EXPECT_EQ(country(2), "HK");
    boxes->queueAnswer(forms::vbYes);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(country(2), "");
    EXPECT_EQ(storedLines(), (QStringList{"CN", "HK"}));  // not before OK
    // The pending delete alone is enough for OK to write, although no line is left to save.
    const QStringList sent = sentDuring([&] { pressOK(); });
    EXPECT_TRUE(unloaded());
    EXPECT_EQ(storedLines(), QStringList{"CN"});
    EXPECT_TRUE(sent.contains("Execute cl_cr_tpsvschdw_prd"));
    EXPECT_FALSE(sent.contains("Execute cl_cr_tpssrvcw_priu"));  // nothing else changed
}

TEST_F(SpecialtyScreenTest, AnUnsavedLineIsRemovedFromTheGridOnly) {
    open(false);
    chooseAllHeaders();
    pick(1, "CN");
    grid()->setRow(1);
    grid()->setCol(1);
    boxes->queueAnswer(forms::vbYes);
    const QStringList sent = sentDuring([&] { QTest::keyClick(grid(), Qt::Key_Delete); });
    // An unsaved line asks with a message other than the "<432>" of a stored one. It leaves no
    // pending delete, and nothing goes to the server, since the table never held it.
    EXPECT_EQ(boxes->texts(), QStringList{"<433>"});
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_TRUE(screen->PendingDeletes.isEmpty());
    EXPECT_TRUE(sent.isEmpty()) << sent.join(" | ").toStdString();
}

TEST_F(SpecialtyScreenTest, OKListsTheBlankHeaderListsInOrderAndSavesNothing) {
    for (const bool kidnap : {false, true}) {
        open(kidnap);
        // One complete line is entered, so that the blank header lists are the only thing left to
        // complain of.
        pick(1, "CN");
        type(1, 2, "3");
        pressOK();
        EXPECT_FALSE(unloaded());
        // The texts were recorded by the modal handler from the validation list. Special services
        // lacks the last two lists and so lists two lines only.
        EXPECT_EQ(listed, kidnap ? (QStringList{"<412>", "<413>", "<417>", "<418>"}) : (QStringList{"<412>", "<413>"}));
        EXPECT_TRUE(storedLines().isEmpty());
    }
}

// Every line is checked before the first is written: a blank number refuses the save with the
// line's number and nothing is stored or marked; so does a schedule without a country.
TEST_F(SpecialtyScreenTest, ARefusedSaveWritesAndMarksNothing) {
    open(false);
    chooseAllHeaders();
    // The headers are chosen but no line has a country.
    pressOK();
    EXPECT_EQ(boxes->texts(), QStringList{"<464>"});
    EXPECT_FALSE(unloaded());

    const struct {
        bool kidnap;
        const char* blank;  // the number left blank on line 3, by its column
        int column;
        const char* said;
    } cases[] = {
        {false, "employees", 2, "<465>3"},
        {true, "persons visiting", 3, "<461>3"},
        {true, "days visiting", 4, "<462>3"},
        {true, "persons residing", 2, "<463>3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blank);
        open(c.kidnap);
        chooseAllHeaders();
        const char* countries[] = {"CN", "HK", "CL"};
        for (int line = 1; line <= 3; ++line) {
            pick(line, countries[line - 1]);
            for (int col = 2; col < screen->StatusColumn(); ++col)
                if (!(line == 3 && col == c.column)) type(line, col, QString::number(line * 10 + col));
        }
        boxes->clear();
        pressOK();
        EXPECT_EQ(boxes->texts(), QStringList{c.said});
        EXPECT_FALSE(unloaded());
        // Still "I", so the lines will be sent as new ones when the gap is filled and OK is
        // pressed again.
        EXPECT_EQ((QStringList{status(1), status(2)}), (QStringList{"I", "I"}));
        EXPECT_TRUE(storedLines().isEmpty());
        // The worksheet's row must not be marked as changed by a save that did not take place.
        EXPECT_FALSE(sheetRow().Changed);
    }
}

TEST_F(SpecialtyScreenTest, OKWritesTheChangedLinesInOneTransactionAndAHeaderChangeResendsEveryUnlockedOne) {
    store("4", "CN", 1, 2, 3);
    store("4", "CL", 4, 5, 6);
    store("4", "HK", 7, 8, 9, "E");
    open(true);
    type(2, 3, "20");  // only this line changed
    QStringList sent = sentDuring([&] { pressOK(); });
    EXPECT_TRUE(unloaded());
    // The schedule's read is taken out, so the comparison is about the writing alone: one save for
    // the one changed line, between begin and commit, and the policy's flag updated after the
    // commit.
    sent.removeAll("Execute cl_cr_tpsvschdw_prs");
    EXPECT_EQ(sent.join(u'|').toStdString(), "begin transaction|Execute cl_cr_tpssrvcw_priu|commit transaction|exec koru_cr_update_polriflag");
    EXPECT_EQ(storedLines("CAST(persons_visiting AS INTEGER)"), (QStringList{"5", "20", "8"}));
    // The row is read from the store again, which proves that OK wrote the marks back and didn't
    // just set them in gGridRow.
    EXPECT_TRUE(sheetRow().Changed);
    EXPECT_TRUE(sheetRow().RiskChanged);

    open(true);
    // The header codes are kept on each line in the table, so a change of one has to be written to
    // all the lines that can be changed.
    chooseHeader(screen->NatureList, "05");
    EXPECT_EQ(screen->HeaderStatus, "U");
    sent = sentDuring([&] { pressOK(); });
    EXPECT_TRUE(unloaded());
    // CL and CN are sent; the locked HK is not and keeps its old code 03.
    EXPECT_EQ(sent.count("Execute cl_cr_tpssrvcw_priu"), 2);
    EXPECT_EQ(storedLines("nature_of_business_cd"), (QStringList{"05", "05", "03"}));  // the locked HK kept
}

// The header status a list's click leaves: a read section "F" turns "U", a new one "I", and
// "I" and "U" stay; a display currency turns kidnap and ransom's OK off, not special services'.
TEST_F(SpecialtyScreenTest, AListClickMarksTheHeaderAndADisplayCurrencyStopsOnlyKidnapAndRansom) {
    const struct {
        bool stored;
        const char* afterLoad;
        const char* afterClicks;
    } cases[] = {{true, "F", "U"}, {false, "I", "I"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterLoad);
        server->sql("DELETE FROM tpssrvcw");
        if (c.stored) store("4", "CN", 1, 2, 3);
        open(true);
        EXPECT_EQ(screen->HeaderStatus, c.afterLoad);
        // The first choice turns "F" to "U" and the second must leave it there. On a new section
        // both must leave "I", or it would be sent as an update of lines that don't exist.
        chooseHeader(screen->ProfileList, "03");
        chooseHeader(screen->EstRevList, "01");
        EXPECT_EQ(screen->HeaderStatus, c.afterClicks);
    }
    gbConvertDispCur = true;
    // A new screen is opened for each check, after the currency flag has been set.
    EXPECT_FALSE(open(true)->OK->isEnabled());
    EXPECT_TRUE(open(false)->OK->isEnabled());
    gbConvertDispCur = false;
}

// The accept button stores the entry once and closes it; the cancel button keeps the cell.
TEST_F(SpecialtyScreenTest, TheEntryButtonsAcceptOrDropWhatWasTyped) {
    store("1", "CN", 5);
    open(false);
    click(1, 2);
    ASSERT_TRUE(screen->Entry->isVisible());
    EXPECT_TRUE(screen->AcceptEntry->isVisible());
    screen->Entry->selectAll();
    QTest::keyClicks(screen->Entry, "77");
    // The 77 is dropped, so the cell still shows the stored 5.
    QTest::mouseClick(screen->CancelEntry, Qt::LeftButton);
    EXPECT_EQ(cell(1, 2), "5");
    EXPECT_FALSE(screen->Entry->isVisible());
    click(1, 2);
    screen->Entry->selectAll();
    QTest::keyClicks(screen->Entry, "1500");
    QTest::mouseClick(screen->AcceptEntry, Qt::LeftButton);
    // Accepting formats the number with its separator and marks the read line as changed, the same
    // result as ending with Enter.
    EXPECT_EQ((QStringList{cell(1, 2), status(1)}), (QStringList{"1,500", "U"}));
    EXPECT_FALSE(screen->AcceptEntry->isVisible());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
