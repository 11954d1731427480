/*
 * Turns error numbers into text, raises them as RuntimeError and shows them in the internal error
 * box. An error raised with RaiseGridError in a grid routine travels up to RunGridRoutine, which
 * either lets it go on or passes its number and description to ReportInternalError. A description
 * that is empty on that way is filled in from StandardErrorText.
 */
#include "worksheet/grid_errors.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "platform/forms/msgbox.h"

namespace koru {

QString StandardErrorText(long number) {
    switch (number) {
        case 3: return QStringLiteral("Return without GoSub");
        case 5: return QStringLiteral("Invalid procedure call or argument");
        case 6: return QStringLiteral("Overflow");
        case 7: return QStringLiteral("Out of memory");
        case 9: return QStringLiteral("Subscript out of range");
        case 10: return QStringLiteral("This array is fixed or temporarily locked");
        case 11: return QStringLiteral("Division by zero");
        case 13: return QStringLiteral("Type mismatch");
        case 52: return QStringLiteral("Bad file name or number");
        case 53: return QStringLiteral("File not found");
        case 55: return QStringLiteral("File already open");
        case 57: return QStringLiteral("Device I/O error");
        case 58: return QStringLiteral("File already exists");
        case 61: return QStringLiteral("Disk full");
        case 67: return QStringLiteral("Too many files");
        case 70: return QStringLiteral("Permission denied");
        case 75: return QStringLiteral("Path/File access error");
        case 76: return QStringLiteral("Path not found");
        case 91: return QStringLiteral("Object variable or With block variable not set");
        case 94: return QStringLiteral("Invalid use of Null");
        case 424: return QStringLiteral("Object required");
        case 457: return QStringLiteral("This key is already associated with an element of this collection");
        default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// The engine's own codes have no text in StandardErrorText: 2002 raised without a description
// reads "Application-defined or object-defined error", and only the number tells the cause.
void RaiseGridError(long number, const QString& description) {
    throw RuntimeError(number, description.isEmpty() ? StandardErrorText(number) : description);
}

void ReportInternalError(const QString& routine, qint16 errorNumber) {
    ReportInternalError(routine, errorNumber, StandardErrorText(errorNumber));
}

void ReportInternalError(const QString& routine, qint16 errorNumber, const QString& description) {
    // Routine names and descriptions are shown as they come; only Error and the title go through
    // translation.
    const QString error = TranslateLabel(QStringLiteral("Error"));
    const QString title =
        TranslateLabel(QStringLiteral("Internal Error"));
    // For routine GridAddRow, number 9 and an empty description, with Error untranslated, this
    // gives "GridAddRow Error (9) - Subscript out of range".
    const QString text = routine + " " + error + " (" + QString::number(errorNumber) + ") - " +
                         (description.isEmpty() ? StandardErrorText(errorNumber) : description);
    forms::MsgBox(text, forms::vbCritical | forms::vbOKOnly, title);
}

}  // namespace koru
