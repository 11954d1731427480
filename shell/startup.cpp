#include "shell/startup.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/jobs/bind_worker.h"
#include "platform/context/context.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "platform/language/language.h"
#include "platform/winapi/profile.h"
#include "shell/frmCopyForm.h"
#include "shell/frmLogin.h"
#include "shell/language_texts.h"
#include "shell/LogIn_cr.h"
#include "shell/security.h"
#include "shell/settings.h"
#include "shell/startup_steps.h"
#include "shell/submission_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPointer>
#include <QSysInfo>

#include <memory>

#include <unistd.h>

namespace koru {

namespace {

std::unique_ptr<QLockFile>& instanceLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// The first word of text and the rest after the blanks that follow it.
QString takeWord(QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    QString word = blank < 0 ? text : text.left(blank);
    text = blank < 0 ? QString() : text.mid(blank).trimmed();
    return word;
}

void gatewayFailed(const char* what, const RuntimeError& e, const QString& routine) {
    forms::MsgBox(QString::fromLatin1(what) + "\r" + QString::number(e.number()) + "\r" + e.description(),
                  forms::vbOKOnly, routine + " (" + e.source() + ")");
}

void startGateways() {
    if (!gbUseOrvaneGateway && !gbUseDURLGateway) return;
    try {
        gobjCORBAFactory = gateways::CreateObjectFactory();
    } catch (const RuntimeError& e) {
        gatewayFailed("Corba connection Failed", e, QStringLiteral("app_start"));
        return;
    }
    if (gbUseOrvaneGateway) {
        gobjOrvaneConnection = std::make_shared<gateways::SubmissionGateway>();
        const QString server = ReadSettingText(gstrIniFilename, QStringLiteral("CL_Components"),
                                               QStringLiteral("OrvaneServer"), 20, QString());
        try {
            gobjOrvaneConnection->CreateGateway(gobjCORBAFactory, server);
        } catch (const RuntimeError& e) {
            gatewayFailed("Orvane Connection Failed", e, QStringLiteral("app_start"));
        }
    }
    if (gbUseDURLGateway) {
        gobjDURLConnection = std::make_shared<gateways::LossHistoryGateway>();
        const QString server = ReadSettingText(gstrIniFilename, QStringLiteral("CL_Components"),
                                               QStringLiteral("DurlServer"), 20, QString());
        try {
            gobjDURLConnection->Connect(gobjCORBAFactory, server);
            gobjDURLConnection->UseConnection([] { return gcolSqlConnections.value(QString::number(giDBConn)); });
        } catch (const RuntimeError& e) {
            gatewayFailed("DURL Connection Failed", e, QStringLiteral("main"));
        }
    }
}

// The login screen's load runs the login. It is shown only to take a new password for an
// expired one (the login core readies it for that); start-up goes on only after a login that
// passed every check.
bool runLogin() {
    gbLoginComplete = false;
    QPointer<frmLogin> login = new frmLogin;
    if (!gbLoginComplete && login && login->mbPasswordExpired) forms::ShowModal(login);
    if (!gbLoginComplete && login) forms::Unload(login, forms::vbFormCode);
    return gbLoginComplete;
}

// On the embedded server nothing else works through the request queue: the program does its
// binds beside the user, in a session of its own with the user's sign-on.
void StartEmbeddedServerWork() {
    const QString place = dbclient::resolveServer(gstrMainServer);
    if (!place.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive) || !gbStartEmbeddedBindWorker) return;
    jobs::startEmbeddedBindWorker(
        {place, gstrMainUser, gstrMainPassword, gstrMainDatabase, QSysInfo::machineHostName()});
}

}  // namespace

QString ProgramTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
}

CommandLineLogin SplitCommandLine(const QString& commandLine) {
    QString rest = commandLine.trimmed();
    CommandLineLogin l;
    l.database = takeWord(rest);
    l.server = takeWord(rest);
    l.userId = takeWord(rest);
    l.password = rest;
    return l;
}

