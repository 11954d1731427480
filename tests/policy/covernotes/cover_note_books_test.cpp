// The cover-note book screens on the demo office: the states of the demo agent's books and the
// list's buttons, the checks and the record of a new book with its print request, and what the
// notes screen opens, writes and refuses.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/covernotes/CovNoteBkDet_cr.h"
#include "policy/covernotes/CovNoteBkMaint_cr.h"
#include "policy/covernotes/frmCovNoteBkDet.h"
#include "policy/covernotes/frmCovNoteBkMaint.h"
#include "policy/covernotes/frmNewCovBkDet.h"
#include "policy/covernotes/NewCovBkDet_cr.h"
#include "tests/support/fixtures.h"

#include <QDate>
#include <QDialog>
#include <QLocale>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

class CoverNoteBooksTest : public SessionTest {
protected:
    CoverNoteBooksTest() : SessionTest(true) {}
    void SetUp() override {
        // The base class has to come first: the message file and the server used here and in the
        // tests belong to the session it sets up.
        SessionTest::SetUp();
        auto rows = testMessages();
        // Each added message has its own number in angle brackets as its text, so 1469 reads
        // "<1469>". The tests can then check which message came up without depending on its
        // wording.
        for (qint32 n : {46,   1347, 1379, 1381, 1382, 1435, 1442, 1446, 1447, 1448, 1449, 1468, 1469, 1471, 1478,
                         1479, 1480, 1508, 1510, 1512, 1514, 1517, 1532, 1637, 1638, 1639, 1640, 1642, 1643})
            rows.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        // The messages are read again from the file just written; without that the program would
        // go on with the texts loaded before.
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        gstrIssCompCd = "KC0001";
        gstrSrcSysID = "CR";
    }
    // The screens go before the session they work on. A screen that has already deleted itself
    // left its QPointer null, and deleting null does nothing.
    void TearDown() override {
        delete list.data();
        delete book.data();
        delete notes.data();
        SessionTest::TearDown();
    }
    // The demo agent's books listed as after Enter in the producer number.
    frmCovNoteBkMaint& listBooks(const QString& producer = QStringLiteral("1")) {
        // The pointer is simply overwritten, so a test that lists books twice deletes the former
        // screen first.
        list = new frmCovNoteBkMaint;
        list->txtProdNo->setText(producer);
        // 13 is the Enter key. The handler takes the key by reference and may change it, so it
        // needs a variable and not a constant.
        qint16 enter = 13;
        CovNoteBkMaint_cr::txtProdNo_KeyPress_Core(*list, enter);
        return *list;
    }
    // Row 0 of the grid holds the headings, so the entries start at row 1 and the returned list
    // counts from 0: value(2) is grid row 3.
    QStringList column(int col) const {
        QStringList out;
        for (int row = 1; row < list->spdCovNoteBk->Rows(); ++row) out << list->spdCovNoteBk->TextMatrix(row, col);
        return out;
    }
    frmNewCovBkDet& newBook() {
        // The new book screen takes its producer from this global, so it is set before the screen
        // is made; the stored book later shows producer 1.
        gstrCurrentProducerCd = "1";
        book = new frmNewCovBkDet;
        return *book;
    }
    // A book's notes as Details opens them.
    frmCovNoteBkDet& openNotes(const char* bookNo, const char* start, const char* end) {
        // The globals hand the producer, the book and its range over to the notes screen, so they
        // are filled before it is constructed. A click in the book list sets the same three book
        // values.
        gstrCurrentProducerCd = "1";
        gstrCurrentProducerName = "Zhang Wei";
        gstrCovNoteBookNo = bookNo;
        gstrCovNoteStartNo = start;
        gstrCovNoteEndNo = end;
        notes = new frmCovNoteBkDet;
        return *notes;
    }
    // What a user leaves in a cell of the notes grid.
    static void edit(frmCovNoteBkDet& s, int row, int col, const QString& text) {
        // Setting the text alone does not stand for typing, so the change event is raised as well.
        // Mind the order of the arguments: setTextMatrix takes the row first, Change and Click
        // take the column first.
        s.spdCovNote->setTextMatrix(row, col, text);
        s.spdCovNote->Change(col, row);
    }
    // Gives the first column of the first row, trimmed because character columns may come back
    // padded. No row at all gives an empty text, which looks the same as an empty value.
    QString sqlValue(const QString& sql) {
        const auto r = server->sql(sql);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // Joins the texts of all boxes shown since the last clear, so comparing with a single number
    // also proves that no second box came up, and an empty text means none did.
    QString texts() const { return boxes->texts().join(" | "); }

    QPointer<frmCovNoteBkMaint> list;
    QPointer<frmNewCovBkDet> book;
    QPointer<frmCovNoteBkDet> notes;
};

TEST_F(CoverNoteBooksTest, BookStatesByTheirRecordedNotes) {
    const struct {
        qint64 notes, recorded;
        // The unused count is the notes less the recorded ones: 25 - 3 = 22. All recorded makes
        // the book closed, none leaves it open, and with 100 of 101 it is still partial.
        const char* state;
    } cases[] = {{25, 25, "Closed"}, {25, 3, "Partial - 22 unused"}, {25, 0, "Open"}, {101, 100, "Partial - 1 unused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(CovNoteBkMaint_cr::BookStateText(c.notes, c.recorded), c.state);
    }
}

TEST_F(CoverNoteBooksTest, TheCurrentViewHidesClosedBooksAndTheButtonsFollow) {
    list = new frmCovNoteBkMaint;
    EXPECT_FALSE(list->cmdIssNewBk->isEnabled());
    EXPECT_FALSE(list->cmdHistory->isEnabled());
    EXPECT_FALSE(list->cmdOK->isEnabled());
    EXPECT_TRUE(list->cmdRefresh->isHidden());
    // Before a producer is entered the three buttons are off. That screen is deleted here because
    // listBooks makes its own and would only overwrite the pointer.
    delete list.data();

    frmCovNoteBkMaint& s = listBooks();
    EXPECT_EQ(s.txtProdNm->text(), "Zhang Wei");
    EXPECT_EQ(column(1), (QStringList{"CN100", "CN200"}));
    // CN200 runs from 2001 to 2025, which is 25 notes; 22 unused means three are recorded. CN300
    // is fully recorded and therefore absent until the history is asked for.
    EXPECT_EQ(column(5), (QStringList{"Open", "Partial - 22 unused"}));
    EXPECT_TRUE(s.cmdIssNewBk->isEnabled());
    EXPECT_TRUE(s.cmdHistory->isEnabled());

    s.cmdHistory->click();
    EXPECT_EQ(column(1), (QStringList{"CN100", "CN200", "CN300"}));
    EXPECT_EQ(column(5).value(2), "Closed");
    // The expected date is formatted with the system's own locale, as the grid does it, so the
    // test holds whatever language the machine is set to.
    EXPECT_EQ(column(4).value(0), QLocale::system().toString(QDate(2026, 6, 1), QLocale::LongFormat));
    EXPECT_TRUE(s.cmdHistory->isHidden());
    EXPECT_FALSE(s.cmdRefresh->isHidden());
    s.cmdRefresh->click();
    EXPECT_EQ(column(1), (QStringList{"CN100", "CN200"}));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << texts().toStdString();
}

TEST_F(CoverNoteBooksTest, AProducerWithoutBooksOrUnknownIsTold) {
    const struct {
        const char* producer;
        const char* box;
    } cases[] = {{"", "<1469>"}, {"NOBODY", "<1468>"}, {"BRK001", "<1435>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.producer);
        boxes->clear();
        delete list.data();
        listBooks(c.producer);
        EXPECT_EQ(texts(), c.box);
    }
}

TEST_F(CoverNoteBooksTest, ALetterInTheNameOpensTheProducerSearch) {
    // A plain dialog is registered under a name and the global is pointed at it, so the book
    // screen opens it where it would open the producer search.
    forms::registerScreen(QStringLiteral("StandInProducerSearch"), [] {
        auto* search = new QDialog;
        search->setObjectName(QStringLiteral("StandInProducerSearch"));
        forms::markLoaded(search);
        return search;
    });
    gfrmProducerSearch.set(QStringLiteral("StandInProducerSearch"));
    QString seed;
    bool pick = false;
    // The handler acts in place of the user while the dialog is up. It notes the search key handed
    // over, picks a producer only if told to, and then unloads the dialog so that the caller goes
    // on.
    forms::setModalHandler([&](QWidget* search) {
        seed = gstrSearchKey;
        if (pick) {
            gstrCurrentProducerCd = "1";
            gstrCurrentProducerName = "Zhang Wei";
            gbProducerPicked = true;
        }
        forms::Unload(search);
        return 0;
    });
    frmCovNoteBkMaint& s = listBooks();
    qint16 key = 'Z';
    CovNoteBkMaint_cr::txtProdNm_KeyDown_Core(s, key);
    EXPECT_EQ(seed, "Z");
    // The key is set to zero so that the letter, already passed on as the start of the search, is
    // not typed into the name as well.
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(s.txtProdNo->text().isEmpty());
    EXPECT_TRUE(s.txtProdNm->text().isEmpty());
    // Leaving the search without a choice clears the producer and the list. The grid keeps the two
    // rows it had, but they are blank.
    EXPECT_EQ(column(1), (QStringList{"", ""}));

    pick = true;
    key = 'Z';
    CovNoteBkMaint_cr::txtProdNm_KeyDown_Core(s, key);
    EXPECT_EQ(s.txtProdNo->text(), "1");
    EXPECT_EQ(column(1), (QStringList{"CN100", "CN200"}));
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    forms::setModalHandler({});
}

TEST_F(CoverNoteBooksTest, TheMarkMovesToTheBookClicked) {
    frmCovNoteBkMaint& s = listBooks();
    forms::Grid* g = s.spdCovNoteBk;
    g->Click(1, 1);
    EXPECT_EQ(g->CellBackColor(1, 1), 0x00FF00);
    g->Click(2, 2);
    EXPECT_EQ(g->CellBackColor(1, 1), 0xFFFFFF);
    // The click was in column 2, yet the mark is seen in column 1 of that row, and the row marked
    // before is white again. So one book at a time is marked.
    EXPECT_EQ(g->CellBackColor(2, 1), 0x00FF00);
    // The click also leaves the book and its range in the globals that the notes screen reads, and
    // it turns the OK button on.
    EXPECT_EQ(gstrCovNoteBookNo, "CN200");
    EXPECT_EQ(gstrCovNoteStartNo, "2001");
    EXPECT_EQ(gstrCovNoteEndNo, "2025");
    EXPECT_TRUE(s.cmdOK->isEnabled());
}

TEST_F(CoverNoteBooksTest, EveryBookIsListedHoweverMany) {
    // The recursive query makes 501 books of ten notes each: book M1 has 100010 to 100019 and M2
    // starts at 100020, so no two ranges overlap.
    server->sql(
        "INSERT INTO tcovrbooks (policy_iss_off_cd, issue_company_cd, book_no, producer_cd, start_note_no, "
        "end_note_no, issue_dt) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 501) "
        "SELECT '001', 'KC0001', 'M' || CAST(i AS varchar(5)), 'BRK001', 100000 + i * 10, 100009 + i * 10, "
        "'2026-01-05T00:00:00.000' FROM n");
    listBooks("BRK001");
    // The heading row is taken off the count. The last row's state is checked as well, so the list
    // is filled in to its end and not merely long enough.
    EXPECT_EQ(list->spdCovNoteBk->Rows() - 1, 501);
    EXPECT_EQ(list->spdCovNoteBk->TextMatrix(501, 5), "Open");
}

TEST_F(CoverNoteBooksTest, TheEndingNumberIsProposedFromTheStart) {
    const struct {
        const char* typed;
        const char* start;
        const char* end;
    } cases[] = {
        {"0012", "12", "36"}, {"9999999975", "9999999975", "9999999999"}, {"9999999976", "9999999976", "9999999999"}};
    frmNewCovBkDet& s = newBook();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s.txtStartNoteNo->setText(c.typed);
        NewCovBkDet_cr::txtStartNoteNo_LostFocus_Core(s);
        EXPECT_EQ(s.txtStartNoteNo->text(), c.start);
        EXPECT_EQ(s.txtEndNoteNo->text(), c.end);
    }
    EXPECT_FALSE(s.cmdIssue->isEnabled());  // no book number yet
    s.txtCovBkNo->setText("ab12");
    NewCovBkDet_cr::txtCovBkNo_LostFocus_Core(s);
    EXPECT_EQ(s.txtCovBkNo->text(), "AB12");
    // The start field's handler runs once more after the book number is in, and the button is
    // checked after that; earlier the number was still empty and the button off.
    NewCovBkDet_cr::txtStartNoteNo_LostFocus_Core(s);
    EXPECT_TRUE(s.cmdIssue->isEnabled());
}

TEST_F(CoverNoteBooksTest, IssueChecksItsEntriesInOrder) {
    const QString today = DateToText(QDate::currentDate());
    const struct {
        const char *book, *start, *end;
        QString date;
        const char* box;
    } cases[] = {
        {"", "1", "25", today, "<1446>"},
        {"B1", "", "25", today, "<1449>"},
        {"B1", "1", "102", today, "<1514>"},
        {"B1", "1", "99999", today, "<1514>"},
        {"B1", "50", "50", today, "<1508>"},
        {"B1", "50", "40", today, "<1508>"},
        {"B1", "50", "", today, "<1508>"},
        {"B1", "1", "25", "", "<1448>"},
        {"B1", "1", "25", DateToText(QDate::currentDate().addDays(1)), "<46>"},
    };
    frmNewCovBkDet& s = newBook();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        boxes->clear();
        s.txtCovBkNo->setText(c.book);
        s.txtStartNoteNo->setText(c.start);
        s.txtEndNoteNo->setText(c.end);
        s.txtIssDate->setText(c.date);
        NewCovBkDet_cr::cmdIssue_Click_Core(s);
        EXPECT_EQ(texts(), c.box);
    }
    // 101 notes pass the checks; No at the confirmation writes nothing.
    boxes->clear();
    // The answer is queued before the click because the confirmation is asked during it. 1 to 101
    // is exactly the largest book allowed.
    boxes->queueAnswer(forms::vbNo);
    s.txtCovBkNo->setText("B1");
    s.txtStartNoteNo->setText("1");
    s.txtEndNoteNo->setText("101");
    s.txtIssDate->setText(today);
    NewCovBkDet_cr::cmdIssue_Click_Core(s);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("<1637>\n")) << texts().toStdString();
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tcovrbooks WHERE book_no = 'B1'"), "0");
}

