#pragma once
// Saving the lines of a remark grid as one stored text. Row 0 holds the headings; per data row
// column 0 is a marker ("-1": leave the line out; a single blank: a line already stored, kept at
// its row number), column 1 the date, 2 the user id, 3 the remark, 4 (when present) the comment
// type whose last two characters are its code.

#include <QString>
#include <QVariant>

namespace koru {

namespace forms {
class Grid;
}

// Checks every line's date first (message 46 for the first bad one, and nothing is saved), then
// writes all lines in one transaction on the main connection: a new text (textId 0) is inserted
// with its first line and the others are added under the id the server returned. When a line
// cannot be written the whole save is rolled back. Returns the text id as text, the one handed
// in when nothing was saved.
QString SaveTextGrid(const forms::Grid* grid, qint32 textId, const QVariant& unused, const QString& textType);

// How a save of a remark grid ended, for a caller that nests it in its own transaction.
enum class TextGridOutcome {
    Saved,       // every line written (or none to write)
    NotSent,     // a bad date, or no transaction could begin: the caller's transaction is intact
    RolledBack,  // a line could not be written: the rollback ended the caller's transaction too
};
QString SaveTextGrid(const forms::Grid* grid, qint32 textId, const QVariant& unused, const QString& textType,
                     TextGridOutcome& outcome);

}  // namespace koru
