// "Document Viewer" and "Reprint Archive Document" on the real store: the viewed job's document
// shown read-only under when and by whom it was printed, scrolled ten lines a click, and a reprint
// printed and recorded under the login, refused without a reason and reported when it cannot be
// printed or recorded.
#include "common/globals.h"
#include "common/text/messages.h"
#include "documents/DocViewer_cr.h"
#include "documents/ReprintArchive_cr.h"
#include "documents/frmDocViewer.h"
#include "documents/frmPrintedJobs.h"
#include "documents/frmReprintArchive.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/wordproc/session.h"
#include "tests/support/docx.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>

namespace koru::test {
namespace KORU_FILE_NS {

// The three screens form a chain and get no arguments: the viewer takes file, job and printing
// details from the jobs screen, and the reprint takes file and job from the viewer. Each must
// therefore exist, with its fields filled, before the next is created.
class DocViewerTest : public SessionTest {
protected:
    DocViewerTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // An ordinary login is needed for the office rule to show: the user belongs to office 001,
        // so job 11 can be recorded and job 12, of office 002, is refused.
        server->notAdministrator();
        gstrLoginID = server->user();  // as the sign-on leaves it
        server->sql(QStringLiteral("UPDATE tuserid SET pol_iss_off_cd = '001' WHERE userid_cd = ?"), {server->user()});
        gstrPolicyIssOffCd = QStringLiteral("001");
        for (const auto& [job, office] : {std::pair{11, "001"}, std::pair{12, "002"}})
            server->sql(QStringLiteral("INSERT INTO tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                       "document_cd, userid_cd) VALUES (?, 'WA00000001', '1', ?, 'XDC', 'DEMO')"),
                        {job, QLatin1String(office)});
        // A document of 200 one-line paragraphs, "Line 1" to "Line 200".
        QByteArray body;
        // One short line to a paragraph makes paragraph and screen line the same thing, which
        // topLine() relies on.
        for (int i = 1; i <= 200; ++i) body += "<w:p><w:r><w:t>Line " + QByteArray::number(i) + "</w:t></w:r></w:p>";
        docx = files.filePath(QStringLiteral("~dv1.docx"));
        ASSERT_TRUE(writeDocx(docx, body));
        // The job View of "Policy Documents" made current.
        jobs = new frmPrintedJobs;
        jobs->txtDocName->setText(docx);
        jobs->txtJobNo->setText(QStringLiteral("11"));
        // The completion time as the jobs' query gives it.
        jobs->txtCompletedTime->setText(QStringLiteral("Dec  1 2026  9:30AM"));
        jobs->txtUserID->setText(QStringLiteral("DEMO"));
        // Takes the place of the printer. The path is noted before the outcome is decided, so a
        // failed attempt counts in printed too.
        wordproc::setPrintOutSeam([this](const wordproc::Document& doc, QString* why) {
            printed << doc.path();
            if (!printerWorks && why) *why = QStringLiteral("out of paper");
            return printerWorks;
        });
    }
    void TearDown() override {
        // The seam's function holds this fixture's pointer and must be gone before the fixture is.
        // The screens are then deleted in the reverse of their order of creation; one that closed
        // itself is a null pointer here.
        wordproc::setPrintOutSeam({});
        delete reprint.data();
        delete viewer.data();
        delete jobs.data();
        SessionTest::TearDown();
    }
    // Scrolling and topLine() depend on real geometry, so the viewer gets a fixed size, is shown,
    // and has its pending layout events handled before a case uses it.
    frmDocViewer& openViewer() {
        viewer = new frmDocViewer;
        viewer->resize(800, 600);
        viewer->show();
        QCoreApplication::processEvents();
        return *viewer;
    }
    // The text of the line at the top of the container's view.
    QString topLine() {
        QCoreApplication::processEvents();
        // The point lies just inside the top left corner, so the cursor falls in the first visible
        // line.
        return viewer->oleWord6->cursorForPosition(QPoint(8, 8)).block().text();
    }
    // A NULL column reads as an empty string, so a job that was never reprinted gives three empty
    // ones. The job must exist, as its first row is taken unchecked.
    QStringList recorded(int job) {
        const auto r = server->sql(QStringLiteral("SELECT reprint_userid_cd, reprint_reason_txt, reprint_timestamp "
                                                  "FROM tpoldoc WHERE job_no = ?"),
                                   {job});
        return {r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString()};
    }
    // Deferred deletions are delivered first, so a screen closed by its own button counts as gone.
    bool reprintLoaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return reprint && forms::isLoaded(reprint.data());
    }

    QTemporaryDir files;
    QString docx;
    QPointer<frmPrintedJobs> jobs;
    QPointer<frmDocViewer> viewer;
    QPointer<frmReprintArchive> reprint;
    QStringList printed;
    // Read at each print, so a case can let the printer fail or recover between two clicks.
    bool printerWorks = true;
};

