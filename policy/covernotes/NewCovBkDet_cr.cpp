/*
 * Takes the entries for a new cover-note book, checks them and records the book on the server.
 * Leaving the start box proposes an end number and, once there is a book number, enables Issue.
 * Issue then checks the entries, asks for confirmation, looks for a book with the same number,
 * inserts the book and queues its print. A step that fails or is declined leaves the screen open
 * for correction.
 */
#include "policy/covernotes/NewCovBkDet_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/covernotes/cover_note_books.h"
#include "policy/covernotes/frmNewCovBkDet.h"

#include <QApplication>
#include <QDateTime>

namespace koru::NewCovBkDet_cr {

namespace {

using CoverNoteBooks::Warn;

constexpr qint32 kMsgInvalidDate = 46;
constexpr qint32 kMsgBookTaken = 1347;
constexpr qint32 kNewCovBkDetMsgBooksNotRead = 1379;
constexpr qint32 kMsgPrintNotQueued = 1381;
constexpr qint32 kMsgPrintQueued = 1382;
constexpr qint32 kMsgNoBookNo = 1446;
constexpr qint32 kMsgNoEndNo = 1447;
constexpr qint32 kMsgNoIssueDate = 1448;
constexpr qint32 kMsgNoStartNo = 1449;
constexpr qint32 kMsgEndNotAfterStart = 1508;
constexpr qint32 kMsgTooManyNotes = 1514;
constexpr qint32 kMsgStartEmpty = 1517;
constexpr qint32 kMsgConfirm = 1637;
constexpr qint32 kMsgConfirmBook = 1638;
constexpr qint32 kMsgConfirmStart = 1639;
constexpr qint32 kMsgConfirmEnd = 1640;

// Ten digits; the proposed end number is held at this value.
constexpr qint64 kLargestNote = 9999999999LL;
constexpr qint64 kDefaultBookNotes = 25;
// Limits the difference and not the count: 1 to 101 is 100 apart and passes, 1 to 102 is refused.
constexpr qint64 kMostNotesApart = 100;

// A check that failed: its message, and the focus to its box.
bool refuse(qint32 message, QWidget* box) {
    Warn(message);
    box->setFocus();
    return false;
}

// The checks of Issue in their order; false after the first that fails.
bool entriesHold(frmNewCovBkDet& s) {
    if (s.txtCovBkNo->text().trimmed().isEmpty()) return refuse(kMsgNoBookNo, s.txtCovBkNo);
    if (s.txtStartNoteNo->text().trimmed().isEmpty()) return refuse(kMsgNoStartNo, s.txtStartNoteNo);
    const qint64 start = CoverNoteBooks::NoteValue(s.txtStartNoteNo->text());
    const qint64 end = CoverNoteBooks::NoteValue(s.txtEndNoteNo->text());
    // A book needs at least two notes, as an end equal to the start is refused too.
    if (end <= start) return refuse(kMsgEndNotAfterStart, s.txtStartNoteNo);
    if (end - start > kMostNotesApart) return refuse(kMsgTooManyNotes, s.txtEndNoteNo);
    if (s.txtEndNoteNo->text().trimmed().isEmpty()) return refuse(kMsgNoEndNo, s.txtEndNoteNo);
    const QString issued = s.txtIssDate->text().trimmed();
    if (issued.isEmpty()) return refuse(kMsgNoIssueDate, s.txtIssDate);
    const auto day = ParseDateText(issued);
    // Today is still accepted; only a later day is refused.
    if (day && day->date() > QDate::currentDate()) return refuse(kMsgInvalidDate, s.txtIssDate);
    // ValidateDateText is asked only about a text that could be parsed; the message box here is
    // for one that could not.
    if (!day || !ValidateDateText(issued)) {
        if (!day) forms::MsgBox(GetMessageText(kMsgInvalidDate), forms::vbCritical, gstrAppTitle);
        s.txtIssDate->setFocus();
        return false;
    }
    return true;
}

bool confirmed(const frmNewCovBkDet& s) {
    const QString text = GetMessageText(kMsgConfirm) + u'\n' + GetMessageText(kMsgConfirmBook).trimmed() + u' ' +
                         s.txtCovBkNo->text() + u'\n' + GetMessageText(kMsgConfirmStart).trimmed() + u' ' +
                         s.txtStartNoteNo->text() + u'\n' + GetMessageText(kMsgConfirmEnd).trimmed() + u' ' +
                         s.txtEndNoteNo->text();
    return forms::MsgBox(text, forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbYes;
}

// True when the check could be made and no book of the office and company has the number; the
// server refuses a taken number as well.
bool bookNumberFree(frmNewCovBkDet& s) {
    // No producer is named, so a number held by another producer is found as well.
    const auto books = CoverNoteBooks::Rows(CoverNoteBooks::BooksCommand(QString(), 1));
    if (!books) {
        Warn(kNewCovBkDetMsgBooksNotRead);
        return false;
    }
    // Both sides are put in capitals, so "ab1" clashes with "AB1". The box is not trimmed here;
    // cmdIssue_Click_Core does that before the call.
    const QString wanted = s.txtCovBkNo->text().toUpper();
    for (const QStringList& r : *books)
        if (r.value(0).trimmed().toUpper() == wanted) return refuse(kMsgBookTaken, s.txtCovBkNo);
    return true;
}

}  // namespace

bool Form_Load_Core(frmNewCovBkDet& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::HourglassPointer hourglass;
    CoverNoteBooks::PrepareScreen(&s);
    s.txtIssDate->setText(DateToText(QDate::currentDate()));
    s.cmdIssue->setEnabled(false);
    return true;
}

// Lets through digits and backspace (8), and letters only when asked: "5" passes, "a" depends on
// letters, "-" beeps. Setting the key to 0 discards it.
bool NoteBox_KeyPress_Core(frmNewCovBkDet&, qint16& keyAscii, bool letters) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool letter = (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
    if (keyAscii == 8 || digit || (letters && letter)) return true;
    QApplication::beep();
    keyAscii = 0;
    return true;
}

bool txtStartNoteNo_LostFocus_Core(frmNewCovBkDet& s) {
    // Cancel is exempt from the check; otherwise an empty start number would pull the focus back
    // from it.
    if (QApplication::focusWidget() == s.cmdCancel) return true;
    if (s.txtStartNoteNo->text().trimmed().isEmpty()) {
        Warn(kMsgStartEmpty);
        s.txtStartNoteNo->setFocus();
        return true;
    }
    const qint64 start = CoverNoteBooks::NoteValue(s.txtStartNoteNo->text());
    // A start of 101 proposes 125, which makes 25 notes. From 9999999976 on, the full 25 would
    // pass the largest number, so the end stops at 9999999999; a start of 9999999975 still just
    // fits.
    const qint64 end = start >= kLargestNote - kDefaultBookNotes + 2 ? kLargestNote : start + kDefaultBookNotes - 1;
    // Replaces whatever the end box held, so a different end has to be typed after the start box
    // has been left.
    s.txtEndNoteNo->setText(QString::number(end));
    s.txtStartNoteNo->setText(QString::number(start));
    if (s.txtCovBkNo->text().isEmpty()) {
        s.txtCovBkNo->setFocus();
        return true;
    }
    s.cmdIssue->setEnabled(true);
    s.cmdIssue->setFocus();
    return true;
}

bool txtCovBkNo_LostFocus_Core(frmNewCovBkDet& s) {
    s.txtCovBkNo->setText(s.txtCovBkNo->text().toUpper());
    return true;
}

// The checks that need no server come first, and the insert is sent only after the user has
// confirmed and the number was found free.
bool cmdIssue_Click_Core(frmNewCovBkDet& s) {
    if (!entriesHold(s) || !confirmed(s)) return true;
    s.txtCovBkNo->setText(s.txtCovBkNo->text().trimmed());
    if (!bookNumberFree(s)) return true;
    const QString book = s.txtCovBkNo->text();
    const QString command = "EXEC cl_cr_InsertTcovrbooks " + QuotedText(gstrPolicyIssOffCd) + ", " +
                            QuotedText(gstrIssCompCd) + ", " + QuotedText(gstrCurrentProducerCd) + ", " +
                            SQL_FormatValue(book, 1) + ", " +
                            QuotedText(QString::number(CoverNoteBooks::NoteValue(s.txtStartNoteNo->text()))) + ", " +
                            QuotedText(QString::number(CoverNoteBooks::NoteValue(s.txtEndNoteNo->text()))) + ", " +
                            SQL_FormatValue(s.txtIssDate->text().trimmed(), 1) + ", " + QuotedText(gstrSrcSysID) +
                            ", " + QuotedText(gstrEnsureUserID.trimmed());
    // A refusal has been told by the database layer.
    if (!SendCommandAccepted(command)) {
        s.txtStartNoteNo->setFocus();
        return true;
    }
    // Reached only once the book is recorded. A print that cannot be queued does not undo the
    // book; it only changes the message.
    const bool queued = AddToPrintQueue(QStringLiteral("CVRB"), book, QDateTime::currentDateTime(), 0);
    Warn(queued ? kMsgPrintQueued : kMsgPrintNotQueued);
    // Closes the screen by the same path as the user's own click on Cancel.
    s.cmdCancel->click();
    return true;
}

bool cmdCancel_Click_Core(frmNewCovBkDet& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::NewCovBkDet_cr
