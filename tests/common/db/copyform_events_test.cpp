// The control's Error and Message events: boxes, flags and the end of the program by number.
#include "common/db/copyform_events.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include <string>

namespace koru::test {
namespace KORU_FILE_NS {

using forms::vbCritical;
using forms::vbInformation;

class DatabaseEvents : public SessionTest {};

struct MessageCase {
    qint32 number;
    const char* text;
    const char* box;  // nullptr: no box
    int icon;
    bool deadlock = false;
};

TEST_F(DatabaseEvents, MessageRouting) {
    const MessageCase cases[] = {
        {1205, "Transaction was deadlocked", nullptr, 0, true},
        {241, "Syntax error converting datetime", "<46>", vbInformation},
        {242, "Out-of-range datetime", "<46>", vbInformation},
        {5701, "Changed database context to 'KORU'.", nullptr, 0},
        {4002, "Login failed.", nullptr, 0},
        {5703, "Changed language setting", nullptr, 0},
        {208, "Invalid object name 'x'.   ", "<57> 208: Invalid object name 'x'.", vbCritical},
        {20000, "anything", nullptr, 0},
        {100000, "anything", nullptr, 0},
        {100123, "ignored", "<123>", vbCritical},
        {101035, "ignored", nullptr, 0},
        {100775, "ignored", nullptr, 0},
        {999999, "Fatal  ", "<57> 999999: Fatal", vbCritical},
        {130005, "Range  ", "<57> 130005: Range", vbCritical},
        {50000, "2126 Policy ABC  ", " 50000: <2126> Policy ABC", vbCritical},
        {50000, "2117 detail", " 50000: <2117> detail<2118>", vbCritical},
        {50000, "2094", " 50000: <2094> ", vbCritical},
        {50000, "1481 more words", " 50000: <1481>", vbCritical},
        {50000, "Cannot save the row  ", " 50000: Cannot save the row", vbCritical},
        {50000, "   123abc", " 50000: <123>", vbCritical},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + c.text);
        boxes->clear();
        gstrDeadlockFlag = "N";
        glLastSqlMessageNo = 0;
        frmCopyForm_vbsqlControl_Message_Core(c.number, c.text);
        EXPECT_EQ(glLastSqlMessageNo, c.number);
        EXPECT_EQ(glVbsqlMessageNo, c.number);
        EXPECT_EQ(gstrDeadlockFlag, c.deadlock ? "Y" : "N");
        if (!c.box) {
            EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
            continue;
        }
        ASSERT_EQ(boxes->boxes().size(), 1);
        const forms::RecordedBox& b = boxes->boxes().first();
        EXPECT_EQ(b.text, c.box);
        EXPECT_EQ(b.icon(), c.icon);
        EXPECT_EQ(b.buttons(), forms::vbOKOnly);
        EXPECT_EQ(b.title, "KORU");
    }
    EXPECT_EQ(programEnds, 0);
}

struct ErrorCase {
    qint16 code;
    const char* text;
    const char* box;
    bool ends;
    qint32 lastMessage;  // glLastSqlMessageNo afterwards (starts at 7)
};

TEST_F(DatabaseEvents, ErrorRouting) {
    const ErrorCase cases[] = {
        {10001, " lost ", "<620>: lost\r\n<1481>", true, 7},
        {10005, "DBPROCESS is dead", "<620>: DBPROCESS is dead\r\n<1481>", true, 7},
        {10007, "General SQL Server error", nullptr, false, 7},
        {10013, "Unknown", nullptr, false, 7},
        {20014, "Login incorrect.", "<1546>", false, 7},
        {20012, "Server unavailable", "<620>: 20012 Server unavailable", false, 20012},
        {-5, "odd", "<620>: -5 odd", false, -5},
    };
    forms::setDefaultTitle("DEFAULT");
    // Before the sign-on has finished there is nothing on the screens to keep.
    gbMainSessionOpen = false;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code));
        boxes->clear();
        programEnds = 0;
        glLastSqlMessageNo = 7;
        frmCopyForm_vbsqlControl_Error_Core(c.code, c.text);
        EXPECT_EQ(giVbsqlErrorNo, c.code);
        EXPECT_EQ(programEnds, c.ends ? 1 : 0);
        EXPECT_EQ(glLastSqlMessageNo, c.lastMessage);
        if (!c.box) {
            EXPECT_TRUE(boxes->boxes().isEmpty());
            continue;
        }
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->boxes().first().text, c.box);
        EXPECT_EQ(boxes->boxes().first().icon(), 0);
        EXPECT_EQ(boxes->boxes().first().title, "DEFAULT");
    }
    forms::setDefaultTitle(QString());
}

