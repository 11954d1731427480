/*
 * Lists the cover-note books of a producer with the state of each, and leads on to the notes of a
 * book or to the issue of a new one. A producer number typed with Enter, or a producer picked in
 * the search screen, sets the current producer global, and the list is then read for that
 * producer. Clicking a row puts the book and its note range into globals that the notes screen
 * reads. When either screen closes, the list is read again, in the view shown by the visibility of
 * cmdRefresh.
 */
#include "policy/covernotes/CovNoteBkMaint_cr.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "policy/covernotes/cover_note_books.h"
#include "policy/covernotes/frmCovNoteBkMaint.h"

#include <QApplication>

namespace koru::CovNoteBkMaint_cr {

namespace {

using CoverNoteBooks::Warn;
using CoverNoteBooks::kGreen;
using CoverNoteBooks::kWhite;

constexpr qint32 kMsgNoBooks = 1435;
constexpr qint32 kMsgProducerNotFound = 1468;
constexpr qint32 kMsgNoProducerNo = 1469;
constexpr qint32 kMsgNoProducerForBook = 1471;
constexpr qint32 kMsgBooksNotRead = 1478;
constexpr qint32 kMsgProducerNotRead = 1479;
constexpr qint32 kMsgNotesNotCounted = 1480;
constexpr qint32 kMsgCheckProducer = 1642;
constexpr qint32 kMsgTryAgain = 1643;

// Counts the data columns only; the grid has one more, the hidden column 0.
constexpr int kCols = 5;
constexpr int kClearedRows = 100;

// These words serve as the mode passed to GetCovNoteBkInfo, and kPartial is also the label that
// BookStateText translates, so a new wording would touch both uses.
const QString kPartial = QStringLiteral("Partial");
const QString kAll = QStringLiteral("All");

QString producerNameCommand() {
    return "EXEC cl_cr_SelectTPrducer " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrCurrentProducerCd);
}

// Mode 0 is read as a count of the books and mode 1 as the books themselves.
QString booksCommand(int mode) { return CoverNoteBooks::BooksCommand(gstrCurrentProducerCd, mode); }

// Reloads the list after a screen it opened: the history view while Current is offered.
void reload(frmCovNoteBkMaint& s) { s.GetCovNoteBkInfo(s.cmdRefresh->isVisible() ? kAll : kPartial); }

}  // namespace

// With 25 notes of which 10 are recorded, the text before translation is "Partial - 15 unused".
// None recorded is tested first, so a book of no notes reads as open.
QString BookStateText(qint64 notes, qint64 recorded) {
    if (recorded == 0) return TranslateLabel(QStringLiteral("Open"));
    if (recorded == notes) return TranslateLabel(QStringLiteral("Closed"));
    // The word is the notes' own status "Unused", in small letters here.
    return TranslateLabel(kPartial) + " - " + QString::number(notes - recorded) + u' ' +
           TranslateLabel(QStringLiteral("Unused")).toLower();
}

bool Form_Load_Core(frmCovNoteBkMaint& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::HourglassPointer hourglass;
    CoverNoteBooks::PrepareScreen(&s);
    s.BuildCovNoteBk();
    s.cmdOK->setEnabled(false);
    s.cmdIssNewBk->setEnabled(false);
    s.cmdHistory->setEnabled(false);
    // A hidden cmdRefresh stands for the partial view, which is what reload goes by.
    s.cmdRefresh->setVisible(false);
    return true;
}

bool BuildCovNoteBk_Core(frmCovNoteBkMaint& s) {
    forms::Grid* g = s.spdCovNoteBk;
    g->setFixedCols(1);
    g->setFixedRows(1);
    g->setCols(kCols + 1);
    g->setRows(1);
    // Column 0 is fixed and has no width, so the visible columns run from 1 to kCols.
    g->setColWidth(0, 0);
    g->setRowHeight(0, 20 * 15);
    CoverNoteBooks::SetHeadings(g, {{"Book", 12}, {"Start", 10}, {"End", 10}, {"Date Issued", 24}, {"Status", 15}});
    return true;
}

// Empties the cells but keeps the rows, so blank rows can remain and be clicked;
// spdCovNoteBk_Click_Core allows for that.
bool ClearCovNoteBk_Core(frmCovNoteBkMaint& s) {
    forms::Grid* g = s.spdCovNoteBk;
    const int last = std::min(g->Rows() - 1, kClearedRows);
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= kCols; ++col) {
            g->setTextMatrix(row, col, QString());
            g->setCellBackColor(row, col, kWhite);
        }
    // A mark beyond the cleared rows goes with them.
    if (s.miMarkedRow > 0 && s.miMarkedRow < g->Rows()) g->setCellBackColor(s.miMarkedRow, 1, kWhite);
    s.miMarkedRow = 0;
    return true;
}

