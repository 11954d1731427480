// "Policy Documents" on the real store: the jobs each key form lists, every activation showing
// the jobs just read, and View's roads: the engine for a declaration page, the stored document
// fetched, expanded and opened in the viewer for another, and the messages of an empty header, no job
// and a failed fetch.
#include "common/globals.h"
#include "common/text/messages.h"
#include "documents/PrintedJobs_cr.h"
#include "documents/frmDocViewer.h"
#include "documents/frmPrintedJobs.h"
#include "documents/print_engine.h"
#include "platform/archive/zipfile.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/byte_runs.h"
#include "tests/support/docx.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace PrintedJobs_cr;

// Drives the printed jobs screen against database rows and checks what the user would get: the
// listed jobs, the message boxes, the screen's boxes and the files on disk. A test seeds rows with
// job(), creates and activates the screen with open(), then reads the grid through listedJobs() or
// presses View through view(). Those helpers share one pointer to the screen, which turns null by
// itself once the screen is destroyed. Messages collect in the session's boxes, so a test clears
// them before a step whose messages it compares.
class PrintedJobsTest : public SessionTest {
protected:
    PrintedJobsTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it has
        // to be asked for here before the server is used.
        if (HasFatalFailure() || IsSkipped()) return;
        server->notAdministrator();
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrRenewalCertNo = QStringLiteral("000000");
        gstrRefNo = QStringLiteral("WA00000001");
        gstrWipIterNo = QStringLiteral("1");
        gstrPolicyNo = QStringLiteral("P000000001");
        // The record of engine calls is shared between tests; emptied here, a later isEmpty()
        // speaks for this test alone.
        printEngineCalls().clear();
    }
    void TearDown() override {
        // The pointer is already null when the test let the screen close itself, and deleting null
        // does nothing.
        delete screen.data();
        SessionTest::TearDown();
    }
    // A printed job: its archive row (with the bytes when given) and its queue row.
    void job(int no, const char* wip, const char* policy, int endorsement, const char* code,
             const QByteArray& bytes = {}) {
        // An empty policy and a null byte array are both stored as SQL NULL, so a job without
        // bytes has an archive row with no document in it. The iteration '1', the office '001' and
        // the renewal '000000' repeat the globals set in SetUp.
        server->sql(QStringLiteral("INSERT INTO tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                   "certificate_no, renewal_cert_no, endorsement_no, document_cd, doc_text, userid_cd) "
                                   "VALUES (?, ?, '1', '001', ?, 0, '000000', ?, ?, ?, 'DEMO')"),
                    {no, QLatin1String(wip), *policy ? QVariant(QLatin1String(policy)) : QVariant(), endorsement,
                     QLatin1String(code), bytes.isNull() ? QVariant() : QVariant(bytes)});
        // The queue row carries the same job number, transaction and document code as the archive
        // row; the two must stay in step for the job to be listed.
        server->sql(QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                   "document_cd, status_cd, completed_time) VALUES (?, ?, '1', '001', ?, 'P', "
                                   "'2026-12-01T09:30:00.000')"),
                    {no, QLatin1String(wip), QLatin1String(code)});
    }
    // The screen with the header of the policy in work, activated as when it is first shown.
    frmPrintedJobs& open(const QString& wip, const QString& policy) {
        // The pointer does not own the screen and an earlier one is not deleted here, so a test
        // that opens several must delete each before the next.
        screen = new frmPrintedJobs;
        screen->txtWipNo->setText(wip);
        screen->txtPolicyNo->setText(policy);
        screen->mstrwipNo = wip;
        screen->mstrPolicyNumber = policy;
        // Activation is called directly and the window itself is not shown, which is why
        // visibility is asked with isVisibleTo() further down.
        Form_Activate_Core(*screen);
        return *screen;
    }
    QStringList listedJobs() {
        // Gives an empty list when the screen has gone. Grid rows count from 1 and column 6 holds
        // the job number, so an empty grid skips the loop.
        QStringList out;
        if (!screen) return out;
        for (int r = 1; r <= screen->vaJobList->MaxRows(); ++r) out << screen->vaJobList->TextMatrix(r, 6);
        return out;
    }
    void view(int row) {
        // The row is made both the active cell and the selection, over columns 1 to 10, as a
        // user's click on it would leave the grid before View is pressed.
        screen->vaJobList->SetActiveCell(1, row);
        screen->vaJobList->SetSelection(row, 1, row, 10);
        screen->cmdView->click();
    }

    QPointer<frmPrintedJobs> screen;
};

