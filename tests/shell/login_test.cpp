// The login screen: the checks a user must pass, the password change, what each failure shows,
// the choice of language and the environment's name.
#include "shell/frmLogin.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "database/engine/engine.h"
#include "platform/context/context.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "platform/language/language.h"
#include "platform/winapi/locale.h"
#include "platform/winapi/profile.h"
#include "shell/LogIn_cr.h"
#include "shell/security.h"
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <functional>
#include <variant>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

using LanguageTest = ShellTest;

// Runs the real login form against the test's server. The form's constructor performs the whole
// login from the globals (server, database, user, password) and the ini files, so a test arranges
// its TUSERID row and globals first and calls load() last. The outcome is read from
// gbLoginComplete, the boxes shown and programEnds. The helpers below ask the engine directly, so
// they do not depend on what the form believes.
class LoginTest : public ShellTest {
protected:
    // QPointer does not own the form; it turns null once the form is destroyed, which is why tests
    // check it before use. Some tests ignore the result and want only the login that construction
    // runs.
    QPointer<frmLogin> load() { return new frmLogin; }

    // Column values of the tester's TUSERID row.
    QStringList userColumns() {
        // Connects with gstrPassword, which follows a password change made through the screen, so
        // the row can be read both before and after it. A failed connection or a missing row gives
        // an empty list; callers that use value(n) then get an empty string instead of an index
        // out of range.
        auto s = engine::connect(server->place(), server->user(), gstrPassword, "test", "TEST").session;
        if (!s) return {};
        s->use("KORU");
        const auto out =
            s->execute("select password_exp_date, user_suspend_fg from tuserid where userid_cd = " + userLiteral());
        // The answer may hold items other than result sets; these are skipped, and the first row
        // of the first result set that has one is taken.
        for (const auto& item : out.items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item))
                if (!rs->rows.isEmpty()) return rs->rows.first();
        return {};
    }

    // Tries the password at the engine itself, so it shows what the server stored and not what
    // gstrPassword says.
    bool canLogIn(const QString& password) {
        return bool(engine::connect(server->place(), server->user(), password, "test", "TEST").session);
    }
};

TEST_F(LoginTest, ValidUserLogsInAndRegistersTheReportsSourceWithoutPassword) {
    userRow(isoLiteral(QDate::currentDate().addDays(10)));
    QPointer<frmLogin> login = load();
    EXPECT_TRUE(gbLoginComplete) << allBoxes().toStdString();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
    EXPECT_EQ(programEnds, 0);
    EXPECT_NE(giSqlConn, 0);
    EXPECT_FALSE(forms::isLoaded("frmLogin"));  // a complete login unloads the screen

    const QString sources = windir->file(kDataSourceFile);
    // The default is an empty string, so a key that was never written fails the comparison.
    auto value = [&](const char* key) {
        return winapi::GetPrivateProfileString("REPORTS", key, QString(), sources);
    };
    EXPECT_EQ(value("ServerName"), server->place());
    EXPECT_EQ(value("Database"), "KORU");
    EXPECT_EQ(value("Description"), "REPORTS");
    // The file is searched as raw bytes, which finds the password under any key or section and not
    // just the three read above.
    QFile f(sources);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains(server->password().toUtf8()));
}

// The currency converter reads its rates on the login's own connection: no connection of its own.
TEST_F(LoginTest, CurrencyConverterReadsOnTheLoginsConnection) {
    userRow(isoLiteral(QDate::currentDate().addDays(10)));
    server->sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
                "('CNY', '2000-01-01T00:00:00.000', 1), ('USD', '2000-01-01T00:00:00.000', 8)");
    // The flag must be set before the form is created, because the login sets up the converter. It
    // is cleared before the first assertion, which could leave the test early and hand the flag on
    // to the next one.
    gbUseXQ5CurrencyConversion = true;
    QPointer<frmLogin> login = load();
    gbUseXQ5CurrencyConversion = false;
    ASSERT_TRUE(gbLoginComplete) << allBoxes().toStdString();
    ASSERT_TRUE(gobjCurrencyConv && gobjCurrencyConv->IsConnected());
    // One entry means that the converter opened no second connection.
    EXPECT_EQ(gcolSqlConnections.size(), 1);
    std::vector<Currency> results;
    ExchangeRate rate;
    // USD has a base rate of 8 and CNY of 1, so 2 USD become 2 * 8 / 1 = 16 CNY.
    EXPECT_EQ(gobjCurrencyConv->ConvertAmounts("USD", "CNY", "", "", 1, {Currency::fromWhole(2)}, results, rate, 2), 0);
    EXPECT_EQ(results, std::vector<Currency>{Currency::fromWhole(16)});
    // The converter is a global and works on this login's connection, so it is released before the
    // test ends.
    gobjCurrencyConv.reset();
}

