/*
 * Runs the login screen: sets the language, opens the login connection, checks the user's groups,
 * suspension and password expiry, and writes the data source for reports. The form's handlers pass
 * the screen in, and the helpers share the connection through the global giSqlConn, so
 * cmdLogin_Click_Core must open it before they run. Form_Load_Core comes first, since it fills the
 * date format and password days that the later checks read. Where a core has a result parameter,
 * the outcome is there and the return value is true either way. The login itself reports success
 * through gbLoginComplete.
 */
#include "shell/LogIn_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "platform/language/language.h"
#include "platform/winapi/profile.h"
#include "shell/exit.h"
#include "shell/frmLogin.h"
#include "shell/language_texts.h"
#include "shell/security.h"
#include "shell/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

namespace koru {

namespace {

// Stands for "no expiry date" in mstrPasswordExpiry: fncGetUserInfo_Core stores it for an empty
// column and cmdLogin_Click_Core tests for it, so both must use this same text.
constexpr const char* kBlankMask = "__/__/____";

// The key goes to the lookup whole, with its bar and number, so changing the English wording here
// also changes the key.
QString text(const char* key) { return LoadLanguageString(QString::fromUtf8(key)); }
QString infoTitle() { return text("- INFORMATION -| 15"); }
QString loginTitle() { return text("- LOGIN -| 3445"); }

void warn(const QString& message, const QString& title) {
    forms::MsgBox(message, forms::vbExclamation, title);
}

// The login's date format (lower case dd, mm, yyyy) as a Qt date format.
QString qtDateFormat(const QString& format) {
    // In Qt formats a capital M is the month and a small m the minutes, so "dd/mm/yyyy" has to
    // become "dd/MM/yyyy" before a date can use it.
    QString f = format;
    f.replace(QStringLiteral("m"), QStringLiteral("M"));
    return f;
}

// An invalid date gives an empty string, which the expiry check in cmdLogin_Click_Core treats as
// no date found. The C locale keeps the result independent of the workstation's regional settings.
QString formatDate(const QDate& date, const QString& format) {
    return date.isValid() ? QLocale::c().toString(date, qtDateFormat(format)) : QString();
}

// Reverses formatDate, so both must be given the same format. Text that does not fit it gives an
// invalid date, which the login counts as expired.
QDate parseDate(const QString& text, const QString& format) {
    return QLocale::c().toDate(text.trimmed(), qtDateFormat(format));
}

// A date as the server sends it ("Jan  1 2024 12:00AM", "Dec 31 2099 12:00:00:000AM").
QDate serverDate(const QString& text) {
    // The time of day is dropped here, so later comparisons work in whole days. Unreadable text
    // gives an invalid QDate, and callers have to test isValid.
    const std::optional<QDateTime> dt = ParseDateText(text.trimmed());
    return dt ? dt->date() : QDate();
}

// Begins with a blank so that it can follow a table name directly. Both values stand between
// single quotes and therefore go through DoubleApostrophes. The expiry check and the read-back
// after a password change share this clause, so that they look at the same profile row.
QString whereUser() {
    return " WHERE REF_GROUP_CD = '" + DoubleApostrophes(gstrRightsRefGroup) + "' AND USERID_CD = '" +
           DoubleApostrophes(gstrLoginID.trimmed()) + "'";
}

// Runs a procedure on the login connection; true when it returned 0.
bool runOnLogin(const QString& call, bool traced = true) {
    // The results are flushed before the status is read, because a procedure's return status
    // arrives only after its result sets. A command that cannot be sent gives false without asking
    // for a status.
    if (!ExecuteSQLOnConnection(giSqlConn, call, traced)) return false;
    SQL_FlushResults(giSqlConn);
    return SqlRetStatus(giSqlConn) == 0;
}

// Why the sign-on's rights group and reference group are not the login's own (its profile rows
// in TUSERID say which it holds); empty when one row holds both, or when the login has no row,
// which the user check reports.
QString signOnGroupRefusal() {
    const QString group = gstrGroupID.trimmed(), refGroup = gstrRightsRefGroup.trimmed();
    if (group.isEmpty()) return QString();  // start-up refuses a sign-on without a group itself
    // Filters on the login alone, not on the reference group, so that the refusal can list each
    // pair the login holds and not just report that nothing matched.
    const QString query = "SELECT REF_GROUP_CD, USER_GROUP_CD FROM TUSERID WHERE USERID_CD = '" +
                          DoubleApostrophes(gstrLoginID.trimmed()) + "'";
    QStringList held;
    bool match = false;
    if (ExecuteSQLOnConnection(giSqlConn, query)) {
        // FAIL has to end the loop as well as NO_MORE_RESULTS; the other loops over results in
        // these functions follow the same pattern.
        for (int r = SqlResults(giSqlConn); r != dbclient::NO_MORE_RESULTS && r != dbclient::FAIL;
             r = SqlResults(giSqlConn)) {
            while (SqlNextRow(giSqlConn) != dbclient::NO_MORE_ROWS) {
                const QString rowRef = SqlData(giSqlConn, 1).trimmed();
                QString rowGroup = SqlData(giSqlConn, 2).trimmed();
                // A group that arrives as the word NULL counts as no group. It cannot match, since
                // the sign-on's group is not empty here, and the message shows it as "-", for
                // example "- / R1" for reference group R1.
                if (rowGroup == u"NULL") rowGroup.clear();
                match = match || (rowRef == refGroup && rowGroup == group);
                held << QStringLiteral("%1 / %2").arg(rowGroup.isEmpty() ? QStringLiteral("-") : rowGroup, rowRef);
            }
        }
    }
    if (match || held.isEmpty()) return QString();
    // All four values go into a single arg call, so a "%2" inside a group name is left as it is
    // and not taken for another placeholder.
    return text(
               "The sign-on names the rights group %1 of reference group %2, but the profile of %3 holds the "
               "rights group / reference group %4. Ask the office's administrator for this login's GroupID and "
               "RefGroup.| 21260")
        .arg(group, refGroup, gstrLoginID.trimmed(), held.join(QStringLiteral(", ")));
}

// The login cannot go on: the screen goes, the library closes, the program ends.
void endLogin(frmLogin& screen) {
    // Form_QueryUnload_Core reacts only to vbFormControlMenu, so unloading with vbFormCode closes
    // the screen without a click on Cancel. Callers still return false straight after this call.
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&screen, forms::vbFormCode);
    ShutdownAndEnd();
}

// The expected answer of cl_cr_get_datefmt for the workstation's date order; empty: no check.
QString expectedDateOrder() {
    // For an order other than 1, 2 or 3 the empty answer makes cmdLogin_Click_Core skip the server
    // query altogether.
    switch (giDateOrder) {
    case 1: return QStringLiteral("MDY");
    case 2: return QStringLiteral("DMY");
    case 3: return QStringLiteral("YMD");
    default: return QString();
    }
}

QString databaseDateOrder() {
    // A failed query leaves the order empty, which differs from each expected value, so the login
    // is then refused. If several rows come back, the last one counts.
    QString order;
    if (!ExecuteSQLOnConnection(giSqlConn, "Exec cl_cr_get_datefmt " + SQL_FormatValue(gstrLoginID, 1)))
        return order;
    for (int r = SqlResults(giSqlConn); r != dbclient::NO_MORE_RESULTS && r != dbclient::FAIL;
         r = SqlResults(giSqlConn)) {
        while (SqlNextRow(giSqlConn) != dbclient::NO_MORE_ROWS) order = SqlData(giSqlConn, 1);
    }
    return order;
}

// The server renews the login's own expiry with the change, by the days of the workstation's
// setting: no login can set its expiry otherwise.
bool changePassword(const QString& newPassword, qint16 days) {
    // The command text carries both passwords: it never reaches the trace file.
    return runOnLogin("exec SP_PASSWORD " + SQL_FormatValue(gstrPassword, 1) + ", " + SQL_FormatValue(newPassword, 1) +
                          ", NULL, " + QString::number(days),
                      false);
}

// A box wide enough for all of its text (a server place is long).
void fitToText(QLineEdit* box) {
    const QFontMetrics fm = box->fontMetrics();
    // The size hint is 17 "x" wide plus the frame and margins.
    const int frame = box->sizeHint().width() - 17 * fm.horizontalAdvance(u'x');
    // The frame is what the size hint has left after 17 "x" widths. With a hint of 150 and an "x"
    // of 7 it is 150 - 119 = 31, so a text 200 wide needs 231. The max keeps a short text from
    // making the box narrower than its hint.
    box->setMinimumWidth(std::max(box->sizeHint().width(), fm.horizontalAdvance(box->text()) + frame));
}

// A menu action whose text is "-" is a separator and has nothing to translate. Line edits are not
// listed because subFSaveCaptions_Core handles them before it asks here.
bool savesCaption(const QObject* c) {
    if (const auto* a = qobject_cast<const QAction*>(c)) return a->text() != u"-";
    return qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QGroupBox*>(c) ||
           qobject_cast<const QLabel*>(c);
}

}  // namespace

