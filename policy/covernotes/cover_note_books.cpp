/*
 * Builds the command texts that ask the server about cover-note books and their notes, reads the
 * replies, and gives the book screens small helpers for warnings, dates and grid headings. The
 * command builders send nothing: a caller hands their text to Rows or Count. A command that could
 * not be sent comes back as nullopt, so it stays distinct from a reply without rows.
 */
#include "policy/covernotes/cover_note_books.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <algorithm>

namespace koru::CoverNoteBooks {

void PrepareScreen(QWidget* screen) {
    WriteTraceLine(screen->windowTitle());
    CenterForm(screen);
    try {
        TranslateFormLabels(screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
}

void Warn(qint32 message) {
    QApplication::beep();
    forms::MsgBox(GetMessageText(message), forms::vbOKOnly, gstrAppTitle);
}

// Text that ParseDateText does not take is not an error: it comes back trimmed.
QString LongDateText(const QString& text) {
    const auto d = ParseDateText(text.trimmed());
    return d ? QLocale::system().toString(d->date(), QLocale::LongFormat) : text.trimmed();
}

std::optional<QVector<QStringList>> Rows(const QString& command) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return std::nullopt;
    return rows;
}

std::optional<qint32> Count(const QString& command) {
    const auto rows = Rows(command);
    if (!rows) return std::nullopt;
    // A first column that is no whole number also counts as 0, because toInt gives 0 when it
    // fails. A last row holding "12 " gives 12.
    return rows->isEmpty() ? 0 : rows->last().value(0).trimmed().toInt();
}

// The bounds lie inside the 64-bit range, which ends near 9.22e18, so the conversion from double
// is defined. Twenty nines become 9000000000000000000.
qint64 NoteValue(const QString& text) {
    // A text of too many digits stays within the range of the number.
    return qint64(std::clamp(ValText(text), -9.0e18, 9.0e18));
}

namespace {

// noteLiteral goes into the text as it stands, so the caller must quote it first.
QString notesCommand(const QString& producer, const QString& book, const QString& noteLiteral, int mode) {
    return "EXEC cl_cr_SelectCovrNotes " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrIssCompCd) + ", " +
           QuotedText(producer) + ", " + QuotedText(book) + ", " + noteLiteral + ", " + QString::number(mode);
}

}  // namespace

QString RecordedNotesCommand(const QString& producer, const QString& book) {
    return notesCommand(producer, book, QStringLiteral("''"), 0);
}

QString NoteCommand(const QString& producer, const QString& book, const QString& note) {
    return notesCommand(producer, book, QuotedText(note), 1);
}

QString BooksCommand(const QString& producer, int mode) {
    return "EXEC cl_cr_SelectTcovrbooks " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrIssCompCd) + ", " +
           (producer.isEmpty() ? QStringLiteral("''") : QuotedText(producer)) + ", '', '', " + QString::number(mode);
}

void SetHeadings(forms::Grid* grid, std::initializer_list<GridColumn> columns) {
    int c = 1;
    // The old grid's width unit is about one character: 120 twips.
    for (const GridColumn& column : columns) {
        grid->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(column.heading)));
        // The counter moves on only here, after both calls have used the same column. It starts at
        // 1, so column 0 keeps its heading; a width of 12 characters gives 1440.
        grid->setColWidthToFit(c++, column.width * 120);
    }
}

}  // namespace koru::CoverNoteBooks
