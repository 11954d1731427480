// Program start: the command line, the single instance, the gateways and the whole start-up from
// the settings to the main session.
#include "shell/startup.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/jobs/bind_worker.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "shell/LogIn_cr.h"
#include "tests/shell/menu_fixture.h"
#include "tests/shell/shell_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QLockFile>

#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Pure splitting of a text, so it needs no fixture, server or settings. It covers the rule the
// start-up tests below lean on when they build gstrCommandLine from a server place, a login and a
// password.
TEST(CommandLine, WordsFillDatabaseServerUserAndThePassword) {
    struct Case {
        QString line;
        QString database, server, user, password;
    };
    // Runs of spaces count as one separator ahead of the first three words; what follows the third
    // is the password in one piece, so "KORU OFFICE jsmith two words" gives "two words". Missing
    // words leave their fields empty. A lone "-" comes back as it stands, and the start-up decides
    // later that it means asking for the password.
    const std::vector<Case> cases = {
        {"KORU OFFICE jsmith secret", "KORU", "OFFICE", "jsmith", "secret"},
        {"KORU  OFFICE   jsmith secret", "KORU", "OFFICE", "jsmith", "secret"},
        {"KORU OFFICE jsmith two words", "KORU", "OFFICE", "jsmith", "two words"},
        {"KORU OFFICE jsmith", "KORU", "OFFICE", "jsmith", ""},
        {"KORU OFFICE jsmith -", "KORU", "OFFICE", "jsmith", "-"},
        {"KORU", "KORU", "", "", ""},
        {"   ", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const CommandLineLogin l = SplitCommandLine(c.line);
        EXPECT_EQ(l.database, c.database);
        EXPECT_EQ(l.server, c.server);
        EXPECT_EQ(l.userId, c.user);
        EXPECT_EQ(l.password, c.password);
    }
}

// StartShellTest leaves the server, database, login and password globals empty, so the values
// these tests find in them after a start were put there by the start itself.
class StartupTest : public StartShellTest {
public:
    void SetUp() override {
        StartShellTest::SetUp();
        // The base SetUp must run first, because it creates the server asked here. The words are
        // joined without quotes and split again at spaces, so the place and the login name must
        // hold no space.
        gstrCommandLine = "KORU " + server->place() + " " + server->user() + " " + server->password();
        // The rights group the sign-on context would have given; the start needs one.
        gstrGroupID = "UW";
        // The language selection is accepted and any other modal dialog is answered with Rejected.
        // A test that expects the password dialog has to install its own handler after SetUp.
        forms::setModalHandler(withLanguageSelect());
    }
};

TEST_F(StartupTest, CommandLineStartReachesTheMainSessionThroughTheLoginChecks) {
    ASSERT_TRUE(InitializeApplication()) << allBoxes().toStdString();
    EXPECT_TRUE(gbLoginComplete);
    EXPECT_TRUE(gbMainSessionOpen);
    EXPECT_NE(giDBConn, 0);
    // Statements run on the current connection, so after the start it has to be the main session's
    // and not the login's, which is closed by then.
    EXPECT_EQ(giSqlConn, giDBConn);
    EXPECT_EQ(gstrMainUser, server->user());
    EXPECT_EQ(gstrEnsureUserID, server->user());
    EXPECT_EQ(gstrMainDatabase, "KORU");
    EXPECT_EQ(gstrCrLf, "\r\n");
    // Ten blanks, not an empty text: the count comes first in this constructor.
    EXPECT_EQ(gstrRefNo, QString(10, u' '));
    // The login connection was closed when the main session took over.
    EXPECT_EQ(gcolSqlConnections.size(), 1);
    // The fixture's end-program seam counts the calls here instead of ending the test process.
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

// On an embedded server the program binds what is posted, from the start to its end; a shared
// server has koru-admin worker for that.
TEST_F(StartupTest, AnEmbeddedServerGetsItsBindWorkerUntilTheProgramEnds) {
    ASSERT_TRUE(InitializeApplication()) << allBoxes().toStdString();
    // SQLite is the embedded store. On another store the worker must not run, and the posting
    // below is skipped because nothing in this process would bind it.
    const bool embedded = sessionStore() == TestStore::SQLite;
    EXPECT_EQ(jobs::embeddedBindWorkerRunning(), embedded);
    if (embedded) {
        // The rows below belong together through WIP 4711, iteration 1, policy P0001 and product
        // PRP01. Changing one of these values in a single statement breaks the bind.
        sql("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd, product_cd) "
            "values ('001', '4711', '1', 'P0001', 'NS', 'PRP01')");
        sql("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) "
            "values ('001', '4711', '1', 'P0001')");
        // A WIP the bind takes: its worksheet, and the poster's authority for its product.
        sql("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm) "
            "values ('4711', '1', 0, 0, 0, 0, 'P', 'Policy')");
        sql("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, rated_fg) "
            "values ('4711', '1', 1, 1, 1, 1, 'C', 'Fire', 'Y')");
        sql("insert into tproduqt (ref_group_cd, userid_cd, product_cd) values ('CHN001', " + userLiteral() +
            ", 'PRP01')");
        // The poster's group issues new business.
        sql("insert into taccess (ref_group_cd, group_id, app_name, item_name) values ('CHN001', 'UW', 'KORU', "
            "'NewBusiness')");
        // The user posts its own bind.
        ASSERT_EQ(ExecuteSQLCommand("exec cl_cr_tclntsvr_pri 'CHN001', '4711', '1', 'B', '1', 'N', 'NS', " +
                                    userLiteral() +
                                    ", 0, '', 'A ', 'NB', 'P0001', 0, 0, '000000', '10', 'N', 'Bind', '001', "
                                    "'03/15/2026', '03/15/2026'"),
                  1);
        // The post and the rows it depends on are written before the wake, since the worker may
        // take up the request at once.
        jobs::wakeEmbeddedBindWorker();
        // Without a row this gives an empty text, which is not "N": the wait below then ends at
        // once and the check after it fails, instead of running to the limit.
        const auto bindCode = [this] {
            const auto r = server->sql("select bind_cd from tclntsvr where wip_no = '4711'");
            return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString();
        };
        // The worker runs beside the test, so the result is polled: at most 500 pauses of 10 ms,
        // about 5 seconds plus the queries. The wait ends as soon as the code is no longer "N",
        // whatever it became.
        for (int i = 0; i < 500 && bindCode() == u"N"; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(bindCode(), "Y");
    }
    // Closed here and not left to TearDown, so that the worker's end can be checked. On a shared
    // server the check holds too, as no worker was started.
    CloseDatabaseLibrary();
    EXPECT_FALSE(jobs::embeddedBindWorkerRunning());
}

TEST_F(StartupTest, FailedLoginNeverOpensTheMainSession) {
    // There is no WHERE, so each profile in the table is suspended. It has to follow SetUp, which
    // writes the tester's row with "N".
    sql("update tuserid set user_suspend_fg = 'Y'");
    EXPECT_FALSE(InitializeApplication());
    EXPECT_FALSE(gbMainSessionOpen);
    EXPECT_EQ(giDBConn, 0);
    EXPECT_TRUE(boxShown("User has been suspended!"));
}

TEST_F(StartupTest, MissingPasswordIsAskedForAndNeverTakenFromTheLine) {
    gstrCommandLine = "KORU " + server->place() + " " + server->user() + " -";
    // Counts the dialogs that are not the language selection, which the wrapper answers itself.
    // One means that the password was asked for once and nothing else was.
    int asked = 0;
    forms::setModalHandler(withLanguageSelect([&](QWidget* dialog) {
        ++asked;
        dialog->findChild<QLineEdit*>("txtPassword")->setText(server->password());
        return int(QDialog::Accepted);
    }));
    ASSERT_TRUE(InitializeApplication()) << allBoxes().toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(gstrMainPassword, server->password());

    // A second start within one test needs a fresh session and server. SetUp also puts back the
    // full command line and its own handler, so both are replaced after it. The framework's final
    // TearDown then pairs with this SetUp.
    TearDown();
    SetUp();
    gstrCommandLine = "KORU " + server->place() + " " + server->user();
    // Refuses the language selection as well as the password dialog, unlike the wrapped handler
    // above.
    forms::setModalHandler([](QWidget*) { return int(QDialog::Rejected); });
    EXPECT_FALSE(InitializeApplication());
    EXPECT_EQ(giDBConn, 0);
}

TEST_F(StartupTest, TheGatewaysStartAndReadTheOfficesDataAsTheSignedOnLogin) {
    // The settings are read during the start, so the gateway entries have to be in the file before
    // InitializeApplication.
    ini("CL", "UseOrvaneGateway", "YES");
    ini("CL", "UseDURLGateway", "YES");
    ini("CL_Components", "OrvaneServer", "Orvane01");
    ASSERT_TRUE(InitializeApplication());
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
    EXPECT_TRUE(gobjCORBAFactory);
    // The submission gateway is local, and reads the office's submissions as the signed-on login.
    ASSERT_TRUE(gobjOrvaneConnection);
    // The server name from the settings closes the gateway's name in lower case: "Orvane01"
    // becomes "orvane01".
    EXPECT_EQ(gobjOrvaneConnection->Gateway(), "OrvaneGtwBroker.OrvaneGtw::OrvaneSrv:orvane01");
    // Inserted after the gateway was connected, so the details must come from the table at the
    // time of the call.
    server->sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, client_nm) VALUES ('S1', '', 'P', 'A')");
    gateways::Submission s;
    QString refusal;
    EXPECT_TRUE(gobjOrvaneConnection->GetSubmissionDetails("S1", s, &refusal)) << refusal.toStdString();
    EXPECT_EQ(s.ClientName, "A");
    // So does the loss-history gateway its requests.
    ASSERT_TRUE(gobjDURLConnection);
    server->sql("INSERT INTO tdurlreq (request_no, status_txt, client_nm) VALUES (7, 'ACCEPTED', 'B')");
    gateways::DURLRequest request;
    request.Load(7, gobjDURLConnection.get(), nullptr);
    EXPECT_EQ(request.ClientName, "B");
    EXPECT_EQ(request.Status, "ACCEPTED");
}

TEST_F(StartupTest, WithoutGatewaysNoFactoryIsTried) {
    ASSERT_TRUE(InitializeApplication());
    // The SetUp chain writes neither gateway switch, so a missing entry has to count as off,
    // without a box.
    EXPECT_FALSE(gobjCORBAFactory);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
}

TEST_F(StartupTest, EmptyServerEntryEndsTheStartUpBeforeAnyConnection) {
    // Replaces the "OFFICE" written by SetUp. The command line still names a server, which shows
    // that the entry is required even then.
    ini("KORU", "ServerName", QString());
    EXPECT_FALSE(InitializeApplication());
    EXPECT_EQ(boxes->texts(), QStringList({"Entry ServerName in XQ5.INI can't be NULL"}));
    EXPECT_EQ(giSqlConn, 0);
    EXPECT_FALSE(gbLoginComplete);
}

TEST_F(StartupTest, SecondInstanceIsRefused) {
    // Taking and releasing the lock first proves that it was free, so the refusals below come from
    // the other holder.
    ASSERT_TRUE(AcquireInstanceLock());
    ReleaseInstanceLock();
    // The name must match the program's own lock file, or the two would not collide. It carries
    // the user's id: for id 1000 it is koru-1000.lock.
    QLockFile other(windir->file(QStringLiteral("koru-%1.lock").arg(::getuid())));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_FALSE(AcquireInstanceLock());
    EXPECT_FALSE(Main());
    // Two attempts were refused but there is one box: AcquireInstanceLock just returns false, and
    // Main does the telling.
    EXPECT_EQ(boxes->texts(), QStringList({ProgramTitle() + " is already running"}));
    EXPECT_FALSE(forms::isLoaded("frmCopyForm"));
    other.unlock();
    EXPECT_TRUE(AcquireInstanceLock());
}

TEST_F(StartupTest, MainLoadsTheStartUpScreenAndShowsTheMainWindow) {
    // The policy-number override comes from the rights, never from the start flags.
    grant({"PolicyNoOvwerride"});
    ASSERT_TRUE(Main()) << allBoxes().toStdString();
    // The start-up screen stays loaded but hidden once the main window is up.
    QWidget* copy = forms::loadedScreen("frmCopyForm");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isVisible());
    QWidget* main = forms::loadedScreen("frmMain");
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(gbRightPolicyNoOverride);
    EXPECT_EQ(gstrPolicyNoMode, "Y");
}

// Yes opens the outstanding list by name in place of the main menu; No, the main menu.
TEST_F(StartupTest, CoverNotesAnswerOpensTheOutstandingListInPlaceOfTheMainMenu) {
    const QString question = "Do you want to start with the outstanding cover notes and quotes?";
    for (const int answer : {int(forms::vbYes), int(forms::vbNo)}) {
        SCOPED_TRACE(answer);
        // Each answer gets its own server and session. The first round also discards what the
        // framework's SetUp had prepared.
        TearDown();
        SetUp();
        forms::registerScreen(QStringLiteral("frmCHNCovrNotesQuotes"), [] {
            auto* w = new QDialog;
            w->setObjectName(QStringLiteral("frmCHNCovrNotesQuotes"));
            forms::markLoaded(w);
            return w;
        });
        grant({"NewBusiness"});
        // The box is answered while Main runs, so the answer has to be queued before the call.
        boxes->queueAnswer(answer);
        ASSERT_TRUE(Main()) << allBoxes().toStdString();
        EXPECT_EQ(boxes->texts(), QStringList{question});
        EXPECT_EQ(boxes->boxes().first().buttons(), forms::vbYesNo);
        QWidget* list = forms::loadedScreen("frmCHNCovrNotesQuotes");
        // A list that was never loaded counts as not visible, which is what the answer No expects.
        EXPECT_EQ(list && list->isVisible(), answer == forms::vbYes);
        QWidget* main = forms::loadedScreen("frmMain");
        EXPECT_EQ(main && main->isVisible(), answer == forms::vbNo);
        if (list) forms::Unload(list);
        forms::unregisterScreen(QStringLiteral("frmCHNCovrNotesQuotes"));
    }
}

TEST_F(MenuTest, CommandLineStartWithoutARightsGroupSaysWhyItEnds) {
    // StartupTest sets "UW" in its SetUp for this reason: without a group the start must end with
    // a message and no main session.
    gstrGroupID.clear();
    EXPECT_FALSE(InitializeApplication());
    EXPECT_TRUE(boxShown("No rights group is known for this user")) << allBoxes().toStdString();
    EXPECT_FALSE(gbMainSessionOpen);
}

}  // namespace
}  // namespace koru::test