TEST_F(CoverNoteBooksTest, AnIssuedBookIsStoredAndItsPrintQueued) {
    frmNewCovBkDet& s = newBook();
    s.txtCovBkNo->setText("ab12");
    NewCovBkDet_cr::txtCovBkNo_LostFocus_Core(s);
    s.txtStartNoteNo->setText("0012");
    NewCovBkDet_cr::txtStartNoteNo_LostFocus_Core(s);
    boxes->queueAnswer(forms::vbYes);
    NewCovBkDet_cr::cmdIssue_Click_Core(s);
    // Entry 0 is the confirmation answered with Yes, so the message of success is the second box.
    // The screen then closes by itself.
    EXPECT_EQ(boxes->texts().value(1), "<1382>") << texts().toStdString();
    EXPECT_FALSE(forms::isLoaded(book.data()));
    // The row holds the numbers as the screen corrected them, 12 and 36 from the typed "0012",
    // together with the producer from the global.
    EXPECT_EQ(sqlValue("SELECT start_note_no || '-' || end_note_no || ' ' || producer_cd FROM tcovrbooks WHERE "
                       "book_no = 'AB12'"),
              "12-36 1");
    // The print request carries the book number in wip_no, a column otherwise named for something
    // else, so a search of the queue for a book goes by that column and the document code.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpolprtq WHERE wip_no = 'AB12' AND document_cd = 'CVRB' AND "
                       "policy_iss_off_cd = '001'"),
              "1");
}

