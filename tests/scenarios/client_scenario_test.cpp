// The road of a new client as an underwriter walks it: searched for first, typed in with a
// China address and its producer, saved as an active client of the office, then new business
// for it on the general information, its policy details chosen, and Next >> on to rating.
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class ClientScenario : public ScenarioTest {
protected:
    void openClientSearch() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        clickOn("frmMain", "cmdClientGrp");
        ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
    }
    QString clientNo;
};

TEST_F(ClientScenario, ANewOrganisationWithAChinaAddressThenNewBusinessForIt) {
    openClientSearch();
    ASSERT_EQ(focusName(), "txtLName");
    // Its producer is the demo agent.
    ASSERT_NO_FATAL_FAILURE(startNewOrganisation("Harbour Logistics", "1", "88 Century Avenue"));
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

    // The submission gateway has received two submissions of the client for the property product.
    for (const char* number : {"S26000000201", "S26000000202"})
        server->sql("KORU", QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd) "
                                           "VALUES ('%1', '%2', 'PRP01')")
                                .arg(QLatin1String(number), clientNo));

    // New business for it: the general information, its number typed, a product and a producer.
    clickOn("frmClientLookA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    clickOn("frmGInfoML", "txtClientID");
    x.type(clientNo);
    x.key("Tab");
    x.key("t", {"Alt"});
    // Property All Risks, the first of the list by name.
    clickOn("frmGInfoML", "cmbProdList");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
    x.key("Home");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
    x.key("u", {"Alt"});  // Producer Information
    // The client's producer is not on the policy yet: added in the producer grid by its code.
    // It takes the whole production share.
    ASSERT_NO_FATAL_FAILURE(addProducerWithWholeShare("1"));

    // What only the policy details give: the sub-branch, the department, the payment mode and the
    // submission, chosen there.
    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(pickPolicyDetails("S26000000202"));
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    clickOn("frmPolicyDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();

    // Next >> now saves the WIP and goes on to rating.
    clickOn("frmGInfoML", "cmdGenLnOK");
    // The producer earns no commission on it, and the user says that is so.
    EXPECT_EQ(answerBox("Escape"), "The producers have no commission. Do you want to check the commission?");
    // Saved; the reminder of the client's missing CRM details does not hold it up.
    EXPECT_EQ(answerBox(), "The client has no CRM details yet. Please complete them on the client information.");
    // A new WIP's rating screen asks its own Add Location: the product's location screen opens, and
    // is closed without a location for now.
    ASSERT_TRUE(waitForWindow("frmLocationSEA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickToLeave("frmLocationSEA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const auto wip = server->sql("KORU", "SELECT wip_no, sub_branch_cd, dept_cd, payment_mode_cd, submission_no, "
                                         "issue_sub_office_cd FROM tpolicyw WHERE client_no = '" + clientNo + "'");
    ASSERT_EQ(wip.rows.size(), 1);
    const QString wipNo = wip.rows[0][0].toString().trimmed();
    EXPECT_EQ(wip.rows[0][1].toString().trimmed(), "02");
    EXPECT_EQ(wip.rows[0][2].toString().trimmed(), "10");
    EXPECT_EQ(wip.rows[0][3].toString().trimmed(), "3");
    EXPECT_EQ(wip.rows[0][4].toString().trimmed(), "S26000000202");
    EXPECT_EQ(wip.rows[0][5].toString().trimmed(), "01");
    // The chosen submission is linked to the WIP, the other one stays open.
    EXPECT_EQ(sqlValue("SELECT wip_no FROM tsubmission WHERE submission_no = 'S26000000202'").trimmed(), wipNo);
    EXPECT_EQ(sqlValue("SELECT COALESCE(wip_no, '') FROM tsubmission WHERE submission_no = 'S26000000201'"), "");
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

// A new client's default producer picked through the producer search started from its name box,
// with a commission in percent.
TEST_F(ClientScenario, TheDefaultProducerOfANewClientPickedFromTheProducerSearch) {
    openClientSearch();
    ASSERT_NO_FATAL_FAILURE(startNewOrganisation("Harbour Cranes"));

    const auto infoText = [](const char* name) {
        return Look<QString>([name] { return control("frmThClientInfo", QString::fromLatin1(name))->property("text").toString(); });
    };
    // The letter typed in the name box starts the search with it; the box itself stays empty.
    clickOn("frmThClientInfo", "txtPName_0");
    x.type("Z");
    ASSERT_NO_FATAL_FAILURE(pickProducerZhang());
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(infoText("txtPName_0"), "Zhang, Wei");
    EXPECT_EQ(infoText("txtPCode_0"), "1");

    // 150 percent is refused on leaving the box and kept for correcting; 15 passes.
    clickOn("frmThClientInfo", "optPct_0");
    clickOn("frmThClientInfo", "txtProdComm_0");
    x.type("150");
    x.key("Tab");
    EXPECT_EQ(answerBox(), "The commission percentage must be from 0 to 100.");
    ASSERT_TRUE(waitUntil([&] { return focusName() == "txtProdComm_0"; })) << focusName().toStdString();
    EXPECT_TRUE(infoText("txtProdComm_0").startsWith("150")) << infoText("txtProdComm_0").toStdString();
    x.key("a", {"Control"});
    x.type("15");
    x.key("Tab");
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("default-producer");
    clickOn("frmThClientInfo", "cmdCancel");
    answerBox("Return");
}

}  // namespace
}  // namespace koru::test
