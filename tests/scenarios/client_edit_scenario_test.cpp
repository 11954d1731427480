// Edits abandoned on the client screen stay abandoned: Escape asks as Cancel does and the next
// client opened shows its own data.
#include "tests/scenarios/scenario_fixture.h"
#include "tests/support/qt_print.h"

#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace {

class ClientEditScenario : public ScenarioTest {
protected:
    // From the client search: a client found by its name and opened with the keyboard.
    void openClient(const QString& lastName) {
        ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
        // A row chosen before left its names in the criteria.
        clickOn("frmClientLookA", "cmdClear");
        clickOn("frmClientLookA", "txtLName");
        x.type(lastName);
        x.key("Return");
        ASSERT_TRUE(waitUntil([] {
            return qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"))->rowCount() > 0;
        })) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_TRUE(tabTo("grdClientResult", 8));
        ASSERT_TRUE(waitUntil([] { return control("frmClientLookA", "cmdView")->isEnabled(); }, 5000));
        x.key("Return");
        ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString();
    }
    static QString shown(const char* box) {
        return Look<QString>([box] { return control("frmThClientInfo", box)->property("text").toString(); });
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

}  // namespace
}  // namespace koru::test
