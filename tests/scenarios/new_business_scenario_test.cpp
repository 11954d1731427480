// New business as an underwriter starts it: from the main menu to the general information, its
// product list and the way out of it.
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class NewBusinessScenario : public ScenarioTest {
protected:
    // Signs on and opens the general information of a new WIP from the main menu's button.
    void openGeneralInformation() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        clickOn("frmMain", "cmdNewBusiness");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    }
    // The product codes the list offers (its third column), and the one chosen.
    QStringList productCodes() {
        return Look<QStringList>([] {
            QStringList codes;
            auto* list = qobject_cast<QComboBox*>(control("frmGInfoML", "cmbProdList"));
            for (int i = 0; list && i < list->count(); ++i) codes << list->itemText(i).split(u'\t').value(2);
            return codes;
        });
    }
    QString currentProduct() {
        return Look<QString>([] {
            auto* list = qobject_cast<QComboBox*>(control("frmGInfoML", "cmbProdList"));
            return list ? list->currentText().split(u'\t').value(2) : QString();
        });
    }
};

TEST_F(NewBusinessScenario, OptionsMenuOpensTheGeneralInformationInFront) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    x.key("o", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    x.key("n");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << "active: " << activeWindow().toStdString();
    shoot("general-information");
    // And it keeps the front: the keyboard types into it.
    EXPECT_TRUE(Look<bool>([] { return screen("frmGInfoML")->isActiveWindow(); }));
}

TEST_F(NewBusinessScenario, ProductListOffersTheProductsByMouseAndKeyboard) {
    openGeneralInformation();
    x.key("t", {"Alt"});  // Product & Policy Information
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "cmbProdList")->isVisible(); }));
    clickOn("frmGInfoML", "cmbProdList");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
    // The demo office sells its property and liability products as new business.
    EXPECT_EQ(productCodes(), QStringList({"PRP01", "0601", "LIA01"}));
    x.key("Escape");
    ASSERT_EQ(focusName(), "cmbProdList");
    // From the keyboard: F4 drops the list down, the arrows and Enter pick.
    x.key("F4");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
    x.key("Down");
    x.key("Return");
    EXPECT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(currentProduct(), "0601");
    EXPECT_EQ(focusName(), "cmbProdList");
}

// A date with a one-digit month or day, typed as the box shows dates, is a date.
TEST_F(NewBusinessScenario, InceptionDateTypedWithLeadingZerosIsTaken) {
    openGeneralInformation();
    x.key("t", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "txtInceptDt")->isVisible(); }));
    clickOn("frmGInfoML", "txtInceptDt");
    x.key("a", {"Control"});
    x.key("BackSpace");
    x.key("Home");
    x.type("01/05/2027");
    x.key("Tab");
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return control("frmGInfoML", "txtInceptDt")->property("text").toString(); }),
              "01/05/2027");
    EXPECT_NE(focusName(), "txtInceptDt");
}

}  // namespace
}  // namespace koru::test
