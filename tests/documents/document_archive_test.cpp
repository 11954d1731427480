// The print engine against the real server on the session's own connection, by a login that
// administers nothing: documents compressed, stored under new print jobs and read back byte for
// byte, and templates fetched into the cache, reused or downloaded again.
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "documents/document_archive.h"
#include "documents/query_files.h"
#include "platform/archive/zipfile.h"
#include "tests/documents/documents_fixture.h"
#include "tests/support/byte_runs.h"
#include "tests/support/fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

// A file that cannot be opened gives the same empty answer as an empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as a failure. The folder must exist already, and the bytes are flushed when
// f is destroyed on return.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The cases drive the engine through one run, which carries the state from call to call: the
// connection, the job's keys, the file to store, the number of the print job made and the file
// read back.
class PrintEngineStoreTest : public SessionTest {
protected:
    PrintEngineStoreTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        server->notAdministrator();
        setDemoIssuedWip();
        // The engine keeps state for the whole program between runs, so it is reset before and
        // after each case.
        ResetPrintEngineSession();
        gstrReportDirectory = files.path();
        oldCache_ = qgetenv("XDG_CACHE_HOME");
        // The template cache is moved into the temporary folder, so a user's own cached templates
        // are neither used nor overwritten.
        qputenv("XDG_CACHE_HOME", files.filePath(QStringLiteral("cache")).toLocal8Bit());
        // Sets run.link, without which no later call could reach the server.
        ASSERT_EQ(OpenEngineConnection(run), 1);
        run.job.documentCd = QStringLiteral("PEDC");
        run.job.wipNo = QStringLiteral("W900000036");
        run.job.wipIterNo = QStringLiteral("1");
        run.job.officeCd = QStringLiteral("001");
        run.job.policyNo = QStringLiteral("PA00001001");
        run.job.renewalCertNo = QStringLiteral("000000");
        StartEngineLog();
    }
    void TearDown() override {
        // The log lies in the report folder, so it is closed before that global is cleared.
        EndEngineLog();
        ResetPrintEngineSession();
        qputenv("XDG_CACHE_HOME", oldCache_);
        gstrReportDirectory.clear();
        SessionTest::TearDown();
    }
    // The commands of the log that name the procedure, in order.
    QStringList logged(const QString& procedure) {
        // The log is closed first so that all its lines are in the file. Splitting at ":  " leaves
        // the time in part 1 and the command from part 2 on, even if the command holds that
        // separator itself.
        EndEngineLog();
        QFile f(EngineLogPath());
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (l.contains(procedure)) out << l.section(QStringLiteral(":  "), 2);
        // With the file removed, the next call gives only what was logged since this one; the
        // cases count on that in their loops.
        f.remove();
        StartEngineLog();
        return out;
    }
    void putTemplate(int id, const QByteArray& bytes, const QDateTime& stored) {
        // The old row goes first, so a case can store one id several times with other contents.
        server->sql(QStringLiteral("DELETE FROM ttextdoc WHERE policy_iss_off_cd = '' AND text_doc_id = ?"), {id});
        server->sql(QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, doc_text, "
                                   "stored_time) VALUES ('', ?, 1, ?, ?)"),
                    {id, bytes, stored.toString(Qt::ISODateWithMs)});
    }

    QTemporaryDir files;
    PrintEngineRun run;

private:
    QByteArray oldCache_;
};

