// A new-business WIP taken through the shown screen to Next >>: a client picked in the search is
// found loaded on the return to the screen, a product chosen (the client's own rate kept against
// the product's), participations typed, and the save text ends with them; the worksheet's policy
// row is written at the hand-over. Real engine.
#include "common/globals.h"
#include "newbusiness/GInfoML_cr.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "tests/newbusiness/ginfo_policy_fixture.h"

#include <QTabWidget>
#include <QTest>

namespace koru::test {
namespace {

using GInfoSaveGui = GInfoPolicyTest;

TEST_F(GInfoSaveGui, PickedClientTypedParticipationsAndNextCarryThemIntoTheSaveText) {
    loadDemo("instalments");
    gstrWipIterNo = "1";
    gstrLanguageID = "1";
    gstrSubBranchCd = " ";
    GInfoML_cr::gstrCommitStandInText.clear();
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
    s->SSTab->setCurrentIndex(2);
    const char* typed[] = {"40", "35", "25"};
    for (int i = 0; i < 3; ++i) {
        s->txtParticipation[size_t(i)]->setFocus();
        s->txtParticipation[size_t(i)]->selectAll();
        QTest::keyClicks(s->txtParticipation[size_t(i)], typed[i]);
    }
    boxes->clear();
    QTest::mouseClick(s->cmdGenLnOK, Qt::LeftButton);

    const QString text = GInfoML_cr::gstrCommitStandInText;
    // The record of the screen, then the participations as the boxes show them once left, the
    // language, sub-branch and claims indicator; no additional producer.
    EXPECT_TRUE(text.startsWith("CL_CHN_GENINFO_PRI '001','CHN001','W000000001','1',")) << text.toStdString();
    EXPECT_TRUE(text.contains(",'PRP01',")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(", 40.00,35.00,25.00,1,' ','N'")) << text.toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{"Saving the general information is not available yet."});
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W000000001' AND level_cd = 'P'")
                  .rows[0][0].toInt(),
              1);
    EXPECT_TRUE(s && forms::isLoaded(s));
}

}  // namespace
}  // namespace koru::test
