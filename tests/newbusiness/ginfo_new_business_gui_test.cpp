// A new-business WIP on the shown general information screen, on the real engine: the user types
// the inception and leaves it (the expiry and the underwriting year are proposed), picks an
// instalment option by key, and links the policy as underlyer of the demo master through the
// Link button, the dialog answered by the test.
#include "common/globals.h"
#include "common/text/dates.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/newbusiness/link_dialog_stand_in.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoNewBusinessGui = GInfoTest;

TEST_F(GInfoNewBusinessGui, DatesInstalmentAndUnderlyerLinkOfANewWip) {
    startNewBusiness();
    for (const char* file : {"products", "policies", "masters", "instalments"}) loadDemo(QString::fromLatin1(file));
    gstrRefGroupCd = "CHN001";
    gstrPolicyIssOffCd = "001";
    gstrWipIterNo = "1";
    gstrMasterLinkMode = " ";
    LinkDialogStandIn dialog;
    dialog.install();
    dialog.pickFirstMaster = true;
    gstrAppMode = "NS";
    QPointer<frmGInfoML> s = openScreen();
    gstrProductCd = "PRP01";  // as the product choice leaves it
    ASSERT_NO_FATAL_FAILURE(showOnProductTab(s));

    // An inception in December belongs to the next underwriting year.
    const QDate inception = QDate::currentDate().addMonths(1);
    const int year = inception.year() + (inception.month() == 12 ? 1 : 0);
    s->txtInceptDt->setFocus();
    s->txtInceptDt->setText(DateToText(inception));
    QTest::keyClick(s->txtInceptDt, Qt::Key_Tab);
    EXPECT_EQ(s->txtExpDt->text(), DateToText(inception.addYears(1)));
    EXPECT_EQ(s->txtUnderwritingYear->text(), QString::number(year));

    s->cmbInstallOption->setFocus();
    // Semi-annual: the proposal is the expiry.
    QTest::keyClicks(s->cmbInstallOption, "S");
    EXPECT_EQ(gstrInstallOpt, "S ");
    EXPECT_EQ(s->txtInstallDate->text(), DateToText(inception.addYears(1)));

    s->cmbLinks->setFocus();
    for (int i = 0; i < 3 && s->cmbLinks->currentIndex() < 2; ++i) QTest::keyClick(s->cmbLinks, Qt::Key_Down);
    ASSERT_EQ(s->cmbLinks->currentText(), "Underlyer");
    ASSERT_TRUE(s->cmdMasterPolicy->isVisible());
    QTest::mouseClick(s->cmdMasterPolicy, Qt::LeftButton);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(s->txtMasterPolicy->text(), "P000000006");
    EXPECT_EQ(s->m_strMasterPolicyFg, "Y");
    EXPECT_EQ(gstrMasterLinkType, "U");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    forms::setModalHandler({});
    delete s.data();
    settle();
}

}  // namespace
}  // namespace koru::test