// Works in stages: the producer's name, the number of books, the books, the state of each and last
// the removal of closed ones. A stage that fails warns and returns, and what earlier stages put on
// the screen stays.
bool GetCovNoteBkInfo_Core(frmCovNoteBkMaint& s, const QString& mode) {
    const auto names = CoverNoteBooks::Rows(producerNameCommand());
    if (!names) {
        Warn(kMsgProducerNotRead);
        return true;
    }
    // An answer without rows leaves the box as it was. txtProdNo_KeyPress_Core empties it
    // beforehand, so after a typed number an empty box means the producer is unknown.
    for (const QStringList& r : *names) s.txtProdNm->setText(r.value(0).trimmed());
    if (s.txtProdNm->text().isEmpty()) {
        Warn(kMsgProducerNotFound);
        return true;
    }
    // Enabled before the books are counted, so a producer who has none yet can be issued a first
    // one.
    s.cmdIssNewBk->setEnabled(true);
    s.cmdHistory->setVisible(true);

    const qint32 count = CoverNoteBooks::Count(booksCommand(0)).value_or(0);
    if (count <= 0) {
        Warn(kMsgNoBooks);
        return true;
    }
    s.ClearCovNoteBk();
    forms::Grid* g = s.spdCovNoteBk;
    g->setMaxRows(count);
    const auto books = CoverNoteBooks::Rows(booksCommand(1));
    if (!books) {
        Warn(kMsgBooksNotRead);
        return true;
    }
    // The list is as long as the server's answer, however many books the producer holds.
    if (books->size() > count) g->setMaxRows(int(books->size()));
    struct Book {
        QString number;
        qint64 start, end;
    };
    // Book i of this table stands in grid row i + 1; the loop that sets the states relies on that.
    QVector<Book> table;
    for (const QStringList& r : *books) {
        const int row = int(table.size()) + 1;
        for (int c = 1; c <= 3; ++c) g->setTextMatrix(row, c, r.value(c - 1).trimmed());
        g->setTextMatrix(row, 4, CoverNoteBooks::LongDateText(r.value(3)));
        table.push_back(
            {r.value(0).trimmed(), CoverNoteBooks::NoteValue(r.value(1)), CoverNoteBooks::NoteValue(r.value(2))});
    }
    bool stated = true;
    for (int i = 0; i < table.size(); ++i) {
        const auto recorded =
            CoverNoteBooks::Count(CoverNoteBooks::RecordedNotesCommand(gstrCurrentProducerCd, table[i].number));
        if (!recorded) {
            Warn(kMsgNotesNotCounted);
            stated = false;
            break;
        }
        // Both ends belong to the book: 101 to 125 is 125 - 101 + 1 = 25 notes.
        g->setTextMatrix(i + 1, 5, BookStateText(table[i].end - table[i].start + 1, *recorded));
    }
    // Without all the states the closed books cannot be told apart, so the list stays unfiltered.
    if (!stated) return true;
    g->setFocus();
    if (mode == kPartial) {
        const QString closed = TranslateLabel(QStringLiteral("Closed"));
        // Runs from the bottom up, because removing a row moves those below it and would otherwise
        // make the loop skip one. The comparison uses the same translation that BookStateText
        // wrote into the cell.
        for (int row = int(table.size()); row >= 1; --row)
            if (g->TextMatrix(row, 5).trimmed() == closed) g->RemoveItem(row);
    }
    return true;
}

// Any key empties the name and the list, since they belong to the number as it was before. Only
// Enter (13) goes on to read the producer, and it is then set to 0 so that it is used up here.
bool txtProdNo_KeyPress_Core(frmCovNoteBkMaint& s, qint16& keyAscii) {
    s.txtProdNm->clear();
    s.ClearCovNoteBk();
    if (keyAscii != 13) return true;
    keyAscii = 0;
    if (s.txtProdNo->text().trimmed().isEmpty()) {
        Warn(kMsgNoProducerNo);
        return true;
    }
    // Set before the list is read, because the commands take the producer from this global and not
    // from the box.
    gstrCurrentProducerCd = s.txtProdNo->text().trimmed();
    s.GetCovNoteBkInfo(kPartial);
    s.cmdHistory->setEnabled(true);
    return true;
}

