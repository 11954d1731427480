#pragma once
// The program's database session: opening and closing it, sending command texts on the main
// connection with the deadlock resend, transactions, and the control's Error and Message events.

#include <QString>

#include <functional>

namespace koru {

// Whether the sending routine writes the command text to the trace file. A text that carries a
// password (SP_PASSWORD) is sent with Omit.
enum class CommandTrace { Write, Omit };

// Resends of one command chosen as a deadlock victim before it is given up.
inline constexpr int kMaxDeadlockResends = 10;

void InitDatabaseLibrary();
int ConnectMainSession();
int OpenAdditionalConnection(qint16& conn);
int ExecuteSQLCommand(const QString& text, CommandTrace trace = CommandTrace::Write);
// mode 0 (and any value but 1 and 2) begin, 1 commit, 2 rollback.
bool SQLTransaction(qint16 mode);
// Closes the library and ends the program. Does not return, except through a test's seam.
void ShutdownAndEnd();
void HandleSqlError(qint16 code, const QString& text);
void HandleSqlMessage(qint32 n, const QString& text);

// Replaces the program's end (std::exit) in ShutdownAndEnd; an empty seam restores it.
using EndProgramSeam = std::function<void()>;
void setEndProgramSeam(EndProgramSeam seam);

}  // namespace koru
