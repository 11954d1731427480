// The user's rights: which item enables which command or sets which flag, the reload, the
// rights that cannot be read and the one-item check.
#include "common/services/rights.h"
#include "shell/rights.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "database/engine/rights.h"
#include "shell/frmMain.h"
#include "shell/startup_steps.h"
#include "tests/shell/menu_fixture.h"

#include <QPushButton>
#include <QSet>
#include <QString>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

using Names = QSet<QString>;

// koru-admin gives a group only the items the program knows: every item of the main menu's rules,
// and every item the demo office's group holds, is one of them.
TEST(MenuItems, TheMenusItemsAndTheDemoGroupsAreTheOnesAGroupMayBeGiven) {
    const QStringList known = engine::rights::menuItems();
    for (const QString& item : MenuRuleItems()) EXPECT_TRUE(known.contains(item)) << item.toStdString();
    for (const QString& item : {QStringLiteral("OverrideHazardGrade"), QStringLiteral("ProducerProductLink"),
                                QStringLiteral("ViewAllPolicy"), QStringLiteral("DPRequestDelete"),
                                QStringLiteral("PolicyRangeDefinition"), QStringLiteral("CoverNoteMaintenance")})
        EXPECT_TRUE(known.contains(item)) << item.toStdString();
    EXPECT_EQ(engine::rights::nearestMenuItem("Endorsment"), "Endorsement");
    EXPECT_EQ(engine::rights::nearestMenuItem("newbusiness"), "NewBusiness");
    EXPECT_EQ(engine::rights::nearestMenuItem("Foo"), QString());
}

TEST_F(MenuTest, EachRightsItemHasItsOwnEffect) {
    start({});
    struct Case {
        QString item;
        Names commands;        // enabled after DisableMainMenu and the item alone
        bool* flag = nullptr;  // set by the item
    };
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
        ClearRightFlags();
        DisableMainMenu();
        ApplyMenuRight(c.item);
        EXPECT_EQ(enabledCommands(), c.commands);
        bool* flags[] = {&gbRightNewBusiness,     &gbRightCreateProducer,  &gbRightViewProdsub,
                         &gbRightCreateClient,    &gbRightCreateProdLimit, &gbRightViewProdLimit,
                         &gbRightViewBindSuccess, &gbRightPolicyNoOverride, &gbRightIssueExpiredPolicy,
                         &gbRightPrintExport};
        for (bool* f : flags) EXPECT_EQ(*f, f == c.flag);
    }
}