TEST_F(PrintedJobsTest, EachKeyFormListsItsJobs) {
    job(11, "WA00000001", "P000000001", 0, "PEDC");
    job(12, "WB00000001", "P000000001", 1, "PEDC");  // another transaction of the policy
    job(13, "WA00000001", "", 0, "PEDC");
    job(14, "WC00000001", "P000000002", 0, "PEDC");
    // A transaction alone lists its own jobs, 13 included although it has no policy. A policy
    // alone lists 11 and leaves out 12, which has the same policy but endorsement 1. Both keys
    // together give a union: WB00000001 with P000000002 lists 12 by its transaction and 14 by its
    // policy.
    const struct {
        const char* wip;
        const char* policy;
        QStringList jobs;
    } cases[] = {{"WA00000001", "", {"11", "13"}},
                 {"", "P000000001", {"11"}},
                 {"WB00000001", "P000000001", {"11", "12"}},
                 {"WB00000001", "P000000002", {"12", "14"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wip) + "/" + c.policy);
        boxes->clear();
        open(QLatin1String(c.wip), QLatin1String(c.policy));
        EXPECT_EQ(listedJobs(), c.jobs);
        EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(u'/').toStdString();
        // open() would overwrite the pointer and leave this screen behind.
        delete screen.data();
    }
    // An apostrophe in a key is a value, not SQL.
    EXPECT_TRUE(JobListQuery(QStringLiteral("W'1"), QString()).contains(QLatin1String("t1.wip_no = 'W''1'")));
}

TEST_F(PrintedJobsTest, EveryActivationShowsTheJobsJustReadAndNoneClosesTheScreen) {
    job(11, "WA00000001", "", 0, "PEDC");
    job(13, "WA00000001", "", 0, "XDC");
    frmPrintedJobs& s = open(QStringLiteral("WA00000001"), QString());
    EXPECT_EQ(listedJobs(), (QStringList{"11", "13"}));
    EXPECT_EQ(s.vaJobList->TextMatrix(1, 1), "1");
    EXPECT_EQ(s.vaJobList->TextMatrix(2, 10), "XDC");
    // The archive row goes and the queue row stays, so this also shows that a queue row alone does
    // not list a job.
    server->sql(QStringLiteral("DELETE FROM tpoldoc WHERE job_no = 11"));
    Form_Activate_Core(s);
    EXPECT_EQ(listedJobs(), QStringList{"13"});
    server->sql(QStringLiteral("DELETE FROM tpoldoc"));
    Form_Activate_Core(s);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(kMsgNoJobs)});
    // With no jobs left the screen tells the user and closes. Its destruction is a deferred
    // delete, which has to be delivered by hand as no event loop runs here; after this line s
    // refers to a destroyed object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

// A declaration page is built again for the viewer, never through the engine's print run: a view
// records no job. One that cannot be built (no template here) is told, and nothing is shown.
TEST_F(PrintedJobsTest, ViewBuildsADeclarationPageForTheViewerAndRecordsNothing) {
    // The end of the code decides, in either case of letters: ABDEC passes and DECX does not. PEDC
    // and xydc pass with four letters, while the three letters of XDC are refused.
    for (const char* code : {"ABDEC", "DEC", "xydc", "PEDC"}) EXPECT_TRUE(IsDeclarationPage(QLatin1String(code))) << code;
    for (const char* code : {"XDC", "DECX", "PEDX", ""}) EXPECT_FALSE(IsDeclarationPage(QLatin1String(code))) << code;
    job(11, "WA00000001", "P000000001", 0, "xydc");
    open(QStringLiteral("WA00000001"), QStringLiteral("P000000001"));
    forms::registerScreen(QStringLiteral("frmDocViewer"), [] { return new frmDocViewer; });
    bool viewerShown = false;
    // The handler stands in for the modal loop and returns at once, so the test does not block.
    // The flag keeps its value once set, so a later modal window of another kind cannot clear it.
    forms::setModalHandler([&viewerShown](QWidget* w) {
        viewerShown = viewerShown || qobject_cast<frmDocViewer*>(w);
        return 0;
    });
    // A table name cannot be a bound parameter, so it is put into the statement; the callers pass
    // literals.
    const auto count = [this](const char* table) {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).rows[0].value(0).toInt();
    };
    // Counted after the seeding and before View, so that a difference below can come from View
    // alone.
    const int docs = count("tpoldoc"), queued = count("tpolprtq");
    boxes->clear();
    view(1);
    EXPECT_TRUE(printEngineCalls().isEmpty());
    EXPECT_FALSE(viewerShown);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(kMsgNotFetched)});
    EXPECT_EQ(count("tpoldoc"), docs);
    EXPECT_EQ(count("tpolprtq"), queued);
    // The job number and its user are filled in from the chosen row even though the page could not
    // be built.
    EXPECT_EQ(screen->txtJobNo->text(), "11");
    EXPECT_EQ(screen->txtUserID->text(), "DEMO");
    forms::unregisterScreen(QStringLiteral("frmDocViewer"));
    // The handler refers to a local variable and must be removed before the test returns.
    forms::setModalHandler({});
}

