// The printed jobs of a policy as a user reaches them: the enquiry of the busy demo client, OK on
// its first policy, Inquiry > Policy Documents on the general information; a double-click on the
// printed declaration page has it built again and shown in the document viewer, recording nothing. An archived schedule is viewed in the document
// viewer and reprinted with a reason, which the list shows once the viewer closes.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/archive/zipfile.h"
#include "platform/forms/grid.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "tests/support/docx.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

namespace koru::test {
namespace KORU_FILE_NS {

class PrintedJobsScenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The policy P000001201 (W000120010) printed its declaration page once; the template is loaded.
        QFile templ(QCoreApplication::applicationDirPath() + QStringLiteral("/templates/PEDC.docx"));
        ASSERT_TRUE(templ.open(QIODevice::ReadOnly));
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, doc_text, "
                                   "stored_time) VALUES ('', 9101, 1, ?, '2020-01-01T00:00:00.000')"),
                    {templ.readAll()});
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                   "certificate_no, renewal_cert_no, endorsement_no, document_cd, userid_cd) VALUES "
                                   "(7001, 'W000120010', '1', '001', 'P000001201', 0, '000000', 0, 'PEDC', 'DEMO')"),
                    {});
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                   "document_cd, status_cd, completed_time) VALUES (7001, 'W000120010', '1', '001', "
                                   "'PEDC', 'P', '2025-01-02T10:00:00.000')"),
                    {});
        server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tnextnum SET last_no = 7001 WHERE number_kind = 'tpolprtq'"),
                    {});
        // The desktop's document application is not started under the test display.
        wordproc::setShowDocumentSeam([this](const QString&, bool) {
            ++shown;
            return true;
        });
    }
    void TearDown() override {
        wordproc::setShowDocumentSeam({});
        wordproc::setPrintOutSeam({});
        ScenarioTest::TearDown();
    }
    // The policy in enquiry, then Inquiry > Policy Documents on its general information.
    void openPolicyDocuments() {
        ASSERT_NO_FATAL_FAILURE(enquireClient("8000005", "P000001201"));
        x.click(cellAt("frmEnquiryPolicySelect", "grdPolicySelect", 0, "Cert No."));
        ASSERT_TRUE(waitUntil([] { return control("frmEnquiryPolicySelect", "cmdOK")->isVisible(); })) << boxText().toStdString();
        clickOn("frmEnquiryPolicySelect", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(clickGInfoMenu("Inquiry", "PolicyArchive"));
        ASSERT_TRUE(waitForWindow("frmPrintedJobs")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    static int listedRows() {
        return Look<int>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmPrintedJobs", "vaJobList"));
            return g ? g->MaxRows() : -1;
        });
    }

    std::atomic<int> shown{0};
    std::atomic<int> printed{0};  // documents sent to the printer
};