QString PreparePassword(const QString& password) {
    // The length leaves out blanks at both ends, but the loop below reads the untrimmed text.
    // "abcde  " gives 5 and returns "abcde", while " abcdef" gives 6 and is refused as error2,
    // because its first character is a blank.
    const qsizetype n = password.trimmed().size();
    if (n < 5) {
        warn(text("PASSWORD must have at least 5 characters | 3097"), loginTitle());
        // The digit keeps this marker apart from real passwords: a password that passes holds
        // letters only, so it can never equal "error1" or "error2".
        return QStringLiteral("error1");
    }
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = password.at(i);
        // Compares with the plain ranges A-Z and a-z, so accented letters such as é are refused,
        // which QChar::isLetter would let through.
        if ((c < u'A' || c > u'Z') && (c < u'a' || c > u'z')) {
            warn(text("Only characters are allowed| 3099"), loginTitle());
            return QStringLiteral("error2");
        }
    }
    return password.left(n);
}

// The match ignores case, but a name that is not listed comes back exactly as given: "tuzra" shows
// TEST, "Other1" stays "Other1".
QString EnvironmentName(const QString& database) {
    const QString db = database.toUpper();
    if (db == u"PUZRA") return QStringLiteral("PRODUCTION");
    if (db == u"TUZRA") return QStringLiteral("TEST");
    if (db == u"MUZRA") return QStringLiteral("MODEL");
    if (db == u"CUZRA") return QStringLiteral("CONVERSION");
    if (db == u"RUZRA") return QStringLiteral("TRUZRA");
    return database;
}

}  // namespace koru