TEST_F(DocViewerTest, TheViewedJobIsShownReadOnlyUnderItsPrintingAndScrollsTenLines) {
    frmDocViewer& v = openViewer();
    // The fixture's "Dec  1 2026  9:30AM", with its double blanks, must be read as this date and
    // time.
    const QDateTime at(QDate(2026, 12, 1), QTime(9, 30));
    EXPECT_EQ(v.lblDatePrinted->text(), "12/01/2026");  // the office's short date (MM/dd/yyyy here)
    EXPECT_EQ(v.lblTimePrinted->text(), QLocale::system().toString(at.time(), QLocale::ShortFormat));
    EXPECT_EQ(v.lblPrintedBy->text(), "DEMO");
    EXPECT_EQ(v.txtFileName->text(), docx);
    EXPECT_EQ(v.txtJobNo->text(), "11");
    EXPECT_TRUE(v.oleWord6->isReadOnly());
    EXPECT_EQ(topLine(), "Line 1");

    const struct {
        QToolButton* button;
        const char* top;
    } clicks[] = {{v.imageDownButton, "Line 11"}, {v.imageDownButton, "Line 21"}, {v.imageUpButton, "Line 11"},
                  {v.imageUpButton, "Line 1"},    {v.imageUpButton, "Line 1"}};
    for (const auto& c : clicks) {
        c.button->click();
        EXPECT_EQ(topLine(), c.top);
    }
}

TEST_F(DocViewerTest, ReprintOpensOverTheViewerWithItsDocumentAndJob) {
    // The viewer opens the reprint by its registered name, so a factory for that name has to be in
    // place before the click.
    forms::registerScreen(QStringLiteral("frmReprintArchive"), [] { return new frmReprintArchive; });
    QString file, job;
    // Called in place of the modal loop, which would otherwise wait for a user. The fields are
    // copied here, while the screen is still there to be read.
    forms::setModalHandler([&](QWidget* w) {
        if (auto* r = qobject_cast<frmReprintArchive*>(w)) file = r->mstrFileName, job = r->mstrJobNo;
        return 0;
    });
    openViewer().cmdReprint->click();
    forms::unregisterScreen(QStringLiteral("frmReprintArchive"));
    EXPECT_EQ(file, docx);
    EXPECT_EQ(job, "11");
}

TEST_F(DocViewerTest, AReprintIsPrintedAndRecordedUnderTheLogin) {
    openViewer();
    const struct {
        const char* reason;
        // The reason is trimmed at both ends. One of blanks alone is accepted and stored as a
        // single blank, unlike an empty one, which is refused.
        const char* recorded;
    } cases[] = {{"  torn in the post  ", "torn in the post"}, {"   ", " "}, {"the client's copy", "the client's copy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        printed.clear();
        // A successful reprint closes its screen, so each round needs a new one.
        reprint = new frmReprintArchive;
        reprint->txtReprintReason->setText(QLatin1String(c.reason));
        reprint->cmdReprint->click();
        EXPECT_EQ(printed, QStringList{docx});
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(u'/').toStdString();
        const QStringList row = recorded(11);
        EXPECT_EQ(row[0], gstrLoginID);  // not DEMO, who printed it first
        EXPECT_EQ(row[1], QLatin1String(c.recorded));
        EXPECT_FALSE(row[2].isEmpty());
        EXPECT_FALSE(reprintLoaded());
    }
}

TEST_F(DocViewerTest, AReprintWithoutAReasonOrThatCannotBePrintedOrRecordedSaysSo) {
    openViewer();
    reprint = new frmReprintArchive;
    reprint->cmdReprint->click();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(ReprintArchive_cr::kMsgNoReason)});
    EXPECT_TRUE(printed.isEmpty());
    // The missing reason is found before anything is printed, and the screen stays open so that
    // the user can type one.
    EXPECT_TRUE(reprintLoaded());

    // The printer fails: nothing recorded.
    boxes->clear();
    printerWorks = false;
    reprint->txtReprintReason->setText(QStringLiteral("torn"));
    reprint->cmdReprint->click();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(ReprintArchive_cr::kMsgNotReprinted)});
    EXPECT_EQ(recorded(11)[0], QString());
    // Unlike a missing reason, a failed print closes the screen.
    EXPECT_FALSE(reprintLoaded());

    // Printed, but the server refuses another office's job.
    boxes->clear();
    printerWorks = true;
    // Changing the viewer's field is enough to make the next reprint screen work on job 12.
    viewer->txtJobNo->setText(QStringLiteral("12"));
    reprint = new frmReprintArchive;
    reprint->txtReprintReason->setText(QStringLiteral("torn"));
    reprint->cmdReprint->click();
    // One path from the failed attempt above and one from this: here the paper is out before the
    // server refuses the record, so the message comes after a real print.
    EXPECT_EQ(printed.size(), 2);
    EXPECT_TRUE(boxes->texts().contains(GetMessageText(ReprintArchive_cr::kMsgNotReprinted)))
        << boxes->texts().join(u'/').toStdString();
    EXPECT_EQ(recorded(12)[0], QString());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
