// The remarks of a policy in work as an underwriter keeps them: from the general information of
// the demo's rated WIP (W900000017, two remarks) its Remarks button opens the policy remarks, a
// remark is added with the mouse and the keyboard, OK stores it, and the list opened again shows
// it on top. The WIP selection that resumes a WIP is not built, so the scenario loads the general
// information the way a resume does, then works only through the screens.
#include "common/globals.h"
#include "platform/forms/registry.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace koru::test {
namespace {

class RemarksScenario : public ScenarioTest {
protected:
    void openGeneralInformation() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        OnScreen([] {
            gstrAppMode = QStringLiteral("NS");
            gstrRefNo = QStringLiteral("W900000017");
            gstrWipIterNo = QStringLiteral("1");
            gstrPolicyIssOffCd = QStringLiteral("001");
            gstrPolicyNo.clear();
            glCertNo = 0;
            gstrRenewalCertNo = QStringLiteral("000000");
            glEndorNo = 0;
            gbResumeWip = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    if (QWidget* info = forms::createScreen(QStringLiteral("frmGInfoML"))) info->show();
                },
                Qt::QueuedConnection);
        });
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    }
    static QString cell(int row, int col) {
        return Look<QString>([row, col] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmPolicyRemark", "grdRemarks"));
            const QTableWidgetItem* item = grid ? grid->item(row, col) : nullptr;
            return item ? item->text() : QString();
        });
    }
    static int remarkRows() {
        return Look<int>([] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmPolicyRemark", "grdRemarks"));
            return grid ? grid->rowCount() : -1;
        });
    }
};

TEST_F(RemarksScenario, ARemarkAddedOnTheWipIsStoredAndShownWhenTheListIsOpenedAgain) {
    ASSERT_NO_FATAL_FAILURE(openGeneralInformation());
    // The WIP has remarks: its Remarks button reads bold.
    EXPECT_TRUE(waitUntil([] { return control("frmGInfoML", "cmdComments")->font().bold(); }, 5000));
    clickOn("frmGInfoML", "cmdComments");
    ASSERT_TRUE(waitForWindow("frmPolicyRemark")) << activeWindow().toStdString();
    EXPECT_EQ(remarkRows(), 2);
    EXPECT_EQ(cell(0, 3), "Broker asks for the renewal terms by the end of the year.");
    shoot("opened");

    clickOn("frmPolicyRemark", "cmdAdd");
    EXPECT_TRUE(waitUntil([this] { return focusName() == "txtRemark"; }, 5000)) << focusName().toStdString();
    x.type("Site visit agreed with the broker");
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyRemark", "cmbRemarkType", "Under"));
    shoot("typed");
    clickOn("frmPolicyRemark", "cmdAdd");  // now "Update": the remark goes into the list
    EXPECT_TRUE(waitUntil([] { return remarkRows() == 3; }, 5000));
    EXPECT_EQ(cell(0, 3), "Site visit agreed with the broker");
    shoot("added");

    clickOn("frmPolicyRemark", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmPolicyRemark") == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM ttext WHERE text_id = 71"), 3);
    EXPECT_EQ(sqlValue("SELECT text_desc FROM ttext WHERE text_id = 71 AND line_no = 3"),
              "Site visit agreed with the broker");
    EXPECT_EQ(sqlValue("SELECT user_id FROM ttext WHERE text_id = 71 AND line_no = 3"), user.toLower());

    // Opened again: the stored remark is on top.
    ASSERT_TRUE(waitForWindow("frmGInfoML"));
    clickOn("frmGInfoML", "cmdComments");
    ASSERT_TRUE(waitForWindow("frmPolicyRemark")) << activeWindow().toStdString();
    EXPECT_EQ(remarkRows(), 3);
    EXPECT_EQ(cell(0, 3), "Site visit agreed with the broker");
    EXPECT_EQ(cell(0, 2), user.toLower());
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmPolicyRemark", "txtRemark"))->text(); }),
              "Site visit agreed with the broker");
    shoot("reopened");
    // Escape is Cancel; nothing was changed, yet leaving asks.
    x.key("Escape");
    EXPECT_FALSE(answerBox("y").isEmpty());
    EXPECT_TRUE(waitUntil([] { return screen("frmPolicyRemark") == nullptr; }, 5000));
}

}  // namespace
}  // namespace koru::test
