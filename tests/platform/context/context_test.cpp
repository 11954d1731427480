// The sign-on context: the login set from the context file, the password always asked, a file
// others can read refused, and the embedded server's local demo login.
#include "platform/context/context.h"

#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include <sys/stat.h>

namespace koru::test {
namespace KORU_FILE_NS {

// The context file is written into the test's Windows directory; the embedded server is looked
// for in its own data directory.
class ContextTest : public ::testing::Test {
public:
    void SetUp() override {
        ResetSessionState();
        windir = std::make_unique<TempWinDir>();
        hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    }
    void TearDown() override {
        ResetSessionState();
        if (hadData) qputenv("XDG_DATA_HOME", oldData);
        else qunsetenv("XDG_DATA_HOME");
        windir.reset();
    }
    void contextFile(const QByteArray& text, int mode) {
        const QString path = windir->file(context::kContextFileName);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
    }
    std::unique_ptr<TempWinDir> windir;
    QTemporaryDir data;
    QByteArray oldData;
    bool hadData = false;
};

TEST_F(ContextTest, ContextFileGivesTheLoginSetAndTheDialogThePassword) {
    contextFile("[Context]\nServerName=OFFICE\nDBName=KORU\nUSERID=jsmith\nGroupID=UW\nRefGroup=CHN001\n"
                "Password=clear-text\n",
                0600);
    QString askedUser;
    forms::setModalHandler([&](QWidget* dialog) {
        askedUser = dialog->findChild<QLineEdit*>("txtUserID")->text();
        dialog->findChild<QLineEdit*>("txtPassword")->setText("typed");
        return int(QDialog::Accepted);
    });
    context::XQ5Context c;
    ASSERT_TRUE(c.Connect());
    EXPECT_EQ(askedUser, "jsmith");
    EXPECT_EQ(c.ServerName, "OFFICE");
    EXPECT_EQ(c.DBName, "KORU");
    EXPECT_EQ(c.USERID, "jsmith");
    EXPECT_EQ(c.GroupID, "UW");
    EXPECT_EQ(c.RefGroup, "CHN001");
    EXPECT_EQ(c.Password, "typed");  // never the file's

    forms::setModalHandler([](QWidget*) { return int(QDialog::Rejected); });
    EXPECT_FALSE(c.Connect());
}

// OK with a refused password keeps the dialog open with the reason; the next password is tried
// in the same dialog, and the last refusal ends the asking.
TEST_F(ContextTest, SignOnDialogAsksAgainInItselfWhileThePasswordIsRefused) {
    const struct {
        QStringList typed;
        context::SignOn outcome;
        int checked;
    } cases[] = {
        {{"Secret"}, context::SignOn::Given, 1},
        {{"secret", "Secret"}, context::SignOn::Given, 2},
        {{"secret", "SECRET", "Secret"}, context::SignOn::Given, 3},
        {{"secret", "SECRET", "secreT", "Secret"}, context::SignOn::Refused, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.join(',').toStdString());
        QStringList checked;
        const context::SignOnCheck check = [&](const QString& server, const QString& user, const QString& pw) {
            EXPECT_EQ(server, "OFFICE");
            EXPECT_EQ(user, "jsmith");
            checked << pw;
            return pw == u"Secret" ? QString() : QStringLiteral("Refused.");
        };
        QStringList seen;  // the message before each password, and whether the box was empty
        forms::setModalHandler([&](QWidget* dialog) {
            auto* d = static_cast<QDialog*>(dialog);
            auto* message = d->findChild<QLabel*>("lblMessage");
            auto* password = d->findChild<QLineEdit*>("txtPassword");
            auto* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            for (const QString& p : c.typed) {
                seen << (message->isVisibleTo(d) ? message->text() : "-") + (password->text().isEmpty() ? "" : "!");
                password->setText(p);
                ok->click();
                if (d->result() == QDialog::Accepted) break;
            }
            return d->result();
        });
        QString user = "jsmith", password;
        EXPECT_EQ(context::AskSignOn("KORU", "OFFICE", user, password, check), c.outcome);
        EXPECT_EQ(checked, c.typed.mid(0, c.checked));
        QStringList expected{"-"};
        while (expected.size() < c.checked) expected << "Refused.";
        EXPECT_EQ(seen.mid(0, c.checked), expected);
        EXPECT_EQ(password, c.outcome == context::SignOn::Given ? "Secret" : "");
    }
}

TEST_F(ContextTest, FileOthersCanReadIsRefusedAndNoContextMeansNoStart) {
    contextFile("[Context]\nServerName=OFFICE\nLocalLogin=YES\n", 0644);
    context::XQ5Context c;
    EXPECT_FALSE(c.Connect());
    QFile::remove(windir->file(context::kContextFileName));
    EXPECT_FALSE(c.Connect());  // no file and no embedded server
}

TEST_F(ContextTest, EmbeddedServerGivesItsLocalDemoLoginWithoutAsking) {
    QDir(data.path()).mkpath("koru/server");
    QFile master(QDir(data.path()).filePath("koru/server/master.db"));
    ASSERT_TRUE(master.open(QIODevice::WriteOnly));
    master.close();
    forms::setModalHandler([](QWidget*) -> int {
        ADD_FAILURE() << "asked for a password";
        return QDialog::Rejected;
    });
    context::setOverrides({QString(), "OTHERDB", QString()});
    context::XQ5Context c;
    ASSERT_TRUE(c.Connect());
    EXPECT_EQ(c.ServerName, "sqlite:" + QDir(data.path()).filePath("koru/server"));
    EXPECT_EQ(c.USERID, "DEMO");
    EXPECT_EQ(c.DBName, "OTHERDB");
    EXPECT_TRUE(c.Password.isEmpty());
}

// Only a server on the command line, no context file and no default embedded server: the office
// database, with the owner's demo login on an embedded server elsewhere and a sign-on otherwise.
TEST_F(ContextTest, AServerGivenAloneOpensTheOfficeDatabase) {
    int asked = 0;
    forms::setModalHandler([&asked](QWidget*) -> int {
        ++asked;
        return QDialog::Rejected;
    });
    context::setOverrides({"sqlite:/srv/koru/branch", QString(), QString()});
    context::XQ5Context embedded;
    ASSERT_TRUE(embedded.Connect());
    EXPECT_EQ(embedded.ServerName, "sqlite:/srv/koru/branch");
    EXPECT_EQ(embedded.DBName, "KORU");
    EXPECT_EQ(embedded.USERID, "DEMO");
    EXPECT_EQ(asked, 0);

    context::setOverrides({"postgresql://office/koru", QString(), "alice"});
    context::XQ5Context shared;
    EXPECT_FALSE(shared.Connect()) << "the sign-on was cancelled";
    EXPECT_EQ(shared.DBName, "KORU");
    EXPECT_EQ(shared.USERID, "alice");
    EXPECT_EQ(asked, 1) << "a shared office asks for the password";
}

}  // namespace
}  // namespace koru::test
