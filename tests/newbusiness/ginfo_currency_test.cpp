// The commissions of the general information shown in a display currency on the real engine:
// which boxes take the converted amount, the rate date, the failure messages, and the amounts
// kept in the policy currency across activations; and the currency options of the full screen.
#include "common/globals.h"
#include "common/text/messages.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/GInfoCurrency_cr.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "platform/gateways/gateways.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/worksheet/money.h"

#include <QGroupBox>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoML_cr::PolicyCurrencyCommission;

// Opens the screen on the "currency" demo data with a display currency chosen, but leaves the
// conversion to the tests, which call SubMLGINFOXQ5Conv themselves. Currency codes and rate dates
// are globals, so a test can change them between calls and convert again on the same open screen.
class GInfoCurrencyTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        loadDemo("currency");
        s = openScreen();
        chooseDisplayCurrency();
        // Comes last, so that messages raised while the screen was opening are not counted in a
        // test's expectations.
        boxes->clear();
    }
    void TearDown() override {
        // A global flag, which would outlive the test if left set.
        gbConvertDispCur = false;
        // The QPointer turns null if the screen has already been destroyed, and deleting null does
        // nothing.
        delete s.data();
        settle();
        GInfoTest::TearDown();
    }
    // Main producer's commission as a percentage, the sub-producer's as an amount.
    void commissions(const QString& main, const QString& sub) {
        forms::setValue(s->optPct[0], 1);
        forms::setValue(s->optAmount[1], 1);
        s->txtComm[0]->setText(main);
        s->txtComm[1]->setText(sub);
    }
    QStringList shownAmounts() const { return {s->txtComm[0]->text(), s->txtComm[1]->text()}; }

    QPointer<frmGInfoML> s;
};

