// The enquiry's picked row as a user works it: the busy demo client listed, a click on its first
// transaction and OK open the general information for viewing only (its policy details too); once
// it is closed, the right-click menu opens the premium summary of the row.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class EnquiryPickScenario : public ScenarioTest {
protected:
    static bool enquiryEnabled() {
        return Look<bool>([] {
            QWidget* s = screen("frmEnquiryPolicySelect");
            return s && s->isEnabled();
        });
    }
    void listTheBusyClient() { ASSERT_NO_FATAL_FAILURE(enquireClient("8000005", "P000001201")); }
};

TEST_F(EnquiryPickScenario, OkShowsTheGeneralInformationAndTheMenuThePremiumSummary) {
    ASSERT_NO_FATAL_FAILURE(listTheBusyClient());
    x.click(cellAt("frmEnquiryPolicySelect", "grdPolicySelect", 0, "Cert No."));
    ASSERT_TRUE(waitUntil([] { return control("frmEnquiryPolicySelect", "cmdOK")->isVisible(); }))
        << boxText().toStdString();
    clickOn("frmEnquiryPolicySelect", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrAppMode + "/" + gstrPolicyNo.trimmed() + "/" + gstrRefNo.trimmed(); }),
              "QS/P000001201/W000120010");
    EXPECT_FALSE(enquiryEnabled());
    // Viewing only: a key typed into the client number changes nothing.
    const auto clientNo = [] { return Look<QString>([] { return control("frmGInfoML", "txtClientID")->property("text").toString(); }); };
    const QString before = clientNo();
    clickInto("frmGInfoML", "txtClientID");
    x.type("9");
    x.settle();
    EXPECT_EQ(clientNo(), before);
    shoot("enquiry-general-information");
    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // Its policy details show the submission the policy was written on.
    EXPECT_EQ(Look<QString>([] {
                  return control("frmPolicyDetail", "cmbSubmissionNo")->property("currentText").toString().trimmed();
              }),
              "SUB-1201-0");
    // Readable: a view-only box's text stands out from its grey.
    EXPECT_GT(Look<int>([] {
                  const QPalette p = static_cast<QComboBox*>(control("frmPolicyDetail", "cmbSubmissionNo"))->lineEdit()->palette();
                  return p.color(QPalette::Disabled, QPalette::Base).lightness() -
                         p.color(QPalette::Disabled, QPalette::Text).lightness();
              }),
              60);
    shoot("enquiry-policy-details");
    clickOn("frmPolicyDetail", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmGInfoML", "cmdGenLnCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmGInfoML") == nullptr || !screen("frmGInfoML")->isVisible(); }))
        << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return enquiryEnabled(); })) << activeWindow().toStdString();

    x.click(cellAt("frmEnquiryPolicySelect", "grdPolicySelect", 1, "Cert No."), 3);
    ASSERT_TRUE(waitUntil([] {
        return Look<bool>([] {
            QWidget* popup = QApplication::activePopupWidget();
            return popup && popup->objectName() == u"mnuEnquire";
        });
    })) << boxText().toStdString();
    x.key("p");
    ASSERT_TRUE(waitForWindow("frmPremiumSummary")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrPolicyNo.trimmed() + "/" + QString::number(glEndorNo) + "/" + gstrRefNo.trimmed(); }),
              "P000001201/1/W000120011");
    EXPECT_TRUE(enquiryEnabled());
    shoot("enquiry-premium-summary");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
