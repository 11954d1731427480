// The master-policy link dialog on its real window over the demo office: an excess layer's typed
// primary found with its period, an underlyer's pick from the product's masters, the refusals and
// Cancel, and the slot the start-up binds.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/maintenance/frmMasterPolicyLink.h"
#include "policy/policy_screens.h"
#include "producers/producer_context.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class MasterPolicyLinkTest : public PolicySession {
protected:
    MasterPolicyLinkTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        registerPolicyScreens();
        gstrProductCd = QStringLiteral("PRP01");
        gstrMasterPolicyNo = QStringLiteral("OLD");
        gMasterPolicy.periodStartDt = QDate(1900, 1, 1);
        gMasterPolicy.periodEndDt = QDate(1900, 1, 1);
    }
    void TearDown() override {
        deleteScreens({"frmMasterPolicyLink"});
        PolicySession::TearDown();
    }
    static bool loaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return forms::isLoaded(QStringLiteral("frmMasterPolicyLink"));
    }
    static void typeAndOk(frmMasterPolicyLink& s, const QString& number) {
        s.txtLinkNo->selectAll();
        QTest::keyClick(s.txtLinkNo, Qt::Key_Delete);
        QTest::keyClicks(s.txtLinkNo, number);
        QTest::mouseClick(s.cmdOK, Qt::LeftButton);
    }
};

// Excess: the proposed number shows selected; an unknown policy gives 1773 and blanks the box; a
// found one (blanks trimmed) is kept with its period and the dialog is accepted.
TEST_F(MasterPolicyLinkTest, ExcessPrimaryTypedAndFound) {
    gstrMasterLinkType = QStringLiteral("E");
    QPointer<frmMasterPolicyLink> s = new frmMasterPolicyLink;
    EXPECT_EQ(s->txtLinkNo->text(), "OLD");
    EXPECT_TRUE(s->txtLinkNo->hasSelectedText());
    EXPECT_TRUE(s->cboMPNumbers->isHidden());
    EXPECT_FALSE(s->txtLinkNo->isHidden());

    typeAndOk(*s, "P000099999");
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1773)});
    EXPECT_EQ(boxes->boxes().value(0).icon(), forms::vbCritical);
    EXPECT_EQ(s->txtLinkNo->text(), " ");
    EXPECT_EQ(gstrMasterPolicyNo, "OLD");
    ASSERT_TRUE(loaded());

    boxes->clear();
    typeAndOk(*s, "  P000000006 ");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(gstrMasterPolicyNo, "P000000006");
    EXPECT_EQ(gMasterPolicy.periodStartDt, QDate(2026, 4, 1));
    EXPECT_EQ(gMasterPolicy.periodEndDt, QDate(2027, 4, 1));
    EXPECT_FALSE(loaded());
    EXPECT_EQ(s.isNull() ? int(QDialog::Accepted) : s->result(), int(QDialog::Accepted));
}

// A policy without a link-date row still links; the dates keep their values.
TEST_F(MasterPolicyLinkTest, NoLinkDatesKeepsTheDates) {
    server->sql("UPDATE tpolicy SET certificate_no = 5 WHERE policy_no = 'P000000006'");
    gstrMasterLinkType = QStringLiteral("e");
    QPointer<frmMasterPolicyLink> s = new frmMasterPolicyLink;
    typeAndOk(*s, "P000000006");
    EXPECT_EQ(gstrMasterPolicyNo, "P000000006");
    EXPECT_EQ(gMasterPolicy.periodStartDt, QDate(1900, 1, 1));
    EXPECT_FALSE(loaded());
}

// Underlyer: the list offers the product's masters and OK takes the pick; a product without one
// shows 12135 under the dialog's caption and leaves only Cancel, which changes nothing.
TEST_F(MasterPolicyLinkTest, UnderlyerPicksFromTheMastersOrOnlyCancels) {
    gstrMasterLinkType = QStringLiteral("u");
    {
        QPointer<frmMasterPolicyLink> s = new frmMasterPolicyLink;
        EXPECT_TRUE(s->txtLinkNo->isHidden());
        const int master = s->cboMPNumbers->findText("P000000006", Qt::MatchStartsWith);
        ASSERT_GE(master, 0);
        s->cboMPNumbers->setCurrentIndex(master);
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        EXPECT_EQ(gstrMasterPolicyNo, "P000000006");
        EXPECT_FALSE(loaded());
    }
    gstrMasterPolicyNo = QStringLiteral("OLD");
    gstrProductCd = QStringLiteral("NOMASTER");
    boxes->clear();
    QPointer<frmMasterPolicyLink> s = new frmMasterPolicyLink;
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12135)});
    EXPECT_EQ(boxes->boxes().value(0).title, "Master Policy Link");
    EXPECT_EQ(boxes->boxes().value(0).icon(), forms::vbExclamation);
    EXPECT_FALSE(s->cmdOK->isEnabled());
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(gstrMasterPolicyNo, "OLD");
    EXPECT_FALSE(loaded());
}

// The start-up binds the general information's link slot to this dialog.
TEST_F(MasterPolicyLinkTest, StartUpBindsTheLinkSlot) {
    gfrmMasterPolicyLink.clear();
    BindGenericForms();
    gstrMasterLinkType = QStringLiteral("E");
    QWidget* w = LoadScreen(gfrmMasterPolicyLink, QStringLiteral("frmMasterPolicyLink"));
    EXPECT_NE(qobject_cast<frmMasterPolicyLink*>(w), nullptr);
}

}  // namespace
}  // namespace koru::test
