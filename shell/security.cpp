#include "shell/security.h"

#include "common/db/copyform_events.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "database/jobs/bind_worker.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/locale.h"
#include "platform/winapi/profile.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace koru {

namespace {

// Numbers under which the client library reports a refused login and a server it cannot
// reach: the old control's and this library's own.
bool isLoginRefused(qint32 n) { return n == 10003 || n == 20014; }
bool isServerUnknown(qint32 n) { return n == 10004 || n == 20009 || n == 20012; }

QString sqlErrorTitle() { return LoadLanguageString(QStringLiteral("- SQL ERROR -| 13")); }

QString programName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
}

// A one-character setting as a file or the locale gives it (the workstation's own marks come from
// DecimalMark and ThousandsMark).
QString settingChar(const QString& text, const QString& def) {
    QString t = text;
    // The localisation file keeps its separators between apostrophes.
    if (t.size() >= 3 && t.startsWith(u'\'') && t.endsWith(u'\'')) t = t.mid(1, t.size() - 2);
    return t.isEmpty() ? def : t.left(1);
}

void localisationFailed() {
    forms::MsgBox(QStringLiteral("Cannot synchronise SQLCOMMN.LOC and WIN.INI International Settings"),
                  forms::vbCritical, LoadLanguageString(QStringLiteral("- ERROR -")));
}

// Doubles the first d (or m) when the format has no pair of it; puts one in front when it has none.
QString widenField(QString format, QChar c) {
    const QString pair(2, c);
    if (format.contains(pair, Qt::CaseInsensitive)) return format;
    const qsizetype at = format.indexOf(c, 0, Qt::CaseInsensitive);
    if (at < 0) return QString(c) + format;
    return format.insert(at, format.at(at));
}

QString workstationName() {
    QString workstation = ReadSettingText(QStringLiteral("system.ini"), QStringLiteral("Network"),
                                          QStringLiteral("ComputerName"), 100, QString());
    if (workstation.isEmpty())
        workstation = ReadSettingText(QStringLiteral("lanman.ini"), QStringLiteral("Workstation"),
                                      QStringLiteral("ComputerName"), 100, QString());
    if (workstation.isEmpty()) workstation = gstrDBAppName;
    return workstation;
}

const char* const kLoginRefused = "Incorrect User ID or Password.| 3495";

// While the login opens its connection, a server that cannot be reached is kept for the login's
// own box, which says it once with the library's reason; every other error of the control goes
// where its errors always go.
class UnreachableKept {
public:
    UnreachableKept() {
        gVbsqlControl.onError([this](int code, const QString& text) {
            // A refusal the server explains (a role that is no user of the office) keeps its reason.
            if (isLoginRefused(code) && text.trimmed() != QLatin1String("Login incorrect.")) refused = text.trimmed();
            if (!isServerUnknown(code)) {
                frmCopyForm_vbsqlControl_Error_Core(qint16(code), text);
                return;
            }
            giVbsqlErrorNo = qint16(code);
            glLastSqlMessageNo = code;
            why = GetMessageText(620) + ": " + QString::number(code) + u' ' + text.trimmed();
        });
    }
    ~UnreachableKept() {
        gVbsqlControl.onError(
            [](int code, const QString& text) { frmCopyForm_vbsqlControl_Error_Core(qint16(code), text); });
    }
    UnreachableKept(const UnreachableKept&) = delete;
    UnreachableKept& operator=(const UnreachableKept&) = delete;

    QString why;
    QString refused;
};

// The sign-on comes before the login screen sets a language: a text the library does not have
// is its English, before the bar.
QString signOnText(const char* key) {
    const QString k = QString::fromLatin1(key);
    const QString text = LoadLanguageString(k);
    return text == k ? k.section(u'|', 0, 0).trimmed() : text;
}

}  // namespace

QString SignOnRefusal(const QString& server, const QString& user, const QString& password) {
    // A control of its own: its events reach no box and leave the session's numbers alone.
    dbclient::Control quiet;
    int reason = 0;
    quiet.onError([&reason](int code, const QString&) { reason = code; });
    quiet.SqlLoginTime = gVbsqlControl.SqlLoginTime;
    quiet.USERID = user;
    quiet.Password = password;
    const auto conn = quiet.SqlOpenConnection(server, workstationName(), programName());
    if (conn) {
        conn->SqlClose();
        return QString();
    }
    return isLoginRefused(reason) ? signOnText(kLoginRefused) : QString();
}

void ShowSignOnRefused() {
    forms::MsgBox(signOnText(kLoginRefused), forms::vbCritical, signOnText("- SQL ERROR -| 13"));
}

qint16 OpenLoginConnection(const QString& server, const QString& database, const QString& user,
                           const QString& password) {
    gstrWorkstation = workstationName();
    gstrDBAppName = programName();
    glLastSqlMessageNo = 0;
    giVbsqlErrorNo = 0;

    qint16 conn = 0;
    QString unreachable, refused;
    {
        UnreachableKept kept;
        conn = SqlOpenConnection(server, user, password, gstrWorkstation, gstrDBAppName);
        unreachable = kept.why;
        refused = kept.refused;
    }
    if (conn != 0) {
        if (SqlUse(conn, database) != 0) return conn;
        forms::MsgBox(LoadLanguageString(QStringLiteral("Error setting database to| 3497")) + " " + database,
                      forms::vbCritical, sqlErrorTitle());
        SqlClose(conn);
        return 0;
    }
    // The Error event of the failed open has already run; its number tells why.
    const qint32 reason = giVbsqlErrorNo != 0 ? giVbsqlErrorNo : glLastSqlMessageNo;
    QString text;
    if (isLoginRefused(reason))
        text = refused.isEmpty() ? LoadLanguageString(QString::fromLatin1(kLoginRefused)) : refused;
    else if (isServerUnknown(reason)) {
        text = server + " " + LoadLanguageString(QStringLiteral("server is unavailable or does not exist.| 3494"));
        if (!unreachable.isEmpty()) text += "\r\n\r\n" + unreachable;
    } else {
        text = LoadLanguageString(QStringLiteral("Error connecting to| 3496")) + " " + server + ".";
    }
    forms::MsgBox(text, forms::vbCritical, sqlErrorTitle());
    return 0;
}