TEST_F(PrintEngineStoreTest, AStoredDocumentReadsBackByteForByte) {
    // The same over a worker's engine session as over the session's main connection.
    auto worker = engine::connect(server->place(), server->user(), server->password(), QStringLiteral("test"),
                                  QStringLiteral("TEST"))
                      .session;
    ASSERT_TRUE(worker);
    worker->use(QStringLiteral("KORU"));
    // The link refers to the worker's session and is declared after it, so it is destroyed first.
    EngineSessionLink workerLink(*worker);
    // Kept because the loop puts another link into run.
    EngineLink* main = run.link;
    // A document is read back in pieces of 2048 bytes: 4096 takes exactly two, 4097 takes a third
    // of one byte, and an empty document takes none.
    const struct {
        int size, pieces;
        EngineLink* link;
    } cases[] = {{0, 0, main}, {4096, 2, main}, {4097, 3, main}, {4097, 3, &workerLink}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        run.link = c.link;
        // Every byte value occurs, so a conversion of text or line ends on the way would show.
        const QByteArray bytes = everyByteValue(c.size);
        run.currentDocumentFile = files.filePath(QStringLiteral("doc%1.zip").arg(c.size));
        ASSERT_TRUE(writeFile(run.currentDocumentFile, bytes));
        ASSERT_EQ(StoreDocumentText(run), 1);
        ASSERT_GT(run.lastPrintJobNo, 0);
        run.job.jobNo = run.lastPrintJobNo;
        EXPECT_EQ(CheckStoredDocument(run, run.job.jobNo), 1);
        // A longer file of an earlier read-back keeps nothing of it.
        ASSERT_TRUE(writeFile(GetEngineTempFileName(kStoredArchive, run.job.documentCd), QByteArray(9000, 'x')));
        ASSERT_EQ(RetrieveStoredDocument(run, gstrPolicyIssOffCd), 1);
        EXPECT_EQ(fileBytes(run.workingFile), bytes);
        EXPECT_EQ(logged(QStringLiteral("cl_cr_tpoldoc_prs")).size(), c.pieces);
    }
    const auto row = server->sql(QStringLiteral("SELECT wip_no, document_cd, doc_desc, policy_no FROM tpoldoc ORDER BY job_no"));
    // One print job to a case; the empty document got its own as well.
    ASSERT_EQ(row.rows.size(), 4);
    EXPECT_EQ(row.rows[0].value(2).toString(), ":  W900000036");
    // The column may come back padded to its width, so only the trimmed number is compared.
    EXPECT_EQ(row.rows[0].value(3).toString().trimmed(), "PA00001001");
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(PrintEngineStoreTest, ARefusedWriteAnswers2AndIsReportedWithoutEndingTheProgram) {
    run.currentDocumentFile = files.filePath(QStringLiteral("doc.zip"));
    ASSERT_TRUE(writeFile(run.currentDocumentFile, "PK refused"));
    // The fault hits a step after the job's row was written: the table ends up with one job, while
    // lastPrintJobNo stays 0 and so never names a job without its text.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("koru_ml_select_poldoc_row"));
    EXPECT_EQ(StoreDocumentText(run), 2);
    EXPECT_EQ(run.lastPrintJobNo, 0);
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().text, GetMessageText(4006));
    EXPECT_EQ(boxes->boxes().last().title, "Print Engine");
    EXPECT_EQ(programEnds, 0);
    const auto job = server->sql(QStringLiteral("SELECT job_no FROM tpoldoc"));
    ASSERT_EQ(job.rows.size(), 1);
    // The row is there but its document is not, which counts as not stored, the same as for a job
    // number that does not exist.
    EXPECT_EQ(CheckStoredDocument(run, job.rows[0][0].toInt()), 2);
    EXPECT_EQ(CheckStoredDocument(run, 987654), 2);
    run.job.jobNo = 987654;
    EXPECT_EQ(RetrieveStoredDocument(run, gstrPolicyIssOffCd), 2);
    // With nothing to store there is nothing to refuse.
    run.currentDocumentFile.clear();
    EXPECT_EQ(StoreDocumentText(run), 1);
}

TEST_F(PrintEngineStoreTest, ACompressedDocumentExpandsIntoItsOwnName) {
    // The dot in the folder's name shows that only the file's own extension is replaced.
    const QString doc = files.filePath(QStringLiteral("a.b/~doc1.docx"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(doc).absolutePath()));
    ASSERT_TRUE(writeFile(doc, "tiny"));
    ASSERT_EQ(CompressDocumentFile(run, doc), 1);
    EXPECT_EQ(run.currentDocumentFile, files.filePath(QStringLiteral("a.b/~doc1.zip")));
    // A zip of four bytes is larger than they are.
    const QStringList lines = logged(QStringLiteral("Original File Length"));
    ASSERT_EQ(lines.size(), 1);
    static const QRegularExpression line(
        QStringLiteral("^Original File Length:  4; Final File Length:  \\d+; Percent Saved:  -\\d+%$"));
    EXPECT_TRUE(line.match(lines[0]).hasMatch()) << lines[0].toStdString();

    ASSERT_EQ(StoreDocumentText(run), 1);
    run.job.jobNo = run.lastPrintJobNo;
    ASSERT_EQ(RetrieveStoredDocument(run, gstrPolicyIssOffCd), 1);
    QString expanded;
    ASSERT_TRUE(ExpandDocumentFile(run.workingFile, &expanded));
    EXPECT_EQ(fileBytes(expanded), "tiny");
    // Both files are named "~tmp", the document code and ".docx". In one folder the expanded
    // document would replace the cached template, and the next print would start from an old
    // document.
    EXPECT_NE(expanded, GetEngineTempFileName(kCachedTemplate, run.job.documentCd));

    // 0 stands for nothing compressed, and an empty file is treated like a missing one.
    EXPECT_EQ(CompressDocumentFile(run, files.filePath(QStringLiteral("missing.docx"))), 0);
    ASSERT_TRUE(writeFile(files.filePath(QStringLiteral("empty.docx")), QByteArray()));
    EXPECT_EQ(CompressDocumentFile(run, files.filePath(QStringLiteral("empty.docx"))), 0);
    // The file holds the plain text "tiny" under its name, not a zip, so there is nothing to
    // expand.
    EXPECT_FALSE(ExpandDocumentFile(files.filePath(QStringLiteral("a.b/~doc1.docx"))));
}

