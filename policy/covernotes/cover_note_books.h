#pragma once
// What the three cover-note book screens share: their boxes, the server's date shown long, and
// the count of a book's recorded notes.

#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <optional>

class QWidget;

namespace koru::forms {
class Grid;
}

namespace koru::CoverNoteBooks {

// The colours of a grid cell: plain, and the one marked.
inline constexpr qint32 kWhite = 0xFFFFFF;
inline constexpr qint32 kGreen = 0x00FF00;

// The reason list of a note; both spellings the screens use name this one list.
inline constexpr const char* kReasonList = "COVERNOTE-REASON-CD";

// What each screen does first as it loads: its caption to the trace, centred, captions translated.
void PrepareScreen(QWidget* screen);
// A numbered message after a beep, with an OK button.
void Warn(qint32 message);
// A date as the server sends it, in the workstation's long date form; any other text as it is.
QString LongDateText(const QString& text);
// The rows of the command's first result set; nullopt when it could not be sent.
std::optional<QVector<QStringList>> Rows(const QString& command);
// The whole number in column 1 of the reply's last row (0 without a row); nullopt when the
// command failed.
std::optional<qint32> Count(const QString& command);
// The number at the start of a note number's text; 0 for none.
qint64 NoteValue(const QString& text);
// The command that counts the recorded notes of the producer's book in the office and company.
QString RecordedNotesCommand(const QString& producer, const QString& book);
// The command that reads one recorded note of the producer's book.
QString NoteCommand(const QString& producer, const QString& book, const QString& note);
// The command that reads the books of the office and company: the producer's, or every
// producer's for a blank one; mode 0 counts them, 1 lists them.
QString BooksCommand(const QString& producer, int mode);

// A heading of a cover-note grid and its width in characters.
struct GridColumn {
    const char* heading;
    int width;
};
// The translated headings of the grid's columns 1.. and their widths.
void SetHeadings(forms::Grid* grid, std::initializer_list<GridColumn> columns);

}  // namespace koru::CoverNoteBooks
