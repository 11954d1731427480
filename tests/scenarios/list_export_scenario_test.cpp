// A list put into a workbook as a user does it: the enquiry's list of the busy demo client and the
// reinstatement list of a cancelled demo policy, each by Export List and a file named in the save
// dialog, the workbook read back.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/grid.h"
#include "tests/support/workbook_file.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

class ListExportScenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // The tester sees what the demo user sees.
        restrictAsDemoUser();
    }
    static int gridRows(const char* screenName) {
        return Look<int>([screenName] {
            auto* g = qobject_cast<forms::Grid*>(control(screenName, "grdPolicySelect"));
            return g ? g->Rows() : -1;
        });
    }
    static bool enabled(const char* screenName, const char* name) {
        return Look<bool>([=] {
            QWidget* c = control(screenName, name);
            return c && c->isEnabled();
        });
    }
    QString fileNameText() {
        return Look<QString>([] {
            auto* box = qobject_cast<QLineEdit*>(control("SaveFileBox", "fileNameEdit"));
            return box ? box->text() : QString();
        });
    }
    QString dialogFolder() {
        return Look<QString>([] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return box ? box->directory().absolutePath() : QString();
        });
    }
    void retype(const QString& text) {
        clickOn("SaveFileBox", "fileNameEdit");
        x.key("a", {"Control"});
        x.type(text);
    }
    // Export List on the screen, and the workbook saved under name in folder through the dialog.
    void exportInto(const char* screenName, const QTemporaryDir& folder, const QString& name) {
        ASSERT_TRUE(waitUntil([=] { return enabled(screenName, "cmdExport"); })) << boxText().toStdString();
        clickOn(screenName, "cmdExport");
        ASSERT_TRUE(waitForWindow("SaveFileBox")) << activeWindow().toStdString() << " " << boxText().toStdString();
        // The folder first, then the name in it (a whole path typed at once may leave the folder chosen).
        retype(folder.path());
        x.key("Return");
        ASSERT_TRUE(waitUntil([&] { return dialogFolder() == QDir(folder.path()).absolutePath(); }))
            << dialogFolder().toStdString();
        retype(name);
        ASSERT_TRUE(waitUntil([&] { return fileNameText() == name; })) << fileNameText().toStdString();
        x.key("Return");
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(folder.filePath(name)); }, 30000))
            << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_TRUE(waitForWindow(screenName)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(ListExportScenario, TheEnquiryListOfTheBusyClientGoesIntoAWorkbook) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdEnquiry");
    ASSERT_TRUE(waitForWindow("frmEnquiryPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_FALSE(enabled("frmEnquiryPolicySelect", "cmdExport"));
    clickInto("frmEnquiryPolicySelect", "txtClientID");
    x.type("8000005");
    clickOn("frmEnquiryPolicySelect", "cmdRetrieve");
    ASSERT_TRUE(waitUntil([] { return gridRows("frmEnquiryPolicySelect") == 51; }))
        << gridRows("frmEnquiryPolicySelect") << " " << boxText().toStdString();

    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(exportInto("frmEnquiryPolicySelect", dir, "enquiry.xlsx"));
    shoot("exported");

    const WorkbookFile f(dir.filePath("enquiry.xlsx"));
    ASSERT_TRUE(f.ok());
    const QStringList titles = f.row(1);
    ASSERT_GE(titles.size(), 28);
    EXPECT_EQ(titles[0], "Policy No.");
    EXPECT_EQ(titles[5], "Premium");
    EXPECT_EQ(titles[27], "Producer Type");
    EXPECT_TRUE(f.cell("A1").bold);
    EXPECT_FALSE(f.cell("A2").bold);
    EXPECT_FALSE(f.cell("A51").value.isEmpty());  // the page of 50 rows under the titles
    EXPECT_TRUE(f.cell("A52").value.isEmpty());
    EXPECT_EQ(f.cell("A2").format, "0000000000");
    EXPECT_EQ(f.cell("F2").format, "#,##0.00");
    EXPECT_EQ(f.cell("F2").align, "right");
    EXPECT_EQ(f.cell("M2").align, "left");
    // The insured of the first row as the list shows it.
    const QString insured = Look<QString>([] {
        return qobject_cast<forms::Grid*>(control("frmEnquiryPolicySelect", "grdPolicySelect"))->TextMatrix(1, 12);
    });
    EXPECT_FALSE(insured.isEmpty());
    EXPECT_EQ(f.cell("M2").value, insured);
    ExpectListPageSetUp(f);
}

TEST_F(ListExportScenario, TheReinstatementListOfACancelledPolicyGoesIntoAWorkbook) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdReinstatement");
    // The successful binds the start shows first may have no screen yet: its box is answered.
    ASSERT_TRUE(waitUntil([this] {
        const QString w = activeWindow();
        return w == "frmReinstatement" || w == "QMessageBox";
    })) << activeWindow().toStdString();
    if (activeWindow() == "QMessageBox") {
        EXPECT_TRUE(answerBox().contains("not available yet"));
    }
    ASSERT_TRUE(waitForWindow("frmReinstatement")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_FALSE(enabled("frmReinstatement", "cmdExport"));
    // The demo user's policies: the list starts with the tester's own.
    pick("frmReinstatement", "cmbUserID", "DEMO");
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] { return qobject_cast<QComboBox*>(control("frmReinstatement", "cmbUserID"))->currentText(); }) ==
               "DEMO";
    }));
    clickInto("frmReinstatement", "txtPolicyNo");
    x.type("P000000602");
    const auto policyBox = [] {
        return Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmReinstatement", "txtPolicyNo"))->text(); });
    };
    ASSERT_TRUE(waitUntil([&] { return policyBox() == "P000000602"; })) << policyBox().toStdString();
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return enabled("frmReinstatement", "cmdExport"); }))
        << gridRows("frmReinstatement") << " " << boxText().toStdString();

    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(exportInto("frmReinstatement", dir, "reinstatement.xlsx"));

    const WorkbookFile f(dir.filePath("reinstatement.xlsx"));
    ASSERT_TRUE(f.ok());
    const QStringList titles = f.row(1);
    ASSERT_EQ(titles.size(), 19);
    EXPECT_EQ(titles[0], "Policy No.");
    EXPECT_EQ(titles[12], "Limit of Liability/TSI");
    EXPECT_EQ(titles[18], "Producer Type");
    EXPECT_TRUE(f.cell("M1").bold);
    EXPECT_EQ(f.cell("A2").value, "P000000602");
    EXPECT_EQ(f.cell("A2").format, "0000000000");
    EXPECT_EQ(f.cell("M2").format, "#,##0.00");
    EXPECT_EQ(f.cell("M2").align, "right");
    EXPECT_EQ(f.cell("O2").format, "00");
    ExpectListPageSetUp(f);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