TEST(ArchiveEntries, EveryEntryIsMarkedInOrderAndTheArchiveElementKept) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("two.zip"));
    ASSERT_TRUE(archive::WriteZip(zip, {{QStringLiteral("first.docx"), "1"}, {QStringLiteral("second.docx"), "2"}}));
    archive::ArchiveEntryList list = archive::EmptyEntryList();
    qint16 count = 0, status = 0;
    archive::ArchiveLoadEntries(list, zip, count, status);
    ASSERT_EQ(count, 2);
    // The list holds one element more than count: the last one stands for the archive itself and
    // must not be marked for expansion.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, "first.docx");
    EXPECT_EQ(list[1].name, "second.docx");
    MarkEntriesForExpansion(list, count, zip);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list[i].mark, 1);
        // Each entry is given the archive's own name with ".docx", whatever it was called inside:
        // "first.docx" of two.zip becomes "two.docx".
        EXPECT_EQ(list[i].name, dir.filePath(QStringLiteral("two.docx")));
    }
    EXPECT_TRUE(list[2].isArchive);
    EXPECT_EQ(list[2].mark, 0);
    archive::ArchiveClose(list);
}

TEST_F(PrintEngineStoreTest, ATemplateIsDownloadedInPiecesAndReusedOnlyWhenNewer) {
    const QDateTime stored = QDateTime::currentDateTime().addSecs(-3600);
    const QString textId = QStringLiteral("9101");
    const struct {
        int size;
        // Offset and length of each piece as sent: 2049 bytes are asked for as 2048 from 0 and
        // then the single byte from 2048.
        QStringList ranges;
    } cases[] = {{4096, {"0, 2048", "2048, 2048"}}, {2049, {"0, 2048", "2048, 1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray bytes = everyByteValue(c.size);
        putTemplate(9101, bytes, stored);
        // A cached file written just now would be newer than the stored template and would be
        // reused, so it is removed to force the download.
        QFile::remove(GetEngineTempFileName(kCachedTemplate, run.job.documentCd));
        ASSERT_EQ(FetchDocumentTemplate(run, gstrPolicyIssOffCd, textId), 1);
        EXPECT_EQ(fileBytes(run.workingFile), bytes);
        QStringList ranges;
        // The offset and length follow the sequence number 1 in the command.
        for (const QString& l : logged(QStringLiteral("cl_cr_ttextdoc_prs")))
            ranges << l.section(QStringLiteral(", 1, "), 1);
        EXPECT_EQ(ranges, c.ranges);
    }
    // The fetch leaves the text id in run under the document's code.
    EXPECT_EQ(GetTemplateTextId(run, run.job.documentCd), textId);

    // Written in the template's own minute: downloaded again; a minute later: reused as it is.
    QFile cache(run.workingFile);
    // Moves to second 59 of the same minute: stored at 10:15:20, the file is dated 10:15:59. It is
    // later by 39 seconds and still not newer, as the times are compared by the minute.
    const QDateTime sameMinute = stored.addSecs(59 - stored.time().second());
    // Two downloads because the template last stored has 2049 bytes, which is two pieces; none
    // when the cached file is reused.
    for (const auto& [when, downloads] : {std::pair{sameMinute, 2}, std::pair{stored.addSecs(60), 0}}) {
        // A file's time can only be set while it is open, and ReadWrite leaves its contents alone.
        ASSERT_TRUE(cache.open(QIODevice::ReadWrite));
        ASSERT_TRUE(cache.setFileTime(when, QFileDevice::FileModificationTime));
        cache.close();
        ASSERT_EQ(FetchDocumentTemplate(run, gstrPolicyIssOffCd, textId), 1);
        EXPECT_EQ(logged(QStringLiteral("cl_cr_ttextdoc_prs")).size(), downloads);
    }
    EXPECT_EQ(FetchDocumentTemplate(run, gstrPolicyIssOffCd, QStringLiteral("9101; drop")), 2);
    EXPECT_EQ(FetchDocumentTemplate(run, gstrPolicyIssOffCd, QStringLiteral("9999")), 2);  // no template
}

TEST_F(PrintEngineStoreTest, AConnectionLostInTheDownloadLeavesNoTemplate) {
    putTemplate(9101, everyByteValue(4096), QDateTime::currentDateTime().addSecs(-3600));
    engine::injectFaultAt(server->place(), engine::Fault::DropConnection, QStringLiteral("cl_cr_ttextdoc_prs"));
    EXPECT_EQ(FetchDocumentTemplate(run, gstrPolicyIssOffCd, QStringLiteral("9101")), 2);
    // The template is dated an hour back, so a partial file left here would pass as the newer copy
    // and be used by the next print.
    EXPECT_FALSE(QFileInfo::exists(GetEngineTempFileName(kCachedTemplate, run.job.documentCd)));
    EXPECT_EQ(logged(QStringLiteral("of 4096 bytes received; not used")).size(), 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