TEST_F(CoverNoteBooksTest, ATakenNumberOrAnOverlapIsRefusedAndAFailedPrintKeepsTheBook) {
    // The number is stored in small letters with trailing spaces and for another producer. AB12
    // still has to be recognised as taken, so neither case, padding nor producer may make a
    // difference.
    server->sql(
        "INSERT INTO tcovrbooks (policy_iss_off_cd, issue_company_cd, book_no, producer_cd, start_note_no, "
        "end_note_no, issue_dt) VALUES ('001', 'KC0001', 'ab12  ', 'BRK001', 8001, 8025, "
        "'2026-01-05T00:00:00.000')");
    const struct {
        const char *book, *start, *end;
        bool refusedHere;  // the screen's own check, not the server's
    } cases[] = {{"AB12", "9001", "9025", true}, {"ZZ9", "8020", "8044", false}, {"ZZ9", "1010", "1020", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        boxes->clear();
        delete book.data();
        frmNewCovBkDet& s = newBook();
        s.txtCovBkNo->setText(c.book);
        s.txtStartNoteNo->setText(c.start);
        s.txtEndNoteNo->setText(c.end);
        boxes->queueAnswer(forms::vbYes);
        NewCovBkDet_cr::cmdIssue_Click_Core(s);
        if (c.refusedHere) EXPECT_TRUE(texts().endsWith("<1347>")) << texts().toStdString();
        else EXPECT_FALSE(texts().contains("<1382>")) << texts().toStdString();
        // After a refusal the screen stays open with its entries, so the user can correct them.
        EXPECT_TRUE(forms::isLoaded(book.data()));
    }
    // The three books of the demo agent and the one inserted above make four, so none of the
    // refused books was stored.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tcovrbooks"), "4");

    boxes->clear();
    // Only the statement that queues the print is made to fail. The book stays stored and message
    // 1381 is told, so storing a book and queueing its print do not stand or fall together.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_InsertTprintQueue");
    delete book.data();
    frmNewCovBkDet& s = newBook();
    s.txtCovBkNo->setText("P1");
    s.txtStartNoteNo->setText("9101");
    s.txtEndNoteNo->setText("9125");
    boxes->queueAnswer(forms::vbYes);
    NewCovBkDet_cr::cmdIssue_Click_Core(s);
    EXPECT_TRUE(texts().endsWith("<1381>")) << texts().toStdString();
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tcovrbooks WHERE book_no = 'P1'"), "1");
}

TEST_F(CoverNoteBooksTest, NotesShowTheirStatusAndOpenOnlyWhatTheyMayChange) {
    // A book without recorded notes reads no details: their failure would be told.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_SelectCoverDetails", 2);
    frmCovNoteBkDet& open = openNotes("CN100", "1001", "1025");
    // There is a row for each note from 1001 to 1025, recorded or not: row n shows note 1000 + n,
    // and the last, row 25, shows 1025.
    EXPECT_EQ(open.spdCovNote->MaxRows(), 25);
    EXPECT_EQ(open.spdCovNote->TextMatrix(25, 1), "1025");
    EXPECT_EQ(open.spdCovNote->TextMatrix(25, 2), "Unused");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << texts().toStdString();
    delete notes.data();
    // CN200 has recorded notes, so opening it does read the details, and the failure set above now
    // shows as a message. That proves the silence for CN100 came from not reading.
    openNotes("CN200", "2001", "2025");
    EXPECT_TRUE(texts().contains("<1478>")) << texts().toStdString();
    delete notes.data();
    engine::clearFaults(server->place());
    boxes->clear();

    frmCovNoteBkDet& s = openNotes("CN200", "2001", "2025");
    forms::Grid* g = s.spdCovNote;
    EXPECT_EQ(g->TextMatrix(2, 2), "Spoiled");
    EXPECT_EQ(g->TextMatrix(2, 6), "Torn");
    const struct {
        int row, col;
        const char* box;
        bool opens;
    } clicks[] = {
        {5, 6, "<1510>", false}, {2, 2, "<1442>", false}, {2, 6, "", true}, {5, 2, "", true}, {5, 3, "", false}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(QString("%1,%2").arg(c.row).arg(c.col).toStdString());
        boxes->clear();
        g->Click(c.col, c.row);
        EXPECT_EQ(texts(), c.box);
        EXPECT_EQ(g->CellLocked(c.row, c.col), !c.opens);
        EXPECT_TRUE(s.cmdOK->isEnabled());
    }
    g->Click(2, 5);
    const QStringList items = g->TypeComboBoxList(5, 2).split('\t', Qt::SkipEmptyParts);
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0], "Unused");
    // Each entry of the list has the wording first and the code at its end; the code is what a
    // save writes to reason_cd.
    EXPECT_TRUE(items[3].startsWith("Spoiled ") && items[3].endsWith(" SP")) << items[3].toStdString();
}

