// The main road of a new underwriter, in one run through the real screens: sign-on, a demo client
// found by name, a new corporate client typed with a China address, new business for it on the
// office's property product, a location with its property section and its exposure on the rating
// screen, the buildings' limit typed on the worksheet, Rate, a quote issued from the worksheet, the
// premium summary, Save/Quote/Bind and Issue; the issued policy read back through the calls the
// policy enquiry makes. Then the same road with a fault at the step where
// it hurts most: each leaves the WIP as it was and says so on screen.
#include "tests/scenarios/road_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class MainRoadScenario : public RoadScenario {};

TEST_F(MainRoadScenario, FromSignOnToAnIssuedPolicy) {
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind(true));
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo, true));

    // Read back as the policy enquiry reads it.
    const Enquired issued = enquire(policyNo);
    EXPECT_EQ(issued.record.value("policy_no"), policyNo);
    EXPECT_EQ(issued.record.value("client_no"), clientNo);
    EXPECT_EQ(issued.record.value("insured_name"), "Pearl River Trading");
    EXPECT_EQ(issued.record.value("producer_cd"), "1");
    EXPECT_EQ(issued.record.value("product_cd"), "0601");
    // The period the general information proposed: a year from today.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(issued.record.value("inception_dt"), wireDate(today));
    EXPECT_EQ(issued.record.value("expiry_dt"), wireDate(today.addYears(1)));
    EXPECT_EQ(issued.record.value("pol_status_cd"), "ACCEPT");  // as the rating left it
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + policyNo + "'"), "BD");
    // The policy's premium is the exact sum of its rated coverages (columns: premium 8, coverage 12).
    ASSERT_FALSE(issued.sheet.isEmpty());
    Currency coverages;
    int rated = 0;
    for (const QStringList& row : issued.sheet) {
        if (row.value(11).trimmed().toInt() == 0) continue;
        coverages += Currency::fromWire(row.value(7).trimmed()).value_or(Currency());
        ++rated;
    }
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(Currency::fromWire(issued.sheet[0].value(7).trimmed()).value_or(Currency()), coverages);
    EXPECT_EQ(coverages, Currency::fromWire("3000").value_or(Currency()));
}

// A deadlock victim at the general information's save: nothing of it is kept, the user is told,
// and what was typed is still on the screen for the next Next >>.
TEST_F(MainRoadScenario, ADeadlockVictimAtTheGeneralInformationSaveKeepsNothingAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
    engine::injectFaultAt(server->place(), engine::Fault::Deadlock, QStringLiteral("CL_CHN_GENINFO_PRI"));
    clickOn("frmGInfoML", "cmdGenLnOK");
    EXPECT_EQ(answerBox("Escape"), "The producers have no commission. Do you want to check the commission?");
    EXPECT_EQ(answerBox(), "The client has no CRM details yet. Please complete them on the client information.");
    EXPECT_TRUE(answerBox().startsWith("The database chose this save as a deadlock victim"));
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("deadlock-victim");
    // Nothing of the save is kept; what was typed is still there.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicyw WHERE client_no = '" + clientNo + "'"), 0);
    EXPECT_EQ(Look<QString>([] { return gstrProductCd; }), "0601");
    EXPECT_EQ(text("frmGInfoML", "txtClientID"), clientNo);

    // Next >> once more saves it and goes on.
    clickOn("frmGInfoML", "cmdGenLnOK");
    EXPECT_EQ(answerBox("Escape"), "The producers have no commission. Do you want to check the commission?");
    EXPECT_EQ(answerBox(), "The client has no CRM details yet. Please complete them on the client information.");
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT product_cd FROM tpolicyw WHERE client_no = '" + clientNo + "'").trimmed(), "0601");
    // The location screen is left the way a user leaves it (its loop runs inside the rating screen's load).
    clickOn("frmLocationPVN", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
}

// A refused write during Rate: the worksheet is not rated, Next >> stays off, the user is told.
TEST_F(MainRoadScenario, ARefusedWriteDuringRateLeavesTheWorksheetUnrated) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
    ASSERT_NO_FATAL_FAILURE(nextToLocation());
    ASSERT_NO_FATAL_FAILURE(propertySection());
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement,
                          QStringLiteral("CL_CHN_UPD_TWRKGRID_AFTER_RATE"));
    clickOn("frmNewRate", "cmdRate");
    EXPECT_EQ(answerBox(), "Database message 547: The statement conflicted with a constraint and was terminated.");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("rate-refused");
    // Not rated: no premium shown, nothing to go on with.
    EXPECT_EQ(worksheetText(1, 9), "0.00");
    EXPECT_FALSE(enabled("frmNewRate", "cmdOK"));
    EXPECT_FALSE(enabled("frmNewRate", "cmdPremSumm"));
    // Nothing of the rating is kept on the server either.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip +
                       "' AND (rated_fg IS NOT NULL OR premium_amt IS NOT NULL)"),
              0);

    // Rate once more prices it.
    ASSERT_NO_FATAL_FAILURE(rate());
}

// The connection dropped while Issue posts the bind: the WIP is not bound and nothing is posted,
// the user is told, and Issue again signs on again and issues it under the same number.
TEST_F(MainRoadScenario, TheConnectionDroppedDuringBindLeavesTheWipUnbound) {
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind());
    engine::injectFaultAt(server->place(), engine::Fault::DropConnection, QStringLiteral("cl_cr_tclntsvr_pri"));
    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmGetPolNo", "cmdOK");
    EXPECT_TRUE(answerBox().contains("The connection to the server was lost.")) << boxText().toStdString();
    EXPECT_EQ(answerBox(), "The bind request of the policy could not be posted; the policy is not bound. Issue it again.");
    ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("bind-dropped");
    // In work, not bound, nothing posted.
    EXPECT_EQ(sqlValue("SELECT COALESCE(pol_status_cd, '') FROM tpolkeyw WHERE wip_no = '" + wip + "'").trimmed(), "");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE wip_no = '" + wip + "'"), 0);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = '" + wip + "'"), 0);
    const QString numbered = sqlValue("SELECT policy_no FROM tpolkeyw WHERE wip_no = '" + wip + "'").trimmed();
    EXPECT_FALSE(numbered.isEmpty());

    // Issue again, as the box says: the same number, and bound.
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo));
    EXPECT_EQ(policyNo, numbered);
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + policyNo + "'"), "BD");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
