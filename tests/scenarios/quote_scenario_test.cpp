// The underwriter at the rating screen of the demo's liability new business, resumed and rated:
// the quote history opened by the screen's Quote Details, a line clicked and its remarks changed,
// and another display currency picked by its Select Currency.
#include "tests/scenarios/premium_road.h"

#include "common/globals.h"
#include "platform/forms/controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class QuoteScenario : public PremiumRoadTest {
protected:
    // From the main menu to the rating screen of the demo's liability WIP (W900000010) on a
    // workstation that converts currencies: resumed, its general information's Next >> with the
    // questions it brings answered, and its first location given on the location screen that opens
    // first (the WIP was stored without one).
    void openLiabilityRatingScreen() {
        ASSERT_NO_FATAL_FAILURE(convertingWorkstation());
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        grantProductAuthority(QStringLiteral("LIA01"));  // Rate holds its limits to the user's authority
        ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000010")));
        clickOn("frmGInfoML", "cmdGenLnOK");
        // The liability product's date rule is one of endorsements; new business is told so.
        EXPECT_EQ(answerBox(), "This product's date rule applies to endorsements only.");
        EXPECT_EQ(answerBox(), "The client has no CRM details yet. Please complete them on the client information.");
        EXPECT_TRUE(answerBox("y").startsWith(
            "This client already has a policy in work or a policy of this product over part of this period."));
        ASSERT_TRUE(waitForWindow("frmLocationSEA")) << activeWindow().toStdString() << " " << boxText().toStdString();
        for (const auto& [box, typed] : {std::pair{"txtAddrNo", "18"}, std::pair{"txtAddr1", "Zhujiang Road"}}) {
            ASSERT_NO_FATAL_FAILURE(clickInto("frmLocationSEA", box));
            x.key("a", {"Control"});
            x.type(typed);
        }
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSIC", "General"));
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSICDetails", "Bonded"));
        clickOn("frmLocationSEA", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    QString labelText(const QString& screenName, const QString& name) {
        return Look<QString>([&] {
            auto* label = qobject_cast<QLabel*>(control(screenName, name));
            return label ? label->text() : QString();
        });
    }
    QString editText(const QString& screenName, const QString& name) {
        return Look<QString>([&] {
            auto* box = qobject_cast<QLineEdit*>(control(screenName, name));
            return box ? box->text() : QString();
        });
    }
    bool enabled(const QString& screenName, const QString& name) {
        return Look<bool>([&] {
            QWidget* c = control(screenName, name);
            return c && c->isEnabled();
        });
    }
};

TEST_F(QuoteScenario, TheUnderwriterKeepsQuoteRemarksAndPicksADisplayCurrency) {
    ASSERT_NO_FATAL_FAILURE(openLiabilityRatingScreen());
    ASSERT_NO_FATAL_FAILURE(rate());
    // Quote, Quote Details, once Rate has finished with it: the history beside the rating screen
    // (not modal).
    ASSERT_TRUE(waitUntil([] {
        return Look<bool>([] { return screen("frmNewRate")->findChild<QAction*>("mnuQuoteDetails")->isEnabled(); });
    }));
    x.key("q", {"Alt"});
    x.settle();
    x.key("q");
    ASSERT_TRUE(waitForWindow("frmQuote")) << activeWindow().toStdString();
    EXPECT_EQ(labelText("frmQuote", "lblDisplayWIPNo"), "W900000010");
    EXPECT_EQ(labelText("frmQuote", "lblDisplayWIPIterationNO"), "1");
    shoot("history");

    // An empty line has nothing to update.
    x.click(cellAt("frmQuote", "grdQuoteGrid", 1, "Remarks"));
    ASSERT_TRUE(waitUntil([&] { return labelText("frmQuote", "lblDisplayWIPIterationNO").isEmpty(); }));
    EXPECT_FALSE(enabled("frmQuote", "cmdUpdate"));

    x.click(cellAt("frmQuote", "grdQuoteGrid", 0, "Remarks"));
    ASSERT_TRUE(waitUntil([&] { return labelText("frmQuote", "lblDisplayWIPIterationNO") == "1"; }));
    EXPECT_EQ(editText("frmQuote", "txtQuote"), "First indication sent to the broker");
    ASSERT_TRUE(enabled("frmQuote", "cmdUpdate"));
    clickOn("frmQuote", "txtQuote");
    x.key("a", {"Control"});
    x.type("Broker asks for a higher deductible");
    shoot("remarks");
    x.key("u", {"Alt"});
    ASSERT_TRUE(waitUntil([&] {
        return sqlValue("SELECT remarks_txt FROM tquotehis WHERE wip_no = 'W900000010'") ==
               "Broker asks for a higher deductible";
    })) << boxText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return editText("frmQuote", "txtQuote").isEmpty(); }));
    x.key("c", {"Alt"});
    ASSERT_TRUE(waitUntil([&] { return !Look<bool>([] { return screen("frmQuote") != nullptr; }); }));

    // Back on the rating screen, its Change Currency, Select Currency: the policy's yuan chosen, US
    // dollars picked.
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    x.key("c", {"Alt"});
    x.settle();
    x.key("s");
    ASSERT_TRUE(waitForWindow("frmDispCur")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return forms::ListText(control("frmDispCur", "cmbDispCurCd")).left(60).trimmed(); }),
              "Chinese Yuan Renminbi");
    pick("frmDispCur", "cmbDispCurCd", "US");
    shoot("currency");
    x.key("o", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return gbConvertDispCur; }); }));
    EXPECT_EQ(Look<QString>([] { return gstrDispCurCd; }), "USD");
    EXPECT_EQ(Look<QString>([] { return gstrDispCurDesc; }), "US Dollar");
    EXPECT_EQ(Look<QString>([] { return gstrPrevDispCurCd; }), "CNY");
}

}  // namespace
}  // namespace koru::test