// Each failing check shows its message and leaves the user out; some end the program.
TEST_F(LoginTest, FailingChecksNeverCompleteTheLogin) {
    // One way to fail: arrange runs on a fresh fixture just before the form is created, message is
    // looked for among the boxes, and ends is how often the program was told to end. With 0 the
    // user stays on the screen or may try again; with 1 the start is over.
    struct Case {
        const char* name;
        std::function<void(LoginTest&)> arrange;
        QString message;
        int ends;
    };
    const QDate today = QDate::currentDate();
    const std::vector<Case> cases = {
        {"unknown user", [](LoginTest& t) { t.sql("DELETE FROM tuserid WHERE userid_cd = " + t.userLiteral()); },
         "User information not available!", 0},
        {"suspended", [](LoginTest& t) { t.userRow("'2099-12-31'", "Y"); }, "User has been suspended!", 1},
        {"no expiry date", [](LoginTest& t) { t.userRow("NULL"); },
         "Password Expiration Date not found in TUSERID table", 0},
        {"expired yesterday", [today](LoginTest& t) { t.userRow(isoLiteral(today.addDays(-1))); },
         "Password has expired, Please provide new password!", 0},
        {"wrong password",
         [](LoginTest& t) {
             t.userRow("'2099-12-31'");
             // The row itself is valid, so the password is the only thing left to refuse. The
             // cases below follow the same pattern and spoil one thing each.
             gstrPassword = "not-the-password";
         },
         "Incorrect User ID or Password.", 0},
        {"unknown server",
         [](LoginTest& t) {
             t.userRow("'2099-12-31'");
             gstrServerName = "NOSUCH";
         },
         "NOSUCH server is unavailable or does not exist.", 0},
        {"unknown database",
         [](LoginTest& t) {
             t.userRow("'2099-12-31'");
             gstrDatabase = "NOSUCHDB";
         },
         "Error setting database to NOSUCHDB", 0},
        {"no reference group",
         [](LoginTest& t) {
             t.userRow("'2099-12-31'");
             t.ini("COMMON", "RefGroupCd", QString());
         },
         "Unable to determine Ref Group, check XQ5.INI", 1},
        // The sign-on names a group or reference group the user's own profile does not hold.
        {"another rights group",
         [](LoginTest& t) {
             t.userRow("'2099-12-31'");
             gstrGroupID = "DEMO";
         },
         "The sign-on names the rights group DEMO of reference group CHN001, but the profile of", 0},
        {"another reference group",
         [](LoginTest& t) {
             t.userRow("'2099-12-31'");
             // The rights group is the right one here, so only the reference group differs from
             // the profile.
             gstrGroupID = "UW";
             t.ini("COMMON", "RefGroupCd", "CHN009");
         },
         "holds the rights group / reference group UW / CHN001.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp and TearDown once for the whole test, not once per case. The
        // pair is called by hand so that no globals, rows or boxes of one case reach the next;
        // TearDown comes first because a SetUp is already in force.
        TearDown();
        SetUp();
        c.arrange(*this);
        QPointer<frmLogin> login = load();
        EXPECT_FALSE(gbLoginComplete);
        EXPECT_TRUE(boxShown(c.message)) << allBoxes().toStdString();
        EXPECT_EQ(programEnds, c.ends);
        // The reports source is registered only by a login that passed its checks, so a failed one
        // must not leave the file behind.
        EXPECT_FALSE(QFile::exists(windir->file(kDataSourceFile)));
    }
}

// Two limits in one login: the expiry date itself still counts as valid, and only a capital Y, as
// in the suspended case above, locks the user out.
TEST_F(LoginTest, ExpiryDateOfTodayIsStillValidAndLowerCaseYIsNoSuspension) {
    userRow(isoLiteral(QDate::currentDate()), "y");
    load();
    EXPECT_TRUE(gbLoginComplete) << allBoxes().toStdString();
}

TEST_F(LoginTest, DateOrderOfTheDatabaseMustMatchTheWorkstation) {
    userRow("'2099-12-31'");
    // Both locale values are set to day before month so that they agree; LoadShortDateFormat turns
    // them into date order 2, which the login compares with the order the database uses for this
    // user.
    winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, "dd/MM/yyyy");
    winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "1");
    ASSERT_TRUE(LoadShortDateFormat());
    ASSERT_EQ(giDateOrder, 2);
    load();
    EXPECT_FALSE(gbLoginComplete);
    EXPECT_TRUE(boxShown("Database date format for this user does not match Control Panel Settings"))
        << allBoxes().toStdString();

    // Outside 1 to 3 the check is skipped.
    TearDown();
    SetUp();
    userRow("'2099-12-31'");
    giDateOrder = 0;
    load();
    EXPECT_TRUE(gbLoginComplete) << allBoxes().toStdString();
}