bool AcquireInstanceLock() {
    const QString name = QStringLiteral("koru-%1.lock").arg(::getuid());
    auto lock = std::make_unique<QLockFile>(QDir(winapi::WindowsDirectory()).filePath(name));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    instanceLock() = std::move(lock);
    return true;
}

void ReleaseInstanceLock() { instanceLock().reset(); }

bool Main() {
    gstrAppTitle = ProgramTitle();
    if (!instanceLock() && !AcquireInstanceLock()) {
        forms::MsgBox(gstrAppTitle + " is already running", forms::vbOKOnly);
        return false;
    }
    gbZipMandatory = false;
    gstrPolicyNoMode = QStringLiteral("Y");
    gbMainSessionOpen = false;
    // Its load is the start-up; the screen stays loaded, hidden, for the whole session.
    auto* copyForm = new frmCopyForm;
    return copyForm->mbStarted;
}

bool InitializeApplication() {
    gstrAppTitle = ProgramTitle();
    forms::setDefaultTitle(gstrAppTitle);
    if (!LoadShortDateFormat()) return false;

    const QString windowsDir = winapi::WindowsDirectory().trimmed();
    if (windowsDir.isEmpty())
        forms::MsgBox(QStringLiteral("Cannot find Windows System Directory"), forms::vbCritical, gstrAppTitle);
    else
        language::InstallLanguageFiles();

    if (!LocateIniFile(windowsDir, QCoreApplication::applicationDirPath())) return false;
    const StartupSettings settings = ReadStartupSettings();
    if (!CheckServerEntries(settings)) return false;
    StoreStartupSettings(settings);

    InitDatabaseLibrary();
    gobjMessage.Reset();
    gobjLabel.Reset();
    startGateways();
    gstrRefNo = QString(10, u' ');
    gstrWipIterNo = QString(2, u' ');

    if (!gstrCommandLine.trimmed().isEmpty()) {
        const CommandLineLogin l = SplitCommandLine(gstrCommandLine);
        gstrDatabase = l.database;
        gstrServerName = l.server;
        gstrLoginID = l.userId;
        gstrPassword = l.password;
        if (gstrPassword.isEmpty() || gstrPassword == u"-") {
            gstrPassword.clear();
            const context::SignOn answer =
                context::AskSignOn(gstrAppTitle, gstrServerName, gstrLoginID, gstrPassword, SignOnRefusal);
            if (answer == context::SignOn::Refused) ShowSignOnRefused();
            if (answer != context::SignOn::Given) return false;
        }
        if (!CheckLoginPrerequisites()) return false;
    }

    gstrMainServer = gstrServerName;
    gstrMainDatabase = gstrDatabase;
    // Every start runs the login's checks, a command-line start included.
    if (!runLogin()) return false;

    gstrMainUser = gstrLoginID;
    gstrMainPassword = gstrPassword;
    gstrEnsureUserID = gstrLoginID;

    DisableMainMenu();
    if (gstrGroupID.isEmpty()) {
        // Only the sign-on context names the rights group; a command line cannot.
        forms::MsgBox(LoadLanguageString(QStringLiteral(
                          "No rights group is known for this user: the program ends. Start it without a "
                          "command line, so that the sign-on context gives the group.")),
                      forms::vbCritical, LoadLanguageString(QStringLiteral("- LOGIN -| 3445")));
        return false;
    }
    if (!LoadMenuRights()) return false;
    // The main session takes over from the login connection. The converter the login checked on it
    // would be left on a closed connection: it connects again on first use, on one of its own.
    if (giSqlConn != giDBConn) {
        gobjCurrencyConv.reset();
        CloseConnectionIfOpen(giSqlConn);
    }
    giSqlConn = 0;
    if (ConnectMainSession() == 0) return false;
    LoadSessionAfterLogin();
    // The local submission gateway keeps its submissions in the office's database: it works on
    // the session's own connection, so it neither signs on again nor holds the user's password.
    if (gobjOrvaneConnection) HandSessionConnection(*gobjOrvaneConnection);
    StartEmbeddedServerWork();

    gstrCrLf = QStringLiteral("\r\n");
    gstrTab = QStringLiteral("\t");
    return true;
}

}  // namespace koru
