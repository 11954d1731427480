// An underwriter whose password has expired signs on: the program says so, shows the login screen for a
// new password, and with it opens the main menu; the server has renewed the expiry by the
// workstation's days, and the new password signs on from then on.
#include "database/engine/engine.h"
#include "database/engine/wire.h"
#include "platform/context/context.h"
#include "platform/winapi/profile.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>

namespace koru::test {
namespace KORU_FILE_NS {

// Signs on as a user whose password ran out yesterday, gives a new one on the login screen and
// follows the program to its main menu. The set-up prepares the database rows, the context file
// and the INI file, all of which must be in place before the program starts. Afterwards the result
// is checked apart from the program's screens, by reading the stored expiry and by connecting to
// the server with the new and the old password.
class ExpiredPasswordScenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the lines below would go on with a server or directory that may not be there.
        if (HasFatalFailure()) return;
        // An underwriter, no administrator: its group holds the demo's items but DBA, and its products.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT "
                                   "ref_group_cd, 'UWR', app_name, item_name FROM taccess WHERE group_id = 'DEMO' "
                                   "AND item_name <> 'DBA'"));
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) SELECT ref_group_cd, "
                                   "'UWR', product_cd FROM tgrpprod WHERE group_id = 'DEMO'"));
        // Yesterday at midnight is past at whatever hour the test runs. The group set here must be
        // the one written as GroupID in the context file below.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE tuserid SET password_exp_date = ?, user_group_cd = 'UWR' WHERE userid_cd = ?"),
                    {engine::isoText(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0))), user});
        QFile ctx(windir->file(context::kContextFileName));
        ASSERT_TRUE(ctx.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ctx.write(("[Context]\nServerName=" + server->place() + "\nDBName=KORU\nUSERID=" + user +
                   "\nGroupID=UWR\nRefGroup=CHN001\n")
                      .toUtf8());
        ctx.close();
        const QString ini = windir->file(QStringLiteral("XQ5.INI"));
        // QFile::copy does not overwrite, so this fails if the directory already holds an XQ5.INI.
        // PasswordDays is then set in the copy, and the file beside the executable stays as it is.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/XQ5.INI"), ini));
        ASSERT_TRUE(winapi::WritePrivateProfileString("KORU", "PasswordDays", "60", ini));
    }
    QDate storedExpiry() {
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT password_exp_date FROM tuserid WHERE userid_cd = ?"), {user});
        // A missing row or an unreadable date ends as a null QDate, which equals no real date, so
        // the comparison in the test fails instead of the read crashing.
        const auto d = r.rows.isEmpty() ? std::nullopt : engine::parseStoredDate(r.rows[0].value(0));
        return d ? d->date() : QDate();
    }
};

TEST_F(ExpiredPasswordScenario, ANewPasswordOnTheLoginScreenRenewsTheExpiryAndOpensTheMainMenu) {
    startProgram();
    ASSERT_TRUE(waitForWindow(QStringLiteral("dlgSignOn"))) << activeWindow().toStdString();
    x.type(password);
    x.key("Return");
    EXPECT_TRUE(answerBox().contains("Password has expired, Please provide new password!"));

    ASSERT_TRUE(waitForWindow(QStringLiteral("frmLogin"))) << activeWindow().toStdString();
    // The new password is typed without clicking into its box, so the focus must have arrived
    // there first or the letters would go elsewhere.
    ASSERT_TRUE(waitUntil([this] { return focusName() == u"txtNewPassword"; }, 5000)) << focusName().toStdString();
    x.type(QStringLiteral("Renewed"));
    shoot(QStringLiteral("new-password"));
    x.key("Return");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmLanguageSelect"))) << activeWindow().toStdString() << " "
                                                                     << boxText().toStdString();
    x.key("Return");
    EXPECT_EQ(answerBox("n"), "Do you want to start with the outstanding cover notes and quotes?");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString();
    shoot(QStringLiteral("main-menu"));

    // The 60 days count from today, not from the old expiry: yesterday plus 60 would be one day
    // short.
    EXPECT_EQ(storedExpiry(), QDate::currentDate().addDays(60));
    const auto renewed = [this](const QString& pw) {
        return bool(engine::connect(server->place(), user, pw, QStringLiteral("test"), QStringLiteral("TEST")).session);
    };
    EXPECT_TRUE(renewed(QStringLiteral("Renewed")));
    // The old password must be refused as well, which shows that it was replaced.
    EXPECT_FALSE(renewed(password));
}

}  // namespace
}  // namespace koru::test