// The login runs in two stages here. Creating the form stops at the expired password and sets
// mbPasswordExpired; the click then changes the password and completes the same login.
TEST_F(LoginTest, ExpiredPasswordIsChangedThroughTheScreenWithoutTracingIt) {
    userRow(isoLiteral(QDate::currentDate().addDays(-3)));
    ini("KORU", "PasswordDays", "45");
    // Tracing is switched on before the form is created, so both the first attempt and the
    // password change fall into the trace.
    gstrSqlTraceFile = "TRACE.DAT";
    // Kept now because a successful change overwrites gstrPassword.
    const QString oldPassword = gstrPassword;
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login);
    ASSERT_TRUE(login->mbPasswordExpired);
    ASSERT_FALSE(gbLoginComplete);

    QTest::keyClicks(login->txtNewPassword, "NewPw");
    login->cmdLogin->click();
    EXPECT_TRUE(gbLoginComplete) << allBoxes().toStdString();
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(gstrPassword, "NewPw");
    EXPECT_TRUE(canLogIn("NewPw"));
    // The server compares case, so this shows that the password was stored as typed and not in
    // capitals.
    EXPECT_FALSE(canLogIn("NEWPW"));
    EXPECT_FALSE(canLogIn(oldPassword));
    const QStringList row = userColumns();
    ASSERT_EQ(row.size(), 2);
    // The server returns the date as text, so only its month and year are compared. With 45 days,
    // 15 March 2026 becomes 29 April 2026, and the text must start with "Apr" and contain "2026".
    // The C locale keeps the month name English on every machine.
    const QDate renewed = QDate::currentDate().addDays(45);
    EXPECT_TRUE(row[0].startsWith(QLocale::c().toString(renewed, "MMM") )) << row[0].toStdString();
    EXPECT_TRUE(row[0].contains(QString::number(renewed.year()))) << row[0].toStdString();

    QFile trace(windir->file("TRACE.DAT"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    // An empty trace would pass this check and the next; the search for TUSERID after them rules
    // that out.
    EXPECT_FALSE(traced.contains(oldPassword.toUtf8()));
    EXPECT_FALSE(traced.contains("NewPw"));
    EXPECT_TRUE(traced.contains("TUSERID"));  // the other commands are traced
}

TEST_F(LoginTest, NewPasswordRefusedByTheRuleChangesNothing) {
    userRow(isoLiteral(QDate::currentDate().addDays(-1)));
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login);
    // The expiry message from loading is dropped, so the box found below comes from the click.
    boxes->clear();
    // setText goes past the key filter and hands the value straight to the rule. Four letters pass
    // the check for letters and fail only on length.
    login->txtNewPassword->setText("abcd");
    login->cmdLogin->click();
    EXPECT_FALSE(gbLoginComplete);
    EXPECT_TRUE(boxShown("PASSWORD must have at least 5 characters")) << allBoxes().toStdString();
    EXPECT_TRUE(canLogIn(server->password()));
    EXPECT_EQ(gstrPassword, server->password());
}

