// The rights group a workstation's sign-on context names is the login's own or nothing: a clerk
// whose XQ5CTX.INI says DEMO is refused at the sign-on, and with CLERK gets the clerk's menu.
#include "platform/context/context.h"
#include "shell/frmMain.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>

namespace koru::test {
namespace KORU_FILE_NS {

class SignOnGroupScenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (HasFatalFailure()) return;
        // The tester is a clerk: its profile holds CLERK, which may only view clients and enquire.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE tuserid SET user_group_cd = 'CLERK' WHERE userid_cd = ?"), {user});
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
        for (const char* item : {"ViewClient", "Enquiry"})
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES "
                                       "('CHN001', 'CLERK', ?, ?)"),
                        {program, QString::fromLatin1(item)});
    }

    // The workstation's sign-on context, naming the rights group given.
    void contextNames(const QString& group) {
        QFile ctx(windir->file(context::kContextFileName));
        ASSERT_TRUE(ctx.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ctx.write(("[Context]\nServerName=" + server->place() + "\nDBName=KORU\nUSERID=" + user + "\nGroupID=" + group +
                   "\nRefGroup=CHN001\n")
                      .toUtf8());
    }

    // The main menu's commands that are on, each with its menu item alike.
    QSet<QString> enabledCommands() {
        return Look<QSet<QString>>([] {
            QSet<QString> on;
            auto* menu = qobject_cast<frmMain*>(screen(QStringLiteral("frmMain")));
            if (!menu) return on;
            for (const frmMain::CommandPair& p : menu->commandPairs()) {
                if (p.button->isEnabled() != p.menu->isEnabled()) on.insert("mismatch " + p.button->objectName());
                if (p.button->isEnabled()) on.insert(p.button->objectName());
            }
            return on;
        });
    }
};

TEST_F(SignOnGroupScenario, AContextNamingAnotherGroupIsRefusedAtTheSignOn) {
    ASSERT_NO_FATAL_FAILURE(contextNames(QStringLiteral("DEMO")));
    const auto gaveUp = startRefusedProgram();
    ASSERT_TRUE(waitForWindow(QStringLiteral("dlgSignOn"))) << activeWindow().toStdString();
    x.type(password);
    x.key("Return");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); })) << activeWindow().toStdString();
    shoot(QStringLiteral("refused"));
    const QString said = answerBox();
    EXPECT_TRUE(said.contains("names the rights group DEMO of reference group CHN001")) << said.toStdString();
    EXPECT_TRUE(said.contains("holds the rights group / reference group CLERK / CHN001")) << said.toStdString();
    ASSERT_TRUE(waitUntil([&] { return gaveUp->load(); })) << activeWindow().toStdString() << boxText().toStdString();
    EXPECT_TRUE(Look<bool>([] { return screen(QStringLiteral("frmMain")) == nullptr; }));
}

TEST_F(SignOnGroupScenario, TheLoginsOwnGroupGetsItsMenuOnly) {
    ASSERT_NO_FATAL_FAILURE(contextNames(QStringLiteral("CLERK")));
    ASSERT_NO_FATAL_FAILURE(signOn());
    // The start's own boxes for a group with no products and the question in front of the menu.
    for (int i = 0; i < 3 && !boxText().isEmpty(); ++i) {
        const QString box = boxText();
        answerBox(box.startsWith("Do you want") ? "n" : "Return");
        waitUntil([this, box] { return boxText() != box; }, 5000);
    }
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString() << boxText().toStdString();
    shoot(QStringLiteral("clerk-menu"));
    const QSet<QString> on = enabledCommands();
    EXPECT_TRUE(on.contains("cmdClientGrp")) << QStringList(on.values()).join(' ').toStdString();
    EXPECT_TRUE(on.contains("cmdEnquiry")) << QStringList(on.values()).join(' ').toStdString();
    for (const char* off : {"cmdAdmin", "cmdDataProc", "cmdNewBusiness", "cmdQkQuote", "cmdEndorsement"})
        EXPECT_FALSE(on.contains(QString::fromLatin1(off))) << off;
    for (const QString& c : on) EXPECT_FALSE(c.startsWith("mismatch")) << c.toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
