// The options of the policy selection screen, clicked on the real screen: the extension of the
// policy period by the clicked row's expiry, the one-time endorsement that excludes it, the two
// WIP lists asking before they replace a list, and Lost.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/policy_screens.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection_globals.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class SelectionOptionsTest : public PolicySession {
protected:
    void SetUp() override {
        PolicySession::SetUp();
        gbSelectPolicyMode = true;
        gbResumeWip = false;
        gstrAppMode = QStringLiteral("ES");
        gbExtendPolPeriod = false;
        gbExtPeriodBarred = true;
        gstrEndtStyleCd.clear();
        registerPolicyScreens();
        forms::setModalHandler([this](QWidget* w) { return modal << w->objectName(), 2; });
        screen = new frmPolicySelect;
    }
    void TearDown() override {
        forms::setModalHandler({});
        if (screen) delete screen.data();
        PolicySession::TearDown();
    }
    // Two listed rows, the second clicked; the globals hold another key, as the fill left them.
    void listTwoRows(const QString& first, const QString& second) {
        forms::Grid& g = screen->grdPolicySelect();
        g.setMaxRows(2);
        g.setTextMatrix(1, 0, first);
        g.setTextMatrix(1, 1, "1");
        g.setTextMatrix(1, 5, "000000");
        g.setTextMatrix(2, 0, second);
        g.setTextMatrix(2, 1, "0");
        g.setTextMatrix(2, 5, "000001");
        g.SetActiveCell(1, 2);
        screen->bRowClicked = true;
        gstrPolicyNo = QStringLiteral("P000000777");
        glCertNo = 9;
        gstrRenewalCertNo = QStringLiteral("000009");
    }
    void tickExtension(bool on) {
        screen->chkExtPolPeriod->setEnabled(true);
        if (screen->chkExtPolPeriod->isChecked() != on) screen->chkExtPolPeriod->click();
    }

    QPointer<frmPolicySelect> screen;
    QStringList modal;
};

// The expiry comes from the clicked row's key (the WIP's in Resume); outside an endorsement, or
// when the server gives no date, the extension is not chosen.
TEST_F(SelectionOptionsTest, TheExtensionTakesTheClickedRowsExpiry) {
    struct Case {
        const char* what;
        const char* mode;
        bool resume;
        bool answered;
        QStringList sent;  // empty: nothing sent
        bool extended;
    };
    const Case cases[] = {
        {"a renewal", "RS", false, true, {}, false},
        {"an endorsement", "ES", false, true, {"", "", "001", "P000000002", "0", "000001"}, true},
        {"an endorsement in Resume", "ES", true, true, {"W900000002", "0"}, true},
        {"no date from the server", "ES", false, false, {"", "", "001", "P000000002", "0", "000001"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInProcedure expiry("cl_cr_get_policy_exp_date",
                                c.answered ? QVector<QStringList>{{"03/01/2027"}} : QVector<QStringList>{});
        gstrAppMode = QString::fromLatin1(c.mode);
        gbResumeWip = c.resume;
        gbExtendPolPeriod = false;
        gbExtPeriodBarred = true;
        screen->chkExtPolPrd_Clicked = false;
        listTwoRows(c.resume ? "W900000001" : "P000000001", c.resume ? "W900000002" : "P000000002");
        screen->txteffectivedate->setText("07/01/2026");
        tickExtension(true);
        QStringList sent;
        for (const QString& a : expiry.calls.value(0)) sent << a.trimmed();
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(gbExtendPolPeriod, c.extended);
        EXPECT_EQ(screen->chkExtPolPrd_Clicked, c.extended);
        EXPECT_EQ(gbExtPeriodBarred, !c.extended);
        EXPECT_EQ(screen->txteffectivedate->isEnabled(), !c.extended);
        EXPECT_EQ(screen->chkOneTimeEnd->isEnabled(), !c.extended);
        if (c.extended) {
            EXPECT_EQ(screen->txteffectivedate->text(), "03/01/2027");
            EXPECT_EQ(gdtExtPolExpDt, QDate(2027, 3, 1));
        }
        if (!c.sent.isEmpty() || !c.extended) tickExtension(false);
        EXPECT_TRUE(screen->txteffectivedate->isEnabled());
        EXPECT_FALSE(gbExtendPolPeriod);
    }
    // Clearing the box empties the date for typing again.
    EXPECT_TRUE(screen->txteffectivedate->text().remove(u'_').remove(u'/').trimmed().isEmpty())
        << screen->txteffectivedate->text().toStdString();
}

TEST_F(SelectionOptionsTest, TheOneTimeEndorsementExcludesTheExtension) {
    screen->chkOneTimeEnd->setEnabled(true);
    screen->chkExtPolPeriod->setEnabled(true);
    screen->chkOneTimeEnd->click();
    EXPECT_EQ(gstrEndtStyleCd, "S");
    EXPECT_FALSE(screen->chkExtPolPeriod->isEnabled());
    screen->chkOneTimeEnd->click();
    EXPECT_TRUE(gstrEndtStyleCd.isEmpty());
    EXPECT_TRUE(screen->chkExtPolPeriod->isEnabled());
}

// Display All over a list asks 133: No keeps the list and the boxes; on an empty list it searches
// at once and an empty answer is explained. Display Non-Binding Ind keeps its quick-quote mark
// either way.
TEST_F(SelectionOptionsTest, TheWipListsAskBeforeTheyReplaceAList) {
    gbSelectPolicyMode = false;
    gbResumeWip = true;
    gstrAppMode.clear();
    delete screen.data();
    screen = new frmPolicySelect;
    StandInProcedure all("CL_CHN_SELECT_ALL_WIP", QVector<QStringList>{});
    StandInProcedure quick("CL_CHN_SELECT_ALL_QQWIP", QVector<QStringList>{});
    screen->grdPolicySelect().setMaxRows(1);
    screen->grdPolicySelect().setTextMatrix(1, 0, "W900000001");
    screen->txtPolicyNo().setText("W900000001");
    for (QPushButton* button : {screen->cmdAll, screen->cmdQuoteOnly}) {
        SCOPED_TRACE(button->objectName().toStdString());
        gbWipIsQuickQuote = false;
        boxes->clear();
        boxes->queueAnswer(forms::vbNo);
        button->setEnabled(true);
        button->click();
        EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(133)});
        EXPECT_EQ(screen->grdPolicySelect().TextMatrix(1, 0), "W900000001");
        EXPECT_EQ(screen->txtPolicyNo().text(), "W900000001");
        EXPECT_EQ(gbWipIsQuickQuote, button == screen->cmdQuoteOnly);
    }
    EXPECT_TRUE(all.calls.isEmpty());
    EXPECT_TRUE(quick.calls.isEmpty());

    screen->grdPolicySelect().setTextMatrix(1, 0, QString());
    boxes->clear();
    screen->cmdAll->click();
    EXPECT_EQ(all.calls.size(), 1);
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_NE(boxes->texts()[0], GetMessageText(133));
    EXPECT_TRUE(screen->txtPolicyNo().text().isEmpty());
}

TEST_F(SelectionOptionsTest, LostIsOffAfterItsScreen) {
    screen->cmdLost->setEnabled(true);
    screen->cmdLost->click();
    EXPECT_FALSE(screen->cmdLost->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
