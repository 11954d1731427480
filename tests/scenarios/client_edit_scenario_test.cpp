// Edits abandoned on the client screen stay abandoned: Escape asks as Cancel does and the next
// client opened shows its own data. Edits not saved because the server went away stay on the
// screen, and the next OK saves them.
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "tests/support/qt_print.h"

#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class ClientEditScenario : public ScenarioTest {
protected:
    static QString shown(const char* box) {
        return Look<QString>([box] { return control("frmThClientInfo", box)->property("text").toString(); });
    }
    // The demo's client 8000001 open from the main menu, its work telephone typed over.
    void typeWorkPhoneOfFirstClient(const char* phone) {
        const QString name = sqlValue("SELECT last_name FROM tclient WHERE client_no = '8000001'").trimmed();
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        clickOn("frmMain", "cmdClientGrp");
        ASSERT_NO_FATAL_FAILURE(openClient(name));
        clickOn("frmThClientInfo", "txtWorkPhone");
        x.key("a", {"Control"});
        x.type(phone);
    }
};

TEST_F(ClientEditScenario, EscapeOnAnEditedClientAsksAndTheNextClientShowsItsOwnData) {
    const QString first = sqlValue("SELECT last_name FROM tclient WHERE client_no = '8000006'").trimmed();
    const QString second = sqlValue("SELECT last_name FROM tclient WHERE client_no = '8000001'").trimmed();
    const QString secondPhone = sqlValue("SELECT work_phone FROM tclient WHERE client_no = '8000001'").trimmed();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdClientGrp");
    ASSERT_NO_FATAL_FAILURE(openClient(first));
    ASSERT_EQ(shown("txtClientID"), "8000006");

    clickOn("frmThClientInfo", "txtWorkPhone");
    x.key("a", {"Control"});
    x.type("021-9999-0000");
    x.key("Escape");
    // The same question as Cancel; No keeps the screen and the edit.
    EXPECT_FALSE(answerBox("n").isEmpty());
    ASSERT_TRUE(waitForWindow("frmThClientInfo"));
    EXPECT_EQ(shown("txtWorkPhone"), "021-9999-0000");
    x.key("Escape");
    EXPECT_FALSE(answerBox("y").isEmpty());

    ASSERT_NO_FATAL_FAILURE(openClient(second));
    EXPECT_EQ(shown("txtClientID"), "8000001");
    EXPECT_EQ(shown("txtWorkPhone").trimmed(), secondPhone);
    EXPECT_NE(sqlValue("SELECT work_phone FROM tclient WHERE client_no = '8000006'").trimmed(), "021-9999-0000")
        << "nothing of the abandoned edit was saved";
}

// The server goes away while a client is open: OK says once that the connection was lost and
// keeps the screen with the edit; the next OK signs on again and saves it, and the search's row
// shows the telephone saved.
TEST_F(ClientEditScenario, ASaveAfterTheServerWentAwayKeepsTheEditAndTheNextOKSavesIt) {
    ASSERT_NO_FATAL_FAILURE(typeWorkPhoneOfFirstClient("021-5555-0101"));

    engine::injectFault(server->place(), engine::Fault::DropConnection);
    clickOn("frmThClientInfo", "cmdOK");
    const QString said = answerBox();
    EXPECT_TRUE(said.contains("The connection to the server was lost")) << said.toStdString();
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(shown("txtWorkPhone"), "021-5555-0101");
    EXPECT_NE(sqlValue("SELECT work_phone FROM tclient WHERE client_no = '8000001'").trimmed(), "021-5555-0101");

    clickOn("frmThClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT work_phone FROM tclient WHERE client_no = '8000001'").trimmed(), "021-5555-0101");
    const auto phoneInSearch = [] {
        return Look<QString>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmClientLookA", "grdClientResult"));
            for (int r = 1; g && r <= g->MaxRows(); ++r)
                if (g->TextMatrix(r, 2).trimmed() == "8000001") return g->TextMatrix(r, 6).trimmed();
            return QString();
        });
    };
    EXPECT_EQ(phoneInSearch(), "021-5555-0101");
}

// While the server is down each OK says so in one box and keeps the screen with the edit; once
// the server is back the next OK saves it.
TEST_F(ClientEditScenario, WhileTheServerIsDownEachOKSaysSoInOneBoxAndKeepsTheEdit) {
    ASSERT_NO_FATAL_FAILURE(typeWorkPhoneOfFirstClient("021-5555-0202"));

    engine::injectFault(server->place(), engine::Fault::ServerDown);
    const char* told[] = {"The server cannot be reached now", "The server still cannot be reached",
                          "The server still cannot be reached"};
    for (const char* words : told) {
        SCOPED_TRACE(words);
        clickOn("frmThClientInfo", "cmdOK");
        if (words == told[1]) shoot("server-down");
        const QString said = answerBox();
        EXPECT_TRUE(said.contains(words) && said.contains("kept and was not saved")) << said.toStdString();
        ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(shown("txtWorkPhone"), "021-5555-0202");
    }

    engine::clearFaults(server->place());
    clickOn("frmThClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT work_phone FROM tclient WHERE client_no = '8000001'").trimmed(), "021-5555-0202");
}

}  // namespace
}  // namespace koru::test
