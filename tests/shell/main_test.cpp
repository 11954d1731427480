// The main menu's commands: the transaction and the screen each opens, the state it leaves,
// the quick-quote choice, the menu twins, F3 and activation.
#include "shell/frmMain.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "shell/frmOptionSelect.h"
#include "shell/rights.h"
#include "shell/transaction.h"
#include "tests/shell/menu_fixture.h"
#include "tests/worksheet/money.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <optional>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Each row is checked against globals that were first set to values the click must change or must
// leave alone, so a command that does nothing cannot pass for one that sets its state. The rows
// share one menu and one set of globals, which is why each pass starts by undoing the pass before
// it.
TEST_F(MenuTest, ClickingEachEnabledCommandSetsItsTransactionAndOpensItsScreen) {
    // The label row has to change before start(), because start-up is when the menu takes its
    // captions; changed later, the button would still show the old text.
    sql("UPDATE tlabel SET label_text = '&New Business (label file)' WHERE label_id = 130001");
    start(allRights());
    // The start-up gave the menu the captions of the label file it downloaded.
    EXPECT_EQ(button("cmdNewBusiness")->text(), "&New Business (label file)");
    EXPECT_EQ(button("cmdEndorsement")->text(), "&Endorsement");
    // An empty `shown` falls back to `next`, so only rows whose visible screen differs from
    // gfrmNext need to name it. An untouched flag is expected to read true, the value it is given
    // before the click.
    struct Case {
        QString button;
        QString appMode;                  // "?" untouched
        QString next;                     // gfrmNext afterwards ("" nothing, "?" untouched)
        std::optional<bool> selectPolicy; // gbSelectPolicyMode afterwards (none: untouched)
        std::optional<bool> resumeWip;
        bool newWip;                      // a WIP number was given
        QString box;                      // "" none; else the only box
        bool menuDisabled;
        QString shown = {};               // the screen shown, when it is not gfrmNext
    };
    // An empty optional, not false: a row with `no` claims that the command leaves the flag alone,
    // while a row with false claims that it clears it.
    const auto no = std::optional<bool>();
    // The process status shows the successful binds first where that screen is part of the program
    // (not among the shell's own screens here): no box.
    const QString kBinds;
    // Take cmdResume: it expects gbSelectPolicyMode false and gbResumeWip true, so the flags start
    // as true and false and the click must flip both. Its gstrAppMode starts as "?" and must end
    // empty, and with no new WIP gstrRefNo must stay blank.
    const std::vector<Case> cases = {
        {"cmdNewBusiness", "NS", "frmGInfoML", no, false, true, "", true},
        // Every transaction but new business passes the process status.
        {"cmdEndorsement", "ES", "frmPolicySelect", true, false, false, kBinds, true},
        {"cmdRenewal", "RS", "frmPolicySelect", true, false, false, kBinds, true},
        {"cmdCancellation", "XS", "frmPolicySelect", true, false, false, kBinds, true},
        {"cmdReinstatement", "IS", "frmReinstatement", true, false, false, kBinds, true},
        {"cmdResume", "", "frmPolicySelect", false, true, false, kBinds, true},
        {"cmdRenewalReview", "?", "", true, no, false, "", true, "frmMLRenewalReviewList"},
        {"cmdEnquiry", "QS", "?", true, false, false, "", true, "frmEnquiryPolicySelect"},
        {"cmdMarineCertificates", "QS", "?", true, false, false, "", true, "frmEnquiryPolicySelect"},
        // The client search and the report screens are not registered in this program. The reports are no
        // transaction.
        {"cmdClientGrp", "CS", "?", no, no, false, "This screen is not available yet.", false},
        {"cmdGenRpt", "", "?", no, no, false, "This screen is not available yet.", false},
        {"cmdDataProc", "?", "", no, no, false, "", true, "frmAdmin"},
        {"cmdAdmin", "?", "?", no, no, false, "", true, "frmDba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        // An opened screen leaves the menu with no enabled command, so the rights are applied
        // again before the next button is clicked; otherwise the isEnabled check below would stop
        // the test.
        RefreshMainMenuRights();
        // Screens left by an earlier row are removed, or the lookup after the click could find an
        // old frmPolicySelect and pass although this command opened nothing.
        for (QWidget* w : forms::loadedScreens())
            if (builtScreens().contains(w->objectName()) || w->objectName() == "frmAdmin" ||
                w->objectName() == "frmDba")
                delete w;
        gstrAppMode = "?";
        gfrmNext.set("?");
        // The flag starts as the opposite of what the row expects, or as true where the row
        // expects no change; value_or(true) in the checks below relies on that same default.
        gbSelectPolicyMode = c.selectPolicy ? !*c.selectPolicy : true;
        gbResumeWip = c.resumeWip ? !*c.resumeWip : true;
        // Ten blanks count as no number, since the check trims the text first; a WIP number given
        // by the click is the only thing that makes it non-empty.
        gstrRefNo = QString(10, u' ');
        boxes->clear();
        ASSERT_TRUE(button(c.button)->isEnabled());
        QTest::mouseClick(button(c.button), Qt::LeftButton);

        EXPECT_EQ(gstrAppMode, c.appMode);
        EXPECT_EQ(gfrmNext.formName(), c.next);
        EXPECT_EQ(gbSelectPolicyMode, c.selectPolicy.value_or(true));
        EXPECT_EQ(gbResumeWip, c.resumeWip.value_or(true));
        EXPECT_EQ(!gstrRefNo.trimmed().isEmpty(), c.newWip) << gstrRefNo.toStdString();
        // The iteration is looked at only when a number was given, because in other rows it may
        // still hold what an earlier row left there.
        if (c.newWip) {
            EXPECT_EQ(gstrWipIterNo, "1");
        }
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
            QWidget* shown = forms::loadedScreen(c.shown.isEmpty() ? c.next : c.shown);
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->isVisible());
        } else {
            // The whole list is compared, so a second box after the expected one fails as well.
            EXPECT_EQ(boxes->texts(), QStringList{c.box});
        }
        // A screen that is not built leaves the menu usable.
        EXPECT_EQ(enabledCommands().isEmpty(), c.menuDisabled);
    }
}