// The rule is shown before typing, and a key it refuses says why instead of vanishing unseen.
TEST_F(LoginTest, TheNewPasswordRuleIsShownAndARefusedKeySaysWhy) {
    userRow(isoLiteral(QDate::currentDate().addDays(-1)));
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login && login->mbPasswordExpired);
    const QString rule = LogIn_cr::NewPasswordRule();
    EXPECT_TRUE(rule.contains("Only characters are allowed")) << rule.toStdString();
    EXPECT_EQ(login->txtNewPassword->placeholderText(), rule);
    login->show();
    // Focus and key events need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    login->txtNewPassword->setFocus();
    // The seven letters are taken and the digit is dropped, so the field ends one character short
    // of what was typed.
    QTest::keyClicks(login->txtNewPassword, "alicepw2");
    EXPECT_EQ(login->txtNewPassword->text(), "alicepw");
    EXPECT_EQ(QToolTip::text(), rule) << "the refused 2 is explained";
}

// The next start asks the sign-on dialog for the password, which sends it as it was typed.
TEST_F(LoginTest, PasswordChangedOnTheExpiredScreenSignsOnNextTimeAsTyped) {
    userRow(isoLiteral(QDate::currentDate().addDays(-1)));
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login && login->mbPasswordExpired);
    QTest::keyClicks(login->txtNewPassword, "Spring");
    login->cmdLogin->click();
    ASSERT_TRUE(gbLoginComplete) << allBoxes().toStdString();

    // The next start: nothing of this login's password is kept.
    gstrPassword.clear();
    // With the password cleared and this flag down, the globals look as they do before a login, so
    // the second load cannot pass on what the first one left.
    gbLoginComplete = false;
    // Plays the user at the sign-on dialog: fills in the password and accepts. Accepting without
    // text in the field would test nothing.
    forms::setModalHandler([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("txtPassword")->setText("Spring");
        return int(QDialog::Accepted);
    });
    QString user = server->user(), password;
    // The password comes back through the reference and is copied to the globals below, because
    // the login form reads it only from there.
    ASSERT_EQ(context::AskSignOn("KORU", gstrServerName, user, password, SignOnRefusal), context::SignOn::Given);
    gstrLoginID = user;
    gstrPassword = password;
    boxes->clear();
    load();
    EXPECT_TRUE(gbLoginComplete) << allBoxes().toStdString();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

// The screen shows only for the new password: the focus is there, the current password is not
// on it, and a long server name is readable whole.
TEST_F(LoginTest, ExpiredPasswordScreenOpensOnTheNewPassword) {
    userRow(isoLiteral(QDate::currentDate().addDays(-1)));
    const QString alias = "COMMERCIAL-LINES-OFFICE-SERVER-OF-THE-SHANGHAI-BRANCH";
    // Maps the long name to the test server's real address, so the login connects while the screen
    // has a long name to show.
    ASSERT_TRUE(winapi::WriteProfileString("SQLSERVER", alias, server->place()));
    gstrServerName = alias;
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login && login->mbPasswordExpired) << allBoxes().toStdString();
    login->show();
    login->activateWindow();
    // Activation arrives as an event, so pending events are handled before the active window is
    // asked for.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), login);
    EXPECT_EQ(login->focusWidget(), login->txtNewPassword);
    EXPECT_FALSE(login->txtNewPassword->isReadOnly());
    EXPECT_FALSE(login->txtPassword->isVisible());
    EXPECT_FALSE(login->lblPassword->isVisible());
    // Hiding the field is not enough: it must not hold the current password either.
    EXPECT_TRUE(login->txtPassword->text().isEmpty());
    EXPECT_EQ(login->txtSQLServer->text(), alias);
    // The width needed is measured with the field's own font, so the check holds for whatever font
    // the machine uses.
    const QFontMetrics fm = login->txtSQLServer->fontMetrics();
    EXPECT_GE(login->txtSQLServer->width(), fm.horizontalAdvance(alias)) << login->txtSQLServer->width();

    // Coming back to the screen puts the focus on the new password again.
    login->txtUserID->setFocus();
    // The handler is called directly after the focus was moved away, which imitates returning to
    // the screen without switching windows.
    LogIn_cr::Form_GotFocus_Core(*login);
    EXPECT_EQ(login->focusWidget(), login->txtNewPassword);

    // A blank typed into the new password is refused like any other key that is not a letter.
    login->txtNewPassword->clear();
    // The blank and the 1 are dropped one by one and the keys after them still arrive, so "ab c1d"
    // leaves "abcd".
    QTest::keyClicks(login->txtNewPassword, "ab c1d");
    EXPECT_EQ(login->txtNewPassword->text(), "abcd");
}

