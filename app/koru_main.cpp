// koru [--server PLACE] [--database NAME] [--user NAME] [DATABASE SERVER USERID [PASSWORD]]
// Starts the workstation's one instance. Without words after the options the sign-on context
// gives the login (the options replace its values; the embedded demo server needs nothing
// else); with them, the words are the login. A missing password, or "-", is asked for.

#include "app/screens.h"
#include "app/services.h"
#include "common/db/sqlconn.h"
#include "platform/context/context.h"
#include "shell/program_icon.h"
#include "shell/security.h"
#include "shell/startup.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("koru");
    QApplication::setWindowIcon(koru::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("KORU commercial-lines insurance client");
    parser.addHelpOption();
    QCommandLineOption serverOpt("server", "Server name or place (sqlite:DIR).", "PLACE");
    QCommandLineOption databaseOpt("database", "Database to use.", "NAME");
    QCommandLineOption userOpt("user", "Login name.", "NAME");
    parser.addOptions({serverOpt, databaseOpt, userOpt});
    parser.addPositionalArgument("login", "DATABASE SERVER USERID [PASSWORD]", "[words...]");
    parser.process(app);

    using namespace koru;
    context::setOverrides({parser.value(serverOpt), parser.value(databaseOpt), parser.value(userOpt)});
    gstrCommandLine = parser.positionalArguments().join(' ');
    registerAllScreens();
    installProgramServices();

    if (!Main()) return 1;
    const int rc = app.exec();
    CloseDatabaseLibrary();
    return rc;
}
