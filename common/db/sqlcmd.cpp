#include "common/db/sqlcmd.h"

#include "common/db/copyform_events.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/rating/rating.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <utility>

namespace koru {

namespace {

EndProgramSeam& endProgramSeam() {
    static EndProgramSeam seam;
    return seam;
}

// What the user reads when the server went away under the main session: one box an action, saying
// whether the server is there and that what was typed is kept on the screens, not saved.
const QString kSessionBackText = QStringLiteral(
    "The connection to the server was lost. It is made again, but this step was not carried out: "
    "what is on the screens is kept and was not saved; do it again to save it.");
const QString kSessionLostText = QStringLiteral(
    "The connection to the server was lost. The server cannot be reached now: what is on the "
    "screens is kept and was not saved; once the server is back, the next action signs on again and "
    "you can save it.");
const QString kSignOnAgainText = QStringLiteral(
    "The connection to the server was lost. What is on the screens is kept and was not saved; the "
    "next action signs on again and you can save it.");
const QString kStillDownText = QStringLiteral(
    "The server still cannot be reached. What is on the screens is kept and was not saved; try the "
    "action again once the server is back.");

// What the user reads when a connection other than the main session went away.
const QString kStepLostText = QStringLiteral(
    "The connection to the server was lost while this step read or wrote on it; the step was not "
    "carried out. What is on the screens is kept; try the step again once the server is back.");

// Signing on again after a lost server: the control's number for a refused login, and how often
// the user is asked for the password before the next action tries again.
constexpr qint16 kLoginRefused = 20014;
constexpr int kPasswordTries = 3;
const QString kPasswordAgainText = QStringLiteral(
    "The server did not take the password of %1 when signing on again; it may have been changed "
    "meanwhile. Type the password to sign on, or Cancel to stay off the server for now:");

// The upper-case executable name that every open passes as the application.
QString applicationName() {
    if (!gstrDBAppName.isEmpty()) return gstrDBAppName;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
}

// A number as the runtime's Str() writes it: a blank before a non-negative number.
QString signedNumberText(qint64 n) {
    return n < 0 ? QString::number(n) : " " + QString::number(n);
}

// Sets the tag of a control on a loaded screen found by its name; nothing when the screen is
// not loaded.
void setScreenControlTag(const QString& form, const QString& control, const QString& tag) {
    if (QWidget* screen = forms::loadedScreen(form))
        if (QObject* c = screen->findChild<QObject*>(control)) forms::setTag(c, tag);
}

void errorBox(const QString& text) {
    forms::MsgBox(text, forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
}

}  // namespace

void setEndProgramSeam(EndProgramSeam seam) { endProgramSeam() = std::move(seam); }

void InitDatabaseLibrary() {
    giDBConn = 0;
    gstrDBLibVersion = SqlInit();
    // The rating routine signs on as the user of the main session, whose sign-on it reads when it runs.
    rating::setSignOnSource(
        [] { return rating::SignOn{gstrMainServer, gstrMainUser, gstrMainPassword, gstrEnsureUserID}; });
    rating::setTraceSink([](const QString& line) { WriteTraceLine(line); });
    rating::setOpenUnitRunner([](const QString& command) -> std::optional<qint32> {
        if (!SaveTransaction::anyOpen()) return std::nullopt;
        if (!RunSaveStep(command)) return -1;
        return qint32(SqlRetStatus(giDBConn));
    });
}

namespace {
// Transactions begun on the main session and not yet ended: a lost session is not replaced in the
// middle of one, or its later steps would land outside it.
int openTransactions = 0;
// The main session's number; giDBConn names another connection while a command runs on it.
qint16 mainConnection = 0;

// Signing on again after the main session was lost. A session opened when the loss was found
// waits here for the next command; the control's own boxes about an open that fails are kept back
// (the user reads one box an action), and one try is made an action: the commands an action sends
// after a failed try fail quietly until the program is back at its event loop.
struct LostSession {
    SqlConnection waiting;
    bool opening = false;
    bool sayRefusal = false;  // a refused password is said (and asked for again) while opening
    QString openFailure;      // what the control said of the open that failed
    bool triedThisAction = false;
};
LostSession lost;

// Called once the try's boxes are closed: their own event loops must not end the action.
void endOfAction() {
    if (!QCoreApplication::instance()) return;
    lost.triedThisAction = true;
    QTimer::singleShot(0, [] { lost.triedThisAction = false; });
}

// The library's own words, after the plain ones, for whoever looks into it.
QString withLibraryText(const QString& plain, const QString& library) {
    if (library.trimmed().isEmpty()) return plain;
    return plain + QStringLiteral("\r\n(") + GetMessageText(620) + QStringLiteral(": ") + library.trimmed() + u')';
}

// A session of the main login in its database, or none; the control's boxes about a failure are
// kept back, but for a refused password when sayRefusal.
SqlConnection openMainAgain(const QString& password, bool sayRefusal) {
    lost.opening = true;
    lost.sayRefusal = sayRefusal;
    lost.openFailure.clear();
    gVbsqlControl.USERID = gstrMainUser;
    gVbsqlControl.Password = password;
    giVbsqlErrorNo = 0;
    SqlConnection fresh = gVbsqlControl.SqlOpenConnection(gstrMainServer, gstrEnsureUserID, applicationName());
    if (fresh) {
        fresh->setSqlUse(gstrMainDatabase);
        if (fresh->RetCode() != dbclient::SUCCEED) {
            fresh->SqlClose();
            fresh = nullptr;
        }
    }
    lost.opening = false;
    return fresh;
}
}  // namespace

qint16 MainSessionConnection() { return mainConnection; }

int ConnectMainSession() {
    gbMainSessionLost = false;
    if (lost.waiting) lost.waiting->SqlClose();
    lost.waiting = nullptr;
    ForgetLabelTranslations();
    openTransactions = 0;
    if (giDBConn != 0) {
        // A connection already closed by the library counts as closed.
        CloseConnectionIfOpen(giDBConn);
        giDBConn = 0;
    }
    SqlSetLoginTime(giLoginTimeout);
    giDBConn = SqlOpenConnection(gstrMainServer, gstrMainUser, gstrMainPassword, gstrEnsureUserID,
                                 applicationName());
    mainConnection = giDBConn;
    if (giDBConn == 0) return 0;
    giSqlConn = giDBConn;
    if (SqlUse(giDBConn, gstrMainDatabase) == 0) {
        forms::MsgBox(GetMessageText(293), forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
        ShutdownAndEnd();
        return 0;
    }
    gbMainSessionOpen = true;
    SqlSetTime(0);
    return 1;
}

int OpenAdditionalConnection(qint16& conn) {
    SqlSetLoginTime(giLoginTimeout);
    conn = SqlOpenConnection(gstrMainServer, gstrMainUser, gstrMainPassword, gstrEnsureUserID,
                             applicationName());
    if (conn == 0) return 0;
    if (SqlUse(conn, gstrMainDatabase) != 0) return 1;
    forms::MsgBox(GetMessageText(293), forms::vbCritical | forms::vbOKOnly, gstrDBAppName);
    return 0;
}

void CommandTrace::trace(const QString& text) const {
    if (kind_ == Kind::Write) WriteTraceLine(text);
    if (kind_ == Kind::As) WriteTraceLine(line_);
}

int ExecuteSQLCommand(const QString& text, CommandTrace trace) {
    TraceRoutine("ExecuteSQLCommand", 0);
    int result = 0;
    SQL_FlushResults(giDBConn);
    if (SqlCancel(giDBConn) != 0) {
        trace.trace(text);
        if (SqlCmd(giDBConn, text) != 0) {
            // A 1205 left over from a command sent elsewhere must not resend this one.
            gstrDeadlockFlag = "N";
            const bool inTransaction = openTransactions > 0;
            int rc = SqlExec(giDBConn);
            int resends = 0;
            while (gstrDeadlockFlag == "Y") {
                // The server has undone the whole transaction: sent again alone, the command would
                // run outside it. The flag stays, for the caller to start its work again.
                if (inTransaction) {
                    TransactionEndedByServer();
                    rc = 0;
                    break;
                }
                if (resends == kMaxDeadlockResends) {
                    // Give up rather than resend for ever; the caller sees a failure.
                    rc = 0;
                    forms::MsgBox("The database chose this command as a deadlock victim " +
                                      QString::number(kMaxDeadlockResends + 1) +
                                      " times in a row. It was not carried out; please try again.",
                                  forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
                    break;
                }
                gstrDeadlockFlag = "N";
                ++resends;
                SQL_FlushResults(giDBConn);
                if (SqlCancel(giDBConn) != 0 && SqlCmd(giDBConn, text) != 0) rc = SqlExec(giDBConn);
            }
            result = rc != 0 ? 1 : 0;
        }
    }
    TraceRoutine("ExecuteSQLCommand", 1);
    return result;
}

bool ExecuteSQLOnConnection(qint16 conn, const QString& text, bool traced) {
    const qint16 saved = giDBConn;
    giDBConn = conn;
    int rc = 0;
    try {
        rc = ExecuteSQLCommand(text, traced ? CommandTrace::Write : CommandTrace::Omit);
    } catch (...) {
        giDBConn = saved;
        throw;
    }
    giDBConn = saved;
    if (rc == 1) return true;
    if (SqlIsOpen(conn)) SqlCancel(conn);
    return false;
}

void ClearSqlBuffer(qint16 conn) { SqlFreeBuf(conn); }

void ReopenLostMainSession() {
    if (!gbMainSessionLost || openTransactions > 0 || !SqlIsOpen(mainConnection)) return;
    // What the sign-on says (the database it changed to) is no answer to the command about to
    // run: a caller that reads the last message after it must not take it for a refusal.
    struct KeepLastMessage {
        const qint32 number = glLastSqlMessageNo;
        ~KeepLastMessage() { glLastSqlMessageNo = number; }
    } keep;
    SqlConnection fresh = std::exchange(lost.waiting, nullptr);
    if (fresh && fresh->SqlDead()) {
        fresh->SqlClose();
        fresh = nullptr;
    }
    QString password = gstrMainPassword;
    if (!fresh) {
        if (lost.triedThisAction) return;
        lost.triedThisAction = true;
        struct AtEnd {
            ~AtEnd() { endOfAction(); }
        } atEnd;
        // A password changed meanwhile is asked for again; the sign-on is not lost for it.
        for (int tries = 0;; ++tries) {
            fresh = openMainAgain(password, true);
            if (fresh) break;
            // Only a refused login is worth another password; the control has said so.
            if (giVbsqlErrorNo != kLoginRefused) {
                forms::MsgBox(withLibraryText(kStillDownText, lost.openFailure), forms::vbExclamation | forms::vbOKOnly);
                return;
            }
            if (tries == kPasswordTries) return;
            password = forms::PasswordBox(kPasswordAgainText.arg(gstrMainUser), gstrAppTitle);
            if (password.isEmpty()) return;
        }
    }
    gstrMainPassword = password;
    ReplaceConnection(mainConnection, fresh);
    if (gobjSpareSqlConnection && gobjSpareSqlConnection->SqlDead()) {
        lost.opening = true;
        gobjSpareSqlConnection = gVbsqlControl.SqlOpenConnection(gstrMainServer, gstrEnsureUserID, applicationName());
        lost.opening = false;
    }
    gbMainSessionLost = false;
}

bool SQLTransaction(qint16 mode) {
    const char* text = mode == 1 ? "commit transaction"
                       : mode == 2 ? "rollback transaction"
                                   : "begin transaction";
    const bool sent = ExecuteSQLCommand(text) == 1;
    // Counted after the send, so its end goes to the session it began on. A rollback ends every
    // level; a commit or rollback that failed has ended it too.
    if (mode == 2) openTransactions = 0;
    else if (mode == 1) openTransactions = qMax(0, openTransactions - 1);
    else if (sent) ++openTransactions;
    if (!sent) return false;
    if (SqlResults(giDBConn) == 1) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
        }
    }
    return true;
}

void TransactionEndedByServer() { openTransactions = 0; }

void ShutdownAndEnd() {
    SqlExit();
    SqlWinExit();
    if (endProgramSeam()) {
        endProgramSeam()();
        return;
    }
    std::exit(0);
}

namespace {
// "Database library error: " and what the library said, in one readable line.
QString libraryErrorText(const QString& detail) { return GetMessageText(620) + QStringLiteral(": ") + detail.trimmed(); }
}  // namespace

void HandleSqlError(qint16 code, const QString& text) {
    // An open after a lost session says why it failed in its own box.
    if (lost.opening && !(lost.sayRefusal && code == kLoginRefused)) {
        lost.openFailure = text;
        return;
    }
    switch (code) {
        case 10001:
        case 10005:
            // The server went away under the main session: the screens keep what is on them, the
            // user is told once, and the next command signs on again.
            if (gbMainSessionOpen && SqlDead(mainConnection)) {
                // Commands the box's own events send meanwhile fail quietly on the dead session;
                // none may sign on again before the user has read why.
                static bool saying = false;
                if (gbMainSessionLost || saying) return;
                saying = true;
                gbMainSessionLost = true;
                // Whether the server is there tells the user what to do; a session made now
                // waits for the next command (this one's caller is still on the dead one). Inside a
                // transaction the next command must fail too, so nothing is opened.
                QString said = kSignOnAgainText;
                if (openTransactions == 0) {
                    // The command's caller reads its own error and message, not the sign-on's.
                    const qint32 message = glLastSqlMessageNo;
                    const auto error = giVbsqlErrorNo;
                    lost.waiting = openMainAgain(gstrMainPassword, false);
                    if (lost.waiting) said = kSessionBackText;
                    else if (giVbsqlErrorNo != kLoginRefused) said = kSessionLostText;
                    glLastSqlMessageNo = message;
                    giVbsqlErrorNo = error;
                }
                forms::MsgBox(withLibraryText(said, text), forms::vbExclamation | forms::vbOKOnly);
                if (said == kSessionLostText) endOfAction();
                saying = false;
                return;
            }
            // Another connection went while the main one still works: that step failed, and its
            // caller has closed or will close the connection; the screens are kept as they are.
            if (gbMainSessionOpen && SqlIsOpen(mainConnection)) {
                forms::MsgBox(libraryErrorText(text) + QStringLiteral("\r\n") + kStepLostText,
                              forms::vbExclamation | forms::vbOKOnly);
                return;
            }
            forms::MsgBox(libraryErrorText(text) + QStringLiteral("\r\n") + GetMessageText(1481), forms::vbOKOnly);
            ShutdownAndEnd();
            return;
        case 10007:
        case 10013:
            return;
        case 20014:
            setScreenControlTag("frmLogin", "panMessage1", "1");
            forms::MsgBox(GetMessageText(1546), forms::vbOKOnly);
            return;
        default:
            forms::MsgBox(libraryErrorText(QString::number(code) + u' ' + text), forms::vbOKOnly);
            glLastSqlMessageNo = code;
            return;
    }
}

namespace {
// The refusals a screen shows from its command's rows (RefusalsShownByScreen); none when from > to.
std::pair<qint32, qint32> gRefusalsShownByScreen{1, 0};
}  // namespace

RefusalsShownByScreen::RefusalsShownByScreen(qint32 from, qint32 to) : outer_(gRefusalsShownByScreen) {
    gRefusalsShownByScreen = {from, to};
}
RefusalsShownByScreen::~RefusalsShownByScreen() { gRefusalsShownByScreen = outer_; }

void HandleSqlMessage(qint32 n, const QString& text) {
    glLastSqlMessageNo = n;
    const QString plain = signedNumberText(n) + ": " + RTrimBlanks(text);

    if (n == engine::kDeadlockVictim) {
        gstrDeadlockFlag = "Y";
        return;
    }
    if (n >= gRefusalsShownByScreen.first && n <= gRefusalsShownByScreen.second) return;
    if (n == 241 || n == 242) {
        forms::MsgBox(GetMessageText(46), forms::vbInformation | forms::vbOKOnly, gstrAppTitle);
        return;
    }
    if (n == 4002 || n == 5701 || n == 5703) return;
    if (n < 20000) {
        errorBox(GetMessageText(57) + plain);
        return;
    }
    if (n == 20000 || n == 100000) return;
    if (n == 20999) {
        setScreenControlTag("frmGetPolNo", "txtPolicyNo", "0");
        // The server's words from "Policy ..." on; without one, all of them.
        const qsizetype p = text.indexOf(u'P');
        const QString refused = p >= 0 ? text.mid(p) : RTrimBlanks(text);
        const QString box = refused + "\r\n" + " Please, insert a new Policy Number";
        setScreenControlTag("frmGetPolNo", "txtPolicyNo", "1");
        errorBox(box);
        return;
    }
    if (n == 999999 || (n >= 130000 && n <= 139999)) {
        errorBox(GetMessageText(57) + plain);
        return;
    }
    if (n == 100775 || n == 101035 || n == 101036) return;
    if (n > 100000) {
        errorBox(GetMessageText(n - 100000));
        return;
    }

    // Business messages raised by the procedures: a four-digit message number, then details.
    const qint32 m = ValInt32(text);
    const QString detail = TrimBlanks(text.mid(4));
    const QString head = signedNumberText(n) + ": ";
    switch (m) {
        case 2117:
            errorBox(head + GetMessageText(2117) + " " + detail + GetMessageText(2118));
            return;
        case 2094:
        case 2120:
        case 2124:
        case 2126:
        case 2127:
        case 2134:
            errorBox(head + GetMessageText(m) + " " + detail);
            return;
        default:
            errorBox(m > 0 ? head + GetMessageText(m) : plain);
            return;
    }
}

}  // namespace koru