TEST_F(MenuTest, ItemsThatTakeCommandsAwayAndGatewayItems) {
    start({});
    // "DBA" takes policy maintenance away; the producer and cash items take theirs away.
    for (const frmMain::CommandPair& p : menu()->commandPairs()) p.button->setEnabled(true), p.menu->setEnabled(true);
    ApplyMenuRight("DBA");
    ApplyMenuRight("ViewProducer");
    ApplyMenuRight("CashManagement");
    ApplyMenuRight("QueryAdhoc");
    ApplyMenuRight("ConvertQuote");
    const Names off = Names{"cmdPolicyMaint", "cmdProducer", "cmdReceipt", "cmdQueryAdhoc", "cmdConvQt"};
    for (const QString& name : off) EXPECT_FALSE(button(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(button("cmdAdmin")->isEnabled());

    DisableMainMenu();
    gbUseDURLGateway = true;
    ApplyMenuRight("Durl");
    ApplyMenuRight("Trimo");
    EXPECT_EQ(enabledCommands(), Names{"CmdDurl"});
    gbUseOrvaneGateway = true;
    ApplyMenuRight("Trimo");
    EXPECT_EQ(enabledCommands(), (Names{"CmdDurl", "cmdTrimo"}));
}

TEST_F(MenuTest, ReloadFollowsTheTableAndAWithdrawnRightLosesItsFlag) {
    start({"NewBusiness", "Endorsement", "PolicyNoOvwerride", "CreateClient"});
    EXPECT_EQ(enabledCommands(), (Names{"cmdNewBusiness", "cmdEndorsement"}));
    EXPECT_TRUE(gbRightNewBusiness);
    EXPECT_TRUE(gbRightPolicyNoOverride);
    EXPECT_TRUE(gbRightCreateClient);
    const qsizetype connections = gcolSqlConnections.size();

    revoke("NewBusiness");
    revoke("PolicyNoOvwerride");
    grant({"Renewal"});
    // Read on the open connection: the password is not needed again.
    gstrPassword = "not-the-password";
    RefreshMainMenuRights();
    EXPECT_EQ(enabledCommands(), (Names{"cmdEndorsement", "cmdRenewal"}));
    EXPECT_FALSE(gbRightNewBusiness);
    EXPECT_FALSE(gbRightPolicyNoOverride);
    EXPECT_TRUE(gbRightCreateClient);
    // No second connection was opened for the rights.
    EXPECT_EQ(gcolSqlConnections.size(), connections);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

// A refresh that cannot read the rights keeps those last read, the menu's commands and the flags
// alike; once the lost session is known, the next refresh signs on again and reads the table.
TEST_F(MenuTest, AFailedReloadKeepsTheRightsHeldAndALostSessionIsOpenedAgain) {
    start({"NewBusiness", "CreateClient"});
    const qsizetype connections = gcolSqlConnections.size();
    const qint16 main = giDBConn;
    gstrPassword = "not-the-password";
    revoke("CreateClient");
    const auto expectHeld = [&] {
        EXPECT_EQ(enabledCommands(), Names{"cmdNewBusiness"});
        EXPECT_TRUE(gbRightNewBusiness);
        EXPECT_TRUE(gbRightCreateClient);
    };

    // A statement that fails: said, nothing taken away.
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    RefreshMainMenuRights();
    expectHeld();
    EXPECT_EQ(boxes->texts().filter("Error retrieving security details from TACCESS").size(), 1) << allBoxes().toStdString();
    engine::clearFaults(server->place());

    // The server went away: a session that knows it already leaves it to the action's own command
    // to say so. Through an office server the workstation learns it only from the refresh's own
    // command, which then says it, once.
    boxes->clear();
    engine::injectFault(server->place(), engine::Fault::DropConnection);
    RefreshMainMenuRights();
    expectHeld();
    if (sessionStore() != TestStore::Server) {
        EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
        EXPECT_FALSE(gbMainSessionLost);
        EXPECT_EQ(ExecuteSQLCommand("SELECT 1"), 0);
    }
    EXPECT_TRUE(gbMainSessionLost);
    EXPECT_EQ(boxes->texts().filter("The connection to the server was lost").size(), 1) << allBoxes().toStdString();

    // Known lost: the refresh opens the session again under its number and reads the table.
    boxes->clear();
    RefreshMainMenuRights();
    EXPECT_FALSE(gbMainSessionLost);
    EXPECT_EQ(giDBConn, main);
    EXPECT_FALSE(SqlDead(main));
    EXPECT_EQ(enabledCommands(), Names{"cmdNewBusiness"});
    EXPECT_TRUE(gbRightNewBusiness);
    EXPECT_FALSE(gbRightCreateClient);
    EXPECT_EQ(gcolSqlConnections.size(), connections);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

// Rights kept after a failed reload are applied as a read applies them: DBA still takes policy
// maintenance away, whatever item comes after it.
TEST_F(MenuTest, AFailedReloadKeepsDbaTakingPolicyMaintenanceAway) {
    start({"DBA", "MTCOP"});
    ASSERT_FALSE(enabledCommands().contains("cmdPolicyMaint"));
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    RefreshMainMenuRights();
    engine::clearFaults(server->place());
    EXPECT_EQ(boxes->texts().filter("Error retrieving security details from TACCESS").size(), 1) << allBoxes().toStdString();
    EXPECT_TRUE(enabledCommands().contains("cmdAdmin"));
    EXPECT_FALSE(enabledCommands().contains("cmdPolicyMaint"));
}

TEST_F(MenuTest, NoRightsGroupOpensNothingAndClearsTheFlags) {
    start({"CreateClient"});
    const qsizetype connections = gcolSqlConnections.size();
    gstrGroupID.clear();
    gbRightPolicyNoOverride = true;
    EXPECT_FALSE(LoadMenuRights());
    EXPECT_FALSE(gbRightCreateClient);
    EXPECT_FALSE(gbRightPolicyNoOverride);
    EXPECT_EQ(gcolSqlConnections.size(), connections);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(MenuTest, RightsThatCannotBeReadAreReported) {
    start({"NewBusiness"});
    ClearRightFlags();
    DisableMainMenu();
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(ReadMenuRights(giDBConn));
    EXPECT_EQ(boxes->texts().filter("Error retrieving security details from TACCESS").size(), 1) << allBoxes().toStdString();
    EXPECT_FALSE(gbRightNewBusiness);
    EXPECT_TRUE(enabledCommands().isEmpty());

    boxes->clear();
    giSqlConn = giDBConn;
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(Ensure_IsAllowed("NewBusiness"));
    EXPECT_EQ(boxes->texts().filter("Error retrieving security details from TACCESS").size(), 1) << allBoxes().toStdString();
    engine::clearFaults(server->place());
}

TEST_F(MenuTest, EnsureIsAllowedAsksForOneItemExactly) {
    start({"MTCOP", "ViewAllPolicy"});
    giSqlConn = giDBConn;
    EXPECT_TRUE(Ensure_IsAllowed("ViewAllPolicy"));
    EXPECT_TRUE(Ensure_IsAllowed("MTCOP"));
    EXPECT_FALSE(Ensure_IsAllowed("mtcop"));
    EXPECT_FALSE(Ensure_IsAllowed("DPRequestDelete"));
    EXPECT_FALSE(Ensure_IsAllowed("x' OR '1'='1"));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

}  // namespace
}  // namespace koru::test