TEST_F(DatabaseEvents, FatalErrorBeforeTheSignOnClosesEverything) {
    gbMainSessionOpen = false;
    frmCopyForm_vbsqlControl_Error_Core(10005, "dead");
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(gcolSqlConnections.isEmpty());
    EXPECT_FALSE(gobjSpareSqlConnection);
}

TEST_F(DatabaseEvents, LoginErrorMarksTheLoginScreen) {
    QWidget login;
    login.setObjectName("frmLogin");
    forms::markLoaded(&login);
    auto* panel = new QWidget(&login);
    panel->setObjectName("panMessage1");
    frmCopyForm_vbsqlControl_Error_Core(20014, "Login incorrect.");
    EXPECT_EQ(forms::Tag(panel), "1");
    EXPECT_EQ(programEnds, 0);
}

TEST_F(DatabaseEvents, RefusedPolicyNumberReopensThePolicyNumberBox) {
    QWidget screen;
    screen.setObjectName("frmGetPolNo");
    forms::markLoaded(&screen);
    auto* box = new QLineEdit(&screen);
    box->setObjectName("txtPolicyNo");
    frmCopyForm_vbsqlControl_Message_Core(20999, "Error: Policy number 123 already used");
    EXPECT_EQ(forms::Tag(box), "1");
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes().first().text,
              "Policy number 123 already used\r\n Please, insert a new Policy Number");
    EXPECT_EQ(boxes->boxes().first().icon(), vbCritical);

    // Without a capital P the whole text is shown.
    boxes->clear();
    frmCopyForm_vbsqlControl_Message_Core(20999, "number refused  ");
    EXPECT_EQ(boxes->boxes().first().text, "number refused\r\n Please, insert a new Policy Number");
}

// The events come from the real server, inside the call that caused them.
TEST_F(DatabaseEvents, ServerMessagesArriveDuringTheCall) {
    registerTestProcedures();
    glLastSqlMessageNo = 0;
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_raise 50000, '2126 WIP 0000000042'"), 1);
    EXPECT_EQ(glLastSqlMessageNo, 50000);
    EXPECT_EQ(boxes->texts(), QStringList{" 50000: <2126> WIP 0000000042"});
    ASSERT_EQ(SqlResults(giDBConn), 1);
}

// The server goes away under the main session and is there again: one box says the step was not
// carried out and the screens are kept; the next command goes on the session made meanwhile, under
// the same connection number.
TEST_F(DatabaseEvents, ALostMainSessionIsSaidOnceAndTheNextCommandSignsOnAgain) {
    registerTestProcedures();
    const qint16 number = giDBConn;
    engine::injectFault(server->place(), engine::Fault::DropConnection);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 0);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 1);
    EXPECT_EQ(programEnds, 0);
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    const QString said = boxes->boxes().first().text;
    EXPECT_TRUE(said.startsWith("The connection to the server was lost. It is made again")) << said.toStdString();
    EXPECT_TRUE(said.contains("kept and was not saved; do it again")) << said.toStdString();
    EXPECT_FALSE(gbMainSessionLost);
    EXPECT_EQ(giDBConn, number);
    EXPECT_EQ(gcolSqlConnections.value(QString::number(giDBConn))->SqlUse().toUpper(), "KORU");
}

// While the server is down each action says so in one box, whatever number of commands it sends;
// once the server is back the next action signs on again and goes on without a box.
TEST_F(DatabaseEvents, WhileTheServerIsDownEachActionSaysSoOnce) {
    registerTestProcedures();
    const qint16 number = giDBConn;
    engine::injectFault(server->place(), engine::Fault::ServerDown);
    const auto action = [] {
        QCoreApplication::processEvents();
        const int first = ExecuteSQLCommand("exec koru_test_nothing");
        const int second = ExecuteSQLCommand("exec koru_test_count");
        return first + second;
    };
    EXPECT_EQ(action(), 0);
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("The connection to the server was lost. The server cannot be reached now"))
        << boxes->boxes()[0].text.toStdString();
    for (int i = 0; i < 2; ++i) {
        boxes->clear();
        EXPECT_EQ(action(), 0);
        ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes->boxes()[0].text.startsWith("The server still cannot be reached. What is on the screens is kept"))
            << boxes->boxes()[0].text.toStdString();
        EXPECT_TRUE(gbMainSessionLost);
    }

    engine::clearFaults(server->place());
    boxes->clear();
    EXPECT_EQ(action(), 2);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(gbMainSessionLost);
    EXPECT_EQ(giDBConn, number);
    EXPECT_EQ(programEnds, 0);
}