// A view is no print: the declaration page is built again from the policy and shown in the
// program's own viewer, with the policy's producer, its locations and its dates as the office writes
// them, and no job is recorded for it.
TEST_F(PrintedJobsScenario, ADeclarationPageViewedIsShownFromThePolicyAndRecordsNothing) {
    // The policy's issued location, at each of its transactions.
    for (int endorsement = 0; endorsement <= 9; ++endorsement)
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, "
                                   "policy_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm, city_nm) VALUES "
                                   "(?, '1', 1, 1, '001', 'P000001201', 0, '000000', ?, 'Harbour Warehouse', 'Shanghai')"),
                    {QStringLiteral("W0001200%1").arg(10 + endorsement), endorsement});
    ASSERT_NO_FATAL_FAILURE(openPolicyDocuments());
    ASSERT_TRUE(waitUntil([] { return listedRows() == 1; })) << listedRows();
    EXPECT_EQ(Look<QString>([] { return control("frmPrintedJobs", "txtPolicyNo")->property("text").toString(); }),
              "P000001201");
    shoot("printed-jobs");

    x.doubleClick(cellAt("frmPrintedJobs", "vaJobList", 0, "Document"));
    ASSERT_TRUE(waitForWindow("frmDocViewer")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const QString shownText = Look<QString>([] { return control("frmDocViewer", "oleWord6")->property("plainText").toString(); });
    for (const char* expected : {"P000001201", "Pacific Harbour Freight Co", "Wei Zhang", "Harbour Warehouse", "Shanghai",
                                 "01/01/2025", "01/01/2026"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(shownText.contains(QLatin1String(expected))) << shownText.toStdString();
    }
    EXPECT_FALSE(shownText.contains(QLatin1String("12:00:00"))) << shownText.toStdString();
    EXPECT_EQ(shown.load(), 0);  // no application of the desktop
    shoot("declaration-page-viewed");
    clickOn("frmDocViewer", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmPrintedJobs")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(listedRows(), 1);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpoldoc WHERE wip_no = 'W000120010'"), 1);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolprtq WHERE job_no > 7001"), 0);

    clickOn("frmPrintedJobs", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmPrintedJobs") == nullptr; })) << activeWindow().toStdString();
}

TEST_F(PrintedJobsScenario, AScheduleIsViewedAndReprintedWithAReason) {
    // The policy's schedule was printed and archived as job 7002.
    QTemporaryDir files;
    const QString docx = files.filePath(QStringLiteral("schedule.docx"));
    ASSERT_TRUE(writeDocx(docx, "<w:p><w:r><w:t>Policy Schedule P000001201</w:t></w:r></w:p>"));
    QFile in(docx);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString zip = files.filePath(QStringLiteral("schedule.zip"));
    ASSERT_TRUE(archive::WriteZip(zip, {{"schedule.docx", in.readAll()}}));
    QFile zipped(zip);
    ASSERT_TRUE(zipped.open(QIODevice::ReadOnly));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                               "certificate_no, renewal_cert_no, endorsement_no, document_cd, userid_cd, doc_text) "
                               "VALUES (7002, 'W000120010', '1', '001', 'P000001201', 0, '000000', 0, 'PSCH', 'DEMO', ?)"),
                {zipped.readAll()});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                               "document_cd, status_cd, completed_time) VALUES (7002, 'W000120010', '1', '001', "
                               "'PSCH', 'P', '2025-01-03T11:00:00.000')"),
                {});
    wordproc::setPrintOutSeam([this](const wordproc::Document&, QString*) {
        ++printed;
        return true;
    });

    ASSERT_NO_FATAL_FAILURE(openPolicyDocuments());
    ASSERT_TRUE(waitUntil([] { return listedRows() == 2; })) << listedRows();

    x.doubleClick(cellAt("frmPrintedJobs", "vaJobList", 1, "Document"));
    ASSERT_TRUE(waitForWindow("frmDocViewer")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return control("frmDocViewer", "lblPrintedBy")->property("text").toString(); }), "DEMO");
    EXPECT_NE(Look<QString>([] { return control("frmDocViewer", "lblTimePrinted")->property("text").toString(); }), "");
    EXPECT_TRUE(Look<bool>([] {
        return control("frmDocViewer", "oleWord6")->property("plainText").toString().contains(
            QLatin1String("Policy Schedule P000001201"));
    }));
    clickOn("frmDocViewer", "imageDownButton");
    shoot("document-viewer");

    clickOn("frmDocViewer", "cmdReprint");
    ASSERT_TRUE(waitForWindow("frmReprintArchive")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickInto("frmReprintArchive", "txtReprintReason");
    x.type(QStringLiteral("Client lost it"));
    shoot("reprint-archive");
    clickOn("frmReprintArchive", "cmdReprint");
    ASSERT_TRUE(waitUntil([] { return screen("frmReprintArchive") == nullptr; })) << boxText().toStdString();
    EXPECT_EQ(printed.load(), 1);
    EXPECT_EQ(sqlValue("SELECT reprint_reason_txt FROM tpoldoc WHERE job_no = 7002"), "Client lost it");
    EXPECT_EQ(sqlValue("SELECT reprint_userid_cd FROM tpoldoc WHERE job_no = 7002"), user);

    clickOn("frmDocViewer", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmDocViewer") == nullptr; })) << activeWindow().toStdString();
    // Back on the list, which reads the jobs again and shows the reprint.
    ASSERT_TRUE(waitForWindow("frmPrintedJobs")) << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([] {
        return Look<QString>([] {
                   auto* g = qobject_cast<forms::Grid*>(control("frmPrintedJobs", "vaJobList"));
                   return g ? g->TextMatrix(2, 8) : QString();
               }) == QLatin1String("Client lost it");
    }));
    clickOn("frmPrintedJobs", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmPrintedJobs") == nullptr; })) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
