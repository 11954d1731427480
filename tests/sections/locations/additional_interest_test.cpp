// The additional interests screen's form and dispatch as far as they stand here: its controls, the
// client's additional insurance behind the (hidden) Additional Insured button, and Close.
#include "sections/locations/frmAdditionalInterestDetail.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class AdditionalInterestTest : public LocationTest {
protected:
    static std::unique_ptr<frmAdditionalInterestDetail> openInterests() {
        return std::unique_ptr<frmAdditionalInterestDetail>(qobject_cast<frmAdditionalInterestDetail*>(
            forms::createScreen(QStringLiteral("frmAdditionalInterestDetail"))));
    }
};

TEST_F(AdditionalInterestTest, TheFormHidesWhatThisEditionNeverShowsAndLimitsItsEntries) {
    auto s = openInterests();
    ASSERT_TRUE(s);
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    EXPECT_EQ(s->windowTitle(), "Additional Interests");
    for (QWidget* hidden : std::initializer_list<QWidget*>{s->cmdAddlInsu, s->cmbAddIntName, s->txtState,
                                                            s->txtDistrictNo, s->lblState, s->lblDistrictNo})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(s->txtName->isVisible());
    const std::pair<QLineEdit*, int> limits[] = {{s->txtName, 90}, {s->txtAddr1, 45}, {s->txtAddr3, 45},
                                                 {s->txtZip, 6},   {s->txtPhone, 25}, {s->txtFax, 25},
                                                 {s->txtAcctNo, 35}};
    for (const auto& [box, most] : limits) EXPECT_EQ(box->maxLength(), most) << box->objectName().toStdString();
    // The options and the controls the address cascade and the layout switch reach by name.
    EXPECT_EQ(s->optAddModDel[2]->objectName(), "optAddModDel_2");
    for (const char* name : {"cmbProvince", "cmbCity", "cmbDistrict", "cmbZip", "cmbCountry", "txtProvince",
                             "txtCity", "txtDistrict", "txtZip"})
        EXPECT_TRUE(s->findChild<QWidget*>(name)) << name;
}

TEST_F(AdditionalInterestTest, AdditionalInsuredShowsTheClientsAdditionalInsuranceWhenItIsThere) {
    auto s = openInterests();
    ASSERT_TRUE(s);
    // Not built yet: the user is told so.
    s->cmdAddlInsu->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"The screen \"Additional Insurance\" is not available yet."});

    forms::registerScreen("frmClientAdditionalInsuranceDetail", [] {
        auto* w = new QDialog;
        w->setObjectName("frmClientAdditionalInsuranceDetail");
        forms::markLoaded(w);
        return w;
    });
    boxes->clear();
    s->cmdAddlInsu->click();
    forms::unregisterScreen("frmClientAdditionalInsuranceDetail");
    EXPECT_EQ(shown, QStringList{"frmClientAdditionalInsuranceDetail"});
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(AdditionalInterestTest, EscapeIsCloseAndUnloadsTheScreen) {
    auto s = openInterests();
    ASSERT_TRUE(s);
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    QTest::keyClick(s.get(), Qt::Key_Escape);
    EXPECT_FALSE(forms::isLoaded(s.get()));
}

}  // namespace
}  // namespace koru::test