// A password the server no longer takes when signing on again: said, and asked for; Cancel stays
// off the server with the edits on the screens, and the next action asks again; the right one
// signs on and is kept for the spare and later sign-ons.
TEST_F(DatabaseEvents, APasswordChangedMeanwhileIsAskedForWhenSigningOnAgain) {
    registerTestProcedures();
    const qint16 number = giDBConn;
    const QString password = gstrMainPassword;
    gstrMainPassword = "not the password";
    engine::injectFault(server->place(), engine::Fault::DropConnection);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 0);
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("The connection to the server was lost. What is on the screens is kept"))
        << boxes->boxes()[0].text.toStdString();

    boxes->clear();
    boxes->queueInput("");
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 0);
    ASSERT_EQ(boxes->boxes().size(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->boxes()[0].text, "<1546>");
    EXPECT_EQ(boxes->boxes()[1].kind, forms::RecordedBox::Kind::Input);
    EXPECT_TRUE(boxes->boxes()[1].text.contains("did not take the password of " + gstrMainUser));
    EXPECT_TRUE(gbMainSessionLost);
    EXPECT_EQ(programEnds, 0);

    QCoreApplication::processEvents();
    boxes->clear();
    boxes->queueInput("still wrong");
    boxes->queueInput(password);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 1);
    EXPECT_EQ(boxes->texts().count("<1546>"), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->boxes().size(), 4);
    EXPECT_FALSE(gbMainSessionLost);
    EXPECT_EQ(gstrMainPassword, password);
    EXPECT_EQ(giDBConn, number);
    EXPECT_EQ(gcolSqlConnections.value(QString::number(giDBConn))->SqlUse().toUpper(), "KORU");
    boxes->clear();
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 1);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(programEnds, 0);
}

// The command that signs on again is answered as itself: what the new session said while it
// signed on (the database it changed to) is no refusal of the command, and its own still is.
TEST_F(DatabaseEvents, TheCommandThatSignsOnAgainIsJudgedByItsOwnAnswer) {
    registerTestProcedures();
    const struct {
        const char* command;
        bool accepted;
    } cases[] = {
        {"exec koru_test_count", true},
        {"exec koru_test_raise 50000, 'Cannot save the row'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        engine::injectFault(server->place(), engine::Fault::DropConnection);
        EXPECT_FALSE(SendCommandAccepted("exec koru_test_nothing"));
        ASSERT_TRUE(gbMainSessionLost);
        QVector<QStringList> rows;
        EXPECT_EQ(ReadAcceptedCommandRows(c.command, &rows), c.accepted);
        EXPECT_FALSE(gbMainSessionLost);
        EXPECT_EQ(glLastSqlMessageNo, c.accepted ? 0 : 50000);
        boxes->clear();
    }
}

// Another connection lost while the main session works: said, that step fails, the program goes
// on and the main session is not signed on again.
TEST_F(DatabaseEvents, AnotherLostConnectionIsSaidAndTheProgramGoesOn) {
    registerTestProcedures();
    gbMainSessionOpen = true;
    frmCopyForm_vbsqlControl_Error_Core(10005, "DBPROCESS is dead or not enabled.");
    EXPECT_EQ(programEnds, 0);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes().first().text.startsWith("<620>: DBPROCESS is dead"));
    EXPECT_TRUE(boxes->boxes().first().text.contains("the step was not carried out"));
    EXPECT_FALSE(gbMainSessionLost);
    const qint16 number = giDBConn;
    const SqlConnection before = gcolSqlConnections.value(QString::number(number));
    boxes->clear();
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 1);
    EXPECT_EQ(gcolSqlConnections.value(QString::number(number)), before);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// A session lost in the middle of a transaction is not replaced until the transaction has ended:
// its later steps fail rather than land on a new session outside it.
TEST_F(DatabaseEvents, ALostSessionIsNotReplacedInsideATransaction) {
    registerTestProcedures();
    ASSERT_TRUE(SQLTransaction(0));
    engine::injectFault(server->place(), engine::Fault::DropConnection);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 0);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 0);
    EXPECT_FALSE(SQLTransaction(2));
    EXPECT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_nothing"), 1);
    EXPECT_EQ(programEnds, 0);
}

}  // namespace
}  // namespace koru::test
