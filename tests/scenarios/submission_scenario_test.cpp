// New business from a submission, as an underwriter starts it: the main menu's Trimo command asks
// for the submission's number and refuses what it cannot take, the general information opens with its policy number, period,
// producer and client, the policy details offer the prior policy's expiry as the inception, the
// remarks are not there yet, and Cancel goes back to the menu.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/gateways/gateways.h"
#include "platform/winapi/profile.h"
#include "shell/submission_import.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class SubmissionScenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (HasFatalFailure()) return;
        // The workstation works with the submission gateway.
        const QString ini = windir->file(QStringLiteral("XQ5.INI"));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/XQ5.INI"), ini));
        ASSERT_TRUE(winapi::WritePrivateProfileString("CL", "UseOrvaneGateway", "YES", ini));
    }
    static QString text(const char* controlName) {
        return Look<QString>([controlName] {
            QWidget* c = control(QStringLiteral("frmGInfoML"), QString::fromLatin1(controlName));
            return c ? c->property("text").toString() : QStringLiteral("<none>");
        });
    }
};

TEST_F(SubmissionScenario, TrimoOpensTheGeneralInformationFilledFromTheSubmission) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_TRUE(Look<bool>([] { return control("frmMain", "cmdTrimo")->isVisible(); }));
    clickOn("frmMain", "cmdTrimo");
    ASSERT_TRUE(waitForWindow("frmSubmission")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("selection");
    clickOn("frmSubmission", "txtSubNumber");
    x.type("S26000000401");
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("client");
    EXPECT_EQ(text("txtPolicy"), "P000000021");
    EXPECT_EQ(text("txtInsuredName"), "Yangtze River Shipping Co Ltd");
    EXPECT_EQ(text("txtDBNumber"), "421337890");
    const QString client = text("txtClientID");
    EXPECT_FALSE(client.isEmpty());
    EXPECT_EQ(sqlValue("SELECT last_name FROM tclient WHERE client_no = '" + client + "'"),
              "Yangtze River Shipping Co Ltd");

    x.key("t", {"Alt"});  // Product & Policy Information
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "txtInceptDt")->isVisible(); }));
    EXPECT_EQ(text("txtInceptDt"), "12/01/2026");
    EXPECT_EQ(text("txtExpDt"), "12/01/2027");
    EXPECT_EQ(text("txtUnderwritingYear"), "2027");  // a December inception
    x.key("u", {"Alt"});  // Producer Information
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "txtProducerCd")->isVisible(); }));
    EXPECT_EQ(text("txtProducerCd").trimmed(), "BRK001");
    EXPECT_EQ(text("txtProdNo").trimmed(), "Eastern Harbour Brokers Ltd");
    shoot("producer");

    // The product, then the policy details: the broker's prior policy of the client.
    x.key("t", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "cmbProdList")->isVisible(); }));
    pick("frmGInfoML", "cmbProdList", "P");
    EXPECT_TRUE(Look<QString>([] {
                    return qobject_cast<QComboBox*>(control("frmGInfoML", "cmbProdList"))->currentText();
                }).contains("PRP01"));
    while (!boxText().isEmpty()) answerBox();
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "cmdPolicyDetail")->isEnabled(); }));
    // The office's underwriters still at work are offered, its manager among them.
    EXPECT_EQ(Look<int>([] { return qobject_cast<QComboBox*>(control("frmGInfoML", "cmbUnderWriterID"))->count(); }),
              3);
    clickGInfoMenu("mnuPol", "mnuPolicyDetails");
    ASSERT_TRUE(waitUntil([this] { return activeWindow() == u"frmPolicyDetail" || !boxText().isEmpty(); }))
        << activeWindow().toStdString();
    while (!boxText().isEmpty()) answerBox();
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString();
    // OK takes no new business without its sub-branch and department.
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbSubBranch", "Huangpu"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbDeptCd", "Property"));
    clickOn("frmPolicyDetail", "txtPriorPolicyNo");
    x.type("P000000009");
    shoot("policy-details");
    clickOn("frmPolicyDetail", "cmdOK");
    // Back on the general information, which asks about the prior policy's expiry.
    ASSERT_TRUE(waitUntil([this] { return boxText().contains("prior policy"); }))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("prior-policy");
    answerBox("y");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    EXPECT_EQ(text("txtInceptDt"), "11/15/2026");
    x.key("Tab");
    while (!boxText().isEmpty()) answerBox();

    // The remarks open over it, and Cancel comes back to it.
    clickOn("frmGInfoML", "cmdComments");
    ASSERT_TRUE(waitForWindow("frmPolicyRemark")) << activeWindow().toStdString();
    clickOn("frmPolicyRemark", "cmdCancel");
    EXPECT_FALSE(answerBox("y").isEmpty());
    ASSERT_TRUE(waitForWindow("frmGInfoML"));
    shoot("after-remarks");

    // The submission's policy number opens the NCD prints: the entitlement is queued for the WIP.
    clickGInfoMenu("mnuNCDPrint", "mnuEntitlement");
    ASSERT_TRUE(waitUntil([this] { return sqlCount("SELECT COUNT(*) FROM tpolprtq WHERE document_cd = 'ncde'") == 1; }))
        << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT wip_no FROM tpolprtq"), text("txtRefText").trimmed());
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();

    // What was typed goes only when the user says so.
    clickOn("frmGInfoML", "cmdGenLnCancel");
    EXPECT_EQ(answerBox("y"), "Do you want to leave this screen? Changes not saved will be lost.");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString() << " " << boxText().toStdString();
}

// What the submission selection refuses keeps it open for another number; Cancel goes back to the
// menu with no WIP started.
TEST_F(SubmissionScenario, TheSelectionRefusesAnEmptyUnknownOrIssuedNumberAndCancelLeavesNothing) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    const qint64 wips = sqlCount("SELECT COUNT(*) FROM tpolkeyw");
    clickOn("frmMain", "cmdTrimo");
    ASSERT_TRUE(waitForWindow("frmSubmission")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_FALSE(Look<bool>([] { return control("frmSubmission", "optSubCrit")->isEnabled(); }));
    EXPECT_EQ(Look<QString>([] { return screen(QStringLiteral("frmSubmission"))->windowTitle(); }),
              "Orvane Submission Select");
    const auto message = [](qint32 number) { return Look<QString>([number] { return GetMessageText(number); }); };
    const struct {
        const char* typed;
        QStringList said;  // the box's text holds each
    } refused[] = {
        {"", {message(1888)}},
        {"   ", {"Invalid Input Parameter/Object."}},
        {"S404", {"Mainframe Error, Submission Number: Submission S404 is not known."}},
        // Already issued: the number as it was typed, blank and all.
        {" S26000000701", {message(1897), message(1898), " S26000000701"}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        clickOn("frmSubmission", "txtSubNumber");
        x.key("a", {"Control"});
        x.key("BackSpace");
        if (*c.typed) x.type(QString::fromLatin1(c.typed));
        clickOn("frmSubmission", "cmdOK");
        ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); })) << activeWindow().toStdString();
        const QString box = answerBox();
        for (const QString& part : c.said) EXPECT_TRUE(box.contains(part)) << box.toStdString();
        ASSERT_TRUE(waitForWindow("frmSubmission")) << activeWindow().toStdString();
    }
    clickOn("frmSubmission", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkeyw"), wips);
}

}  // namespace
}  // namespace koru::test
