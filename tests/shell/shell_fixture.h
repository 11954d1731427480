#pragma once
// A workstation for the shell's tests: a fresh server with the password login "tester", a
// Windows directory with XQ5.INI, the login set pointing at that login, boxes recorded and the
// program's end counted.

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/winapi/profile.h"
#include "shell/frmLanguageSelect.h"
#include "shell/security.h"
#include "shell/startup.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace koru::test {

// A word-processor session that counts how often it was closed.
class FakeWord : public WordSession {
public:
    explicit FakeWord(int* closed) : closed_(closed) {}
    void CloseAndExit() override { ++*closed_; }

private:
    int* closed_;
};

class ShellTest : public ::testing::Test {
public:
    ShellTest() { skipUnlessSessionStore(); }
    void SetUp() override {
        ResetSessionState();
        server = std::make_unique<TempServer>();
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        windir = std::make_unique<TempWinDir>();
        boxes = std::make_unique<forms::ScriptedResponder>();
        programEnds = 0;
        setEndProgramSeam([this] { ++programEnds; });

        gstrMsgFilename = windir->file("tpmessg1.RND");
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, testMessages()));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);

        gstrIniFilename = windir->file("XQ5.INI");
        ini("COMMON", "RefGroupCd", "CHN001");
        ASSERT_TRUE(LoadShortDateFormat());
        InitDatabaseLibrary();

        gstrServerName = server->place();
        gstrDatabase = "KORU";
        gstrLoginID = server->user();
        gstrPassword = server->password();
    }

    void TearDown() override {
        for (QWidget* w : forms::loadedScreens()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSessionState();
        sqlSession_.reset();
        boxes.reset();
        windir.reset();
        server.reset();
    }

    // Grants rights items to a rights group of CHN001 in this program.
    void grant(const QStringList& items, const QString& group = "UW") {
        for (const QString& item : items)
            sql("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', '" + group +
                "', '" + ProgramTitle() + "', '" + item + "')");
        // DBA makes the user an administrator.
    }
    void revoke(const QString& item, const QString& group = "UW") {
        sql("DELETE FROM taccess WHERE group_id = '" + group + "' AND item_name = '" + item + "'");
    }

    // Start-up's language selection, answered with Accept on the language it preselected.
    static int acceptLanguageSelect(QWidget* dialog) {
        dialog->findChild<QPushButton*>("cmdOK")->click();
        return int(QDialog::Accepted);
    }
    // A modal handler that answers the language selection itself and passes other screens on.
    static forms::ModalHandler withLanguageSelect(forms::ModalHandler other = {}) {
        return [other](QWidget* dialog) {
            if (qobject_cast<frmLanguageSelect*>(dialog)) return acceptLanguageSelect(dialog);
            return other ? other(dialog) : int(QDialog::Rejected);
        };
    }

    void ini(const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(winapi::WritePrivateProfileString(section, key, value, gstrIniFilename));
    }

    // Runs a statement on the test server behind the engine: a case's data is prepared as the
    // office's administrator would, whatever rights the tester's profile holds.
    void sql(const QString& text) {
        try {
            server->sql(text);
        } catch (const engine::StoreError& e) {
            ADD_FAILURE() << text.toStdString() << ": " << e.what();
        }
    }

    // The tester's profile, in the rights group "UW" the tests sign on with.
    void userRow(const QString& expiry, const QString& suspend = "N") {
        // In place of the row the server gave it.
        sql("DELETE FROM tuserid WHERE userid_cd = " + userLiteral());
        sql("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, user_group_cd) VALUES "
            "('CHN001', " +
            userLiteral() + ", " + expiry + ", '" + suspend + "', 'UW')");
        // A user of group UW administers the office only when UW holds DBA (grant).
    }
    // The tester's login name as a literal of a command text; on PostgreSQL it carries the
    // server's suffix.
    QString userLiteral() const { return "'" + DoubleApostrophes(server->user()) + "'"; }

    static QString isoLiteral(const QDate& d) { return "'" + d.toString(Qt::ISODate) + "'"; }

    bool boxShown(const QString& part) const {
        for (const QString& t : boxes->texts())
            if (t.contains(part)) return true;
        return false;
    }
    QString allBoxes() const { return boxes->texts().join(" | "); }

    std::unique_ptr<TempServer> server;
    std::unique_ptr<TempWinDir> windir;
    std::unique_ptr<forms::ScriptedResponder> boxes;
    int programEnds = 0;

private:
    std::unique_ptr<engine::Session> sqlSession_;  // sql()'s, for the login it was opened with
    QStringList sqlLogin_;
};

// A whole start of the program on the test server: the office's settings, a user whose password
// is good till 2099, English, and no sign-on yet. Each start takes the instance lock; it goes.
class StartShellTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        ini("KORU", "ServerName", "OFFICE");
        ini("KORU", "NameOfPipe", "query");
        userRow("'2099-12-31'");
        sql("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 1, 'English')");
        gstrServerName.clear();
        gstrDatabase.clear();
        gstrLoginID.clear();
        gstrPassword.clear();
    }
    void TearDown() override {
        ReleaseInstanceLock();
        ShellTest::TearDown();
    }
};

}  // namespace koru::test
