#pragma once
// From process start to the first screen: one instance per workstation user, the start-up
// flags, the settings, the gateways, the login and the main session.

#include <QString>

namespace koru {

// The program's command line after its own options: empty, or database, server, user id and
// password separated by blanks.
inline QString gstrCommandLine;

struct CommandLineLogin {
    QString database;
    QString server;
    QString userId;
    QString password;  // the rest of the line, blanks inside kept; "-" or empty: ask
};
// Words from the left, blanks between them repeated or not; a missing word is empty.
CommandLineLogin SplitCommandLine(const QString& commandLine);

// Takes the lock of this user's running instance in the Windows directory; false when another
// instance holds it. The lock lasts until ReleaseInstanceLock or the end of the process.
bool AcquireInstanceLock();
void ReleaseInstanceLock();

// The entry: refuses a second instance (message "<title> is already running"), sets the start
// flags and loads the start-up screen, whose load runs the start-up. False when the program
// must end.
bool Main();

// The start-up initialisation run by the start-up screen's load; false when the program ends.
bool InitializeApplication();

// Whether start-up starts the embedded server's bind worker (it does unless a test says no: the
// worker's session is one more connection, which reads the whole schema, for a test whose program
// posts no bind).
inline bool gbStartEmbeddedBindWorker = true;

// The upper-case name of the program's file (no folder, no extension).
QString ProgramTitle();

}  // namespace koru
