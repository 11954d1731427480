// A user changes an organisation's SIC on its additional information, saves the client and
// finds the new SIC when the client is opened again; on the policy details of a new business the
// user adds an additional insured through the client search and enters the international
// business information.
#include "tests/scenarios/road_fixture.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "newbusiness/ginfo_globals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Plays a user at the running program by mouse and keyboard and compares what the screens show
// with what the database holds. The first scenario follows a client's SIC from the additional
// information through the client's own save and back. The others work on a new all-risks policy:
// an additional insured and the international business details, then the named insured's data. A
// step waits for its window before the next input is sent, and failed waits print the active
// window and any message box text.
class AdditionalInfoScenario : public ScenarioTest {
protected:
    // Returns the code stored with the chosen entry, not its visible text. A missing list or no
    // choice gives an empty string, so the comparison fails instead of the access crashing.
    static QString chosenSic() {
        return Look<QString>([] {
            auto* list = qobject_cast<QComboBox*>(control("frmOrgGroupDetail", "cmbSIC"));
            return list && list->currentIndex() >= 0 ? list->currentData().toString().trimmed() : QString();
        });
    }
    // An assertion here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void openAdditionalInfo() {
        clickOn("frmThClientInfo", "cmdAddInsInfo");
        ASSERT_TRUE(waitForWindow("frmOrgGroupDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(AdditionalInfoScenario, ANewSicIsSavedWithTheClientAndShownWhenItIsOpenedAgain) {
    const QString name = sqlValue("SELECT last_name FROM tclient WHERE client_no = '8000002'").trimmed();
    // The starting code is asserted, so the 4225 found later can only come from the change made on
    // the screen.
    ASSERT_EQ(sqlValue("SELECT sic_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "4212");
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdClientGrp");
    ASSERT_NO_FATAL_FAILURE(openClient(name));
    ASSERT_NO_FATAL_FAILURE(openAdditionalInfo());
    EXPECT_EQ(chosenSic(), "4212");

    // The entry is picked by its text; the check below shows that it carries the code 4225.
    ASSERT_NO_FATAL_FAILURE(pick("frmOrgGroupDetail", "cmbSIC", "General"));
    EXPECT_EQ(chosenSic(), "4225");
    // OK on this screen only hands the SIC back to the client screen. The table changes with that
    // screen's own OK, so the old code must still be stored in between.
    clickToLeave("frmOrgGroupDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT sic_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "4212")
        << "nothing is stored before the client is saved";

    clickOn("frmThClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT sic_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "4225");
    // Columns the user did not touch are read too, as saving the client must not lose them.
    EXPECT_EQ(sqlValue("SELECT industry_class_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "TRN");
    EXPECT_EQ(sqlValue("SELECT employee_count FROM tclient WHERE client_no = '8000002'").trimmed(), "850");

    // Opened again from the client search, so the code shown has to come from the saved client.
    ASSERT_NO_FATAL_FAILURE(openClient(name));
    ASSERT_NO_FATAL_FAILURE(openAdditionalInfo());
    EXPECT_EQ(chosenSic(), "4225");
    clickToLeave("frmOrgGroupDetail", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmThClientInfo"));
}

class PolicySideScreensScenario : public RoadScenario {};

TEST_F(PolicySideScreensScenario, AnAdditionalInsuredPickedAndTheIntlBusinessEnteredAreStored) {
    prepareAllRisksClient();
    // International business needs the organisation's D&B number.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tclient SET duns_no = '65-111-2222', client_type_cd = '04' WHERE client_no = "
                               "'8000003'"),
                {});
    ASSERT_NO_FATAL_FAILURE(newAllRisksBusinessWithProducer());
    // The number of the policy in work is kept here, because the later queries find its rows by
    // it.
    const QString wip = Look<QString>([] { return gstrRefNo.trimmed(); });
    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();

    clickOn("frmPolicyDetail", "cmdAddlInsu");
    ASSERT_TRUE(waitForWindow("frmClientAdditionalInsuranceDetail")) << activeWindow().toStdString() << " "
                                                                     << boxText().toStdString();
    clickInto("frmClientAdditionalInsuranceDetail", "txtClientName");
    // Typing in the name field brings up the client search, and Return then runs it there.
    x.type("Great Wall");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
    x.key("Return");
    // The list fills some time after the key press. Grid, row and cell are tested before use
    // because the condition is also tried while they do not exist yet, and the click below relies
    // on the client being in row 0.
    ASSERT_TRUE(waitUntil([] {
        auto* grid = qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"));
        return grid && grid->rowCount() > 0 && grid->item(0, 1) && grid->item(0, 1)->text().trimmed() == "8000002";
    })) << boxText().toStdString();
    x.click(cellAt("frmClientLookA", "grdClientResult", 0, "Client No"));
    clickOn("frmClientLookA", "cmdSelect");
    ASSERT_TRUE(waitForWindow("frmClientAdditionalInsuranceDetail")) << activeWindow().toStdString() << " "
                                                                     << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] {
        auto* grid = qobject_cast<QTableWidget*>(control("frmClientAdditionalInsuranceDetail", "grdAddlInsured"));
        return grid && grid->rowCount() == 1 && grid->item(0, 0)->text() == "8000002";
    }, 5000));
    // The insured was picked through the same search that serves the policy's own client. The
    // record in work must still be 8000003, or the rest of the policy would go on with the wrong
    // client.
    EXPECT_EQ(Look<QString>([] { return gClientRecord.ClientId.trimmed(); }), "8000003")
        << "the policy's client stays in work";
    clickToLeave("frmClientAdditionalInsuranceDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // OK on the detail screen has already stored the insured under this policy's number; the query
    // passes over a row with sequence 0.
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT client_no FROM taddinsdw WHERE wip_no = '%1' AND seq_no > 0").arg(wip))
                  .trimmed(),
              "8000002");

    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbManagerCd", "International - Broker"));
    // The button becomes available only after the manager is chosen, and a click sent before that
    // would be lost.
    ASSERT_TRUE(waitUntil([] { return enabled("frmPolicyDetail", "cmdIntlBusInfo"); }, 5000)) << boxText().toStdString();
    clickOn("frmPolicyDetail", "cmdIntlBusInfo");
    ASSERT_TRUE(waitForWindow("frmIntlBusinessDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(pick("frmIntlBusinessDetail", "cmbMethod", "Local"));
    ASSERT_NO_FATAL_FAILURE(typeInto("frmIntlBusinessDetail", "txtRequestNo", "REQ-77"));
    clickToLeave("frmIntlBusinessDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The entry chosen as Local is stored as the code LC.
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT pay_method_cd FROM tintlbusw WHERE wip_no = '%1'").arg(wip)).trimmed(),
              "LC");
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT request_no FROM tintlbusw WHERE wip_no = '%1'").arg(wip)).trimmed(),
              "REQ-77");
}

// Insured Data on the general information's Policy menu edits the client in work and saves it.
TEST_F(PolicySideScreensScenario, InsuredDataFromThePolicyMenuSavesTheNamedInsured) {
    prepareAllRisksClient();
    ASSERT_NO_FATAL_FAILURE(newAllRisksBusinessWithProducer());
    ASSERT_NO_FATAL_FAILURE(clickGInfoMenu("mnuPol", "mnuInsuredData"));
    ASSERT_TRUE(waitForWindow("frmInsuredData")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmInsuredData", "txtClientID"))->text(); }),
              "8000003");

    // A blank name is refused and nothing is saved.
    ASSERT_NO_FATAL_FAILURE(typeInto("frmInsuredData", "txtLastName", " "));
    clickOn("frmInsuredData", "cmdSave");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); })) << activeWindow().toStdString();
    // The box must be closed before the screen takes input again; the wait after it shows that the
    // refusal left the screen open.
    answerBox();
    ASSERT_TRUE(waitForWindow("frmInsuredData"));
    // Read from the table after the refusal, so it is the name still stored. Typing it back lets
    // the next save differ in the address alone.
    const QString name = sqlValue("SELECT last_name FROM tclient WHERE client_no = '8000003'").trimmed();
    ASSERT_NO_FATAL_FAILURE(typeInto("frmInsuredData", "txtLastName", name));

    ASSERT_NO_FATAL_FAILURE(typeInto("frmInsuredData", "txtAddress1", "88 Riverside Road"));
    clickToLeave("frmInsuredData", "cmdSave");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT address_line1 FROM taddrs WHERE client_no = '8000003' AND address_type_cd = '1'")
                  .trimmed(),
              "88 Riverside Road");
    // Saving must leave the policy's named insured as it was.
    EXPECT_EQ(Look<QString>([] { return gstrNamedInsuredNo.trimmed(); }), "8000003");
}

}  // namespace
}  // namespace koru::test