bool txtProdNm_KeyDown_Core(frmCovNoteBkMaint& s, qint16& keyCode) {
    // Only a key that types a character starts a search: Tab and the arrows still move on.
    const bool typing = keyCode == 32 || (keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 90);
    if (!typing) return true;
    s.txtProdNo->clear();
    s.txtProdNm->clear();
    s.ClearCovNoteBk();
    // The key that was pressed becomes the start of the search: key code 65 gives "A". It is then
    // zeroed so that it is not typed into the name box as well.
    gstrSearchKey = QString(QChar(keyCode));
    keyCode = 0;
    // Reset first, so that a search closed without a choice is not taken for an earlier pick; the
    // boxes and the list then stay empty.
    gbProducerPicked = false;
    if (QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"))) forms::ShowModal(search);
    if (!gbProducerPicked) return true;
    s.txtProdNo->setText(gstrCurrentProducerCd.trimmed());
    s.txtProdNm->setText(gstrCurrentProducerName.trimmed());
    s.GetCovNoteBkInfo(kPartial);
    return true;
}

bool spdCovNoteBk_Click_Core(frmCovNoteBkMaint& s, int, int row) {
    forms::Grid* g = s.spdCovNoteBk;
    if (row < 1 || row >= g->Rows()) return true;
    if (s.miMarkedRow > 0 && s.miMarkedRow < g->Rows()) g->setCellBackColor(s.miMarkedRow, 1, kWhite);
    g->setCellBackColor(row, 1, kGreen);
    s.miMarkedRow = row;
    gstrCovNoteBookNo = g->TextMatrix(row, 1);
    gstrCovNoteStartNo = g->TextMatrix(row, 2);
    gstrCovNoteEndNo = g->TextMatrix(row, 3);
    // A blank row has no end number, so it gets the mark but does not enable OK.
    if (gstrCovNoteEndNo.isEmpty()) {
        s.txtProdNo->setFocus();
        return true;
    }
    s.cmdOK->setEnabled(true);
    // OK must take the focus here, since cmdOK_LostFocus_Core switches it off as soon as the focus
    // goes elsewhere. It can thus be used only right after a click on a book.
    s.cmdOK->setFocus();
    return true;
}

bool spdCovNoteBk_DblClick_Core(frmCovNoteBkMaint& s) {
    s.txtProdNo->setFocus();
    return true;
}

bool cmdOK_LostFocus_Core(frmCovNoteBkMaint& s) {
    s.cmdOK->setEnabled(false);
    return true;
}

// The notes screen takes its producer name from this global, and its book from those set by the
// row click. The list is read again afterwards because saved notes can change a book's state.
bool cmdOK_Click_Core(frmCovNoteBkMaint& s) {
    gstrCurrentProducerName = s.txtProdNm->text();
    if (QWidget* notes = LoadScreen(QStringLiteral("frmCovNoteBkDet"))) forms::ShowModal(notes);
    reload(s);
    return true;
}

bool cmdIssNewBk_Click_Core(frmCovNoteBkMaint& s) {
    if (s.txtProdNo->text().trimmed().isEmpty()) {
        Warn(kMsgNoProducerForBook);
        s.txtProdNo->setFocus();
        return true;
    }
    // Must come before the name is read, as producerNameCommand uses this global.
    gstrCurrentProducerCd = s.txtProdNo->text().trimmed();
    gstrCurrentProducerName = s.txtProdNm->text().trimmed();
    const auto names = CoverNoteBooks::Rows(producerNameCommand());
    if (!names) {
        Warn(kMsgProducerNotRead);
        return true;
    }
    if (!names->isEmpty()) s.txtProdNm->setText(names->first().value(0).trimmed());
    if (s.txtProdNm->text().isEmpty()) {
        QApplication::beep();
        forms::MsgBox(GetMessageText(kMsgProducerNotFound) + "   " + GetMessageText(kMsgCheckProducer) +
                          GetMessageText(kMsgTryAgain),
                      forms::vbOKOnly, gstrAppTitle);
        s.txtProdNo->setFocus();
        return true;
    }
    if (QWidget* book = LoadScreen(QStringLiteral("frmNewCovBkDet"))) forms::ShowModal(book);
    reload(s);
    return true;
}

bool cmdRefresh_Click_Core(frmCovNoteBkMaint& s) {
    // The list is read first and the buttons are swapped after it, because GetCovNoteBkInfo_Core
    // itself makes cmdHistory visible.
    s.GetCovNoteBkInfo(kPartial);
    s.cmdRefresh->setVisible(false);
    s.cmdHistory->setVisible(true);
    return true;
}

bool cmdHistory_Click_Core(frmCovNoteBkMaint& s) {
    s.GetCovNoteBkInfo(kAll);
    // Hidden only after the read, which has just shown it; the other way round both buttons would
    // stay on the screen.
    s.cmdHistory->setVisible(false);
    s.cmdRefresh->setVisible(true);
    return true;
}

bool cmdCancel_Click_Core(frmCovNoteBkMaint& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::CovNoteBkMaint_cr
