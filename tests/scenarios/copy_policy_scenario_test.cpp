// From a new business's general information a user copies an issued demo policy into a new WIP
// through the Policy menu's Copy and finds the general information on the copy; another links
// a new excess layer to its demo primary policy with the master-policy button.
#include "tests/scenarios/road_fixture.h"

#include "common/globals.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class CopyPolicyScenario : public RoadScenario {};

TEST_F(CopyPolicyScenario, CopyFromTheGeneralInformationOpensTheCopyAsNewBusiness) {
    // The demo policy issued under certificate 1: the copy screen takes certificates from 1.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tpolicy SET certificate_no = 1 WHERE policy_no = 'P000013600'"), {});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tpolkey SET certificate_no = 1 WHERE policy_no = 'P000013600'"), {});
    prepareAllRisksClient();
    ASSERT_NO_FATAL_FAILURE(newAllRisksBusinessWithProducer());
    const QString before = Look<QString>([] { return gstrRefNo.trimmed(); });

    ASSERT_NO_FATAL_FAILURE(clickGInfoMenu("mnuPol", "mnuCopyPolicy"));
    ASSERT_TRUE(waitForWindow("frmGetPolicy")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeInto("frmGetPolicy", "txtPolicyNo", "P000013600"));
    ASSERT_NO_FATAL_FAILURE(typeInto("frmGetPolicy", "txtCertificateNo", "1"));
    clickForBox("frmGetPolicy", "cmdOK");
    EXPECT_TRUE(answerBox("Return").contains("P000013600"));
    // The office's worker takes the copy request while the screen waits.
    ASSERT_TRUE(waitUntil([this, before] {
        runBindWorkerPass();
        return Look<QString>([] { return gstrRefNo.trimmed(); }) != before && !screen("frmGetPolicy");
    }, 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const QString copy = Look<QString>([] { return gstrRefNo.trimmed(); });
    EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), "NS");
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = '%1'").arg(copy)).trimmed(),
              "NS");
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT insured_name FROM tpolicyw WHERE wip_no = '%1'").arg(copy)).trimmed(),
              "Great Wall Logistics Ltd");
}

TEST_F(CopyPolicyScenario, AnExcessLayerIsLinkedToItsPrimaryPolicy) {
    prepareAllRisksClient();
    ASSERT_NO_FATAL_FAILURE(newAllRisksBusinessWithProducer());
    // The links sit on the product tab: its tab clicked.
    x.click(Look<QPoint>([] {
        auto* tabs = static_cast<QTabWidget*>(control("frmGInfoML", "SSTab"));
        QTabBar* bar = tabs->tabBar();
        return bar->mapToGlobal(bar->tabRect(tabs->indexOf(tabs->findChild<QWidget*>("tabProduct"))).center());
    }));
    ASSERT_TRUE(waitUntil([] {
        return Look<bool>([] {
            return static_cast<QTabWidget*>(control("frmGInfoML", "SSTab"))->currentWidget()->objectName() ==
                   QLatin1String("tabProduct");
        });
    }, 5000));
    ASSERT_NO_FATAL_FAILURE(pick("frmGInfoML", "cmbLinks", "Excess"));
    ASSERT_TRUE(waitUntil([] { return enabled("frmGInfoML", "cmdMasterPolicy"); }, 5000)) << boxText().toStdString();
    clickOn("frmGInfoML", "cmdMasterPolicy");
    ASSERT_TRUE(waitForWindow("frmMasterPolicyLink")) << activeWindow().toStdString() << " "
                                                      << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeInto("frmMasterPolicyLink", "txtLinkNo", "P000099999"));
    clickForBox("frmMasterPolicyLink", "cmdOK");
    EXPECT_FALSE(answerBox("Return").isEmpty());
    ASSERT_TRUE(waitForWindow("frmMasterPolicyLink"));
    ASSERT_NO_FATAL_FAILURE(typeInto("frmMasterPolicyLink", "txtLinkNo", "P000000006"));
    clickToLeave("frmMasterPolicyLink", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] {
        auto* box = qobject_cast<QLineEdit*>(control("frmGInfoML", "txtMasterPolicy"));
        return box && box->text().trimmed() == "P000000006";
    }, 5000));
    EXPECT_EQ(Look<QDate>([] { return gMasterPolicy.periodStartDt; }), QDate(2026, 4, 1));
    EXPECT_EQ(Look<QDate>([] { return gMasterPolicy.periodEndDt; }), QDate(2027, 4, 1));
}

}  // namespace
}  // namespace koru::test
