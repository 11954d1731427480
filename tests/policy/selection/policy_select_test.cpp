// The policy selection screen's own behaviour on a live session: the user list and where it
// stands, the criteria text of a search that found nothing, and what Cancel gives back.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "policy/selection/PolicySelect_cr.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection_globals.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicySelectTest : public PolicySession {
protected:
    void SetUp() override {
        PolicySession::SetUp();
        gbSelectPolicyMode = true;
        gstrAppMode = QStringLiteral("ES");
        gstrVireoMode.clear();
    }
    void addUser(const QString& id) {
        ASSERT_TRUE(SendCommand("insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg) values ('CHN001', " +
                                QuotedText(id) + ", 'N')"));
    }
};

// The own id is found whole and case-blind (never "BOBBY" for "bob"), and the session's id is
// left as it was.
TEST_F(PolicySelectTest, TheUserListStandsOnTheWholeOwnId) {
    addUser(QStringLiteral("BOBBY"));
    addUser(QStringLiteral("BOB"));
    const struct {
        const char* own;
        const char* shown;
    } cases[] = {{"bob", "BOB"}, {"BOBBY", "BOBBY"}, {"BO", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        gstrEnsureUserID = QString::fromLatin1(c.own);
        frmPolicySelect s;
        EXPECT_EQ(s.cmbUserID().currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(gstrEnsureUserID, QString::fromLatin1(c.own));
        EXPECT_EQ(s.cmbUserID().findText(QStringLiteral("ALL USER")), 0);
        int allUser = 0;
        for (int i = 0; i < s.cmbUserID().count(); ++i) allUser += s.cmbUserID().itemText(i) == u"ALL USER";
        EXPECT_EQ(allUser, 1);
    }
}

TEST_F(PolicySelectTest, CaptionsAndFieldsByMode) {
    {
        frmPolicySelect s;
        EXPECT_EQ(s.windowTitle(), "Policy Selection");
        EXPECT_EQ(s.lblPolicyNo->text(), "Policy No.");
        EXPECT_FALSE(s.cmdAll->isVisibleTo(&s));
        EXPECT_TRUE(s.chkExtPolPeriod->isEnabled());
        EXPECT_TRUE(gbExtPeriodBarred);
    }
    gbSelectPolicyMode = false;
    gstrAppMode.clear();
    frmPolicySelect s;
    EXPECT_EQ(s.windowTitle(), "WIP Selection");
    EXPECT_EQ(s.lblPolicyNo->text(), "WIP No.");
    EXPECT_FALSE(s.txtCertificateNo().isVisibleTo(&s));
    EXPECT_FALSE(s.txtLicenseNo->isVisibleTo(&s));
    EXPECT_FALSE(s.txteffectivedate->isEnabled());
    EXPECT_TRUE(s.cmdAll->isVisibleTo(&s));
    EXPECT_FALSE(s.cmdLost->isEnabled());
}

TEST_F(PolicySelectTest, CriteriaTextNamesWhatWasLookedFor) {
    const SearchCriteria clientAndUser{QString(), {{"Client Name", " Great Ocean "}, {"Producer Name", "  "},
                                                    {"User  ID", "DEMO"}}};
    const SearchCriteria number{QStringLiteral("W1"), {{"Client Name", "Great Ocean"}}};
    const SearchCriteria reinstatement{QString(), {{"Underwriter  ID", "", true}}};
    const struct {
        bool policyMode;
        const SearchCriteria* criteria;
        qint32 head;
        const char* lines;
    } cases[] = {
        {true, &clientAndUser, 134, "\n Client Name : Great Ocean\n User  ID : DEMO"},
        // A typed number is reported alone.
        {false, &number, 311, ""},
        {false, &clientAndUser, 290, "\n Client Name : Great Ocean\n User  ID : DEMO"},
        {true, &reinstatement, 134, "\n Underwriter  ID : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        gbSelectPolicyMode = c.policyMode;
        EXPECT_EQ(BuildSearchCriteriaText(*c.criteria), GetMessageText(c.head) + QString::fromUtf8(c.lines));
    }
}

// Cancel gives the menu back and drops the one-time style; while an OK waits the screen stays.
TEST_F(PolicySelectTest, CancelLeavesUnlessAnOkWaits) {
    for (bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        gstrEndtStyleCd = QStringLiteral("S");
        gbOneTimeEndt = true;
        QPointer<frmPolicySelect> s = new frmPolicySelect;
        s->bOkLoop = waiting;
        PolicySelect_cr::cmdCancel_Click_Core(*s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!s || s->bCanceled);
        EXPECT_EQ(gstrEndtStyleCd, "");
        EXPECT_FALSE(gbOneTimeEndt);
        EXPECT_EQ(forms::isLoaded(QStringLiteral("frmPolicySelect")), waiting);
        if (s) forms::Unload(s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
