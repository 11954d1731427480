// The road of a new client as an underwriter walks it: searched for first, typed in with a
// China address and its producer, saved as an active client of the office, then new business
// for it on the general information as far as Next >>.
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QTableWidget>

namespace koru::test {
namespace {

class ClientScenario : public ScenarioTest {
protected:
    void openClientSearch() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        clickOn("frmMain", "cmdClientGrp");
        ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
    }
    bool enabled(const QString& screenName, const QString& controlName) {
        return Look<bool>([&] {
            QWidget* c = control(screenName, controlName);
            return c && c->isEnabled();
        });
    }
    QString clientNo;
};

TEST_F(ClientScenario, ANewOrganisationWithAChinaAddressThenNewBusinessForIt) {
    openClientSearch();
    ASSERT_EQ(focusName(), "txtLName");
    x.type("Harbour Logistics");
    x.key("Return");
    EXPECT_EQ(answerBox(), "No client matches the search criteria.");
    // Create waits until the prospects were searched too.
    EXPECT_FALSE(enabled("frmClientLookA", "cmdCreate"));
    clickOn("frmClientLookA", "optSearch_1");
    clickOn("frmClientLookA", "txtLName");
    x.type("Harbour Logistics");
    x.key("Return");
    EXPECT_FALSE(answerBox().isEmpty());
    ASSERT_TRUE(waitUntil([] { return control("frmClientLookA", "cmdCreate")->isEnabled(); }));
    clickOn("frmClientLookA", "cmdCreate");
    ASSERT_TRUE(waitForWindow("frmLinkType"));
    x.key("Return");  // an organisation
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString();
    ASSERT_EQ(focusName(), "txtLastName");
    x.type("Harbour Logistics");
    // Its producer: the demo agent.
    clickOn("frmThClientInfo", "txtPCode_0");
    x.type("1");
    x.key("Tab");
    const QPoint line1 = cellAt("frmThClientInfo", "grdAddress", 0, "Address Line 1");
    ASSERT_GE(line1.x(), 0);
    x.click(line1);
    x.type("88 Century Avenue");
    x.key("Return");
    pick("frmThClientInfo", "cmbProvince", "Shanghai");
    pick("frmThClientInfo", "cmbCity", "Shanghai");
    pick("frmThClientInfo", "cmbDistrict", "Pudong");
    clickOn("frmThClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();

    // Kept as a client of the demo office: active, numbered after the demo's, with its codes.
    const auto row = server->sql("KORU", "SELECT client_no, client_status_fg FROM tclient WHERE last_name = "
                                         "'Harbour Logistics'");
    ASSERT_EQ(row.rows.size(), 1);
    clientNo = row.rows[0][0].toString().trimmed();
    EXPECT_GT(clientNo.toLongLong(), 8000008);
    EXPECT_EQ(row.rows[0][1].toString().trimmed(), "A");
    EXPECT_EQ(sqlValue("SELECT city_cd FROM taddrs WHERE client_no = '" + clientNo + "'").trimmed(), "3101");

    // New business for it: the general information, its number typed, a product, Next >>.
    clickOn("frmClientLookA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    clickOn("frmGInfoML", "txtClientID");
    x.type(clientNo);
    x.key("Tab");
    x.key("t", {"Alt"});
    pick("frmGInfoML", "cmbProdList", "Property");
    x.key("u", {"Alt"});  // Producer Information
    clickOn("frmGInfoML", "txtProducerCd");
    x.type("1");
    x.key("Tab");
    clickOn("frmGInfoML", "cmdGenLnOK");
    // Next >> checks what only the policy details screen can give for this new WIP; until that
    // screen exists the road ends here, with what was typed still on the screen.
    EXPECT_EQ(answerBox(), "Please choose the sub-branch on the policy details.");
    ASSERT_TRUE(waitForWindow("frmGInfoML"));
    EXPECT_EQ(Look<QString>([] { return control("frmGInfoML", "txtClientID")->property("text").toString(); }),
              clientNo);
}

// By the keyboard alone: a demo client found by its name and opened from the results.
TEST_F(ClientScenario, FoundAndOpenedWithTheKeyboard) {
    openClientSearch();
    ASSERT_EQ(focusName(), "txtLName");
    x.type("Zhou");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return control("frmClientLookA", "cmdView")->isEnabled() ||
                                      qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"))->rowCount() > 0; }));
    ASSERT_TRUE(tabTo("grdClientResult", 8));
    // Reached by Tab, a row is chosen and the commands for it are on.
    EXPECT_TRUE(waitUntil([this] { return control("frmClientLookA", "cmdView")->isEnabled(); }, 5000));
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return control("frmThClientInfo", "txtClientID")->property("text").toString(); }),
              "8000006");
}

}  // namespace
}  // namespace koru::test