namespace koru::LogIn_cr {

// A language that is already loaded is only displayed and cannot be changed here. Otherwise the
// one from the settings file is loaded and the combo offers the choice. The language comes before
// the boxes are filled, because their tooltip and placeholder texts are looked up in it.
bool Form_Load_Core(frmLogin& s) {
    QString buffer;
    int loaded = 0;
    try {
        loaded = language::fncGIsLanguageLoaded(buffer);
    } catch (const RuntimeError&) {
        forms::MsgBox(GetMessageText(1619), forms::vbExclamation, LoadLanguageString(QStringLiteral("- WARNING -")));
        loaded = 0;
    }
    const bool alreadySet = loaded > 0;
    QString languageName = alreadySet ? buffer : QString();

    if (!alreadySet) {
        s.mstrCurrentLanguage =
            ReadSettingText(gstrIniFilename, QStringLiteral("Environment"), QStringLiteral("Language"), 4, QString());
        if (s.mstrCurrentLanguage.isEmpty()) s.mstrCurrentLanguage = QString::fromLatin1(language::kBuiltInCode);
        // Starting at 1 and setting 1 again in the catch makes an exception count as a failed
        // load, just like a nonzero return.
        int rc = 1;
        try {
            rc = language::fncGSetLanguage(s.mstrCurrentLanguage);
        } catch (const RuntimeError&) {
            rc = 1;
        }
        if (rc != 0) {
            const QString code = s.mstrCurrentLanguage.toUpper();
            const QString message = code == u"ENG" ? GetMessageText(1620)
                                                   : GetMessageText(1621) + GetMessageText(1622) + code +
                                                         GetMessageText(1623);
            forms::MsgBox(message, forms::vbCritical, LoadLanguageString(QStringLiteral("- ERROR -")));
            CloseDatabaseLibrary();
        }
        try {
            if (language::fncGGetLanguage(QString(), buffer) > 0) languageName = buffer;
        } catch (const RuntimeError& e) {
            forms::MsgBox(e.description(), forms::vbExclamation);
        }
    }
    LoadLanguageFont();
    // Must run before ApplyLanguageToForm: the captions saved are the lookup keys that
    // subFRestoreCaptions_Core needs for the next language, and translated captions could not
    // serve as keys. With a language already set the combo stays hidden, so nothing needs saving.
    if (!alreadySet) s.subFSaveCaptions();
    ApplyLanguageToForm(&s);

    if (alreadySet) {
        s.cmbLanguage->setVisible(false);
        s.txtLanguage->setText(languageName);
    } else {
        s.subFRetrieveLanguage();
        // subFRetrieveLanguage_Core always adds English, so a count of 1 means that no language
        // file was listed and there is nothing to choose.
        if (s.cmbLanguage->count() == 1) {
            forms::setListIndex(s.cmbLanguage, 0);
            s.cmbLanguage->setVisible(false);
            s.txtLanguage->setVisible(true);
            s.txtLanguage->setText(s.cmbLanguage->itemText(0));
        } else {
            s.txtLanguage->setVisible(false);
            s.cmbLanguage->setVisible(true);
            // Show the current language, then commit the pick as the combo would.
            for (int i = 0; i < s.cmbLanguage->count(); ++i) {
                // Entries read "name;code" and only the name is compared. "English" has no
                // semicolon, so section returns it whole.
                if (s.cmbLanguage->itemText(i).section(u';', 0, 0).compare(languageName, Qt::CaseInsensitive) == 0) {
                    const QSignalBlocker quiet(s.cmbLanguage);
                    s.cmbLanguage->setCurrentIndex(i);
                    break;
                }
            }
            // Has to be set before the call below, since cmbLanguage_click_Core returns at once
            // while it is false.
            s.mbLanguageComboReady = true;
            cmbLanguage_click_Core(s);
        }
    }

    // The expiry is formatted with this and later parsed with it again, so it must not change
    // between reading the user's row and checking the date.
    s.mstrDateFormat = ReadIntlSettings();
    s.mbPasswordExpired = false;
    s.miPasswordDays = ValInt16(ReadSettingText(gstrIniFilename, QStringLiteral("KORU"),
                                                QStringLiteral("PasswordDays"), 5, QStringLiteral("30")));
    // A setting of 0, or text that ValInt16 turns into 0, falls back to 30 days, so that a
    // password change does not set an expiry of the same day.
    if (s.miPasswordDays == 0) s.miPasswordDays = 30;
    s.txtUserID->setText(gstrLoginID);
    s.txtSQLServer->setText(gstrServerName);
    s.txtDatabase->setText(EnvironmentName(gstrDatabase));
    // The login runs with the password the sign-on took; the screen never holds it.
    s.lblPassword->setVisible(false);
    s.txtPassword->setVisible(false);
    s.txtNewPassword->setToolTip(NewPasswordRule());
    s.txtNewPassword->setPlaceholderText(NewPasswordRule());
    // The minimum width has to be set before adjustSize, which sizes the window from it.
    fitToText(s.txtSQLServer);
    s.adjustSize();
    return true;
}

// A refusal the user can correct returns false and leaves the screen open for another click.
// Suspension, a failed password change, a failed data source and a failed currency connection end
// the program through endLogin instead. The flag is cleared first, so a repeated attempt cannot
// keep an earlier success.
bool cmdLogin_Click_Core(frmLogin& s) {
    gbLoginComplete = false;
    s.mbPasswordExpired = false;
    if (!CheckLoginPrerequisites()) {
        ShutdownAndEnd();
        return false;
    }
    // A login run again replaces the connection of the run before.
    if (giSqlConn != giDBConn) CloseConnectionIfOpen(giSqlConn);
    giSqlConn = OpenLoginConnection(gstrServerName, gstrDatabase, gstrLoginID, gstrPassword);
    if (giSqlConn == 0) {
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    GetServerDate(giSqlConn);
    // Today comes from the server, so the expiry check does not depend on the workstation's clock.
    const QDate today = serverDate(gstrServerDateTime);
    gstrServerDate = formatDate(today, s.mstrDateFormat);

    // The rights the menu is built from are those of the group the sign-on names: it must be the
    // login's own.
    if (const QString refusal = signOnGroupRefusal(); !refusal.isEmpty()) {
        warn(refusal, loginTitle());
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    if (!s.fncGetUserInfo()) {
        warn(text("User information not available!| 3447"), infoTitle());
        return false;
    }
    if (s.mstrSuspendFlag == u"Y") {
        warn(text("User has been suspended!| 3448"), infoTitle());
        endLogin(s);
        return false;
    }

    if (!s.txtNewPassword->text().trimmed().isEmpty()) {
        const QString newPassword = PreparePassword(s.txtNewPassword->text());
        // PreparePassword has already shown its warning, so only the focus and the pointer are
        // left to restore.
        if (newPassword == u"error1" || newPassword == u"error2") {
            s.txtNewPassword->setFocus();
            forms::setMousePointer(forms::vbDefault);
            return false;
        }
        if (!changePassword(newPassword, s.miPasswordDays)) {
            warn(text("Cannot change password| 3450"), infoTitle());
            endLogin(s);
            return false;
        }
        // Only after the server accepted the change, because changePassword sends gstrPassword as
        // the old password. If a later check refuses the login, the next click connects with the
        // new one.
        gstrPassword = newPassword;
        // With the box emptied, a further click takes the expiry check and does not try to change
        // the password again.
        s.txtNewPassword->clear();
        if (!s.fncUpdExpireDate()) {
            warn(text("Cannot update password expire date!| 3449"), infoTitle());
            endLogin(s);
            return false;
        }
    } else {
        // Checked only when no new password was typed, because a change renews the expiry. An
        // empty text here means that the stored date could not be read.
        if (s.mstrPasswordExpiry.isEmpty() || s.mstrPasswordExpiry == QLatin1String(kBlankMask)) {
            warn(text("Password Expiration Date not found in TUSERID table, update the table and try again | "),
                 loginTitle());
            return false;
        }
        const QDate expiry = parseDate(s.mstrPasswordExpiry, s.mstrDateFormat);
        // A date that cannot be read counts as expired. The expiry day itself still passes: an
        // expiry of 10 May is accepted on 10 May and refused on 11 May.
        if (!today.isValid() || !expiry.isValid() || expiry < today) {
            s.mbPasswordExpired = true;
            warn(text("Password has expired, Please provide new password!| 3451"), infoTitle());
            // The screen shows now, for the new password.
            s.txtNewPassword->setFocus();
            return false;
        }
    }

    const QString expected = expectedDateOrder();
    if (!expected.isEmpty() && databaseDateOrder().trimmed() != expected) {
        warn(text("Database date format for this user does not match Control Panel Settings | "), loginTitle());
        return false;
    }

    if (!s.fncCreateDataSource()) {
        endLogin(s);
        return false;
    }

    if (gbUseXQ5CurrencyConversion) {
        gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
        // The rates are read on the login's own connection: the component gets no password.
        const qint32 code = gobjCurrencyConv->ConnectConversion(gcolSqlConnections.value(QString::number(giSqlConn)));
        forms::DoEvents();
        if (code != 0) {
            forms::MsgBox(GetConversionReturnMessage(code), forms::vbOKOnly);
            endLogin(s);
            return false;
        }
    }

    // Set only after the last check, and before the unload, so that whatever runs once the screen
    // closes already finds the login complete.
    gbLoginComplete = true;
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmLogin& s) {
    // Leaving the login is not a reason to suspend the user, expired password or not.
    forms::Unload(&s, forms::vbFormCode);
    CloseWordSession();
    CloseDatabaseLibrary();
    ShutdownAndEnd();
    return true;
}

bool Form_QueryUnload_Core(frmLogin& s, bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu) {
        // The Cancel button ends the program; the screen is not closed under it.
        cancel = true;
        // The click leads to an unload with vbFormCode, which does not enter this branch again,
        // while cancel stops the close that started it.
        s.cmdCancel->click();
    }
    return true;
}

bool Form_GotFocus_Core(frmLogin& s) {
    // The new password is the one box the user types in; the others only say who and where.
    if (QApplication::activeWindow() == &s) s.txtNewPassword->setFocus();
    return true;
}

bool cmbLanguage_click_Core(frmLogin& s) {
    if (!s.mbLanguageComboReady) return true;
    const QString t = s.cmbLanguage->currentText().trimmed();
    if (t.isEmpty() || t == s.mstrCurrentLanguage) return true;
    int rc = 1;
    try {
        rc = language::fncGSetLanguage(t);
    } catch (const RuntimeError&) {
        rc = 1;
    }
    // After a failed load the function returns before mstrCurrentLanguage and the captions change,
    // so they keep their earlier values.
    if (rc != 0) {
        forms::MsgBox(LoadLanguageString(QStringLiteral("Can not load Language DLL| 3440")) + ".", forms::vbCritical,
                      LoadLanguageString(QStringLiteral("- ERROR -| 370")));
        return true;
    }
    LoadLanguageFont();
    s.mstrCurrentLanguage = t;
    // Only what is shown changes: the database the connections use stays the one given.
    s.txtDatabase->setText(EnvironmentName(gstrDatabase));
    s.subFRestoreCaptions();
    fitToText(s.txtSQLServer);  // the language's font may be wider
    return true;
}

bool txtPassword_InvalidKey_Core() {
    QApplication::beep();
    return true;
}

// What a new password may hold, said where the user types it.
QString NewPasswordRule() {
    // Joins the same two texts that PreparePassword shows as warnings, so the hint and the refusal
    // agree.
    return TrimBlanks(text("Only characters are allowed| 3099")) + u' ' +
           TrimBlanks(text("PASSWORD must have at least 5 characters | 3097"));
}

bool txtNewPassword_InvalidKey_Core(frmLogin& s) {
    QApplication::beep();
    // A key dropped without a word leaves the user a password they did not type.
    QToolTip::showText(s.txtNewPassword->mapToGlobal(QPoint(0, s.txtNewPassword->height())), NewPasswordRule(),
                       s.txtNewPassword);
    return true;
}

// Fills mstrPasswordExpiry and mstrSuspendFlag for the checks in cmdLogin_Click_Core; result
// becomes true once a row was read. If there are several rows, the last one stays.
bool fncGetUserInfo_Core(frmLogin& s, bool& result) {
    forms::setMousePointer(forms::vbHourglass);
    result = false;
    const QString query = "SELECT PASSWORD_EXP_DATE, USER_SUSPEND_FG FROM TUSERID" + whereUser();
    if (ExecuteSQLOnConnection(giSqlConn, query)) {
        for (int r = SqlResults(giSqlConn); r != dbclient::NO_MORE_RESULTS && r != dbclient::FAIL;
             r = SqlResults(giSqlConn)) {
            // An empty result set is reported and the loop goes on to the next one. Unless another
            // set holds a row, result stays false and the login stops.
            if (SqlRows(giSqlConn) == 0) {
                forms::MsgBox(text("Error in reading record from table TUSERID!| 3452"), forms::vbCritical,
                              text("- SQL ERROR -| 13"));
                continue;
            }
            while (SqlNextRow(giSqlConn) != dbclient::NO_MORE_ROWS) {
                const QString expiry = SqlData(giSqlConn, 1).trimmed();
                // An empty column gives the blank mask and an unreadable date gives an empty
                // string; the login refuses both as a missing expiry.
                s.mstrPasswordExpiry =
                    expiry.isEmpty() ? QString::fromLatin1(kBlankMask) : formatDate(serverDate(expiry), s.mstrDateFormat);
                s.mstrSuspendFlag = SqlData(giSqlConn, 2).trimmed();
                result = true;
            }
        }
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool fncUpdExpireDate_Core(frmLogin& s, bool& result) {
    // The password change renewed the expiry on the server; this reads back what it wrote.
    const QDate renewed = serverDate(gstrServerDateTime).addDays(s.miPasswordDays);
    forms::setMousePointer(forms::vbHourglass);
    result = false;
    ClearSqlBuffer(giSqlConn);
    QString stored;
    if (ExecuteSQLOnConnection(giSqlConn, "SELECT PASSWORD_EXP_DATE FROM TUSERID" + whereUser())) {
        for (int r = SqlResults(giSqlConn); r != dbclient::NO_MORE_RESULTS && r != dbclient::FAIL;
             r = SqlResults(giSqlConn)) {
            while (SqlNextRow(giSqlConn) != dbclient::NO_MORE_ROWS) stored = SqlData(giSqlConn, 1).trimmed();
        }
    }
    // With a server date of 1 January 2024 and 30 days, the expected expiry is 31 January; a
    // stored 31 January or 1 February is accepted, and an earlier, later or unreadable date gives
    // false.
    const QDate expiry = serverDate(stored);
    // A change just after midnight renews from the day after the one the login read.
    result = renewed.isValid() && expiry.isValid() && expiry >= renewed && expiry <= renewed.addDays(1);
    s.mstrPasswordExpiry = formatDate(result ? expiry : renewed, s.mstrDateFormat);
    if (s.mstrPasswordExpiry.isEmpty()) s.mstrPasswordExpiry = QString::fromLatin1(kBlankMask);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool fncCreateDataSource_Core(frmLogin&, bool& result) {
    const QString file = QDir(winapi::WindowsDirectory()).filePath(QString::fromLatin1(kDataSourceFile));
    // In the Windows profile functions a write with a null key removes the whole section, so no
    // key of an earlier session remains beside the new ones.
    const QString section = QStringLiteral("REPORTS");
    // Replaces a source of that name; the password is never kept with it.
    bool ok = winapi::WritePrivateProfileString(section, QString(), QString(), file);
    const QList<QPair<QString, QString>> attributes = {
        {QStringLiteral("Driver"), QStringLiteral("Sybase System 11")},
        {QStringLiteral("Description"), QStringLiteral("REPORTS")},
        {QStringLiteral("OemToAnsi"), QStringLiteral("No")},
        {QStringLiteral("ServerName"), gstrServerName},
        {QStringLiteral("Database"), gstrDatabase},
        {QStringLiteral("OptimizePrepare"), QStringLiteral("1")},
        {QStringLiteral("RaiseerrorPositionBehavior"), QStringLiteral("0")},
        {QStringLiteral("SelectMethod"), QStringLiteral("0")},
    };
    // After the first failed write, ok stops the later ones, so the section may be left with only
    // part of its keys. The false result then makes cmdLogin_Click_Core end the program.
    for (const auto& [key, value] : attributes) ok = ok && winapi::WritePrivateProfileString(section, key, value, file);
    if (!ok) forms::MsgBox(QStringLiteral("Error ocurrido al crear una fuente de datos para conexión ODBC"), forms::vbOKOnly);
    result = ok;
    return true;
}

bool subUpdSuspend_Core(frmLogin&, bool& result) {
    forms::setMousePointer(forms::vbHourglass);
    ClearSqlBuffer(giSqlConn);
    // No login name is passed: the procedure receives nothing but the connection it runs on. The
    // result is true only when it returned 0.
    result = runOnLogin(QStringLiteral("exec koru_cr_tuserid_suspend_pru"));
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool subFSaveCaptions_Core(frmLogin& s) {
    const QList<QObject*> controls = forms::Controls(&s);
    // Entries follow the order of forms::Controls, with the window title right after them: 20
    // controls give 22 entries and the title at index 20. Restoring relies on these positions, so
    // controls must not be added, removed or reordered in between.
    s.mastrSavedCaptions = QStringList(controls.size() + 2);
    s.mastrSavedCaptions[controls.size()] = s.windowTitle();
    for (int i = 0; i < controls.size(); ++i) {
        const QObject* c = controls.at(i);
        // Line edits keep their text and other captioned controls their caption. A control of
        // another kind leaves its entry empty, which the restore skips.
        if (const auto* edit = qobject_cast<const QLineEdit*>(c)) s.mastrSavedCaptions[i] = edit->text();
        else if (savesCaption(c)) s.mastrSavedCaptions[i] = forms::Caption(c);
    }
    return true;
}

bool subFRestoreCaptions_Core(frmLogin& s) {
    const QList<QObject*> controls = forms::Controls(&s);
    QString buffer;
    // The size test fails when no captions were ever saved, as with a language that was loaded
    // before the screen, and the title is then left alone.
    if (controls.size() < s.mastrSavedCaptions.size() &&
        language::fncGLoadString(s.mastrSavedCaptions.at(controls.size()), buffer) > 0)
        s.setWindowTitle(buffer);
    for (int i = 0; i < controls.size(); ++i) {
        QObject* c = controls.at(i);
        const QString saved = i < s.mastrSavedCaptions.size() ? s.mastrSavedCaptions.at(i) : QString();
        // A box that was empty when the captions were saved has no key, so text put into it later,
        // such as the user's name, is not overwritten. A key the language does not have leaves the
        // current caption in place.
        if (!saved.isEmpty() && language::fncGLoadString(saved, buffer) > 0) {
            if (auto* edit = qobject_cast<QLineEdit*>(c)) edit->setText(buffer);
            else forms::setCaption(c, buffer);
        }
        // Applies to each widget, even one without a saved caption, so that the combo changes font
        // too. Actions are not widgets and are passed over.
        if (auto* w = qobject_cast<QWidget*>(c)) ApplyLanguageFont(w);
    }
    return true;
}

bool subFRetrieveLanguage_Core(frmLogin& s) {
    {
        // Clearing the combo and selecting an entry would otherwise send change signals while the
        // list is half built. Items added after this block do not move the selection from index 0.
        const QSignalBlocker quiet(s.cmbLanguage);
        s.cmbLanguage->clear();
        s.cmbLanguage->setVisible(true);
        s.cmbLanguage->addItem(QStringLiteral("English"));
        s.cmbLanguage->setCurrentIndex(0);
    }
    const QString dir = winapi::WindowsDirectory();
    if (dir.trimmed().isEmpty()) {
        warn(text("Can not get Windows Directory| 3455"), loginTitle());
    } else {
        const QStringList files = QDir(dir).entryList({language::LanguageFilePattern()}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            if (f.section(u'.', 0, 0).toLower() == u"uzralang") continue;
            QString name;
            // The code is the three characters from position 5, counted from 0: a file
            // "abcdefgh.dll" gives "fgh" and the entry "name;fgh". subSetcmbLanguageIndex_Core
            // reads the part after the semicolon. A file whose language name cannot be read is
            // left out.
            if (language::fncGGetLanguage(f, name) > 0) s.cmbLanguage->addItem(name + ";" + f.mid(5, 3));
        }
    }
    // Leaves the combo hidden; Form_Load_Core shows it only when there is more than one entry.
    s.cmbLanguage->setVisible(false);
    return true;
}

bool subSetcmbLanguageIndex_Core(frmLogin& s) {
    if (s.cmbLanguage->count() == 0) return true;
    s.cmbLanguage->setCurrentIndex(0);
    for (int i = 0; i < s.cmbLanguage->count(); ++i) {
        const QString item = s.cmbLanguage->itemText(i);
        const qsizetype semi = item.indexOf(u';');
        // Compares the code after the semicolon without regard to case, so "FGH" finds "name;fgh".
        // "English" has no semicolon and never matches here; it is the selection that remains from
        // index 0 when no code fits.
        if (semi >= 0 && item.mid(semi + 1).trimmed().toLower() == s.mstrCurrentLanguage.toLower()) {
            s.cmbLanguage->setCurrentIndex(i);
            break;
        }
    }
    return true;
}

}  // namespace koru::LogIn_cr
