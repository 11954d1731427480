#pragma once
// The program's database session: opening and closing it, sending command texts on the main
// connection with the deadlock resend, transactions, and the control's Error and Message events.

#include <QString>

#include <functional>
#include <utility>

namespace koru {

// What the sending routine writes to the trace file: the command text (Write), nothing (Omit: a
// text that carries a password, SP_PASSWORD), or a line given in its place (As: the text with
// its private values masked).
class CommandTrace {
public:
    static const CommandTrace Write;
    static const CommandTrace Omit;
    static CommandTrace As(const QString& line) { return CommandTrace(Kind::As, line); }

    // Writes the trace line for that command text, if any.
    void trace(const QString& text) const;
    bool operator==(const CommandTrace&) const = default;

private:
    enum class Kind { Write, Omit, As };
    explicit CommandTrace(Kind kind, const QString& line = QString()) : kind_(kind), line_(line) {}
    Kind kind_;
    QString line_;
};
inline const CommandTrace CommandTrace::Write{CommandTrace::Kind::Write};
inline const CommandTrace CommandTrace::Omit{CommandTrace::Kind::Omit};

// Resends of one command chosen as a deadlock victim before it is given up.
inline constexpr int kMaxDeadlockResends = 10;

void InitDatabaseLibrary();
int ConnectMainSession();
int OpenAdditionalConnection(qint16& conn);
int ExecuteSQLCommand(const QString& text, CommandTrace trace = CommandTrace::Write);
// Sends a text on a connection through the command executor; false (pending results
// cancelled) when it could not be sent. A text with a password is sent with trace Omit.
bool ExecuteSQLOnConnection(qint16 conn, const QString& text, bool traced = true);
void ClearSqlBuffer(qint16 conn);
// When the main session was lost and no transaction of it is open, opens a new one under the same
// connection number with the same login and database, so that the program goes on where it was;
// a server still away says why and the session stays lost for the next try.
void ReopenLostMainSession();
// The main session's connection number (0 before it opens).
qint16 MainSessionConnection();
// mode 0 (and any value but 1 and 2) begin, 1 commit, 2 rollback.
bool SQLTransaction(qint16 mode);
// The server ended the open transaction itself (a deadlock victim is undone whole): none is open.
void TransactionEndedByServer();
// Closes the library and ends the program. Does not return, except through a test's seam.
void ShutdownAndEnd();
void HandleSqlError(qint16 code, const QString& text);
void HandleSqlMessage(qint32 n, const QString& text);

// While it lives, the server's messages numbered from..to are noted (glLastSqlMessageNo) but not
// shown: the command answers such a refusal in its rows too, and its screen shows it from there.
class RefusalsShownByScreen {
public:
    RefusalsShownByScreen(qint32 from, qint32 to);
    ~RefusalsShownByScreen();
    RefusalsShownByScreen(const RefusalsShownByScreen&) = delete;
    RefusalsShownByScreen& operator=(const RefusalsShownByScreen&) = delete;

private:
    std::pair<qint32, qint32> outer_;
};

// Replaces the program's end (std::exit) in ShutdownAndEnd; an empty seam restores it.
using EndProgramSeam = std::function<void()>;
void setEndProgramSeam(EndProgramSeam seam);

}  // namespace koru