TEST_F(LoginTest, CancelAfterExpiryEndsWithoutSuspendingTheUser) {
    userRow(isoLiteral(QDate::currentDate().addDays(-1)));
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login && login->mbPasswordExpired);
    int wordClosed = 0;
    // The fake adds to wordClosed when it is told to quit. It is put in place after loading, so
    // the count belongs to Cancel alone.
    gobjWord = std::make_shared<FakeWord>(&wordClosed);
    login->cmdCancel->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(gbLoginComplete);
    // Giving up on an expired password must not lock the account: the suspend flag, second of the
    // columns read, is still N.
    EXPECT_EQ(userColumns().value(1), "N");
    EXPECT_EQ(wordClosed, 1) << "the letters' word processor is quit too";
    EXPECT_FALSE(gobjWord);
}

TEST_F(LoginTest, ClosingTheWindowIsCancelButUnloadByCodeIsNot) {
    userRow(isoLiteral(QDate::currentDate().addDays(-1)));
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login);
    bool cancel = false;
    // The reason for unloading decides. A completed login unloads its own form by code, so
    // treating that as Cancel would end the program after each successful login; only the user's
    // close button counts.
    login->QueryUnload(cancel, forms::vbFormCode);
    EXPECT_EQ(programEnds, 0);
    login->QueryUnload(cancel, forms::vbFormControlMenu);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(LoginTest, SuspensionWritesTheFlagTheLoginReadsAndNeedsTheRow) {
    userRow("'2099-12-31'");
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(gbLoginComplete);
    ASSERT_TRUE(login);  // unloaded, destroyed later
    // The flag is written through the connection the login left open, and the row then holds the
    // same Y that the login refuses.
    EXPECT_TRUE(login->subUpdSuspend());
    EXPECT_EQ(userColumns().value(1), "Y");

    // With the row gone the updates run without touching anything, and both methods must report
    // that as failure.
    sql("delete from tuserid where userid_cd = " + userLiteral());
    EXPECT_FALSE(login->subUpdSuspend());  // no row touched is no success
    EXPECT_FALSE(login->fncUpdExpireDate());
}

TEST_F(LoginTest, RunningTheLoginAgainClosesTheConnectionItReplaces) {
    userRow(isoLiteral(QDate::currentDate().addDays(-1)));
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login);
    // Connections are known by number, and the collection is keyed by that number as text. The
    // first one is remembered to see that it disappears.
    const qint16 first = giSqlConn;
    ASSERT_NE(first, 0);
    const auto open = gcolSqlConnections.size();
    // No new password is typed, so the click simply runs the login again. It must replace the
    // connection: a new number, the old key gone and the same total.
    login->cmdLogin->click();
    EXPECT_NE(giSqlConn, first);
    EXPECT_FALSE(gcolSqlConnections.contains(QString::number(first)));
    EXPECT_EQ(gcolSqlConnections.size(), open);
}

// The expiry is the server's to renew, with the change: days outside what it allows change nothing.
TEST_F(LoginTest, PasswordDaysTheServerRefusesKeepPasswordAndExpiry) {
    // One value too large and one negative: the change of password and the renewal of the expiry
    // succeed or fail together, so neither may take effect.
    for (const char* days : {"400", "-5"}) {
        SCOPED_TRACE(days);
        TearDown();
        SetUp();
        userRow(isoLiteral(QDate::currentDate().addDays(-3)));
        // Read before the attempt, as the text the server returns, so that it can be compared
        // unchanged afterwards.
        const QString before = userColumns().value(0);
        const QString oldPassword = gstrPassword;
        ini("KORU", "PasswordDays", days);
        QPointer<frmLogin> login = load();
        ASSERT_TRUE(login && login->mbPasswordExpired);
        QTest::keyClicks(login->txtNewPassword, "NewPw");
        login->cmdLogin->click();
        EXPECT_FALSE(gbLoginComplete);
        EXPECT_TRUE(boxShown("Cannot change password")) << allBoxes().toStdString();
        EXPECT_EQ(programEnds, 1);
        EXPECT_TRUE(canLogIn(oldPassword));
        EXPECT_FALSE(canLogIn("NewPw"));
        EXPECT_EQ(userColumns().value(0), before);
    }
}