// The user's pending requests come before every transaction but new business; a first row whose
// WIP cell is blank is no request.
TEST_F(MenuTest, PendingRequestsComeFirstExceptForNewBusiness) {
    start(allRights());
    // A null request leaves the table empty, while the two-blank request inserts a row whose WIP
    // number is blank. Both must lead to the ordinary policy selection screen.
    const struct {
        const char* button;
        const char* request;  // WIP of the user's pending request; nullptr: none
        const char* shown;
    } cases[] = {
        {"cmdEndorsement", nullptr, "frmPolicySelect"},
        {"cmdEndorsement", "W1", "frmProcess"},
        {"cmdRenewal", "W1", "frmProcess"},
        {"cmdReinstatement", "W1", "frmProcess"},
        {"cmdResume", "W1", "frmProcess"},
        {"cmdEndorsement", "  ", "frmPolicySelect"},
        {"cmdNewBusiness", "W1", "frmGInfoML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + (c.request ? c.request : "-"));
        for (QWidget* w : forms::loadedScreens())
            if (builtScreens().contains(w->objectName()) || w->objectName() == "frmProcess") forms::Unload(w);
        // Runs the deletions that are still waiting in the event queue, so that no screen of the
        // previous case is around when the lookups below ask what is loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Each case starts from an empty table, so at most one request exists and request_id 1 can
        // be used again. The row carries the server's own user, since only that user's requests
        // are meant to count.
        sql("DELETE FROM tclntsvr");
        if (c.request)
            sql("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, userid_cd) "
                "VALUES (1, '" + QString::fromLatin1(c.request) + "', '1', 'M', 'N', '" + server->user() + "')");
        RefreshMainMenuRights();
        // A marker: new business resets the certificate number to 0, while the other commands must
        // still show 5, whether they stop at the pending request or go on to policy selection.
        glCertNo = 5;
        boxes->clear();
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        QWidget* shown = forms::loadedScreen(c.shown);
        ASSERT_TRUE(shown) << allBoxes().toStdString();
        EXPECT_TRUE(shown->isVisible());
        // Finding the expected screen is not enough; a command that opened the pending requests
        // and then went on to its own screen would fail here.
        for (const char* other : {"frmProcess", "frmPolicySelect", "frmReinstatement"})
            if (QLatin1String(other) != QLatin1String(c.shown)) {
                EXPECT_FALSE(forms::loadedScreen(other)) << other;
            }
        EXPECT_TRUE(enabledCommands().isEmpty());
        if (QLatin1String(c.shown) == u"frmGInfoML") {
            EXPECT_EQ(gstrRefNo.size(), 10);
            EXPECT_FALSE(gstrRefNo.trimmed().isEmpty());
            EXPECT_EQ(gstrWipIterNo, "1");
            EXPECT_EQ(glCertNo, 0);  // the command's own
        } else {
            EXPECT_EQ(glCertNo, 5);
        }
        EXPECT_FALSE(gbProcessAdminMode);
    }
}

TEST_F(MenuTest, NoWipNumberEndsNewBusinessAtTheMenu) {
    start(allRights());
    // The fixture's messages get one more text under kNoWipNumber, so the box can be recognised by
    // its exact words.
    auto texts = testMessages();
    texts.push_back({kNoWipNumber, "<no number>"});
    ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
    // The file was rewritten after start(), so the message object has to read it again before the
    // added text can appear.
    gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
    // Without this table no next WIP number can be fetched, which is the failure the command has
    // to survive.
    server->sql("DROP TABLE tnextnum");
    gstrRefNo = "OLD       ";
    QTest::mouseClick(button("cmdNewBusiness"), Qt::LeftButton);
    ASSERT_FALSE(boxes->texts().isEmpty());
    // Only the last box is fixed; the failing database call may have shown others before it.
    EXPECT_EQ(boxes->texts().last(), "<no number>");
    EXPECT_FALSE(forms::loadedScreen("frmGInfoML"));
    // The old reference number must survive the failed attempt, and the menu must stay usable so
    // the user can try again.
    EXPECT_EQ(gstrRefNo, "OLD       ");
    EXPECT_FALSE(enabledCommands().isEmpty());
}

TEST_F(MenuTest, CommandsWhoseScreenIsNotBuiltNameItInWords) {
    start(allRights());
    // Every command, by its button and by its menu entry: no box names a screen by its form name.
    for (const frmMain::CommandPair& p : menu()->commandPairs()) {
        for (bool byMenu : {false, true}) {
            SCOPED_TRACE(p.button->objectName().toStdString() + (byMenu ? " (menu)" : ""));
            for (QWidget* w : forms::loadedScreens())
                if (builtScreens().contains(w->objectName())) delete w;
            RefreshMainMenuRights();
            // Both twins are enabled by hand, including commands that no right enables. Qt ignores
            // a click on a disabled button and a trigger on a disabled action, so without this the
            // loop would pass without running them.
            p.button->setEnabled(true);
            p.menu->setEnabled(true);
            boxes->clear();
            if (byMenu) p.menu->trigger();
            else QTest::mouseClick(p.button, Qt::LeftButton);
            for (const QString& text : boxes->texts())
                EXPECT_FALSE(text.contains("frm", Qt::CaseInsensitive)) << text.toStdString();
        }
    }
}

TEST_F(MenuTest, NewBusinessResetsTheKeyAndTheMasterPolicyStateAndFlags) {
    start(allRights());
    // Every value here differs from its reset state, so each check after the click proves a real
    // reset. The share, for example, must go from 0.5 back to a whole 1, and the flag from "Y" to
    // "N" rather than to empty.
    gstrPolicyNo = "P000000001";
    glCertNo = 7;
    glEndorNo = 3;
    gdblCompanyShare = Money("0.5");
    gbWorksheetExists = true;
    gstrDurlWipFlag = "Y";
    gbMarineCertEnquiry = true;
    gMasterPolicy.kind = "M";
    gstrMasterPolicyNo = "M1";
    giPolSelectRowCount = 4;
    QTest::mouseClick(button("cmdNewBusiness"), Qt::LeftButton);
    EXPECT_TRUE(gstrPolicyNo.isEmpty());
    EXPECT_EQ(glCertNo, 0);
    EXPECT_EQ(glEndorNo, 0);
    EXPECT_EQ(gdblCompanyShare, Currency::fromWhole(1));
    EXPECT_FALSE(gbWorksheetExists);
    EXPECT_EQ(gstrDurlWipFlag, "N");
    EXPECT_TRUE(gbNewBusinessStarted);
    EXPECT_FALSE(gbMarineCertEnquiry);
    EXPECT_TRUE(gMasterPolicy.kind.isEmpty());
    EXPECT_TRUE(gstrMasterPolicyNo.isEmpty());
    EXPECT_EQ(giPolSelectRowCount, 0);
    EXPECT_EQ(gfrmGInfo.formName(), "frmGInfoML");

    // A quote still in work keeps the screens it chose; no new WIP is started for another screen.
    RefreshMainMenuRights();
    // With quote mode "Q" and frmQQInfo as the information screen, the click must keep
    // frmPolicySelect as the next screen and leave the ten blanks in gstrRefNo, where a plain new
    // business would put a number.
    gstrQuoteMode = "Q";
    gfrmGInfo.set("frmQQInfo");
    gfrmNext.set("frmPolicySelect");
    gstrRefNo = QString(10, u' ');
    QTest::mouseClick(button("cmdNewBusiness"), Qt::LeftButton);
    EXPECT_EQ(gfrmNext.formName(), "frmPolicySelect");
    EXPECT_TRUE(gstrRefNo.trimmed().isEmpty());
    // The mode is a global that outlives this test, so it is cleared by hand.
    gstrQuoteMode.clear();
}

TEST_F(MenuTest, ReinstatementKeepsTheMasterPolicyStateEndorsementResetsIt) {
    start(allRights());
    // Reinstatement has to run first: the same "M" is then still there for endorsement to clear,
    // which shows the difference between the two from one starting value.
    gMasterPolicy.kind = "M";
    QTest::mouseClick(button("cmdReinstatement"), Qt::LeftButton);
    EXPECT_EQ(gMasterPolicy.kind, "M");
    RefreshMainMenuRights();
    QTest::mouseClick(button("cmdEndorsement"), Qt::LeftButton);
    EXPECT_TRUE(gMasterPolicy.kind.isEmpty());
}

TEST_F(MenuTest, MenuTwinsRunTheButtonsStepsAndTheHandlerlessEntriesDoNothing) {
    start(allRights());
    gbMarineCertEnquiry = true;
    action("mnuNewBusiness")->trigger();
    EXPECT_EQ(gstrAppMode, "NS");
    EXPECT_TRUE(gbNewBusinessStarted);
    EXPECT_FALSE(gbMarineCertEnquiry);

    RefreshMainMenuRights();
    gstrPolMaintWipCode = "900";
    action("mnuEndorsement")->trigger();
    EXPECT_EQ(gstrAppMode, "ES");
    EXPECT_FALSE(gbNewBusinessStarted);
    EXPECT_TRUE(gstrPolMaintWipCode.isEmpty());

    RefreshMainMenuRights();
    boxes->clear();
    // "XX" is a mode no command sets, so if it is still there afterwards none of the four entries
    // started a transaction.
    gstrAppMode = "XX";
    gstrGInfoContext.clear();
    for (const char* name : {"mnuGenRep", "mnuQueryAdhoc", "mnuOutOfSeq", "mnuExcel"}) action(name)->trigger();
    EXPECT_EQ(gstrAppMode, "XX");
    EXPECT_TRUE(gstrGInfoContext.isEmpty());
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();

    // No right enables quote conversion; enabled by hand it only says so.
    button("cmdConvQt")->setEnabled(true);
    QTest::mouseClick(button("cmdConvQt"), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"Disabled"});
}

