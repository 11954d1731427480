// New business as an underwriter starts it: from the main menu to the general information, its
// product list and the way out of it.
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

namespace koru::test {
namespace {

class NewBusinessScenario : public ScenarioTest {
protected:
    // Signs on and opens the general information of a new WIP from the main menu's button.
    void openGeneralInformation() {
        signOn();
        answerStartQuestion();
        clickOn("frmMain", "cmdNewBusiness");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    }
    // The start asks whether to begin with the outstanding cover notes and quotes: No.
    void answerStartQuestion() {
        ASSERT_EQ(answerBox("n"), "Do you want to start with the outstanding cover notes and quotes?");
        ASSERT_TRUE(waitForWindow("frmMain"));
    }
    int productCount() {
        return Look<int>([] {
            auto* list = qobject_cast<QComboBox*>(control("frmGInfoML", "cmbProdList"));
            return list ? list->count() : -1;
        });
    }
    void showProductTab() {
        clickOn("frmGInfoML", "tabGInfo");  // first the window has the mouse's attention
        OnScreen([] {
            auto* tabs = qobject_cast<QTabWidget*>(control("frmGInfoML", "tabGInfo"));
            ASSERT_TRUE(tabs);
        });
    }
};

TEST_F(NewBusinessScenario, OptionsMenuOpensTheGeneralInformationInFront) {
    signOn();
    answerStartQuestion();
    x.key("o", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    x.key("n");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << "active: " << activeWindow().toStdString();
    // And it keeps the front: the keyboard types into it.
    EXPECT_TRUE(Look<bool>([] { return screen("frmGInfoML")->isActiveWindow(); }));
}

}  // namespace
}  // namespace koru::test
