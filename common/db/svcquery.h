#pragma once
// Small helpers the shared business services use to build command texts and read their rows.

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {

// A text literal in apostrophes with the value as it is (a fixed-width value keeps its blanks),
// inner apostrophes doubled; an empty value goes as one blank.
QString QuotedText(const QString& value);
// The same in double quotes (inner double quotes doubled), for the few calls written that way.
QString DoubleQuotedText(const QString& value);

// Sends the text with ExecuteSQLCommand and reads every row of its first result set (columns
// as SqlData gives them, from column 1 at index 0); the rest of the results is discarded.
// False when the command could not be sent or gave no result set.
bool ReadCommandRows(const QString& text, QVector<QStringList>* rows);

// Sends the procedure call built with SP_Begin and SP_AddParam and reads every row of its first
// result set the same way; false when it failed or gave no result set.
bool ReadProcedureRows(QVector<QStringList>* rows);

// The same for a command that writes and answers with rows: true only when the server accepted
// it (as SendCommandAccepted) and gave a result set.
bool ReadAcceptedCommandRows(const QString& text, QVector<QStringList>* rows);

// Sends the text with ExecuteSQLCommand and discards what comes back; true when it was sent.
bool SendCommand(const QString& text);
// The same, true only when the command ran and the server accepted it: return status 0 and no
// message (a procedure that refuses its arguments answers with a message, and perhaps status 0).
bool SendCommandAccepted(const QString& text);
// Several procedure calls in one batch, one round trip, each accepted as SendCommandAccepted
// accepts one: the index of the first the server did not accept (an error, or a return status
// not 0), -1 when it took them all. The batch ends at a call that reports an error; one refused
// by its return status alone is followed by the others: either way the caller's transaction is to
// be undone.
int SendCommandsAccepted(const QStringList& texts);

}  // namespace koru
