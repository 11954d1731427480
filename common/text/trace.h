#pragma once
// The SQL trace (TRACE.DAT, switched on from the DBA screen) and the error-handler switch
// ([Debug] DisableOnError of XQ5.INI). Both are read at the moment of use.

#include <QByteArray>
#include <QString>

namespace koru {

// Writes the Enter / Exit line of a traced routine: mode 0 entry, 1 exit, other values " [???]".
void TraceRoutine(const QString& traceName, qint16 mode);
// The same for a routine's name written in the code: nothing is built while tracing is off.
void TraceRoutine(const char* traceName, qint16 mode);
// Appends one dated line to the trace file while tracing is on. Never fails its caller: a file
// that cannot be written is reported once and skipped.
void WriteTraceLine(const QString& text);
// Writes bytes to the trace file at path, after what it holds or (fresh) in its place. The file is
// created, or made, readable and writable by its owner only: the commands it records carry the
// clients' data. False, with the reason, when it cannot be written so.
bool WriteTraceFile(const QString& path, const QByteArray& bytes, bool fresh, QString* why);
// True when a routine with an error trap must install its handler.
bool ErrorHandlingEnabled();

}  // namespace koru