bool CheckLoginPrerequisites() {
    if (!SyncSqlLocalization()) return false;
    if (!ReadRefGroupCd()) {
        forms::MsgBox(LoadLanguageString(QStringLiteral("Unable to determine Ref Group, check XQ5.INI| 4791")),
                      forms::vbExclamation, LoadLanguageString(QStringLiteral("- INFORMATION -| 15")));
        CloseDatabaseLibrary();
        return false;
    }
    if (SqlSetTime(60) == 0) {
        forms::MsgBox(LoadLanguageString(QStringLiteral("Unable to set timeout| 1195")), forms::vbExclamation,
                      LoadLanguageString(QStringLiteral("- INFORMATION -| 15")));
        CloseDatabaseLibrary();
        return false;
    }
    return true;
}

bool SyncSqlLocalization() {
    const QString section = QStringLiteral("SQLSERVER");
    const QString key = QStringLiteral("SqlLocalizationFile");
    QString loc = ReadSettingText(QString(), section, key, 255, QString());
    if (loc.isEmpty()) {
        loc = QDir(winapi::WindowsDirectory()).filePath(QStringLiteral("SQLCOMMN.LOC"));
        if (!winapi::WriteProfileString(section, key, loc)) {
            localisationFailed();
            return false;
        }
    }
    const QString money = QStringLiteral("money");
    const QString locDecimal =
        settingChar(ReadSettingText(loc, money, QStringLiteral("decimal_sep"), 4, QString()), ".");
    const QString locThousand =
        settingChar(ReadSettingText(loc, money, QStringLiteral("Thousand_sep"), 4, QString()), ".");
    const QString winDecimal =
        settingChar(ReadSettingText(QString(), QStringLiteral("intl"), QStringLiteral("sDecimal"), 2, QString()), ".");
    const QString winThousand =
        settingChar(ReadSettingText(QString(), QStringLiteral("intl"), QStringLiteral("sThousand"), 2, QString()), ",");
    if (winDecimal != locDecimal &&
        !winapi::WritePrivateProfileString(money, QStringLiteral("decimal_sep"), "'" + winDecimal + "'", loc)) {
        localisationFailed();
        return false;
    }
    if (winThousand != locThousand &&
        !winapi::WritePrivateProfileString(money, QStringLiteral("thousand_sep"), "'" + winThousand + "'", loc)) {
        localisationFailed();
        return false;
    }
    return true;
}

bool ReadRefGroupCd() {
    gstrRightsRefGroup = ReadSettingText(gstrIniFilename, QStringLiteral("COMMON"), QStringLiteral("RefGroupCd"), 7,
                                         QString());
    return !gstrRightsRefGroup.isEmpty();
}

bool GetServerDate(qint16 conn) {
    ClearSqlBuffer(conn);
    if (!ExecuteSQLOnConnection(conn, QStringLiteral("Select convert(char(20),Getdate(),100)"))) return false;
    bool any = false;
    for (int r = SqlResults(conn); r != dbclient::NO_MORE_RESULTS && r != dbclient::FAIL;
         r = SqlResults(conn)) {
        while (SqlNextRow(conn) != dbclient::NO_MORE_ROWS) {
            gstrServerDateTime = SqlData(conn, 1);
            any = true;
        }
    }
    return any;
}

QString ReadIntlSettings() {
    const QString sDate = settingChar(winapi::GetLocaleInfo(winapi::LOCALE_SDATE, 2), "/");
    // The decimal separator is the one start-up read from WIN.INI [intl] (gstrDecimalSep).
    const QString decimal = QString(DecimalMark());
    QString format = winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE, 11).trimmed();
    if (format.isEmpty()) format = QStringLiteral("dd/mm/yyyy");
    format = widenField(format, u'd');
    format = widenField(format, u'm');
    if (!format.contains(u"yyyy", Qt::CaseInsensitive)) {
        const qsizetype yy = format.indexOf(u"yy", 0, Qt::CaseInsensitive);
        format = yy < 0 ? QStringLiteral("yy") + format : format.replace(yy, 2, QStringLiteral("yyyy"));
    }
    const QString pair = sDate + decimal;
    if (pair == u".," || pair == u",," || pair == u",.") format.replace(sDate, QStringLiteral("-"));
    return format.toLower();
}

void CloseDatabaseLibrary() {
    // The embedded server's worker ends with the program's connections.
    jobs::stopEmbeddedBindWorker();
    SqlExit();
    SqlWinExit();
}

QString DoubleApostrophes(const QString& text) { return SQL_EscapeQuotes(text); }

QString GetUserID() { return gstrEnsureUserID; }

}  // namespace koru
