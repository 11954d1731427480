// The underwriter hands three certificates of the demo master MC0282 to the marine unit: Marine
// Certificates on the main menu, the policy retrieved and picked, "Export Certificates to ZUBM",
// a count of 3, OK, the folder chosen in "Export Directory" and Export. The five files in the
// folder are the golden ones, and the export opened again shows 43 exported, as the store holds.
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

// Walks one export through five windows, from the main menu to the folder dialog, and checks the
// outcome in the files, the table and the export screen opened again. The counts rest on the demo
// master standing at 40 exported: 40 + 3 gives the 43 expected at the end, so a second run over
// the same data would fail. openExport is used before and after the export and relies on the row
// picked once in the enquiry.
class MarineExportScenario : public ScenarioTest {
protected:
    static QString shown(const char* screenName, const char* box) {
        return Look<QString>([=] {
            auto* edit = qobject_cast<QLineEdit*>(control(screenName, box));
            // A control that is no line edit reads as empty text, so a comparison fails or a wait
            // goes on instead of the test crashing.
            return edit ? edit->text().trimmed() : QString();
        });
    }
    // The master retrieved in the marine-certificate enquiry, its row picked and the export opened.
    void openExport() {
        clickOn("frmEnquiryPolicySelect", "cmdMarCert");
        ASSERT_TRUE(waitForWindow("frmExportCert")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(MarineExportScenario, ThreeCertificatesOfTheDemoMasterWrittenAndRecorded) {
    // The folder starts empty, which the count of files at the end relies on, and is removed with
    // its contents when the test returns.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    clickOn("frmMain", "cmdMarineCertificates");
    ASSERT_TRUE(waitForWindow("frmEnquiryPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickInto("frmEnquiryPolicySelect", "txtPolicyNo");
    x.type("MC0282");
    clickOn("frmEnquiryPolicySelect", "cmdRetrieve");
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmEnquiryPolicySelect", "grdPolicySelect"));
            // Row 1 is read only once the grid has it; until then the empty text keeps the wait
            // going.
            return g && g->MaxRows() >= 1 ? g->TextMatrix(1, 0).trimmed() : QString();
        }) == u"MC0282";
    })) << boxText().toStdString();
    x.click(cellAt("frmEnquiryPolicySelect", "grdPolicySelect", 0, "Cert No."));
    ASSERT_TRUE(waitUntil([] { return control("frmEnquiryPolicySelect", "cmdMarCert")->isVisible(); }))
        << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(openExport());
    EXPECT_EQ(shown("frmExportCert", "txtExported"), "40");
    EXPECT_EQ(shown("frmExportCert", "txtImported"), "12");
    EXPECT_EQ(shown("frmExportCert", "txtFollowUpNum"), "AZ40282");
    clickInto("frmExportCert", "txtCertCount");
    x.type("3");
    shoot("export-certificates");
    clickOn("frmExportCert", "cmdExport");
    ASSERT_TRUE(waitForWindow("frmSaveAs")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmSaveAs", "cmdBrowse");
    ASSERT_TRUE(waitForWindow("FolderBox")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // fileNameEdit is the name box inside Qt's own file dialog, so the native dialog would not do
    // here. Control+A makes the typed path replace whatever the box proposes.
    clickOn("FolderBox", "fileNameEdit");
    x.key("a", {"Control"});
    x.type(folder.path());
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmSaveAs")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return shown("frmSaveAs", "txtDirectory") == QDir::toNativeSeparators(folder.path()); }))
        << shown("frmSaveAs", "txtDirectory").toStdString();
    shoot("export-directory");
    clickOn("frmSaveAs", "cmdSave");
    // The export screen closing is the sign that the export is over, so the files are not read
    // before it.
    ASSERT_TRUE(waitUntil([] { return !screen("frmExportCert"); }, 30000))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    // The names are spelled as written, the last one in mixed case, which matters on a
    // case-sensitive file system.
    for (const char* name : {"TRANWANG.ASC", "ASEGWANG.ASC", "EMBAWANG.ASC", "MEDIOS.ASC", "TasaWang.asc"}) {
        SCOPED_TRACE(name);
        QFile got(folder.filePath(QLatin1String(name)));
        QFile golden(QStringLiteral(KORU_SOURCE_DIR "/tests/scenarios/golden/marine_export/%1").arg(QLatin1String(name)));
        // Both opens are asserted because two unopened files would each read as empty and compare
        // equal.
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        // Neither file is opened in text mode, so line endings have to match byte for byte.
        EXPECT_EQ(got.readAll(), golden.readAll());
    }
    // Hidden entries and directories count as well, so a leftover working file would make it more
    // than 5.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 5);
    EXPECT_EQ(sqlValue("SELECT certs_exported FROM tcertificate_chl WHERE policy_no = 'MC0282'"), "43");

    ASSERT_NO_FATAL_FAILURE(openExport());
    EXPECT_EQ(shown("frmExportCert", "txtExported"), "43");
    clickToLeave("frmExportCert", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return !screen("frmExportCert"); })) << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
