// The administration screen: its tasks by right, the process status it opens, and the way back
// to the main menu.
#include "shell/frmAdmin.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "shell/frmProcess.h"
#include "tests/shell/menu_fixture.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the administration screen through mouse clicks on the main menu and on the screen's own
// buttons, then checks what is loaded, what is enabled and which message boxes came up. A test
// calls start with the user's rights, then openAdmin, and works through the admin pointer from
// there. Further screens are looked up by name in the forms registry, so a test can register an
// empty dialog under such a name and takes it out again afterwards. Where a test expects the
// administration to be closed, it calls gone() before it looks at the pointer.
class AdminTest : public MenuTest {
public:
    // The result is null when no frmAdmin is loaded after the click, so callers assert on it
    // before they use the pointer.
    frmAdmin* openAdmin() {
        QTest::mouseClick(button("cmdDataProc"), Qt::LeftButton);
        admin = qobject_cast<frmAdmin*>(forms::loadedScreen("frmAdmin"));
        return admin;
    }
    // A deletion asked for with deleteLater waits for the event loop, which does not turn between
    // the steps of a test. Sending the queued deletions here lets a closed screen really go.
    void gone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // A QPointer turns null when its object is destroyed, so a false value proves that the screen
    // was deleted and not just hidden.
    QPointer<frmAdmin> admin;
};