// The expected figures imply 7.25 of the policy currency to the dollar: 725.00 / 7.25 = 100.00.
// The 12.50 is a percentage, has no currency and stays, yet its box is disabled too.
TEST_F(GInfoCurrencyTest, OnlyAnAmountIsConvertedAndBothBoxesEndDisabled) {
    commissions("12.50", "725.00");
    const QString caption = s->windowTitle();
    EXPECT_TRUE(s->SubMLGINFOXQ5Conv());
    EXPECT_EQ(shownAmounts(), (QStringList{"12.50", "100.00"}));
    EXPECT_FALSE(s->txtComm[0]->isEnabled());
    EXPECT_FALSE(s->txtComm[1]->isEnabled());
    // The currency is appended to the caption, so the old text must still lead.
    EXPECT_TRUE(s->windowTitle().startsWith(caption));
    EXPECT_TRUE(s->windowTitle().endsWith("US Dollar)")) << s->windowTitle().toStdString();
    // Created on first use and connected to the session's server.
    ASSERT_TRUE(gobjCurrencyConv);
    EXPECT_TRUE(gobjCurrencyConv->IsConnected());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// A second conversion that started from the shown 100.00 would give 13.79. Getting 100.00 twice
// shows that the kept 725 is the source.
TEST_F(GInfoCurrencyTest, LaterActivationsConvertTheKeptPolicyAmountsAndTheSaveTakesThem) {
    commissions("12.50", "725.00");
    for (int activation = 1; activation <= 2; ++activation) {
        SCOPED_TRACE(activation);
        s->SubMLGINFOXQ5Conv();
        EXPECT_EQ(shownAmounts(), (QStringList{"12.50", "100.00"}));
        // Both boxes are kept, the percentage included, so the index of an amount matches the
        // index of its box.
        EXPECT_EQ(s->m_acurConvAmounts, (std::vector<Currency>{Money("12.5"), Money("725")}));
        EXPECT_EQ(PolicyCurrencyCommission(*s, 0), "12.50");
        EXPECT_EQ(PolicyCurrencyCommission(*s, 1), "725.00");
    }
    // Another display currency starts from the policy amounts too.
    gstrDispCurCd = "CNY";
    s->SubMLGINFOXQ5Conv();
    EXPECT_EQ(shownAmounts(), (QStringList{"12.50", "725.00"}));
    // Not converted: the box is what is saved.
    EXPECT_EQ(PolicyCurrencyCommission(*s, 2), s->txtComm[2]->text());
}

// Both producers are set to an amount here, unlike in commissions(), because a percentage box
// would not be converted at all.
TEST_F(GInfoCurrencyTest, EmptyAmountBoxesShowTheConvertedZero) {
    forms::setValue(s->optAmount[0], 1);
    forms::setValue(s->optAmount[1], 1);
    s->txtComm[0]->clear();
    s->txtComm[1]->clear();
    s->SubMLGINFOXQ5Conv();
    EXPECT_EQ(shownAmounts(), (QStringList{"0.00", "0.00"}));
}

TEST_F(GInfoCurrencyTest, RateDateIsTheProposalDateElseTheInception) {
    const struct {
        const char *proposal, *inception, *converted;
    } cases[] = {
        {"12/31/2025", "06/30/2026", "102.11"},
        {"", "12/31/2025", "102.11"},
        {"02/30/2026", " 12/31/2025 ", "102.11"},  // no date: the inception's
        {"06/30/2026", "12/31/2025", "100.00"},
        {"", "", "100.00"},  // none kept: the latest rates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.proposal) + " / " + c.inception);
        // Forgets the amounts kept by the preceding case, so that the conversion starts from the
        // boxes as filled on the next line.
        s->m_astrPolCurComm.clear();
        commissions("12.50", "725.00");
        gstrConvProposalDt = c.proposal;
        gstrConvInceptDt = c.inception;
        s->SubMLGINFOXQ5Conv();
        EXPECT_EQ(s->txtComm[1]->text(), c.converted);
    }
}

// A failed conversion still returns true; the failure shows in the message, the enabled boxes and
// the unchanged caption.
TEST_F(GInfoCurrencyTest, ConverterCodesShowTheirMessageAndTheBoxesStayAsTheyWere) {
    const struct {
        const char *policy, *display, *proposal;
        qint32 message;
    } cases[] = {
        {"", "USD", "06/30/2026", 1805},
        {"CNY", "EUR", "06/30/2026", 1808},
        {"CNY", "USD", "12/31/2019", 1810},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        commissions("12.50", "725.00");
        gstrPolCurCd = c.policy;
        gstrDispCurCd = c.display;
        gstrConvProposalDt = c.proposal;
        const QString caption = s->windowTitle();
        boxes->clear();
        EXPECT_TRUE(s->SubMLGINFOXQ5Conv());
        // An ASSERT, because the next line reads the first box and needs it to exist.
        ASSERT_EQ(boxes->texts(), QStringList{GetMessageText(c.message)});
        EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbOKOnly);
        EXPECT_EQ(shownAmounts(), (QStringList{"12.50", "725.00"}));
        EXPECT_TRUE(s->txtComm[0]->isEnabled());
        EXPECT_TRUE(s->txtComm[1]->isEnabled());
        EXPECT_EQ(s->windowTitle(), caption);
    }
}

// Here the boxes already show converted figures when the second call fails, so leaving them
// untouched would not do: 100.00 has to go back to 725.00 and the box has to be enabled again.
TEST_F(GInfoCurrencyTest, FailureAfterAConversionPutsThePolicyAmountsBack) {
    commissions("12.50", "725.00");
    s->SubMLGINFOXQ5Conv();
    ASSERT_EQ(shownAmounts(), (QStringList{"12.50", "100.00"}));
    gstrDispCurCd = "EUR";
    s->SubMLGINFOXQ5Conv();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1808)});
    EXPECT_EQ(shownAmounts(), (QStringList{"12.50", "725.00"}));
    EXPECT_TRUE(s->txtComm[1]->isEnabled());
    EXPECT_EQ(PolicyCurrencyCommission(*s, 1), "725.00");
}

TEST_F(GInfoCurrencyTest, CurrencyOptionsAreHiddenAndSetThePolicysCurrency) {
    // Children of a window that is not shown report themselves as not visible, so without this the
    // next check would pass whatever the group's own state.
    s->show();
    EXPECT_FALSE(s->findChild<QGroupBox*>("fraCurrency")->isVisible());
    const struct {
        const char *option, *code;
    } cases[] = {{"optUF", "163"}, {"optUS", "001"}, {"optUDP", "215"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Blanked before the click, so that a code left by the preceding option cannot satisfy the
        // check.
        gstrCurrencyCd = " ";
        s->findChild<QRadioButton*>(c.option)->click();
        EXPECT_EQ(gstrCurrencyCd, c.code);
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace koru::test
