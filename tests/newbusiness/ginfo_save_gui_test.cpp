// A new-business WIP taken through the shown screen to Next >>: a client picked in the search is
// found loaded on the return to the screen, a product chosen (the client's own rate kept against
// the product's), shares and participations typed; Next >> saves the WIP, writes the worksheet's
// policy row and opens the rating screen beside the general information. Real engine.
#include "common/globals.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "tests/newbusiness/ginfo_policy_fixture.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoSaveGui = GInfoPolicyTest;

TEST_F(GInfoSaveGui, PickedClientTypedSharesAndNextSaveTheWipAndOpenTheRatingScreen) {
    loadDemo("instalments");
    gstrWipIterNo = "1";
    gstrLanguageID = "1";
    gstrSubBranchCd = " ";
    int* loads = countCore("load_client_data");
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    const int loadsBefore = *loads;

    // The search picks the client; the return to the screen finds it loaded, once.
    searches.clientPick = "8000006";
    s->SSTab->setCurrentIndex(0);
    s->txtInsuredName->setFocus();
    QTest::keyClick(s->txtInsuredName, Qt::Key_Z);
    ASSERT_EQ(searches.clientShown, 1);
    s->runEvent("Form_Activate");
    EXPECT_EQ(s->txtInsuredName->text(), "Hui Zhou");
    EXPECT_EQ(s->txtClientID->text(), "8000006");
    EXPECT_FALSE(gbReloadClientData);
    const int loadsAfterPick = *loads;
    EXPECT_GT(loadsAfterPick, loadsBefore);
    s->runEvent("Form_Activate");
    EXPECT_EQ(*loads, loadsAfterPick) << "no second reload without a new pick";

    // The product, then the participations typed on the producer tab.
    s->SSTab->setCurrentIndex(1);
    forms::ClearList(s->cmbProdList);
    forms::AddItem(s->cmbProdList, "Property All Risks\t01/01/2020\tPRP01\tY\t12:00AM");
    forms::setListIndex(s->cmbProdList, 0);
    // The rates the product proposes give way to the client's own rate for its producer.
    EXPECT_EQ(s->m_strProdCommSrc, "CL");
    EXPECT_EQ(s->sprProducer->TextMatrix(1, 4), "7.50");
    // The client's producer takes the whole production.
    typeCell(5, 1, "100");
    s->SSTab->setCurrentIndex(2);
    const char* typed[] = {"40", "35", "25"};
    for (int i = 0; i < 3; ++i) {
        s->txtParticipation[size_t(i)]->setFocus();
        s->txtParticipation[size_t(i)]->selectAll();
        QTest::keyClicks(s->txtParticipation[size_t(i)], typed[i]);
    }
    // What the policy details screen takes from the user (a sub-branch its list offers); every
    // other code takes its default, the office's as the sign-on reads them.
    gstrPolIssOffCd = "001";
    gstrPolIssOffSubCd = "01";
    gstrCurrencyCd = "CNY";
    gstrPolDetBranchCd = "SH";
    gstrPolDetSubBranchCd = "02";
    gstrPolDetServiceBureauCd = "01";
    gstrPolDetDeptCd = "D01";
    gstrPolDetSubmissionNo = "SUB000000001";
    boxes->clear();
    QTest::mouseClick(s->cmdGenLnOK, Qt::LeftButton);

    // The demo client has no CRM details: said, and the save goes on.
    EXPECT_EQ(BoxesBesidesTheAutoAdd(*boxes), QStringList{"The client has no CRM details yet. Please complete them on the client information."});

    // The record as the server keeps it, with the participations as the boxes show them once left.
    const auto record = server->sql(
        "SELECT client_no, product_cd FROM tpolicyw WHERE wip_no = 'W000000001' AND wip_iteration_no = '1'");
    ASSERT_EQ(record.rows.size(), 1);
    EXPECT_EQ(record.rows[0][0].toString().trimmed(), "8000006");
    EXPECT_EQ(record.rows[0][1].toString().trimmed(), "PRP01");
    const auto shares = server->sql(
        "SELECT producer_pct, magt_pct, addl_producer_pct FROM tprdrpartw WHERE wip_no = 'W000000001'");
    ASSERT_EQ(shares.rows.size(), 1);
    EXPECT_DOUBLE_EQ(shares.rows[0][0].toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(shares.rows[0][1].toDouble(), 35.0);
    EXPECT_DOUBLE_EQ(shares.rows[0][2].toDouble(), 25.0);
    // The worksheet's policy row at the hand-off, and the rating screen beside the general
    // information, not over it.
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W000000001' AND level_cd = 'P'")
                  .rows[0][0].toInt(),
              1);
    QWidget* rating = forms::loadedScreen("frmNewRate");
    ASSERT_TRUE(rating);
    EXPECT_TRUE(rating->isVisible());
    EXPECT_EQ(rating->windowModality(), Qt::NonModal);
    EXPECT_EQ(rating->findChild<QPushButton*>("cmdAdd")->text(), "&Add Location");
    EXPECT_EQ(gstrPolProducerCd.trimmed(), s->m_cProducers->GetProducerByType(1)->ProducerCode().trimmed());
    forms::Unload(rating);
    EXPECT_TRUE(s && forms::isLoaded(s));
}

}  // namespace
}  // namespace koru::test
