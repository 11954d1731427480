// A quick quote as an underwriter enters it: from the main menu's Quick Quote and its
// Indication choice to the indication screen, its checks, the quick-quote menu and its Save or
// Quote; and Cancel on the indication, which asks before anything is released.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/text/dates.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

namespace koru::test {
namespace KORU_FILE_NS {

class QuickQuoteScenario : public ScenarioTest {
protected:
    // Quick Quote, then Indication in the option dialog.
    void openIndication() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        clickOn("frmMain", "cmdQkQuote");
        ASSERT_TRUE(waitForWindow("frmOptionSelect")) << activeWindow().toStdString();
        const auto chosen = [] { return control("frmOptionSelect", "optIndication")->property("checked").toBool(); };
        // On its round button: a radio button takes a click on its button and caption only.
        clickOn("frmOptionSelect", "optIndication", QPoint(8, 8));
        ASSERT_TRUE(waitUntil(chosen, 5000));
        shoot("option-dialog");
        x.key("Return");
        ASSERT_TRUE(waitForWindow("frmQQInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    QString text(const char* controlName) {
        return Look<QString>([controlName] {
            return control("frmQQInfo", QString::fromLatin1(controlName))->property("text").toString();
        });
    }
    // Types into a box as a user does: click, select what is there, type, leave with Tab.
    void typeInto(const char* controlName, const QString& value) {
        clickOn("frmQQInfo", QString::fromLatin1(controlName));
        x.key("a", {"Control"});
        x.key("BackSpace");
        x.key("Home");
        x.type(value);
        x.key("Tab");
    }
    QString wip() { return text("txtRefText").trimmed(); }
    // The client by its number, the producer by its code, the quote date and the product.
    void enterClientProducerAndProduct() {
        typeInto("txtClientID", "8000003");
        EXPECT_TRUE(waitUntil([this] { return !text("txtInsuredName").isEmpty(); })) << boxText().toStdString();
        x.key("u", {"Alt"});  // Producer Information
        ASSERT_TRUE(waitUntil([] { return control("frmQQInfo", "txtProducerCd")->isVisible(); }));
        typeInto("txtProducerCd", "1");
        x.key("Return");
        waitUntil([this] { return !text("txtProdNo").trimmed().isEmpty(); }, 5000);

        // The quote date leads the product list.
        x.key("t", {"Alt"});  // Product & Policy Information
        ASSERT_TRUE(waitUntil([] { return control("frmQQInfo", "txtActQtDte")->isVisible(); }));
        typeInto("txtActQtDte", DateToText(QDate::currentDate()));
        pick("frmQQInfo", "cmbProdList", "Property");
    }
    // A premium range that can be, the premium, the cover and the policy details, then OK up to
    // the quick-quote menu.
    void enterValidIndicationUpToTheMenu() {
        typeInto("txtPremiumFrom", "500");
        typeInto("txtPremiumTo", "800");
        typeInto("txtPremium", "650");
        typeInto("txtCovDescription", "Fire and theft");
        // What only the policy details give: the department and the payment mode.
        clickOn("frmQQInfo", "cmdPolicyDetail");
        ASSERT_TRUE(waitForWindow("frmPolicyDetail"))
            << activeWindow().toStdString() << " " << boxText().toStdString();
        pick("frmPolicyDetail", "cmbDeptCd", "Property");
        pick("frmPolicyDetail", "cmbServiceBureauCd", "Bank");
        clickOn("frmPolicyDetail", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmQQInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
        clickOn("frmQQInfo", "cmdGenLnOK");
        // Whatever the save asks is answered as offered, up to the quick-quote menu.
        for (int i = 0; i < 6 && !waitForWindow("frmQQMenu", 3000); ++i) {
            const QString asked = boxText();
            if (asked.isEmpty()) break;
            ADD_FAILURE() << "asked: " << asked.toStdString();
            answerBox();
        }
        ASSERT_TRUE(waitForWindow("frmQQMenu")) << activeWindow().toStdString();
        // The menu comes up in the middle of the screen.
        const auto offCentre = [] {
            return Look<QPoint>([] {
                QWidget* menu = screen("frmQQMenu");
                return menu->frameGeometry().center() - menu->screen()->geometry().center();
            });
        };
        EXPECT_LE(offCentre().manhattanLength(), 40) << offCentre().x() << "," << offCentre().y();
        shoot("quick-quote-menu");
    }
    // A command of the quick-quote menu that asks first, answered Yes; the WIP's number is shown and
    // the screens close on the main menu.
    void leaveByMenu(const char* button, const QString& asked, const QString& number) {
        clickOn("frmQQMenu", QString::fromLatin1(button));
        const QString question = answerBox("y");
        EXPECT_EQ(question, asked);
        waitUntil([&] { return boxText() != question; });
        EXPECT_EQ(answerBox(), "The wip no for this Quick Quote is: " + number.leftJustified(10, u' '));
        EXPECT_TRUE(waitUntil([] { return screen("frmQQInfo") == nullptr && screen("frmQQMenu") == nullptr; }));
        EXPECT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(QuickQuoteScenario, AnIndicationIsCheckedSavedFromTheMenuAndKeptWithItsWip) {
    ASSERT_NO_FATAL_FAILURE(openIndication());
    const QString number = wip();
    ASSERT_FALSE(number.isEmpty());
    shoot("indication");

    ASSERT_NO_FATAL_FAILURE(enterClientProducerAndProduct());
    typeInto("txtPremiumFrom", "0");
    typeInto("txtPremiumTo", "0");
    shoot("indication-filled");

    // A range that cannot be: both messages in the list, nothing saved.
    clickOn("frmQQInfo", "cmdGenLnOK");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<int>([] { return control("frmValid", "lstValid")->property("count").toInt(); }), 2);
    EXPECT_FALSE(Look<bool>([] { return control("frmValid", "cmdSave")->isVisible(); }));
    shoot("premium-range");
    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow("frmQQInfo")) << activeWindow().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicyw WHERE wip_no = '" + number + "'"), 0);

    ASSERT_NO_FATAL_FAILURE(enterValidIndicationUpToTheMenu());
    shoot("quick-quote-menu");

    ASSERT_NO_FATAL_FAILURE(leaveByMenu("cmdSave", "Do you want to save this quick quote?", number));
    EXPECT_EQ(sqlValue("SELECT qq_status FROM tqqaddflds_chl WHERE wip_no = '" + number + "'"), "NQ");
    EXPECT_EQ(sqlValue("SELECT cov_description FROM tqqaddflds_chl WHERE wip_no = '" + number + "'"),
              "Fire and theft");
    EXPECT_TRUE(sqlValue("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = '" + number + "'").isEmpty());
}

// Quote marks the quoted iteration of the WIP, and no other, as quoted.
TEST_F(QuickQuoteScenario, QuoteFromTheMenuMarksTheQuotedIterationQuoted) {
    ASSERT_NO_FATAL_FAILURE(openIndication());
    const QString number = wip();
    ASSERT_NO_FATAL_FAILURE(enterClientProducerAndProduct());
    ASSERT_NO_FATAL_FAILURE(enterValidIndicationUpToTheMenu());
    // An earlier iteration of the same WIP number, which the quote is not about.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                               "VALUES ('001', ?, '2', 'NS')"),
                {number});

    ASSERT_NO_FATAL_FAILURE(leaveByMenu("cmdQuote", "Do you want to quote this quick quote?", number));
    shoot("quoted");
    const auto status = [&](const char* iteration) {
        return sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = '" + number + "' AND wip_iteration_no = '" +
                        iteration + "'");
    };
    EXPECT_TRUE(waitUntil([&] { return status("1") == u"QS"; }, 5000)) << status("1").toStdString();
    EXPECT_EQ(status("2"), "");
    EXPECT_EQ(sqlValue("SELECT qq_status FROM tqqaddflds_chl WHERE wip_no = '" + number + "'"), "QS");
}

TEST_F(QuickQuoteScenario, CancelAsksBeforeItLeavesAndNoKeepsTheIndicationOpen) {
    ASSERT_NO_FATAL_FAILURE(openIndication());
    const QString number = wip();
    clickOn("frmQQInfo", "cmdGenLnCancel");
    const QString question = answerBox("n");
    EXPECT_EQ(question, "Do you want to leave this screen? Changes not saved will be lost.");
    EXPECT_TRUE(waitForWindow("frmQQInfo")) << activeWindow().toStdString();
    EXPECT_EQ(wip(), number);
    clickOn("frmQQInfo", "cmdGenLnCancel");
    answerBox("y");
    EXPECT_TRUE(waitUntil([] { return screen("frmQQInfo") == nullptr; }));
    EXPECT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
