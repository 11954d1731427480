// koru [--server PLACE] [--database NAME] [--user NAME]
// Opens the main session and shows the main window. The password comes from KORU_PASSWORD
// (empty for the local demo login of the embedded server), never from the command line.

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMainWindow>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("koru");

    QCommandLineParser parser;
    parser.setApplicationDescription("KORU commercial-lines insurance client");
    parser.addHelpOption();
    const QString demoDir =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("koru/server");
    QCommandLineOption serverOpt("server", "Server name or place (sqlite:DIR).", "PLACE",
                                 "sqlite:" + demoDir);
    QCommandLineOption databaseOpt("database", "Database to use.", "NAME", "KORU");
    QCommandLineOption userOpt("user", "Login name.", "NAME", "DEMO");
    parser.addOptions({serverOpt, databaseOpt, userOpt});
    parser.process(app);

    using namespace koru;
    gstrAppTitle = "KORU";
    gstrDBAppName = "KORU";
    forms::setDefaultTitle(gstrAppTitle);
    gstrMainServer = parser.value(serverOpt);
    gstrMainDatabase = parser.value(databaseOpt);
    gstrMainUser = parser.value(userOpt);
    gstrMainPassword = qEnvironmentVariable("KORU_PASSWORD");
    gstrEnsureUserID = gstrMainUser;
    gstrServerName = gstrMainServer;
    gstrDatabase = gstrMainDatabase;
    gstrLoginID = gstrMainUser;

    InitDatabaseLibrary();
    // A failed open has already said why through the control's events.
    if (ConnectMainSession() != 1) {
        SqlExit();
        SqlWinExit();
        return 1;
    }

    QMainWindow window;
    window.setObjectName("frmMain");
    window.setWindowTitle("KORU");
    window.resize(800, 600);
    window.show();
    const int rc = app.exec();

    SqlExit();
    SqlWinExit();
    return rc;
}