TEST_F(AdminTest, TasksAreOpenByRight) {
    struct Case {
        QStringList rights;
        QStringList enabled;
    };
    // The rights come on top of DataProcessing, and the second list is the complete set of enabled
    // buttons. With no further right three buttons are open; NewBusiness, for example, adds
    // cmdOQuotes as the fourth.
    const std::vector<Case> cases = {
        // The review asks for its own authority when pressed.
        {{}, {"cmdDefault", "cmdExit", "cmdReview"}},
        {{"PolicyRangeDefinition"}, {"cmdDefault", "cmdExit", "cmdReview", "cmdPolicyNoGen"}},
        {{"CoverNoteMaintenance", "ImportBankCertificates"},
         {"cmdDefault", "cmdExit", "cmdReview", "cmdCovNoteBKMaint", "cmdImpBankcertif"}},
        {{"NewBusiness"}, {"cmdDefault", "cmdExit", "cmdReview", "cmdOQuotes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights.join(",").toStdString());
        // Each case needs its own session, so the fixture is renewed by hand. The first pass takes
        // down what the framework set up, and the last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        start(QStringList{"DataProcessing"} + c.rights);
        ASSERT_TRUE(openAdmin());
        EXPECT_TRUE(admin->isVisible());
        // While the administration is open, the main menu behind it has no enabled command.
        EXPECT_TRUE(enabledCommands().isEmpty());
        QStringList enabled;
        // The buttons are found in the order of the object tree, so both lists are sorted before
        // they are compared. Comparing whole lists also catches a button that is open without its
        // right.
        for (QPushButton* b : admin->findChildren<QPushButton*>())
            if (b->isEnabled()) enabled << b->objectName();
        enabled.sort();
        QStringList expected = c.enabled;
        expected.sort();
        EXPECT_EQ(enabled, expected);
    }
}

TEST_F(AdminTest, ExitAndTheCloseBoxGiveTheMenuBack) {
    start(allRights());
    // Both ways out run in one session, so the second pass also shows that the menu given back by
    // Exit can open the administration again.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit");
        ASSERT_TRUE(openAdmin());
        if (closeBox) admin->close();
        else QTest::mouseClick(admin->cmdExit, Qt::LeftButton);
        gone();
        EXPECT_FALSE(admin);
        EXPECT_TRUE(enabledCommands().contains("cmdDataProc"));
    }
}

TEST_F(AdminTest, ProcessStatusOpensInAdministrationModeAfterTheSuccessfulBinds) {
    start(allRights());
    ASSERT_TRUE(openAdmin());
    // Cleared right before the click, so that the check below sees the boxes of this click alone.
    boxes->clear();
    QTest::mouseClick(admin->cmdDefault, Qt::LeftButton);
    gone();
    EXPECT_FALSE(admin);
    EXPECT_EQ(boxes->texts(), QStringList{});  // no box where the successful binds are not part of the program
    auto* process = qobject_cast<frmProcess*>(forms::loadedScreen("frmProcess"));
    ASSERT_TRUE(process);
    EXPECT_TRUE(process->isVisible());
    // The mode shows in the global flag and in the buttons of the process status: cmdAll is
    // offered and cmdDelete is not.
    EXPECT_TRUE(gbProcessAdminMode);
    EXPECT_TRUE(process->cmdAll->isVisible());
    EXPECT_FALSE(process->cmdDelete->isVisible());
    // The menu comes back when the process status closes.
    EXPECT_TRUE(enabledCommands().isEmpty());
    QTest::mouseClick(process->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(enabledCommands().isEmpty());
}

TEST_F(AdminTest, TheBankCertificateImportOpensModallyOverTheAdministrationByItsName) {
    start(allRights() + QStringList{"ImportBankCertificates"});
    ASSERT_TRUE(openAdmin());
    QString shown;
    forms::registerScreen(QStringLiteral("frmImpBankCertif"), [] {
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmImpBankCertif"));
        return w;
    });
    // The handler records the name of the screen it is given and returns at once, so the click
    // comes back to the test without anyone closing a dialog.
    forms::setModalHandler([&shown](QWidget* w) {
        shown = w->objectName();
        return 0;
    });
    boxes->clear();
    QTest::mouseClick(admin->cmdImpBankcertif, Qt::LeftButton);
    // The handler refers to the local variable shown, so it must be removed before the test
    // returns.
    forms::setModalHandler({});
    forms::unregisterScreen(QStringLiteral("frmImpBankCertif"));
    EXPECT_EQ(shown, "frmImpBankCertif");
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(admin);
}

TEST_F(AdminTest, OutstandingQuotesCloseTheAdministrationForTheirListOrGiveTheMenuBack) {
    start(allRights());
    ASSERT_TRUE(openAdmin());
    // Without its screen the menu is given back.
    forms::unregisterScreen(QStringLiteral("frmCHNCovrNotesQuotes"));
    boxes->clear();
    QTest::mouseClick(admin->cmdOQuotes, Qt::LeftButton);
    gone();
    EXPECT_FALSE(admin);
    EXPECT_EQ(boxes->texts(), QStringList{"This screen is not available yet."});
    EXPECT_TRUE(enabledCommands().contains("cmdDataProc"));

    // The first press closed the administration and left the pointer null, so the screen is opened
    // anew for the second half.
    ASSERT_TRUE(openAdmin());
    forms::registerScreen(QStringLiteral("frmCHNCovrNotesQuotes"), [] {
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmCHNCovrNotesQuotes"));
        // The test finds this screen through loadedScreen, so it has to be marked as loaded. The
        // modal screens in the other tests are seen by the handler and need no mark.
        forms::markLoaded(w);
        return w;
    });
    QTest::mouseClick(admin->cmdOQuotes, Qt::LeftButton);
    gone();
    EXPECT_FALSE(admin);
    QWidget* list = forms::loadedScreen("frmCHNCovrNotesQuotes");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    forms::Unload(list);
    forms::unregisterScreen(QStringLiteral("frmCHNCovrNotesQuotes"));
}

TEST_F(AdminTest, DocumentPrintingStaysDisabledAndOpensItsScreenByName) {
    start(allRights());
    ASSERT_TRUE(openAdmin());
    // The button is disabled even for a user with all rights.
    EXPECT_FALSE(admin->cmdDocPrinting->isEnabled());
    // Enabled by code, its click shows "Document Printing" modally over the administration.
    QString shown;
    forms::registerScreen(QStringLiteral("frmDocPrinting"), [] {
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmDocPrinting"));
        return w;
    });
    forms::setModalHandler([&shown](QWidget* w) {
        shown = w->objectName();
        return 0;
    });
    // A disabled button ignores mouse clicks, so without this the click handler would not run.
    admin->cmdDocPrinting->setEnabled(true);
    QTest::mouseClick(admin->cmdDocPrinting, Qt::LeftButton);
    forms::setModalHandler({});
    forms::unregisterScreen(QStringLiteral("frmDocPrinting"));
    EXPECT_EQ(shown, "frmDocPrinting");
}

// The review of referred and declined policies: only in the installation 132, only for a senior
// underwriter, who gets the risk status without modality over the administration.
TEST_F(AdminTest, ReviewOpensTheRiskStatusForASeniorUnderwriterOfInstallation132) {
    // The installation is checked before the user type: CN with SUW gets box 1464, while 132 with
    // UW gets 1416. The last case is written in small letters and still passes, so the type is
    // compared without regard to case.
    const struct {
        const char* country;
        const char* userType;
        qint32 box;  // the message the box opens with; 0: the risk status opened
        // Null when the box shows its message alone; otherwise the text put in brackets after the
        // message.
        const char* authority;
        qint32 title;
    } cases[] = {
        {"CN", "SUW", 1464, nullptr, 1380},
        {"132", "UW", 1416, "UW", 1535},
        {"132", nullptr, 1416, "", 1535},
        {"132", "suw", 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + "/" + (c.userType ? c.userType : "none"));
        TearDown();
        SetUp();
        forms::registerScreen(QStringLiteral("frmRiskStatus"), [] {
            auto* w = new QDialog;
            w->setObjectName(QStringLiteral("frmRiskStatus"));
            forms::markLoaded(w);
            return w;
        });
        // A case without a user type leaves the user's row as SetUp made it.
        if (c.userType) sql(QStringLiteral("UPDATE tuserid SET user_type_cd = '%1' WHERE userid_cd = ").arg(c.userType) +
                            userLiteral());
        start(allRights());
        gstrCountryCd = QString::fromLatin1(c.country);
        ASSERT_TRUE(openAdmin());
        QTest::mouseClick(admin->cmdReview, Qt::LeftButton);
        QWidget* review = forms::loadedScreen(QStringLiteral("frmRiskStatus"));
        if (c.box == 0) {
            EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
            ASSERT_TRUE(review);
            EXPECT_TRUE(review->isVisible());
            // No modal handler is set in this test; the screen is expected to stay open beside the
            // administration when the click returns.
            EXPECT_FALSE(review->isModal());
            EXPECT_EQ(gstrPolChangeAuthority, "SUW");
            forms::Unload(review);
        } else {
            ASSERT_EQ(boxes->boxes().size(), 1);
            // For 132 with UW this gives the text of message 1416, then " ( UW ). ", then the text
            // of message 1440.
            const QString text = c.authority ? GetMessageText(c.box) + " ( " + c.authority + " ). " + GetMessageText(1440)
                                             : GetMessageText(c.box);
            EXPECT_EQ(boxes->boxes()[0].text, text);
            EXPECT_EQ(boxes->boxes()[0].title, GetMessageText(c.title));
            EXPECT_FALSE(review);
        }
        // The administration stays either way.
        EXPECT_TRUE(admin);
    }
    forms::unregisterScreen(QStringLiteral("frmRiskStatus"));
}

}  // namespace
}  // namespace koru::test
