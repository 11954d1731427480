// The side screens of a policy in work as an underwriter uses them. The demo's rated WIP
// (W900000017, two remarks) resumed from the main menu: its general information's Remarks button
// opens the policy remarks, a remark is added with the mouse and the keyboard, OK stores it, and
// the list opened again shows it on top; its policy details open the renewal-date rules, which
// refuse a value above the limit. And the client search's View Policies lists a client's policies.
#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/text/messages.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class RemarksScenario : public ScenarioTest {
protected:
    void openGeneralInformation() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000017")));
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

TEST_F(RemarksScenario, TheRenewalRulesRefuseAValueAboveTheLimitAndOkKeepsTheTypedOnes) {
    ASSERT_NO_FATAL_FAILURE(openGeneralInformation());
    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString();
    clickOn("frmPolicyDetail", "cmdRenewalInfo");
    ASSERT_TRUE(waitForWindow("frmRenewalDateInfo")) << activeWindow().toStdString();
    const auto box = [](const char* name) {
        return Look<QString>([name] { return qobject_cast<QLineEdit*>(control("frmRenewalDateInfo", name))->text(); });
    };
    EXPECT_EQ(box("txtRenewedCt"), "60");  // the property product's rules
    shoot("opened");

    clickOn("frmRenewalDateInfo", "txtRenewedCt");
    x.key("a", {"Control"});
    x.type("186");
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(1081); }));
    EXPECT_TRUE(waitUntil([&box] { return box("txtRenewedCt").isEmpty(); }, 5000));
    EXPECT_EQ(focusName(), "txtRenewedCt");
    x.type("90");
    x.key("Tab");
    x.key("a", {"Control"});
    x.type("256");
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(744); }));
    x.type("31");
    shoot("typed");
    clickOn("frmRenewalDateInfo", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmRenewalDateInfo") == nullptr; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrRnwRenewedCt; }), "90");
    EXPECT_EQ(Look<QString>([] { return gstrRnwDecMaxDaysLeft; }), "31");
}

TEST_F(RemarksScenario, ViewPoliciesListsTheClientsPoliciesToLookAt) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdClientGrp");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
    x.type("Great Wall");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        return qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"))->rowCount() > 0;
    }));
    x.click(cellAt("frmClientLookA", "grdClientResult", 0, "English Name"));
    clickOn("frmClientLookA", "cmdViewPolicies");
    ASSERT_TRUE(waitForWindow("frmPolicyView")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const auto policies = [] {
        return Look<int>([] { return qobject_cast<QTableWidget*>(control("frmPolicyView", "grdPolicies"))->rowCount(); });
    };
    EXPECT_GE(policies(), 2);
    // A click on any cell selects its whole row.
    x.click(cellAt("frmPolicyView", "grdPolicies", 1, "Product Code"));
    const auto selectedColumns = [] {
        return Look<int>([] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmPolicyView", "grdPolicies"));
            const auto ranges = grid->selectedRanges();
            return ranges.size() == 1 && ranges[0].rowCount() == 1 ? ranges[0].columnCount() : 0;
        });
    };
    EXPECT_TRUE(waitUntil([&selectedColumns] { return selectedColumns() == 6; }, 5000));
    x.key("Down");
    x.key("s", {"Control"});
    EXPECT_TRUE(waitUntil([&selectedColumns] { return selectedColumns() == 6; }, 5000));
    shoot("policies");
    clickOn("frmPolicyView", "cmdCancel");
    EXPECT_TRUE(waitUntil([] { return screen("frmPolicyView") == nullptr; }, 5000));
}

}  // namespace
}  // namespace koru::test
