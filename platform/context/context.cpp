/*
 * Works out which server, database and user the workstation signs on with, and asks for a password
 * when the login is not local. Connect takes its starting values from the context file, else from
 * the embedded server, else from the command line alone, and then lays the command-line values
 * over them. A local login ends there; any other goes through AskSignOn, whose answer decides what
 * Connect returns. The command-line values are shared by the whole process, so setOverrides has to
 * run before Connect.
 */
#include "platform/context/context.h"

#include "platform/forms/registry.h"
#include "platform/winapi/profile.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

#include <sys/stat.h>

namespace koru::context {

namespace {

Overrides& overrides() {
    static Overrides o;
    return o;
}

// Group and other users must not be able to read the file.
bool ownerOnly(const QString& path) {
    // The mask 077 covers the group and other permission bits: mode 0600 leaves 0 and passes, 0640
    // leaves 040 and fails. A file that cannot be examined, or that belongs to another user, fails
    // too.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// A missing key reads as empty, the same as a key with a blank value, so callers cannot tell the
// two apart.
QString value(const QString& key, const QString& path) {
    return winapi::GetPrivateProfileString(QStringLiteral("Context"), key, QString(), path, 1024).trimmed();
}

}  // namespace

void setOverrides(const Overrides& o) { overrides() = o; }

QString EmbeddedServerDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("koru/server"));
}

bool XQ5Context::Connect() {
    // Connect may run again on the same object: values of an earlier sign-on must not show through
    // where the new source sets nothing. AppName and CheckSignOn are the caller's and stay.
    ServerName.clear();
    USERID.clear();
    Password.clear();
    DBName.clear();
    GroupID.clear();
    RefGroup.clear();
    SignOnRefused = false;
    bool local = false;

    const QString path = QDir(winapi::WindowsDirectory()).filePath(QString::fromLatin1(kContextFileName));
    if (QFileInfo::exists(path)) {
        if (!ownerOnly(path)) {
            qWarning("Sign-on context %s can be read by other users; make it readable by its owner only "
                     "(chmod 600).", qPrintable(path));
            // A file that fails the test ends the attempt; the embedded server and the command
            // line are not tried in its place.
            return false;
        }
        if (!value(QStringLiteral("Password"), path).isEmpty())
            qWarning("Sign-on context %s holds a password; it is ignored.", qPrintable(path));
        ServerName = value(QStringLiteral("ServerName"), path);
        DBName = value(QStringLiteral("DBName"), path);
        USERID = value(QStringLiteral("USERID"), path);
        GroupID = value(QStringLiteral("GroupID"), path);
        RefGroup = value(QStringLiteral("RefGroup"), path);
        local = value(QStringLiteral("LocalLogin"), path).compare(u"YES", Qt::CaseInsensitive) == 0;
    } else if (QFileInfo::exists(QDir(EmbeddedServerDir()).filePath(QStringLiteral("master.db")))) {
        // The embedded default: its owner's local demo login.
        ServerName = "sqlite:" + EmbeddedServerDir();
        DBName = QStringLiteral("KORU");
        USERID = QStringLiteral("DEMO");
        GroupID = QStringLiteral("DEMO");
        RefGroup = QStringLiteral("CHN001");
        local = true;
    } else if (overrides().server.isEmpty()) {
        qWarning("No sign-on context: %s is missing and there is no embedded server.", qPrintable(path));
        return false;
    } else {
        // A server named on the command line alone: the office database; an embedded server in
        // another folder is its owner's as the default one is.
        DBName = QStringLiteral("KORU");
        if (overrides().server.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
            USERID = QStringLiteral("DEMO");
            GroupID = QStringLiteral("DEMO");
            RefGroup = QStringLiteral("CHN001");
            local = true;
        }
    }

    const Overrides& o = overrides();
    // When the command line is the only source, ServerName is still empty up to here and gets its
    // value from this line.
    if (!o.server.isEmpty()) ServerName = o.server;
    if (!o.database.isEmpty()) DBName = o.database;
    if (!o.user.isEmpty()) {
        // Another user than the trusted one needs a password.
        if (o.user.compare(USERID, Qt::CaseInsensitive) != 0) local = false;
        USERID = o.user;
    }
    if (local) return true;
    const SignOn answer = AskSignOn(AppName, ServerName, USERID, Password, CheckSignOn);
    // Kept apart from the return value so that the caller can tell a refusal from a cancelled
    // dialog; both make Connect return false.
    SignOnRefused = answer == SignOn::Refused;
    return answer == SignOn::Given;
}

void XQ5Context::Disconnect() {}

// The same dialog is shown until the sign-on is settled or cancelled. user and password are
// written only at the end, so cancelling leaves the caller's strings as they were; after a refusal
// user holds the last id typed and password is empty.
SignOn AskSignOn(const QString& appName, const QString& server, QString& user, QString& password,
                 const SignOnCheck& check) {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dlgSignOn"));
    dialog.setWindowTitle(appName.isEmpty() ? QStringLiteral("Sign on") : appName + QStringLiteral(" - Sign on"));
    auto* form = new QFormLayout(&dialog);
    auto* lblServer = new QLabel(server, &dialog);
    lblServer->setObjectName(QStringLiteral("lblServer"));
    auto* txtUser = new QLineEdit(user, &dialog);
    txtUser->setObjectName(QStringLiteral("txtUserID"));
    auto* txtPassword = new QLineEdit(&dialog);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // Why the last password was not taken; empty until one was refused.
    auto* lblMessage = new QLabel(&dialog);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(QStringLiteral("Server"), lblServer);
    form->addRow(QStringLiteral("User ID"), txtUser);
    form->addRow(QStringLiteral("Password"), txtPassword);
    form->addRow(lblMessage);
    form->addRow(buttons);

    int tries = 0;
    bool decided = false;
    QString refusal;
    // One password tried; true when it settles the sign-on (taken, or the last one refused).
    auto tryPassword = [&] {
        ++tries;
        refusal = check ? check(server, txtUser->text().trimmed(), txtPassword->text()) : QString();
        // With kSignOnTries at 3, refusals 1 and 2 show their text and empty the password field;
        // refusal 3 settles the sign-on with refusal still filled, which later gives Refused.
        if (refusal.isEmpty() || tries >= kSignOnTries) return decided = true;
        lblMessage->setText(refusal);
        lblMessage->setVisible(true);
        txtPassword->clear();
        txtPassword->setFocus();
        return false;
    };
    // A refused password keeps the dialog open for the next one.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (tryPassword()) dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    (user.isEmpty() ? txtUser : txtPassword)->setFocus();
    for (;;) {
        // Comparing the count shows whether the OK handler already tried a password during this
        // showing, so the same one is not tried, and counted, twice.
        const int before = tries;
        const int answer = forms::ShowModal(&dialog);
        if (decided) break;
        if (answer != QDialog::Accepted) return SignOn::Cancelled;
        // Accepted without its OK button (a scripted answer): the password is tried here.
        if (tries == before && tryPassword()) break;
    }
    user = txtUser->text().trimmed();
    password = txtPassword->text();
    if (!refusal.isEmpty()) {
        password.clear();
        return SignOn::Refused;
    }
    return SignOn::Given;
}

}  // namespace koru::context
