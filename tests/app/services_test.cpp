// The services the program installs at start-up, as the libraries reach them: the worksheet's
// row add numbers out-of-sequence rows through the session's broker, a row removed from the work
// tables reaches the reinsurance component, and the submission import
// makes or finds its client through the client record.
#include "app/services.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/ospbroker.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "policy/selection/selection_ok.h"
#include "shell/submission_import.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddelete.h"
#include "worksheet/gridrow.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ProgramServicesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        server->sql(
            "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
            "VALUES ('4711', '1', 1, 0, 0, 0, 'L'), ('4711', '1', 1, 4, 0, 0, 'S')");
        gstrRefNo = "4711      ";
        gstrWipIterNo = "1 ";
        installProgramServices();
    }
    void TearDown() override {
        GridAddServiceHooks() = GridAddServices{};
        SetOSPPickListSource({});
        setOSPModeSeam({});
        GridDeleteNeighbours() = GridDeleteHooks{};
        SubmissionImportHooks() = SubmissionImportServices{};
        for (QWidget* w : forms::loadedScreens()) delete w;
        forms::unregisterScreen("frmGInfoML");
        SessionTest::TearDown();
    }
};

TEST_F(ProgramServicesTest, RowAddNumbersOutOfSequenceRowsThroughTheBroker) {
    // The first number opens the session of the WIP in work.
    const struct {
        qint16 candidate;
        const char* level;
        qint64 answer;  // the broker's, scripted; 0: its own
        qint16 number;
    } cases[] = {
        {1, "L", 0, 2},               // the next location, whatever the worksheet proposes
        {1, "L", 0, 3}, {2, "S", 0, 5},  // the broker's number above the one proposed
        {9, "S", 0, 9},               // the proposed one above the broker's
        {1, "R", 0, 1},
        {5, "S", 3, 5}, {1, "L", 7, 6},  // the broker's own answers
        {1, "S", 40000, -1},          // beyond a 16-bit number: a failure
        {1, "L", 32768, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.candidate) + " " + std::to_string(c.answer));
        gateways::OSPTestAnswers answers;
        if (c.answer != 0) answers.nextObjectNo = c.answer;
        gateways::setOSPTestAnswers(answers);
        boxes->clear();
        EXPECT_EQ(GetNextOSPObjectNo(c.candidate, c.level), c.number);
        EXPECT_EQ(boxes->texts(),
                  c.number == -1 ? QStringList{"Unable to get Next OSP Object Number"} : QStringList{});
        EXPECT_TRUE(gbOSPBrokerOpen) << "a number the broker cannot give leaves the session open";
    }
    gateways::setOSPTestAnswers({});
}

// The policy-add dialog's pick list is the broker's for the row in hand; the session's own
// broker offers what the product offers, less what is taken.
TEST_F(ProgramServicesTest, PickListComesFromTheBroker) {
    gGridRow = GridRow{};
    gGridRow.Level = "L";
    gGridRow.LocNo = 1;
    const auto picks = OSPGetPickList("L", {{"Fire", "01", ""}, {"Money", "03", ""}}, {"1"});
    ASSERT_TRUE(picks);
    ASSERT_EQ(picks->size(), 1);
    EXPECT_EQ((*picks)[0].Name, "Money");
    EXPECT_EQ((*picks)[0].Code, "3");
    EXPECT_TRUE(gbOSPBrokerOpen);
    SetOSPPickListSource({});
    gGridRow = GridRow{};
}

TEST_F(ProgramServicesTest, ARowRemovedFromTheWorkTablesIsToldToReinsurance) {
    ASSERT_TRUE(GridDeleteNeighbours().deleteSyncReins);
    EXPECT_EQ(GridDeleteNeighbours().deleteSyncReins(1, 4, 0, 0, "S"), 0);
    const auto calls = gateways::reinsuranceCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "ProcessReinsuranceDelete");
    EXPECT_EQ(calls[0].fields.mid(6), (QStringList{"4711      ", "1 ", "1", "4", "0", "0", "S", ""}));
}

// The whole import on the database: the submission from the gateway's table, a new client written
// as the client screens write one, then the same submission again finding that client.
TEST_F(ProgramServicesTest, ASubmissionBecomesANewBusinessWipWithItsClient) {
    server->sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, client_nm, dnb_no, sic_cd, "
                "street_addr, city_nm, postal_cd, country_cd) VALUES ('S26000000301', '', 'PRP01', "
                "'Harbour Logistics', '123456789', '4213', '9 Harbour Road', 'Shanghai', '200120', 'CN')");
    gstrRightsRefGroup = gstrRefGroupCd = "CHN001";
    gstrPolicyIssOffCd = "001";
    gstrLanguageID = "1";
    gobjOrvaneConnection = std::make_shared<gateways::SubmissionGateway>();
    gobjOrvaneConnection->CreateGateway(gateways::CreateObjectFactory(), "orvane");
    HandSessionConnection(*gobjOrvaneConnection);
    SubmissionImportHooks().pickSubmission = [] {
        auto s = std::make_shared<clsOrvaneSubmission>();
        QString refusal;
        return gobjOrvaneConnection->GetSubmissionDetails("S26000000301", *s, &refusal) ? s : nullptr;
    };
    forms::registerScreen("frmGInfoML", [] {
        auto* w = new QWidget;
        w->setObjectName("frmGInfoML");
        forms::markLoaded(w);
        return w;
    });

    ImportSubmission();
    const auto client = server->sql("SELECT client_no, last_name, client_type_cd, sic_cd FROM tclient "
                                    "WHERE duns_no = '123456789'");
    ASSERT_EQ(client.rows.size(), 1) << boxes->texts().join(" | ").toStdString();
    const QString clientNo = client.rows[0][0].toString().trimmed();
    EXPECT_EQ(client.rows[0][1].toString(), "Harbour Logistics");
    EXPECT_EQ(client.rows[0][2].toString().trimmed(), "04");
    EXPECT_EQ(gClientRecord.ClientId.trimmed(), clientNo);
    EXPECT_EQ(server->sql("SELECT address_line1 FROM taddrs WHERE client_no = '" + clientNo + "'").rows.value(0).value(0),
              QVariant("9 Harbour Road"));
    EXPECT_TRUE(forms::loadedScreen("frmGInfoML")->isVisible());

    // Again: the client is found by its D&B number, updated from the submission, not made twice.
    delete forms::loadedScreen("frmGInfoML");
    server->sql("UPDATE tsubmission SET client_nm = 'Harbour Logistics Group'");
    server->sql("UPDATE tclient SET policy_iss_off_cd = '001' WHERE client_no = '" + clientNo + "'");
    gClientRecord = ClientRecord{};
    ImportSubmission();
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tclient WHERE duns_no = '123456789'").rows[0][0].toInt(), 1);
    EXPECT_EQ(server->sql("SELECT last_name FROM tclient WHERE client_no = '" + clientNo + "'").rows[0][0],
              QVariant("Harbour Logistics Group"));
    EXPECT_EQ(gClientRecord.LastName.trimmed(), "Harbour Logistics Group");
    EXPECT_EQ(gClientRecord.ClientId.trimmed(), clientNo);
}

}  // namespace
}  // namespace koru::test
