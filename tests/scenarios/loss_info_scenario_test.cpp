// The loss information of the demo's cash-in-transit fleet policy P000000269, opened over its
// general information in enquiry (the screen has no opener of its own yet): the claims listed,
// the earlier one picked with the keyboard, its details and features shown, and its two partial
// payments listed by the payment button.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/registry.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class LossInfoScenario : public ScenarioTest {
protected:
    // The fleet's policy as the enquiry lists it: the one issued transaction of a client of its
    // own, with the key rows of the WIP that issued it.
    void SetUp() override {
        ScenarioTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        for (const char* sql :
             {"UPDATE tpolicy SET wip_no = 'W000026901', wip_iteration_no = '1', client_no = '8000003' WHERE "
              "policy_no = 'P000000269'",
              "INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
              "renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) VALUES ('W000026901', '1', '001', "
              "'P000000269', 0, '000000', 0, 'N', 'BD')"})
            server->sql(QStringLiteral("KORU"), QString::fromLatin1(sql));
    }
    static QString label(const char* name) {
        return Look<QString>([=] { return qobject_cast<QLabel*>(control("FrmLossInfo", name))->text(); });
    }
    static QStringList payments() {
        return Look<QStringList>([] {
            auto* list = qobject_cast<QListWidget*>(control("FrmLossInfo", "LstPayment"));
            QStringList out;
            for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text();
            return out;
        });
    }
};

TEST_F(LossInfoScenario, AClaimPickedShowsItsDetailsAndItsPayments) {
    ASSERT_NO_FATAL_FAILURE(enquireClient("8000003", "P000000269"));
    x.click(cellAt("frmEnquiryPolicySelect", "grdPolicySelect", 0, "Cert No."));
    ASSERT_TRUE(waitUntil([] { return control("frmEnquiryPolicySelect", "cmdOK")->isVisible(); }))
        << boxText().toStdString();
    clickOn("frmEnquiryPolicySelect", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();

    Look<bool>([] {
        QWidget* loss = forms::createScreen(QStringLiteral("FrmLossInfo"));
        if (loss) loss->show();
        return loss != nullptr;
    });
    ASSERT_TRUE(waitForWindow("FrmLossInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(label("LblPolicyNo"), "P000000269");
    EXPECT_EQ(label("LblNoOfClaims"), "2");
    EXPECT_EQ(label("LblClaimNo"), "");
    ASSERT_TRUE(tabTo("CboClaims")) << activeWindow().toStdString();
    x.key("Down");
    ASSERT_TRUE(waitUntil([] { return label("LblClaimNo") == "C26026901"; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(label("LblStatus"), "OPEN");
    EXPECT_EQ(label("LblDriver"), "ZhaoLei");
    EXPECT_EQ(label("LblVehLicenseNo"), "JIN-A 8X261");
    clickOn("FrmLossInfo", "CmdPayment");
    ASSERT_TRUE(waitUntil([] { return payments().size() == 2; }, 5000)) << boxText().toStdString();
    EXPECT_TRUE(payments()[0].startsWith("1    Apr 10 2026"));
    EXPECT_TRUE(payments()[0].endsWith("12000.00"));
    EXPECT_TRUE(payments()[1].endsWith("6500.00"));
    shoot("loss-information");
    clickToLeave("FrmLossInfo", "CmdOk");
    ASSERT_TRUE(waitUntil([] { return !screen("FrmLossInfo") || !screen("FrmLossInfo")->isVisible(); }, 5000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
