#pragma once
// A workstation logged in through the whole start-up (command line, rights group "UW"), its main
// menu loaded, and the first screens of the transactions that exist in these tests: plain stand-
// ins for the general information and the policy selection. The other screens are not built.

#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "shell/frmMain.h"
#include "shell/shell_screens.h"
#include "shell/startup_steps.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QSet>

namespace koru::test {

class MenuTest : public ShellTest {
public:
    // The screens these tests stand in for.
    static QStringList builtScreens() {
        return {"frmGInfoML", "frmQQInfo", "frmPolicySelect", "frmReinstatement", "frmEnquiryPolicySelect",
                "frmMLRenewalReviewList"};
    }

    void SetUp() override {
        ShellTest::SetUp();
        registerShellScreens();
        for (const QString& name : builtScreens())
            forms::registerScreen(name, [name] {
                auto* w = new QWidget;
                w->setObjectName(name);
                forms::markLoaded(w);
                return w;
            });
        ini("KORU", "ServerName", "OFFICE");
        ini("KORU", "NameOfPipe", "query");
        userRow("'2099-12-31'");
        sql("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 1, 'English')");
        gstrCommandLine = "KORU " + server->place() + " " + server->user() + " " + server->password();
        gstrGroupID = "UW";
        forms::setModalHandler(withLanguageSelect());
        // Nothing here waits for the embedded server's binds, and its worker's polls would take
        // a fault a test injects for the screen's next statement.
        gbStartEmbeddedBindWorker = false;
    }

    // The rights items of the commands these tests click.
    static QStringList allRights() {
        return {"NewBusiness", "QuickQuote", "Endorsement", "Renewal", "Cancellation", "Reinstatement", "Resume",
                "RenewalReview", "Enquiry", "MarineCertificates", "ViewClient", "GeneralReport", "DataProcessing",
                "DBA"};
    }

    // The start-up up to the main menu shown; boxes of the start-up are dropped.
    void start(const QStringList& rights) {
        grant(rights);
        ASSERT_TRUE(InitializeApplication()) << allBoxes().toStdString();
        gstrRefGroupCd = "CHN001";
        MainMenu()->show();
        boxes->clear();
    }

    static frmMain* menu() { return MainMenu(); }
    static QPushButton* button(const QString& name) { return menu()->findChild<QPushButton*>(name); }
    static QAction* action(const QString& name) { return menu()->findChild<QAction*>(name); }

    // The command buttons that are enabled, each checked against its menu twin.
    static QSet<QString> enabledCommands() {
        QSet<QString> on;
        for (const frmMain::CommandPair& p : menu()->commandPairs()) {
            EXPECT_EQ(p.button->isEnabled(), p.menu->isEnabled()) << p.button->objectName().toStdString();
            if (p.button->isEnabled()) on.insert(p.button->objectName());
        }
        return on;
    }
};

}  // namespace koru::test