TEST_F(MenuTest, QuickQuoteAsksForIndicationOrQuote) {
    start(allRights());
    enum Answer { Cancel, OkWithNone, Indication, Quote };
    struct Case {
        Answer answer;
        qint16 option;
        QString appMode;
        QString next;
        bool quickQuote;
        bool newBusinessStarted;
    };
    const std::vector<Case> cases = {
        {Cancel, 0, "?", "?", false, false},
        {OkWithNone, 0, "?", "?", false, false},
        {Indication, 1, "NS", "frmQQInfo", true, false},
        {Quote, 2, "NS", "frmGInfoML", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        RefreshMainMenuRights();
        gstrAppMode = "?";
        gfrmNext.set("?");
        gbIsQuickQuote = false;
        gbNewBusinessStarted = false;
        gstrQQStatus = "CQ";
        bool stayedOpen = false;
        // The handler plays the user while the dialog is open, so it must be in place before the
        // click on cmdQkQuote. It captures this pass's locals by reference and is replaced at the
        // start of the next pass.
        forms::setModalHandler([&](QWidget* w) {
            auto* s = qobject_cast<frmOptionSelect*>(w);
            EXPECT_TRUE(s);
            if (!s) return 0;
            if (c.answer == Indication) s->optIndication->setChecked(true);
            if (c.answer == Quote) s->optQuote->setChecked(true);
            if (c.answer == Cancel) {
                s->optQuote->setChecked(true);  // a choice made and then cancelled counts for nothing
                QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
            } else {
                QTest::mouseClick(s->cmdOk, Qt::LeftButton);
            }
            // OK with neither option chosen must keep the dialog open. A form that is already
            // unloading can still count as loaded, so the property is checked too; the dialog is
            // then cancelled, which is why that case ends with option 0.
            stayedOpen = forms::isLoaded(s) && !s->property("koruUnloading").toBool();
            if (stayedOpen) QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
            return 0;
        });
        QTest::mouseClick(button("cmdQkQuote"), Qt::LeftButton);
        EXPECT_EQ(giQuoteOption, c.option);
        EXPECT_EQ(stayedOpen, c.answer == OkWithNone);
        EXPECT_EQ(gstrAppMode, c.appMode);
        EXPECT_EQ(gfrmNext.formName(), c.next);
        EXPECT_EQ(gbIsQuickQuote, c.quickQuote);
        EXPECT_EQ(gbNewBusinessStarted, c.newBusinessStarted);
        // The status starts as "CQ" and only the indication path clears it; a full quote and both
        // cancelled cases keep it.
        EXPECT_EQ(gstrQQStatus.isEmpty(), c.answer == Indication);
        // Cancelling leaves the menu enabled.
        EXPECT_EQ(enabledCommands().isEmpty(), c.option != 0);
    }
}

TEST_F(MenuTest, F3StartsTheSiblingLinkAndActivationClearsTheEndorsementMarks) {
    start(allRights());
    menu()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu()));
    button("cmdNewBusiness")->setFocus();
    // F4 serves as the counter-check: a function key without a command must raise no box.
    QTest::keyClick(menu(), Qt::Key_F4);
    EXPECT_TRUE(boxes->boxes().isEmpty());
    int started = 0;
    // The hook counts starts instead of launching anything. It is emptied right after the key
    // press because it refers to the local counter.
    VireoModeStartHook() = [&started] { ++started; };
    QTest::keyClick(button("cmdNewBusiness"), Qt::Key_F3);
    VireoModeStartHook() = {};
    EXPECT_EQ(started, 1);

    // Activation clears the accepted mark for both styles, but the style code only when it is "S";
    // "X" must come through unchanged.
    for (const QString& style : {QString("S"), QString("X")}) {
        gbAuditEndtAccepted = true;
        gstrEndtStyleCd = style;
        // A second window takes the activation away first, because activating a menu that is
        // already active would bring no activation change to react to.
        auto* other = new QWidget;
        other->show();
        other->activateWindow();
        // Shown beside the menu, it belongs to the menu's window, which then reads as active with
        // it: the waits are for the application's active window.
        ASSERT_TRUE(QTest::qWaitFor([other] { return QApplication::activeWindow() == other; }));
        menu()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == menu(); }));
        EXPECT_FALSE(gbAuditEndtAccepted);
        EXPECT_EQ(gstrEndtStyleCd, style == "S" ? QString() : style);
        delete other;
    }
}

}  // namespace
}  // namespace koru::test