TEST_F(CoverNoteBooksTest, TheSaveWritesOnlyChangedNotesWholeAndWithoutAPolicyInWork) {
    const QString before = sqlValue("SELECT last_update_dt FROM tcovrnotes WHERE cover_note_no = 2001");
    // A policy in work elsewhere in the program is no key of a note recorded here.
    gstrRefNo = "W900000025";
    // These globals describe a policy open elsewhere. They are filled on purpose, so that empty
    // keys in the saved row prove the screen does not pick them up.
    gstrPolicyNo = "P000000025";
    glCertNo = 3;
    frmCovNoteBkDet& s = openNotes("CN200", "2001", "2025");
    // The click comes first because it opens the cell and fills its list of choices, from which
    // the status is then taken.
    s.spdCovNote->Click(2, 4);
    const QStringList items = s.spdCovNote->TypeComboBoxList(4, 2).split('\t', Qt::SkipEmptyParts);
    edit(s, 4, 2, items[3]);  // Spoiled
    edit(s, 4, 6, "Client's copy lost");
    boxes->queueAnswer(forms::vbYes);
    s.cmdOK->click();
    EXPECT_EQ(texts(), "<1512>");
    EXPECT_FALSE(forms::isLoaded(notes.data()));
    const auto rows = server
                          ->sql(
                              "SELECT reason_cd, remark_txt, wip_no, policy_no, certificate_no FROM tcovrnotes "
                              "WHERE book_no = 'CN200' AND cover_note_no = 2004")
                          .rows;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(0).toString().trimmed(), "SP");
    EXPECT_EQ(rows[0].value(1).toString().trimmed(), "Client's copy lost");
    // Row 4 is note 2004. Its reference, policy and certificate stay blank or zero in spite of the
    // values set above.
    EXPECT_EQ(rows[0].value(2).toString().trimmed(), "");
    EXPECT_EQ(rows[0].value(3).toString().trimmed(), "");
    EXPECT_EQ(rows[0].value(4).toLongLong(), 0);
    // Note 2001 was shown but not changed. An unchanged update time shows that the save left its
    // row alone and did not write it again with the same values.
    EXPECT_EQ(sqlValue("SELECT last_update_dt FROM tcovrnotes WHERE cover_note_no = 2001"), before);

    // Nothing changed: no question, nothing written.
    boxes->clear();
    frmCovNoteBkDet& again = openNotes("CN200", "2001", "2025");
    again.cmdOK->click();
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(CoverNoteBooksTest, AFailingRowLeavesNothingWrittenAndOkAsksAgain) {
    frmCovNoteBkDet& s = openNotes("CN200", "2001", "2025");
    s.spdCovNote->Click(6, 1);
    edit(s, 1, 6, "Changed first");
    s.spdCovNote->Click(2, 4);
    edit(s, 4, 2, s.spdCovNote->TypeComboBoxList(4, 2).split('\t', Qt::SkipEmptyParts).value(2));  // Lost
    // Note 2001 is already recorded and gets an update, while 2004 is new and needs an insert, so
    // failing the insert hits only the second change.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_InsertTCOVRNOTES");
    boxes->queueAnswer(forms::vbYes);
    s.cmdOK->click();
    EXPECT_TRUE(texts().startsWith("<1512>") && texts().endsWith("<1532>")) << texts().toStdString();
    ASSERT_FALSE(notes.isNull());
    EXPECT_TRUE(forms::isLoaded(notes.data()));
    // The remark is still the old one although its own row had no error: the changes of one save
    // are written together or not at all.
    EXPECT_EQ(sqlValue("SELECT remark_txt FROM tcovrnotes WHERE cover_note_no = 2001"), "Issued with a quote");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tcovrnotes WHERE cover_note_no = 2004"), "0");

    boxes->clear();
    // The fault is not cleared, yet this second save goes through, so it struck just once. The
    // edits were still in the open screen, and OK asks for confirmation again before writing both.
    boxes->queueAnswer(forms::vbYes);
    s.cmdOK->click();
    EXPECT_EQ(texts(), "<1512>");
    EXPECT_EQ(sqlValue("SELECT remark_txt FROM tcovrnotes WHERE cover_note_no = 2001"), "Changed first");
    EXPECT_EQ(sqlValue("SELECT reason_cd FROM tcovrnotes WHERE cover_note_no = 2004"), "L");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