TEST_F(PrintedJobsTest, ViewFetchesAndExpandsAnotherDocumentAndSaysWhenItCannot) {
    QTemporaryDir files;
    const QString docx = files.filePath(QStringLiteral("letter.docx"));
    ASSERT_TRUE(writeDocx(docx, "<w:p><w:r><w:t>Stored letter</w:t></w:r></w:p>"));
    QFile in(docx);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray letter = in.readAll();
    // The archive holds the document as one entry; these zipped bytes are what job 11 stores.
    ASSERT_TRUE(archive::WriteZip(files.filePath(QStringLiteral("letter.zip")), {{"letter.docx", letter}}));
    QFile zip(files.filePath(QStringLiteral("letter.zip")));
    ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
    job(11, "WA00000001", "", 0, "XDC", zip.readAll());
    job(12, "WA00000001", "", 0, "DECX", everyByteValue(5000));  // read whole, but no archive
    job(13, "WA00000001", "", 0, "PEDX");                        // nothing stored
    // The jobs are listed by ascending number, so 11, 12 and 13 are rows 1, 2 and 3.
    frmPrintedJobs& s = open(QStringLiteral("WA00000001"), QString());
    // The viewer opens modally on the expanded document.
    forms::registerScreen(QStringLiteral("frmDocViewer"), [] { return new frmDocViewer; });
    // The file name is copied while the handler has the viewer at hand, so the check below does
    // not depend on how long the viewer lives.
    QString viewed;
    forms::setModalHandler([&viewed](QWidget* w) {
        if (auto* v = qobject_cast<frmDocViewer*>(w)) viewed = v->txtFileName->text();
        return 0;
    });
    view(1);
    forms::unregisterScreen(QStringLiteral("frmDocViewer"));
    forms::setModalHandler({});
    EXPECT_TRUE(printEngineCalls().isEmpty());
    EXPECT_TRUE(s.txtDocName->text().endsWith(QLatin1String(".docx")));
    EXPECT_TRUE(QFileInfo::exists(s.txtDocName->text()));
    EXPECT_EQ(viewed, s.txtDocName->text());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(u'/').toStdString();
    // Kept now, because the screen can no longer be asked for its path once it has been unloaded.
    const QString folder = QFileInfo(s.txtDocName->text()).path();

    // Row 2 has bytes that do not expand and row 3 has NULL; both end in the same single message.
    for (const int row : {2, 3}) {
        SCOPED_TRACE(row);
        boxes->clear();
        view(row);
        EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(kMsgNotFetched)});
    }
    // The fetched bytes of row 2 stay in the folder although expanding them failed, which lets the
    // fetch be checked apart from the expansion.
    QFile five(folder + QStringLiteral("/~dv2.zip"));
    ASSERT_TRUE(five.open(QIODevice::ReadOnly));
    EXPECT_EQ(five.readAll(), everyByteValue(5000));  // three pieces, every byte value kept
    // Closed before the unload, since Windows does not remove a folder that holds an open file.
    five.close();
    // The screen's documents go with it.
    forms::Unload(&s);
    // Delivers the screen's deferred delete; the folder is expected to be gone after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(PrintedJobsTest, ViewWithoutAPolicyOrAJobSaysSo) {
    job(11, "WA00000001", "", 0, "XDC");
    frmPrintedJobs& s = open(QStringLiteral("WA00000001"), QString());
    // A list without a job row: nothing to view.
    s.vaJobList->setMaxRows(0);
    s.cmdView->click();
    EXPECT_EQ(boxes->texts().join(u'/').toStdString(), GetMessageText(kMsgSelectAJob).toStdString());
    // The complaint about a missing job leaves the list in place, unlike the one about the policy
    // below.
    EXPECT_TRUE(s.vaJobList->isVisibleTo(&s));
    boxes->clear();
    // Activating again reads the emptied list back, so that view(1) has a row and the missing
    // transaction is the one thing wrong.
    Form_Activate_Core(s);
    // The box is cleared and mstrwipNo keeps its value, so the message shows that View goes by the
    // box.
    s.txtWipNo->clear();
    view(1);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(kMsgNoPolicyInWork)});
    EXPECT_FALSE(s.vaJobList->isVisibleTo(&s));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