// The login's own row is written by the server's procedures, never by a statement of its own.
TEST_F(LoginTest, TheLoginSendsNoPlainWriteOfItsRow) {
    userRow(isoLiteral(QDate::currentDate().addDays(-3)));
    gstrSqlTraceFile = windir->file("TRACE.DAT");
    QPointer<frmLogin> login = load();
    ASSERT_TRUE(login && login->mbPasswordExpired);
    QTest::keyClicks(login->txtNewPassword, "NewPw");
    login->cmdLogin->click();
    ASSERT_TRUE(gbLoginComplete) << allBoxes().toStdString();
    EXPECT_TRUE(login->subUpdSuspend());
    // Tracing stops before the file is read back, so the trace holds only what the form sent.
    gstrSqlTraceFile.clear();
    EXPECT_EQ(userColumns().value(1), "Y");

    QFile trace(windir->file("TRACE.DAT"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString traced = QString::fromUtf8(trace.readAll());
    // Shows that the suspension was traced at all; otherwise the search for plain writes could
    // pass on a trace without it.
    EXPECT_TRUE(traced.contains("koru_cr_tuserid_suspend_pru")) << traced.toStdString();
    // Finds a write command at the start of a line or after a ": " prefix, so ": update tuserid"
    // matches. The word must end there, and a procedure call that merely has such a word inside a
    // name does not match.
    const QRegularExpression write("(^|: )\\s*(update|insert|delete)\\b",
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    EXPECT_FALSE(write.match(traced).hasMatch()) << traced.toStdString();
}

// A start from the sign-on context (or a command line without a password): the sign-on
// dialog asks for the password and, while the server refuses it, asks again.
class SignOnTest : public StartShellTest {
public:
    // The base fixture must come first, because it provides windir and the server named in the
    // file. The file gives everything but the password, which is what makes the dialog appear.
    void SetUp() override {
        StartShellTest::SetUp();
        const QString path = windir->file(context::kContextFileName);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Context]\nServerName=" + server->place() + "\nDBName=KORU\nUSERID=" + server->user() +
                 "\nGroupID=UW\nRefGroup=CHN001\n")
                    .toUtf8());
        f.close();
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    // The dialog answered with the passwords in turn (an empty one: Cancel); what it showed
    // each time it asked is kept.
    void answer(const QStringList& passwords) {
        forms::setModalHandler(withLanguageSelect([this, passwords](QWidget* dialog) {
            // Other windows that reach this handler are turned down without being recorded, so the
            // lists hold sign-on attempts only.
            if (dialog->objectName() != u"dlgSignOn") return int(QDialog::Rejected);
            auto* message = dialog->findChild<QLabel*>("lblMessage");
            auto* password = dialog->findChild<QLineEdit*>("txtPassword");
            // isVisibleTo tells whether the label would show inside the dialog, even if the dialog
            // itself is not on the screen. A hidden message is kept as an empty string.
            shownMessages << (message->isVisibleTo(dialog) ? message->text() : QString());
            shownPasswords << password->text();
            // The message was just appended, so size - 1 is the number of this attempt: on the
            // second one the size is 2 and passwords[1] is used. Past the end value() gives an
            // empty string, which cancels, so the dialog cannot go on asking for ever.
            const QString next = passwords.value(shownMessages.size() - 1);
            if (next.isEmpty()) return int(QDialog::Rejected);
            password->setText(next);
            return int(QDialog::Accepted);
        }));
    }

    // This list and the next grow together, one entry per attempt. They belong to the fixture
    // object, which outlives the hand-made TearDown and SetUp, so the loop clears them for each
    // case.
    QStringList shownMessages;
    QStringList shownPasswords;
};

// The dialog asks three times at most. The first two refusals are shown inside it when it asks
// again; the third ends the program with a single box, while Cancel ends it without one.
TEST_F(SignOnTest, RefusedPasswordIsAskedAgainUpToThreeTimesThenOneBoxEnds) {
    const QString right = "*";  // the password of the test's server
    const QString refused = "Incorrect User ID or Password.";
    struct Case {
        const char* name;
        bool commandLine;  // else the sign-on context
        QStringList passwords;
        bool starts;
        QStringList messages;  // in the dialog, each time it asked
        QStringList boxes;
    };
    // In "three wrong" the right password stands fourth in the list: it would start the program if
    // a fourth attempt were made.
    const std::vector<Case> cases = {
        {"right at once", false, {right}, true, {""}, {}},
        {"wrong, then right", false, {"wrong-one", right}, true, {"", refused}, {}},
        {"two wrong, then right", false, {"wrong-one", "Wrong-Two", right}, true, {"", refused, refused}, {}},
        {"three wrong", false, {"wrong-one", "wrong-two", "wrong-three", right}, false, {"", refused, refused},
         {refused}},
        {"wrong, then cancel", false, {"wrong-one", ""}, false, {"", refused}, {}},
        {"command line: wrong, then right", true, {"wrong-one", right}, true, {"", refused}, {}},
        {"command line: three wrong", true, {"wrong-one", "wrong-two", "wrong-three"}, false,
         {"", refused, refused}, {refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.commandLine) {
            gstrCommandLine = "KORU " + server->place() + " " + server->user() + " -";
            gstrGroupID = "UW";  // as the context would have given it
        }
        shownMessages.clear();
        shownPasswords.clear();
        QStringList passwords = c.passwords;
        // The table is built before each case has its server, so it holds a mark that is replaced
        // only now. The pattern matches an entry that is nothing but the mark.
        passwords.replaceInStrings(QRegularExpression("^\\*$"), server->password());
        answer(passwords);
        QStringList logged;
        // Qt takes a plain function as message handler, so the lambda cannot capture the list and
        // reaches it through this static pointer, set again for each case.
        static QStringList* log = nullptr;
        log = &logged;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { log->append(m); });
        const bool started = Main();
        // Put back before the checks, because the list it writes to ends with this round of the
        // loop.
        qInstallMessageHandler(previous);

        EXPECT_EQ(started, c.starts) << allBoxes().toStdString();
        EXPECT_EQ(gbMainSessionOpen, c.starts);
        EXPECT_EQ(shownMessages, c.messages);
        // A refused password is not offered again.
        EXPECT_EQ(shownPasswords, QStringList(c.messages.size(), QString()));
        EXPECT_EQ(boxes->texts(), c.boxes);
        if (!c.boxes.isEmpty()) {
            EXPECT_EQ(boxes->boxes().first().icon(), forms::vbCritical);
        }
        EXPECT_EQ(programEnds, c.starts ? 0 : 1);
        if (c.starts) {
            EXPECT_EQ(gstrMainPassword, server->password());
        }
        const QString all = logged.join('\n');
        for (const QString& p : passwords) {
            // An empty entry stands for Cancel and is skipped, since every string contains the
            // empty one.
            if (!p.isEmpty()) {
                EXPECT_FALSE(all.contains(p)) << all.toStdString();
            }
        }
    }
}

TEST_F(LanguageTest, OnlyEnglishHidesTheChoiceAndTranslatesTheSpanishCaptions) {
    userRow("'2099-12-31'");
    // The row is valid, so this login completes and unloads the form; its controls can still be
    // read until the object is destroyed.
    QPointer<frmLogin> login = new frmLogin;
    ASSERT_TRUE(login);
    EXPECT_EQ(login->cmbLanguage->count(), 1);
    EXPECT_TRUE(login->cmbLanguage->isHidden());
    EXPECT_EQ(login->txtLanguage->text(), "English");
    EXPECT_EQ(login->cmdLogin->text(), "&OK");
    EXPECT_EQ(login->windowTitle(), "CL : Password Entry");
    EXPECT_EQ(login->mstrCurrentLanguage, "ENG");
}

TEST_F(LanguageTest, SwitchingLanguageRetranslatesButNeverRenamesTheDatabase) {
    language::InstallLanguageFiles();
    ini("Environment", "Language", "ENG");
    gstrDatabase = "ruzra";
    QPointer<frmLogin> login = new frmLogin;  // the login fails: there is no such database
    ASSERT_TRUE(login);
    ASSERT_EQ(login->cmbLanguage->count(), 2);
    EXPECT_EQ(login->cmbLanguage->itemText(1), "Chinese;CHN");
    EXPECT_TRUE(login->txtLanguage->isHidden());
    // The screen shows the environment's name while gstrDatabase keeps the real one. Writing the
    // shown name back would make the next login look for another database.
    EXPECT_EQ(login->txtDatabase->text(), "TRUZRA");
    EXPECT_EQ(gstrDatabase, "ruzra");
    EXPECT_TRUE(boxShown("Error setting database to ruzra")) << allBoxes().toStdString();

    const double before = login->cmdLogin->font().pointSizeF();
    login->cmbLanguage->setCurrentIndex(1);
    EXPECT_EQ(login->mstrCurrentLanguage, "Chinese;CHN");
    EXPECT_EQ(login->cmdLogin->text(), QString::fromUtf8("确定(&A)"));
    EXPECT_EQ(login->windowTitle(), QString::fromUtf8("CL : 密码登录"));
    // Only the ratio is checked, 9.0 / 8.25 on whatever size the button had, with a small margin
    // for rounding by the font system.
    EXPECT_NEAR(login->cmdLogin->font().pointSizeF(), before * 9.0 / 8.25, 0.05);
    EXPECT_EQ(gstrDatabase, "ruzra");

    // Picking the current language again changes nothing.
    const QString caption = login->cmdLogin->text();
    login->cmbLanguage->setCurrentIndex(1);
    EXPECT_EQ(login->cmdLogin->text(), caption);
    login->cmbLanguage->setCurrentIndex(0);
    EXPECT_EQ(login->cmdLogin->text(), "&OK");
}

// The four known names match in either case, "Ruzra" gets its name with a T in front, and any
// other name, such as KORU, is returned as given.
TEST(EnvironmentName, NamesTheKnownDatabases) {
    EXPECT_EQ(EnvironmentName("puzra"), "PRODUCTION");
    EXPECT_EQ(EnvironmentName("TUZRA"), "TEST");
    EXPECT_EQ(EnvironmentName("MUZRA"), "MODEL");
    EXPECT_EQ(EnvironmentName("CUZRA"), "CONVERSION");
    EXPECT_EQ(EnvironmentName("Ruzra"), "TRUZRA");
    EXPECT_EQ(EnvironmentName("KORU"), "KORU");
}

TEST(PreparePassword, AppliesTheRuleForNewPasswords) {
    // A plain TEST has no fixture, so it brings its own responder to catch the message boxes.
    forms::ScriptedResponder boxes;
    struct Case {
        QString typed;
        QString result;
        QString message;
    };
    // The result is either the password or an error code; the codes contain a digit, which the
    // rule forbids, so they cannot be mistaken for a password. Length is judged without outer
    // blanks: "   abcd  " counts 4 and gives error1. A leading blank still breaks the letters
    // rule, so " abcde" gives error2, while trailing blanks are cut and "Abcdef  " is accepted.
    // The accented letter makes five characters and is refused as no plain letter.
    const std::vector<Case> cases = {
        {"abcd", "error1", "PASSWORD must have at least 5 characters"},
        {"   abcd  ", "error1", "PASSWORD must have at least 5 characters"},
        {"abc1e", "error2", "Only characters are allowed"},
        {" abcde", "error2", "Only characters are allowed"},
        {"abcde", "abcde", ""},  // the case typed is the case set
        {"Abcdef  ", "Abcdef", ""},
        {"ABCDEZ", "ABCDEZ", ""},
        {"abcd\u00e9", "error2", "Only characters are allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes.clear();
        EXPECT_EQ(PreparePassword(c.typed), c.result);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.boxes().isEmpty());
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_TRUE(boxes.boxes()[0].text.startsWith(c.message));
            EXPECT_EQ(boxes.boxes()[0].icon(), forms::vbExclamation);
        }
    }
}

}  // namespace
}  // namespace koru::test
