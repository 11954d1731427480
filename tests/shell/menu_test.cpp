// The main menu: which right enables which command, the rights reload, the state each command
// leaves, the quick-quote choice, F3 and activation, and the way out of the program.

#include "tests/shell/menu_fixture.h"

#include "shell/exit.h"
#include "shell/frmExitOpt.h"
#include "shell/frmOptionSelect.h"
#include "shell/Main_cr.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace koru::test {
namespace {

using Names = QSet<QString>;

// Applies one rights item at a time to a menu with nothing enabled and no flag set, then compares
// the whole set of enabled commands and all ten flags. An item that enables one command too many
// therefore fails just like one that enables too few.
TEST_F(MenuTest, EachRightsItemHasItsOwnEffect) {
    start({});
    struct Case {
        QString item;
        Names commands;        // enabled after DisableMainMenu and the item alone
        // Left null for an item that sets no flag; the pointer comparison at the end of the loop
        // then expects every flag to be false.
        bool* flag = nullptr;  // set by the item
    };
    // Items are matched exactly: "newbusiness", "NewBusiness " with a trailing blank and "Dba"
    // must do nothing, although "NewBusiness" and "DBA" each enable a command. "DataProcessing"
    // and "ADMIN" both lead to cmdDataProc, so withdrawing one of them does not have to disable
    // that command.
    const std::vector<Case> cases = {
        {"DBA", {"cmdAdmin"}},
        {"ViewClient", {"cmdClientGrp"}},
        {"NewBusiness", {"cmdNewBusiness"}, &gbRightNewBusiness},
        {"Renewal", {"cmdRenewal"}},
        {"Cancellation", {"cmdCancellation"}},
        {"Endorsement", {"cmdEndorsement"}},
        {"Resume", {"cmdResume"}},
        {"DataProcessing", {"cmdDataProc"}},
        {"ADMIN", {"cmdDataProc"}},
        {"Enquiry", {"cmdEnquiry"}},
        {"QuickQuote", {"cmdQkQuote"}},
        {"GeneralReport", {"cmdGenRpt"}},
        {"RenewalReview", {"cmdRenewalReview"}},
        {"Reinstatement", {"cmdReinstatement"}},
        {"MarineCertificates", {"cmdMarineCertificates"}},
        {"CreateProducer", {}, &gbRightCreateProducer},
        {"ViewProdsub", {}, &gbRightViewProdsub},
        {"CreateClient", {}, &gbRightCreateClient},
        {"CreateProdLimit", {}, &gbRightCreateProdLimit},
        {"ViewProdLimit", {}, &gbRightViewProdLimit},
        {"ViewBindSuccess", {}, &gbRightViewBindSuccess},
        {"PolicyNoOvwerride", {}, &gbRightPolicyNoOverride},  // the item as the tables spell it
        {"Issue Expired Policy", {}, &gbRightIssueExpiredPolicy},
        {"Print/Export", {}, &gbRightPrintExport},
        // Items that enable nothing, and names that only look like items.
        {"ViewProducer", {}},
        {"CashManagement", {}},
        {"QueryAdhoc", {}},
        {"ConvertQuote", {}},
        {"CreateProdsub", {}},
        {"TransType", {}},
        {"Durl", {}},   // gateway off
        {"Trimo", {}},  // gateway off
        {"PolicyNoOverride", {}},
        {"newbusiness", {}},
        {"NewBusiness ", {}},
        {"Dba", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        // Both resets are needed, because flags and commands are separate state: without them the
        // effect of the previous item would still be there and be counted for this one.
        ClearRightFlags();
        DisableMainMenu();
        ApplyMenuRight(c.item);
        EXPECT_EQ(enabledCommands(), c.commands);
        bool* flags[] = {&gbRightNewBusiness,     &gbRightCreateProducer,  &gbRightViewProdsub,
                         &gbRightCreateClient,    &gbRightCreateProdLimit, &gbRightViewProdLimit,
                         &gbRightViewBindSuccess, &gbRightPolicyNoOverride, &gbRightIssueExpiredPolicy,
                         &gbRightPrintExport};
        // Compares addresses, not values: for "NewBusiness" only the entry that points at
        // gbRightNewBusiness must be true and the other nine false.
        for (bool* f : flags) EXPECT_EQ(*f, f == c.flag);
    }
}

// Some items withdraw a command instead of granting one. That cannot be seen on a disabled menu,
// so the first half starts with every button and its menu twin switched on by hand.
TEST_F(MenuTest, ItemsThatTakeCommandsAwayAndGatewayItems) {
    start({});
    // "DBA" takes policy maintenance away; the producer and cash items take theirs away.
    for (const frmMain::CommandPair& p : menu()->commandPairs()) p.button->setEnabled(true), p.menu->setEnabled(true);
    // This item works both ways: it disables cmdPolicyMaint and leaves cmdAdmin on. The order in
    // which items are applied can therefore matter to policy maintenance.
    ApplyMenuRight("DBA");
    ApplyMenuRight("ViewProducer");
    ApplyMenuRight("CashManagement");
    ApplyMenuRight("QueryAdhoc");
    ApplyMenuRight("ConvertQuote");
    const Names off = Names{"cmdPolicyMaint", "cmdProducer", "cmdReceipt", "cmdQueryAdhoc", "cmdConvQt"};
    for (const QString& name : off) EXPECT_FALSE(button(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(button("cmdAdmin")->isEnabled());

    // Back to an empty menu, so that what is enabled below comes from the two gateway items alone.
    DisableMainMenu();
    gbUseDURLGateway = true;
    ApplyMenuRight("Durl");
    ApplyMenuRight("Trimo");
    // "Trimo" was applied too but has no effect yet, since its own switch, gbUseOrvaneGateway, is
    // still off. Each gateway item depends on its own switch, and applying "Trimo" again after
    // setting it adds cmdTrimo.
    EXPECT_EQ(enabledCommands(), Names{"CmdDurl"});
    gbUseOrvaneGateway = true;
    ApplyMenuRight("Trimo");
    EXPECT_EQ(enabledCommands(), (Names{"CmdDurl", "cmdTrimo"}));
}

TEST_F(MenuTest, DisablingLeavesFileUtilitiesAndHelpAlone) {
    start({"NewBusiness", "Endorsement", "DBA"});
    ASSERT_FALSE(enabledCommands().isEmpty());
    // Called twice on purpose: a second call on a menu that is already disabled must change
    // nothing.
    DisableMainMenu();
    DisableMainMenu();
    EXPECT_TRUE(enabledCommands().isEmpty());
    for (const char* name : {"mnuExit", "mnuOutOfSeq", "mnuExcel", "mnuAbout"}) EXPECT_TRUE(action(name)->isEnabled());
    // The start has shown the menu window, so a false answer means that the button itself is
    // hidden and not merely that its window is.
    EXPECT_FALSE(button("cmdAux1")->isVisible());
}

TEST_F(MenuTest, ReloadFollowsTheTableAndAWithdrawnRightLosesItsFlag) {
    start({"NewBusiness", "Endorsement", "PolicyNoOvwerride", "CreateClient"});
    EXPECT_EQ(enabledCommands(), (Names{"cmdNewBusiness", "cmdEndorsement"}));
    EXPECT_TRUE(gbRightNewBusiness);
    EXPECT_TRUE(gbRightPolicyNoOverride);
    EXPECT_TRUE(gbRightCreateClient);
    // Counted after the start-up and before the reload, so a connection the reload opens and
    // leaves behind shows up as a difference.
    const qsizetype connections = gcolSqlConnections.size();

    // Revoking and granting change only the table; buttons and flags keep their old state until
    // RefreshMainMenuRights reads it again.
    revoke("NewBusiness");
    revoke("PolicyNoOvwerride");
    grant({"Renewal"});
    RefreshMainMenuRights();
    // Endorsement was kept, Renewal came in and NewBusiness went. A reload that only added rights
    // would still show cmdNewBusiness here.
    EXPECT_EQ(enabledCommands(), (Names{"cmdEndorsement", "cmdRenewal"}));
    EXPECT_FALSE(gbRightNewBusiness);
    EXPECT_FALSE(gbRightPolicyNoOverride);
    EXPECT_TRUE(gbRightCreateClient);
    // The rights connection was closed again.
    EXPECT_EQ(gcolSqlConnections.size(), connections);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

// With an empty group LoadMenuRights returns false, but it must clear the flags first, or the
// rights of the group loaded before would stay in force.
TEST_F(MenuTest, NoRightsGroupOpensNothingAndClearsTheFlags) {
    start({"CreateClient"});
    const qsizetype connections = gcolSqlConnections.size();
    gstrGroupID.clear();
    // Set by hand because this user was never granted the item; together with gbRightCreateClient,
    // which the start did set, it shows that flags are cleared whatever set them.
    gbRightPolicyNoOverride = true;
    EXPECT_FALSE(LoadMenuRights());
    EXPECT_FALSE(gbRightCreateClient);
    EXPECT_FALSE(gbRightPolicyNoOverride);
    EXPECT_EQ(gcolSqlConnections.size(), connections);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// A failed read must count as no rights, and it must be reported once. Both readers are tried: the
// one that fills the menu and the one that asks for a single item.
TEST_F(MenuTest, RightsThatCannotBeReadAreReported) {
    start({"NewBusiness"});
    // The start has already enabled New Business, so its traces are removed first; otherwise the
    // checks below could not tell old rights from rights applied by the failed read.
    ClearRightFlags();
    DisableMainMenu();
    // The fault is meant for the next statement on this server, so nothing that runs SQL may be
    // put between this line and the read under test.
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(ReadMenuRights(giDBConn));
    EXPECT_EQ(boxes->texts().filter("Error retrieving security details from TACCESS").size(), 1) << allBoxes().toStdString();
    EXPECT_FALSE(gbRightNewBusiness);
    EXPECT_TRUE(enabledCommands().isEmpty());

    boxes->clear();
    // Ensure_IsAllowed is passed only the item and no connection, so the current connection is
    // pointed at the open one before it is called.
    giSqlConn = giDBConn;
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(Ensure_IsAllowed("NewBusiness"));
    EXPECT_EQ(boxes->texts().filter("Error retrieving security details from TACCESS").size(), 1) << allBoxes().toStdString();
    // Removes a fault that was not used up, so that it cannot hit a later statement such as those
    // of the tear-down.
    engine::clearFaults(server->place());
}

// These items enable no command of the menu and are asked for at the moment they are needed. The
// answer depends on an exact match, so "mtcop" is refused although "MTCOP" is held.
TEST_F(MenuTest, EnsureIsAllowedAsksForOneItemExactly) {
    start({"MTCOP", "ViewAllPolicy"});
    giSqlConn = giDBConn;
    EXPECT_TRUE(Ensure_IsAllowed("ViewAllPolicy"));
    EXPECT_TRUE(Ensure_IsAllowed("MTCOP"));
    EXPECT_FALSE(Ensure_IsAllowed("mtcop"));
    EXPECT_FALSE(Ensure_IsAllowed("DPRequestDelete"));
    // The quotes must be taken as part of the item's name. If they ended the SQL string, the
    // condition '1'='1' would hold for every row and the answer would be true.
    EXPECT_FALSE(Ensure_IsAllowed("x' OR '1'='1"));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

// Calls InitializeApplication directly, because the fixture's start() asserts that the start-up
// succeeds and also drops its boxes, while here the failure and its box are what is checked.
TEST_F(MenuTest, CommandLineStartWithoutARightsGroupSaysWhyItEnds) {
    gstrGroupID.clear();
    EXPECT_FALSE(InitializeApplication());
    EXPECT_TRUE(boxShown("No rights group is known for this user")) << allBoxes().toStdString();
    EXPECT_FALSE(gbMainSessionOpen);
}

// --- Commands ------------------------------------------------------------------------------------

QStringList allRights() {
    return {"NewBusiness", "QuickQuote", "Endorsement", "Renewal", "Cancellation", "Reinstatement", "Resume",
            "RenewalReview", "Enquiry", "MarineCertificates", "ViewClient", "GeneralReport", "DataProcessing", "DBA"};
}

// Presets the shared transaction state before each click to values that differ from the expected
// result, then checks what the click changed and also what it must leave alone.
TEST_F(MenuTest, ClickingEachEnabledCommandSetsItsTransactionAndOpensItsScreen) {
    // Has to come before start(): the captions are downloaded during the start-up, so a later
    // change of the row would not reach the button.
    sql("UPDATE tlabel SET label_text = '&New Business (label file)' WHERE label_id = 130001");
    start(allRights());
    // The start-up gave the menu the captions of the label file it downloaded.
    EXPECT_EQ(button("cmdNewBusiness")->text(), "&New Business (label file)");
    EXPECT_EQ(button("cmdEndorsement")->text(), "&Endorsement");
    struct Case {
        QString button;
        QString appMode;                  // "?" untouched
        QString next;                     // gfrmNext afterwards ("" nothing, "?" untouched)
        std::optional<bool> selectPolicy; // gbSelectPolicyMode afterwards (none: untouched)
        std::optional<bool> resumeWip;
        bool newWip;                      // a WIP number was given
        QString box;                      // "" none; else the only box
        bool menuDisabled;
    };
    // An empty optional, not false. In the table it means that the click must leave the flag as it
    // was, while a plain false means that the click must set it to false.
    const auto no = std::optional<bool>();
    // When a screen cannot be opened, the transaction state may already have been changed:
    // cmdEnquiry leaves "QS" in gstrAppMode and gbSelectPolicyMode true, yet only shows its box
    // and keeps the menu enabled.
    const std::vector<Case> cases = {
        {"cmdNewBusiness", "NS", "frmGInfoML", no, false, true, "", true},
        {"cmdEndorsement", "ES", "frmPolicySelect", true, false, false, "", true},
        {"cmdRenewal", "RS", "frmPolicySelect", true, false, false, "", true},
        {"cmdCancellation", "XS", "frmPolicySelect", true, false, false, "", true},
        {"cmdReinstatement", "IS", "frmReinstatement", true, false, false, "", true},
        {"cmdResume", "", "frmPolicySelect", false, true, false, "", true},
        {"cmdRenewalReview", "?", "", true, no, false, "frmMLRenewalReviewList is not available yet.", false},
        {"cmdEnquiry", "QS", "?", true, false, false, "frmEnquiryPolicySelect is not available yet.", false},
        {"cmdMarineCertificates", "QS", "?", true, false, false, "frmEnquiryPolicySelect is not available yet.",
         false},
        {"cmdClientGrp", "CS", "?", no, no, false, "The client search is not available yet.", false},
        {"cmdGenRpt", "?", "?", no, no, false, "frmCHNCReports is not available yet.", false},
        {"cmdDataProc", "?", "", no, no, false, "frmAdmin is not available yet.", false},
        {"cmdAdmin", "?", "?", no, no, false, "frmDba is not available yet.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        RefreshMainMenuRights();
        // Removes the screens opened by earlier cases. Four cases lead to frmPolicySelect, and a
        // leftover one would let the check for a loaded screen pass without the click having
        // opened anything.
        for (QWidget* w : forms::loadedScreens())
            if (builtScreens().contains(w->objectName())) delete w;
        gstrAppMode = "?";
        gfrmNext.set("?");
        // Starts from the opposite of the expected value, so only a click that really writes the
        // flag passes: for cmdEndorsement it begins false and must become true. An untouched flag
        // begins true and must still be true.
        gbSelectPolicyMode = c.selectPolicy ? !*c.selectPolicy : true;
        gbResumeWip = c.resumeWip ? !*c.resumeWip : true;
        // Ten blanks stand for no WIP number, which is why the check below trims the text before
        // testing whether it is empty.
        gstrRefNo = QString(10, u' ');
        boxes->clear();
        ASSERT_TRUE(button(c.button)->isEnabled());
        QTest::mouseClick(button(c.button), Qt::LeftButton);

        EXPECT_EQ(gstrAppMode, c.appMode);
        EXPECT_EQ(gfrmNext.formName(), c.next);
        EXPECT_EQ(gbSelectPolicyMode, c.selectPolicy.value_or(true));
        EXPECT_EQ(gbResumeWip, c.resumeWip.value_or(true));
        EXPECT_EQ(!gstrRefNo.trimmed().isEmpty(), c.newWip) << gstrRefNo.toStdString();
        if (c.newWip) {
            EXPECT_EQ(gstrWipIterNo, "1");
        }
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
            QWidget* shown = forms::loadedScreen(c.next);
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->isVisible());
        } else {
            // Compares the whole list, so a second box fails the case as well as a wrong text.
            EXPECT_EQ(boxes->texts(), QStringList{c.box});
        }
        // A screen that is not built leaves the menu usable.
        EXPECT_EQ(enabledCommands().isEmpty(), c.menuDisabled);
    }
}

// Fills the state a previous transaction could leave behind with values other than the defaults,
// so that each check proves a reset. The second half shows when New Business must not start
// afresh.
TEST_F(MenuTest, NewBusinessResetsTheKeyAndTheMasterPolicyStateAndFlags) {
    start(allRights());
    gstrPolicyNo = "P000000001";
    glCertNo = 7;
    glEndorNo = 3;
    // A share is reset to the whole, 1.0, and not to zero like the certificate and endorsement
    // numbers.
    gdblCompanyShare = 0.5;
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
    EXPECT_EQ(gdblCompanyShare, 1.0);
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
    // The quote mode together with the two screens set below makes up a quote in work. gfrmNext
    // differs from gfrmGInfo, so the check can tell that the click kept it and did not fall back
    // to the first screen.
    gstrQuoteMode = "Q";
    gfrmGInfo.set("frmQQInfo");
    gfrmNext.set("frmPolicySelect");
    gstrRefNo = QString(10, u' ');
    QTest::mouseClick(button("cmdNewBusiness"), Qt::LeftButton);
    EXPECT_EQ(gfrmNext.formName(), "frmPolicySelect");
    EXPECT_TRUE(gstrRefNo.trimmed().isEmpty());
    // The mode is global and would make a later New Business in the same program carry on with a
    // quote.
    gstrQuoteMode.clear();
}

TEST_F(MenuTest, ReinstatementKeepsTheMasterPolicyStateEndorsementResetsIt) {
    start(allRights());
    gMasterPolicy.kind = "M";
    // This click disables the menu, so the rights are reloaded before the next one; a click on a
    // disabled button would have no effect and the kept "M" would say nothing about Endorsement.
    QTest::mouseClick(button("cmdReinstatement"), Qt::LeftButton);
    EXPECT_EQ(gMasterPolicy.kind, "M");
    RefreshMainMenuRights();
    QTest::mouseClick(button("cmdEndorsement"), Qt::LeftButton);
    EXPECT_TRUE(gMasterPolicy.kind.isEmpty());
}

TEST_F(MenuTest, MenuTwinsRunTheButtonsStepsAndTheHandlerlessEntriesDoNothing) {
    start(allRights());
    gbMarineCertEnquiry = true;
    // Triggers the menu entry and not its button; the mode and the flags must come out as they do
    // for a click on cmdNewBusiness.
    action("mnuNewBusiness")->trigger();
    EXPECT_EQ(gstrAppMode, "NS");
    EXPECT_TRUE(gbNewBusinessStarted);
    EXPECT_FALSE(gbMarineCertEnquiry);

    RefreshMainMenuRights();
    // A leftover code from policy maintenance, which an ordinary endorsement must clear. The New
    // Business flag set by the step before must go back to false as well.
    gstrPolMaintWipCode = "900";
    action("mnuEndorsement")->trigger();
    EXPECT_EQ(gstrAppMode, "ES");
    EXPECT_FALSE(gbNewBusinessStarted);
    EXPECT_TRUE(gstrPolMaintWipCode.isEmpty());

    RefreshMainMenuRights();
    boxes->clear();
    // A marker that no command sets. Together with the empty context and the empty list of boxes
    // it would reveal an entry that had been given a handler.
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

// The choice is made in a modal dialog, so it is answered from a modal handler that runs inside
// the click on cmdQkQuote. An indication goes to frmQQInfo as a quick quote; a quote goes on as
// ordinary new business in frmGInfoML.
TEST_F(MenuTest, QuickQuoteAsksForIndicationOrQuote) {
    start(allRights());
    enum Answer { Cancel, OkWithNone, Indication, Quote };
    struct Case {
        Answer answer;
        // Expected giQuoteOption: 0 when nothing was chosen, 1 for an indication, 2 for a quote.
        // It also decides the last check, since the menu is disabled only when it is not 0.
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
        // Only the indication may clear this status; the other three answers must leave "CQ" in
        // place.
        gstrQQStatus = "CQ";
        bool stayedOpen = false;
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
            // A form that is on its way out can still count as loaded, so the unloading mark is
            // tested too. Only OK without a choice may leave the dialog open, and it is then
            // cancelled so that the modal call can return.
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
        EXPECT_EQ(gstrQQStatus.isEmpty(), c.answer == Indication);
        // Cancelling leaves the menu enabled.
        EXPECT_EQ(enabledCommands().isEmpty(), c.option != 0);
    }
}

// Covers two events of the menu window: a key pressed while one of its buttons has the focus, and
// the window becoming active again after another one was.
TEST_F(MenuTest, F3StartsTheSiblingLinkAndActivationClearsTheEndorsementMarks) {
    start(allRights());
    menu()->activateWindow();
    // Activation is carried out by the window system and arrives later, so the test waits for it
    // before it sends keys or relies on the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu()));
    button("cmdNewBusiness")->setFocus();
    QTest::keyClick(menu(), Qt::Key_F4);
    EXPECT_TRUE(boxes->boxes().isEmpty());
    // Sent to the button and not to the window, because F3 has to work wherever the focus is
    // inside the menu. The F4 before it shows that other keys start nothing.
    QTest::keyClick(button("cmdNewBusiness"), Qt::Key_F3);
    EXPECT_EQ(boxes->texts(), QStringList{"VireoModeStart is not available yet."});

    // Activation clears the style only when it is "S"; "X" must survive, while the accepted mark
    // is cleared in both cases.
    for (const QString& style : {QString("S"), QString("X")}) {
        gbAuditEndtAccepted = true;
        gstrEndtStyleCd = style;
        // The menu is already active, and activating it again would raise no event. A second
        // window takes the activation away first, so that its return is a real change.
        auto* other = new QWidget;
        other->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other));
        menu()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu()));
        EXPECT_FALSE(gbAuditEndtAccepted);
        EXPECT_EQ(gstrEndtStyleCd, style == "S" ? QString() : style);
        delete other;
    }
}

// --- Exit ------------------------------------------------------------------------------------------

class FakeWord : public WordSession {
public:
    // Counts in a variable of the caller, since the exit releases the session and the count must
    // still be readable afterwards. The pointer is not owned and has to outlive the session.
    explicit FakeWord(int* closed) : closed_(closed) {}
    void CloseAndExit() override { ++*closed_; }

private:
    int* closed_;
};

class ExitTest : public MenuTest {
public:
    void queueRow(const QString& bindCd, const QString& user) {
        // Static, so the number keeps rising through all tests of this program run and no request
        // id or WIP number is used twice.
        static int id = 0;
        // The first arg call fills each %1, so the third row gets request id 3 and WIP number W3.
        // The second call then fills the bind code and the user.
        sql(QString("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, userid_cd) "
                    "VALUES (%1, 'W%1', '1', 'B', '%2', '%3')")
                .arg(++id)
                .arg(bindCd, user));
    }
    // The exit options answered with one of their buttons; how many times they were shown.
    int exitOptions = 0;
    // The handler keeps the pointer and not a copy of the text, so the option has to stay valid
    // until the dialog is shown; string literals do. Any value but "cancel" is the object name of
    // a radio button on the form.
    void answerExitOptions(const char* option) {
        forms::setModalHandler([this, option](QWidget* w) {
            auto* s = qobject_cast<frmExitOpt*>(w);
            EXPECT_TRUE(s);
            if (!s) return 0;
            ++exitOptions;
            // Message 1886 of the texts the start-up downloaded.
            EXPECT_EQ(s->lblQuestion->text(),
                      "There are incomplete transactions in the process status queue, would you like to :");
            // The menu has to be disabled already while the question is open, so no other command
            // can be started behind it.
            EXPECT_TRUE(enabledCommands().isEmpty());
            if (QString(option) == "cancel") {
                QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
            } else {
                s->findChild<QRadioButton*>(option)->setChecked(true);
                QTest::mouseClick(s->cmdOK, Qt::LeftButton);
            }
            return 0;
        });
    }
};

TEST_F(ExitTest, WithoutFailedRequestsExitEndsAtOnceClosingTheWordProcessor) {
    start(allRights());
    // Neither row may hold up the exit: the first is the user's own but has not failed, the second
    // has failed but belongs to someone else.
    queueRow("N", server->user());
    queueRow("X", "someone");
    int wordClosed = 0;
    gobjWord = std::make_shared<FakeWord>(&wordClosed);
    // The exit must not ask anything here, so any modal dialog fails the test.
    forms::setModalHandler([](QWidget*) -> int {
        ADD_FAILURE() << "a dialog was shown";
        return 0;
    });
    action("mnuExit")->trigger();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(wordClosed, 1);
    EXPECT_FALSE(gobjWord);

    // Closing the window runs the same exit and never closes it by itself.
    menu()->close();
    EXPECT_EQ(programEnds, 2);
    EXPECT_TRUE(forms::isLoaded("frmMain"));
}

// One failed request of the user's own is enough to bring the options. Only optExit ends the
// program; the other two answers give the menu back.
TEST_F(ExitTest, FailedRequestsOfferTheExitOptions) {
    struct Case {
        const char* option;
        int ends;
        QStringList boxTexts;
        bool menuBack;
    };
    const std::vector<Case> cases = {
        {"optExit", 1, {}, false},
        {"cancel", 0, {}, true},
        {"optRevProcess", 0, {"frmProcess is not available yet."}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Each case needs a fresh workstation, because the queue row, the exit flag and the end
        // count would carry over. The framework's own SetUp is undone first, and its final
        // TearDown matches the last SetUp made here.
        TearDown();
        SetUp();
        start(allRights());
        queueRow("X", server->user());
        // The rebuild above does not touch this member, so it is set back by hand to count the
        // dialogs of this case only.
        exitOptions = 0;
        answerExitOptions(c.option);
        action("mnuExit")->trigger();
        EXPECT_EQ(exitOptions, 1);
        EXPECT_EQ(programEnds, c.ends);
        EXPECT_EQ(boxes->texts(), c.boxTexts);
        EXPECT_EQ(!enabledCommands().isEmpty(), c.menuBack);
        EXPECT_FALSE(gfrmProcessCaller);
        EXPECT_EQ(gbExitConfirmed, c.ends == 1);
        // The mode for the process status is set before its screen is opened, so it holds even
        // though the opening ends in a box.
        if (QString(c.option) == "optRevProcess") {
            EXPECT_TRUE(gbProcessAdminMode);
        }
    }
}

// No button is pressed, so the form has to treat its own closing as a refusal: the program goes
// on, the menu comes back and the form does not stay loaded.
TEST_F(ExitTest, ClosingTheExitOptionsByTheirFrameIsCancel) {
    start(allRights());
    queueRow("X", server->user());
    forms::setModalHandler([](QWidget* w) {
        w->close();
        return 0;
    });
    action("mnuExit")->trigger();
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(enabledCommands().isEmpty());
    EXPECT_FALSE(forms::isLoaded("frmExitOpt"));
}

TEST_F(ExitTest, AQueueThatCannotBeReadCountsAsNoFailedWork) {
    start(allRights());
    // This row alone would bring up the exit options. That the program ends at once shows that a
    // failed read lets the user out and does not lock him in.
    queueRow("X", server->user());
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    action("mnuExit")->trigger();
    engine::clearFaults(server->place());
    EXPECT_EQ(programEnds, 1);
}

}  // namespace
}  // namespace koru::test
