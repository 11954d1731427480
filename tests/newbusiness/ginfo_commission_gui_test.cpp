// Commissions typed and proposed on the shown general information screen of a resumed
// new-business WIP: a product picked proposes its rates, participations and commission boxes
// take the keyboard.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/worksheet/money.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoCommissionGui = GInfoTest;

TEST_F(GInfoCommissionGui, PickingAProductProposesRatesAndTheBoxesCheckWhatIsTyped) {
    startNewBusiness();
    for (const char* file : {"clients", "producers", "sales", "products", "products_list", "policies", "commissions"})
        loadDemo(QString::fromLatin1(file));
    server->sql("UPDATE tuserid SET pol_iss_off_cd = '001'");
    gstrPolicyIssOffCd = "001";
    gstrRefGroupCd = "CHN001";
    QPointer<frmGInfoML> s = openScreen();
    // The producers as the producer boxes or the client pick bring them in.
    const auto slot = [&s](int k, const char* code) {
        auto p = std::make_shared<clsCHNProducer>();
        p->setProducerType(k);
        p->setGroup(k);
        p->setOverride("N");
        p->setProducerCode(code);
        s->m_cProducers->Add(p);
        return p;
    };
    const ProducerPtr main = slot(1, "1"), sub = slot(2, "2");
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    boxes->clear();

    // The property product picked from the list proposes both producers' rates.
    s->SSTab->setCurrentIndex(1);
    s->cmbProdList->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->cmbProdList->hasFocus(); }));
    forms::setListIndex(s->cmbProdList, FindListIndexByField(s->cmbProdList, 3, "PRP01"));
    ASSERT_EQ(gstrProductCd, "PRP01");
    EXPECT_EQ(main->Commission(), Exact(15));
    EXPECT_EQ(sub->Commission(), Exact(5));
    EXPECT_EQ(s->m_strProdCommSrc, "PC");
    EXPECT_EQ(s->m_strSubProdCommSrc, "PC");
    EXPECT_EQ(s->sprProducer->TextMatrix(1, 4), "15.00");

    // A participation typed stays as typed.
    s->SSTab->setCurrentIndex(2);
    forms::AmountEdit* part = s->txtParticipation[0];
    part->setFocus();
    part->selectAll();
    QTest::keyClicks(part, "75.5");
    QTest::keyClick(part, Qt::Key_Tab);
    EXPECT_EQ(part->text(), "75.50");

    // 150 as a percentage: the question while typing, the cap when leaving the box.
    forms::AmountEdit* comm = s->txtComm[1];
    if (!comm->isEnabled()) comm->setEnabled(true);
    forms::setValue(s->optPct[1], 1);
    comm->setFocus();
    comm->clear();
    boxes->queueAnswer(forms::vbNo);
    QTest::keyClicks(comm, "150");
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(boxes->boxes()[0].text, GetMessageText(66) + "\r\n" + GetMessageText(291));
    comm->setFocus();
    QTest::keyClick(comm, Qt::Key_Tab);
    ASSERT_EQ(boxes->boxes().size(), 2) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(boxes->boxes()[1].text, GetMessageText(597));
    EXPECT_TRUE(comm->text().isEmpty());

    // The same as an amount stands.
    forms::setValue(s->optAmount[1], 1);
    comm->setFocus();
    QTest::keyClicks(comm, "150");
    QTest::keyClick(comm, Qt::Key_Tab);
    EXPECT_EQ(boxes->boxes().size(), 2);
    EXPECT_EQ(comm->text(), "150.00");
    delete s.data();
}

}  // namespace
}  // namespace koru::test
