// The print engine's runs on the session's main connection and the print worker's passes on the
// server's own session, against the real store: documents built from a template and its query
// file, shown, stored under a job with its queue row, or refused with nothing stored.
#include "common/globals.h"
#include "database/engine/engine.h"
#include "documents/document_archive.h"
#include "documents/print_engine.h"
#include "documents/print_worker.h"
#include "platform/wordproc/document.h"
#include "platform/wordproc/show.h"
#include "platform/winapi/locale.h"
#include "platform/winapi/profile.h"
#include "tests/support/docx.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace koru::test {
namespace KORU_FILE_NS {

// A paragraph holding a bookmark with the text it starts with.
QByteArray markPara(const char* name, int id, const char* text = "") {
    // The same id goes on the start and the end mark, since that number is what pairs them;
    // bookmarks in one document therefore need different ids, as 1 to 4 in TTDC. Name and text go
    // into the XML unescaped, so neither may hold characters such as & or <.
    return QByteArray("<w:p><w:bookmarkStart w:id=\"") + QByteArray::number(id) + "\" w:name=\"" + name +
           "\"/><w:r><w:t>" + text + "</w:t></w:r><w:bookmarkEnd w:id=\"" + QByteArray::number(id) + "\"/></w:p>";
}

// A file that cannot be opened gives a marker text instead of an empty string, so a failed
// comparison shows that the document was unreadable and not merely blank.
QString plainText(const QString& docx) {
    auto doc = wordproc::Document::open(docx);
    if (!doc) return QStringLiteral("<not a document>");
    QTextDocument out;
    doc->renderTo(&out);
    return out.toPlainText();
}

// The text of a stored job's document, expanded from its archive.
QString storedText(TempServer& server, const QString& folder, qint64 job) {
    // A missing row, an archive that does not expand and a zip that cannot be written (an empty
    // result) give different texts, so a failing test tells them apart. The zip is named after its
    // job, so two jobs read in one test do not overwrite each other's file.
    const auto r = server.sql(QStringLiteral("SELECT doc_text FROM tpoldoc WHERE job_no = ?"), {job});
    if (r.rows.isEmpty()) return QStringLiteral("<no row>");
    const QString zip = folder + QStringLiteral("/stored%1.zip").arg(job);
    QFile f(zip);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(r.rows[0].value(0).toByteArray());
    // The file is closed before it is expanded by path: QFile buffers its writes, and the expander
    // could otherwise find a zip that is cut short.
    f.close();
    QString expanded;
    if (!ExpandDocumentFile(zip, &expanded)) return QStringLiteral("<not expanded>");
    return plainText(expanded);
}

// Runs the engine for one policy held in the session globals, with query files, templates and
// cache under a temporary folder. The show seam collects what would have been opened for the user,
// so a test can compare what was shown with the rows in tpoldoc and tpolprtq. PrintWorkerTest
// builds on the same documents.
class PrintEngineRunTest : public SessionTest {
protected:
    PrintEngineRunTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base only ends the base's own SetUp, so it has to be
        // asked for here before the server is used.
        if (HasFatalFailure() || IsSkipped()) return;
        ResetPrintEngineSession();
        gstrRefNo = QStringLiteral("W900000001");
        gstrWipIterNo = QStringLiteral("1");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrPolicyNo = QStringLiteral("P000000001");
        gstrRenewalCertNo = QStringLiteral("000000");
        gstrLoginID = server->user();
        gstrReportDirectory = files.path();
        // The old value is kept for TearDown because the environment belongs to the whole process,
        // not to this fixture. Cached files then land in the temporary folder and go with it.
        oldCache_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", files.filePath(QStringLiteral("cache")).toLocal8Bit());
        gstrIniFilename = files.filePath(QStringLiteral("XQ5.INI"));
        // The folder must exist before the first writeQueryFile, since opening a QFile for writing
        // creates no directories. gstrIniFilename is set before this too, because the next call
        // names it as the file to write to.
        QDir().mkpath(files.filePath(QStringLiteral("queries")));
        winapi::WritePrivateProfileString(QStringLiteral("CL"), QStringLiteral("QueryDirectory"),
                                          files.filePath(QStringLiteral("queries")), gstrIniFilename);
        // TTDC: every kind of bookmark; TNDC: none; TXDC: no template.
        writeQueryFile("TTDC",
                       "Sql=select policy_no, insured_name, insured_name from tpolicy where policy_iss_off_cd = "
                       "{pol_office_code} and policy_no = {policy_no} and certificate_no = {certificate_no}\n"
                       "BookMark1=PolicyNo\nBookMark2=PolicyNo\nBookMark3=Insured,>\n"
                       "SqlTable1=select insured_name from tpolicy where policy_no = {policy_no}\n"
                       "Table1BookMark1=Lines\n");
        writeQueryFile("TNDC", "Sql=select policy_no from tpolicy where policy_no = {policy_no}\nBookMark1=PolicyNo\n");
        writeQueryFile("TXDC", "Sql=select policy_no from tpolicy where policy_no = {policy_no}\nBookMark1=PolicyNo\n");
        // Each bookmark tests one rule. PolicyNo is defined twice and takes the first definition,
        // P000000001, not the insured's name from the second. Insured has the format ">" and comes
        // out in capitals. Unnamed has no definition and keeps "keep". Lines takes the rows of the
        // table query.
        addDocument("TTDC", 9901, markPara("PolicyNo", 1) + markPara("Insured", 2) + markPara("Unnamed", 3, "keep") +
                                      markPara("Lines", 4));
        addDocument("TNDC", 9902, "<w:p><w:r><w:t>Nothing to fill</w:t></w:r></w:p>");
        addDocument("TXDC", 0, {});
        // The text is read inside the call, so the record holds the document as it was at the
        // moment of showing, whatever happens to the file later.
        wordproc::setShowDocumentSeam([this](const QString& path, bool readOnly) {
            shown.push_back({plainText(path), readOnly});
            return true;
        });
    }
    // The seam is emptied first because its lambda holds this fixture, which is gone after the
    // test; a later document shown through it would write into a dead object.
    void TearDown() override {
        wordproc::setShowDocumentSeam({});
        ResetPrintEngineSession();
        qputenv("XDG_CACHE_HOME", oldCache_);
        gstrReportDirectory.clear();
        SessionTest::TearDown();
    }
    // The section name and the file name both come from the code, so TTDC gives [TTDC] in
    // pe_TTDC.ini. A failed ASSERT leaves only this helper, and the caller goes on with the
    // failure recorded.
    void writeQueryFile(const char* code, const QByteArray& body) {
        QFile f(files.filePath(QStringLiteral("queries/pe_%1.ini").arg(QLatin1String(code))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[" + QByteArray(code) + "]\n" + body);
    }
    // The document of product PRP01 with its template (id 0: none).
    void addDocument(const char* code, int id, const QByteArray& body) {
        // The clause number is built from the last two digits of the template id: 9901 gives 9901,
        // 9903 gives 9903, and id 0 gives 9999. Two ids with the same last two digits would share
        // a clause, and an id ending in 99 would meet the one kept for documents without a
        // template.
        const int clause = 9900 + (id ? id % 100 : 99);
        server->sql(QStringLiteral("INSERT INTO tendtxt (sten_clause_no, sten_title_txt, template_txt_id) VALUES (?, ?, ?)"),
                    {clause, QStringLiteral("Test %1").arg(QLatin1String(code)), id ? QVariant(id) : QVariant()});
        server->sql(QStringLiteral("INSERT INTO tproddoc (product_cd, document_cd, sten_clause_no) VALUES ('PRP01', ?, ?)"),
                    {QLatin1String(code), clause});
        // Without a template the clause and the product's link to it still exist, with a NULL
        // template id. TXDC is thus a known document that has nothing to build from, not an
        // unknown code.
        if (!id) return;
        const QString path = files.filePath(QStringLiteral("%1.docx").arg(QLatin1String(code)));
        ASSERT_TRUE(writeDocx(path, body));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        server->sql(QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, doc_text, "
                                   "stored_time) VALUES ('', ?, 1, ?, '2020-01-01T00:00:00.000')"),
                    {id, f.readAll()});
    }
    // The globals are copied when this is called, so a test that wants another policy must change
    // gstrPolicyNo first. The defaults build a new document, leave it editable and archive it:
    // output 2, source 3, and job -1 for no stored copy.
    PrintEngineCall call(const char* code, qint16 output = 2, qint16 source = 3, qint32 job = -1) {
        PrintEngineCall c;
        c.documentCd = QLatin1String(code);
        c.wipNo = gstrRefNo;
        c.wipIterNo = gstrWipIterNo;
        c.officeCd = gstrPolicyIssOffCd;
        c.policyNo = gstrPolicyNo;
        c.renewalCertNo = gstrRenewalCertNo;
        c.user = gstrLoginID;
        c.jobNo = job;
        c.outputMode = output;
        c.sourceMode = source;
        return c;
    }
    // MAX over an empty table still answers one row, holding NULL, so both that and no row at all
    // become 0. Any job stored later is then greater than the value taken before it.
    qint64 lastJob() {
        const auto r = server->sql(QStringLiteral("SELECT MAX(job_no) FROM tpoldoc"));
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? 0 : r.rows[0].value(0).toLongLong();
    }
    // The table name is put into the text because SQL cannot bind an identifier as a parameter;
    // callers pass literals only.
    qint64 count(const char* table) {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).rows[0].value(0).toLongLong();
    }

    struct Shown {
        QString text;
        bool readOnly;
    };
    QVector<Shown> shown;
    QTemporaryDir files;

private:
    QByteArray oldCache_;
};

TEST_F(PrintEngineRunTest, RunsByOutputAndSourceMode) {
    // The table query answers both transactions of the policy, then the empty row.
    const QString filled = QStringLiteral(
        "P000000001\nGREAT WALL LOGISTICS LTD\nkeep\nGreat Wall Logistics Ltd\nGreat Wall Logistics Ltd\n");
    // This run comes before the table of cases because "the stored copy" needs the number of a job
    // that is already archived.
    ASSERT_TRUE(RunPrintEngine(call("TTDC", 2, 1)));
    const qint64 first = lastJob();
    struct Case {
        const char* name;
        PrintEngineCall call;
        bool result, readOnly, stored;
        const char* text;  // shown, from its start
    };
    // The result follows the storing, not the showing: the read-only case shows its document and
    // still expects false. The stored copy is archived again under a new job, so it too must raise
    // the last job number.
    const Case cases[] = {
        {"editable and archived", call("TTDC", 2, 1), true, false, true, "P000000001\nGREAT WALL"},
        {"read-only, nothing stored", call("TTDC", 1, 1), false, true, false, "P000000001\nGREAT WALL"},
        {"another mode archives", call("TTDC", 0, 1), true, false, true, "P000000001\nGREAT WALL"},
        {"the stored copy", call("TTDC", 2, 3, qint32(first)), true, false, true, "P000000001\nGREAT WALL"},
        {"job -1 builds", call("TTDC", 2, 3, -1), true, false, true, "P000000001\nGREAT WALL"},
        {"no bookmarks", call("TNDC"), true, false, true, "Nothing to fill"},
        {"a code longer than four", call("TTDC99", 2, 1), true, false, true, "P000000001\nGREAT WALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        boxes->clear();
        // Both values are taken anew for each case, since the earlier cases have already added
        // jobs and queue rows.
        const qint64 before = lastJob(), queued = count("tpolprtq");
        EXPECT_EQ(RunPrintEngine(c.call), c.result);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].readOnly, c.readOnly);
        EXPECT_TRUE(shown[0].text.startsWith(QLatin1String(c.text))) << shown[0].text.toStdString();
        // Only the done box: the user said when they were finished.
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_TRUE(boxes->boxes()[0].text.contains(QLatin1String("finished")));
        EXPECT_EQ(lastJob() > before, c.stored);
        EXPECT_EQ(count("tpolprtq"), queued + (c.stored ? 1 : 0));
        // With nothing stored, lastJob() would still name the job of an earlier case, and the
        // checks below would pass or fail on the wrong row.
        if (!c.stored) continue;
        const auto q = server->sql(QStringLiteral("SELECT q.wip_no, q.document_cd, d.document_cd, d.wip_no FROM tpolprtq q "
                                                  "JOIN tpoldoc d ON d.job_no = q.job_no WHERE q.job_no = ?"),
                                   {lastJob()});
        ASSERT_EQ(q.rows.size(), 1);
        EXPECT_EQ(q.rows[0].value(0).toString(), "W900000001");
        // The queue row keeps the whole code and the archive only its first four characters:
        // "TTDC99" is queued as TTDC99 and archived as TTDC.
        EXPECT_EQ(q.rows[0].value(1).toString(), c.call.documentCd.trimmed().toUpper());
        EXPECT_EQ(q.rows[0].value(2).toString(), c.call.documentCd.left(4));
        EXPECT_EQ(q.rows[0].value(3).toString(), "W900000001");
    }
    // The bookmarks as filled: the first of two definitions of a name, a format, one no definition
    // names, a table's rows with the empty row after them.
    EXPECT_EQ(storedText(*server, files.path(), first).toStdString(), filled.toStdString());
    // The last job is the one asked for as "TTDC99", so equal text here shows that the longer code
    // found the template and the query file of TTDC.
    EXPECT_EQ(storedText(*server, files.path(), lastJob()).toStdString(), filled.toStdString());
}

TEST_F(PrintEngineRunTest, ADocumentThatCannotBeBuiltIsNeitherShownNorStored) {
    const struct {
        const char* name;
        const char* code;
        const char* policy;
    } cases[] = {{"no template", "TXDC", "P000000001"}, {"the main query answers nothing", "TTDC", "P999999999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before call() copies it into the request. For P999999999 the template exists but the
        // main query has no row, whereas TXDC fails with a policy that does exist; both must end
        // in the same single message.
        gstrPolicyNo = QLatin1String(c.policy);
        boxes->clear();
        shown.clear();
        EXPECT_FALSE(RunPrintEngine(call(c.code, 2, 1)));
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(boxes->texts(), QStringList{"Dec Page can not be produced"});
        EXPECT_EQ(count("tpoldoc"), 0);
        EXPECT_EQ(count("tpolprtq"), 0);
    }
}

TEST_F(PrintEngineRunTest, AFillThatFailedIsArchivedOnlyWhenTheUserSaysSo) {
    // A bookmark after the last paragraph has no place for its text.
    addDocument("TBDC", 9903,
                "<w:p><w:r><w:t>body</w:t></w:r></w:p>"
                "<w:bookmarkStart w:id=\"7\" w:name=\"PolicyNo\"/><w:bookmarkEnd w:id=\"7\"/>");
    writeQueryFile("TBDC", "Sql=select policy_no from tpolicy where policy_no = {policy_no}\nBookMark1=PolicyNo\n");
    for (const int answer : {forms::vbNo, forms::vbYes}) {
        SCOPED_TRACE(answer);
        boxes->clear();
        // Answers are used in the order the boxes appear: OK for the first, then the case's own
        // answer for the second, which names the bookmark. No gives false and no new row, Yes
        // gives true and one more.
        boxes->queueAnswer(forms::vbOK);
        boxes->queueAnswer(answer);
        const qint64 stored = count("tpoldoc");
        EXPECT_EQ(RunPrintEngine(call("TBDC", 2, 1)), answer == forms::vbYes);
        ASSERT_EQ(boxes->boxes().size(), 2);
        EXPECT_TRUE(boxes->boxes().value(1).text.contains(QLatin1String("bookmark PolicyNo")))
            << boxes->texts().join(u'/').toStdString();
        EXPECT_EQ(count("tpoldoc"), stored + (answer == forms::vbYes ? 1 : 0));
    }
}

// The worker on the server's own session: the demo's issued policy P000000001 (W900000001).
class PrintWorkerTest : public PrintEngineRunTest {
protected:
    void SetUp() override {
        PrintEngineRunTest::SetUp();
        // Asked again although the base's SetUp does the same, because the return there leaves
        // only that function and would let this one go on without a server.
        if (HasFatalFailure() || IsSkipped()) return;
        owner = engine::connectAsOwner(server->place(), QStringLiteral("TEST")).session;
        ASSERT_TRUE(owner);
        owner->use(QStringLiteral("KORU"));
        spool = files.filePath(QStringLiteral("spool"));
    }
    void TearDown() override {
        // The owner's session is let go before the base takes down what it was opened on.
        owner.reset();
        PrintEngineRunTest::TearDown();
    }
    // A request as the print selection queues it, with its recipients' count.
    qint64 queue(const char* code, int column, int copies, const char* wip = "W900000001", const char* user = "DEMO") {
        // Numbered as the print selection's requests are, from the counter the archive shares.
        qint64 job = 0;
        // The procedure may answer with items other than result sets, so they are passed over. If
        // no result set comes, job stays 0 and the check below reports it.
        for (const auto& item : owner->execute(QStringLiteral("exec koru_gr_get_print_job_no '001'")).items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item)) job = rs->rows.value(0).value(0).toLongLong();
        EXPECT_GT(job, 0);
        server->sql(QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                   "renewal_cert_no, document_cd, copy_col_no, userid_cd) VALUES (?, ?, '1', '001', "
                                   "'P000000001', '000000', ?, ?, ?)"),
                    {job, QLatin1String(wip), QLatin1String(code), column, QLatin1String(user)});
        // Indexed by the copy column: 2 is the original and 3 the file copy, with 0 and 1 as empty
        // fillers. A column above 3 would read past the end of the array.
        const char* kinds[] = {"", "", "Original Copy", "File Copy"};
        // The recipient row carries the job number as its recipient_no and the code cut to four
        // characters. Its count decides how many files are printed, so queue("TTDC", 2, 2) leads
        // to two PDFs for one job.
        server->sql(QStringLiteral("INSERT INTO trecpt_cl (recipient_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                   "document_cd, copy_desc, copy_cnt) VALUES (?, ?, '1', '001', ?, ?, ?)"),
                    {job, QLatin1String(wip), QLatin1String(code).left(4), QLatin1String(kinds[column]), copies});
        return job;
    }
    // Status, reason and printer, "|" between.
    std::string state(qint64 job) {
        // NULL columns turn into empty strings, so a request not yet touched reads "Q||". The job
        // must be in the queue, as the first row is read without a check.
        const auto r = server->sql(
            QStringLiteral("SELECT status_cd, fail_reason_txt, printer_name FROM tpolprtq WHERE job_no = ?"), {job});
        return QStringList{r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString()}
            .join(u'|')
            .toStdString();
    }
    QStringList spooled() { return QDir(spool).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }
    // Makes a new worker for each pass, so the settings are those in force at that moment. The
    // number returned counts the requests taken up for building, including one whose build then
    // fails, but not those refused at the claim.
    int pass() {
        PrintWorker worker(spool, files.filePath(QStringLiteral("work")));
        bool alive = false;
        const int n = worker.runPass(*owner, &alive);
        EXPECT_TRUE(alive);
        return n;
    }

    std::unique_ptr<engine::Session> owner;
    QString spool;
};

TEST_F(PrintWorkerTest, APassBuildsStoresAndPrintsEachCopyAndFailsWhatHasNoTemplate) {
    const qint64 original = queue("TTDC", 2, 2);
    const qint64 file = queue("TTDC", 3, 1);
    const qint64 cover = queue("CVRB", 2, 1);
    server->sql(QStringLiteral("INSERT INTO tdocprtset (user_id_cd, document_cd, printer_name, defer_fg) VALUES "
                               "('ALL USER', 'TTDC', 'PDF:', 'N')"));
    // The claim itself fails a request without a template: the pass makes the other two.
    EXPECT_EQ(pass(), 2);
    EXPECT_EQ(state(original), (QStringList{"P", "", "PDF:" + spool}).join(u'|').toStdString());
    EXPECT_EQ(state(file), (QStringList{"P", "", "PDF:" + spool}).join(u'|').toStdString());
    EXPECT_EQ(state(cover), (QStringList{"F", "no template", ""}).join(u'|').toStdString());
    // The names run policy, document, job, copy. The original asked for two copies and ends in -1
    // and -2; the file copy is a job of its own and starts again at -1.
    EXPECT_EQ(spooled().join(u' '), QStringLiteral("P000000001-TTDC-%1-1.pdf P000000001-TTDC-%1-2.pdf "
                                                   "P000000001-TTDC-%2-1.pdf")
                                        .arg(original)
                                        .arg(file));
    // Stored under the request's own job, filled for its policy.
    EXPECT_TRUE(storedText(*server, files.path(), original).startsWith(QLatin1String("P000000001\nGREAT WALL")));
    // Three files but two archived documents: the copies of one job share a single stored text,
    // and the request without a template stores none.
    EXPECT_EQ(count("tpoldoc"), 2);
    // A second worker finds nothing left.
    EXPECT_EQ(pass(), 0);
}

TEST_F(PrintWorkerTest, BindsAndSettingsDecideWhenAndWhere) {
    // W900000003 waits on its bind, W900000004's failed; DEMO defers TTDC, CLERK has the defaults.
    const qint64 waiting = queue("TTDC", 2, 1, "W900000003", "CLERK");
    const qint64 failed = queue("TTDC", 2, 1, "W900000004", "CLERK");
    const qint64 deferred = queue("TTDC", 2, 1, "W900000001", "DEMO");
    // N is a bind still open and leaves the request queued for a later pass. X is a failed one,
    // and its remarks become part of the reason stored with the request.
    server->sql(QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, remarks) "
                               "VALUES (91, 'W900000003', '1', 'B', 'N', ''), (92, 'W900000004', '1', 'B', 'X', "
                               "'Msg 21495: not rated')"));
    // A user's own row goes before the one for ALL USER: DEMO gets the deferral and no printer,
    // while CLERK, having no row, falls back to PDF:.
    server->sql(QStringLiteral("INSERT INTO tdocprtset (user_id_cd, document_cd, printer_name, defer_fg) VALUES "
                               "('DEMO', 'TTDC', '', 'Y'), ('ALL USER', 'TTDC', 'PDF:', 'N')"));
    // Only the deferred request counts. The waiting one is left alone, and the one with the failed
    // bind is refused without being built.
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(state(waiting), (QStringList{"Q", "", ""}).join(u'|').toStdString());
    EXPECT_EQ(state(failed), (QStringList{"F", "the bind failed: Msg 21495: not rated", ""}).join(u'|').toStdString());
    EXPECT_EQ(state(deferred), (QStringList{"P", "", ""}).join(u'|').toStdString());
    EXPECT_TRUE(spooled().isEmpty());
    EXPECT_EQ(count("tpoldoc"), 1);  // the deferred one, archived only
    // Bound now: the next pass prints it.
    server->sql(QStringLiteral("UPDATE tclntsvr SET bind_cd = 'Y' WHERE request_id = 91"));
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(state(waiting).substr(0, 1), "P");
    EXPECT_EQ(spooled().size(), 1);
}

// The shipped declaration page reads an issued policy from its issued tables and a quote, which
// has none, from its work tables: the producer's name, the locations and the dates in the office's
// short-date format.
TEST_F(PrintWorkerTest, TheShippedDecPageReadsAQuoteFromItsWorkTables) {
    ASSERT_TRUE(winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, QStringLiteral("dd/MM/yyyy")));
    server->sql(QStringLiteral("INSERT INTO tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, policy_no, "
                               "certificate_no, renewal_cert_no, endorsement_no, loc_nm, city_nm) VALUES ('W900000001', "
                               "'1', 1, 1, '001', 'P000000001', 0, '000000', 0, 'Pudong Depot', 'Shanghai'), "
                               "('W900000001', '1', 2, 1, '001', 'P000000001', 0, '000000', 0, 'Tianhe Yard', 'Guangzhou')"));
    // The quote's own locations are removed so that Quay Shed is the only one its page can show.
    server->sql(QStringLiteral("DELETE FROM tlocatew WHERE wip_no = 'W900000652'"));
    server->sql(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, loc_nm, "
                               "city_nm) VALUES ('W900000652', '1', 1, 1, '001', 'Quay Shed', 'Ningbo')"));
    const QString shipped = QCoreApplication::applicationDirPath();
    ASSERT_TRUE(QFile::copy(shipped + QStringLiteral("/queries/pe_PEDC.ini"),
                            files.filePath(QStringLiteral("queries/pe_PEDC.ini"))));
    QFile docx(shipped + QStringLiteral("/templates/PEDC.docx"));
    ASSERT_TRUE(docx.open(QIODevice::ReadOnly));
    server->sql(QStringLiteral("DELETE FROM ttextdoc WHERE text_doc_id = 9101"));
    server->sql(
        QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, doc_text, stored_time) "
                       "VALUES ('', 9101, 1, ?, '2020-01-01T00:00:00.000')"),
        {docx.readAll()});
    const qint64 issued = queue("PEDC", 2, 1);
    const qint64 quote = queue("PEDC", 2, 1, "W900000652");
    // queue() writes P000000001 on every request, so the number is cleared here, before the pass,
    // to make this one a quote without a policy.
    server->sql(QStringLiteral("UPDATE tpolprtq SET policy_no = NULL WHERE job_no = ?"), {quote});
    // The name is set in the work table alone, so finding it on the page proves where the page was
    // read from.
    server->sql(QStringLiteral("UPDATE tpolicyw SET insured_name = 'Quoted Only Ltd' WHERE wip_no = 'W900000652'"));
    EXPECT_EQ(pass(), 2);
    const struct {
        qint64 job;
        QStringList shown;
    } cases[] = {
        {issued, {"Great Wall Logistics Ltd", "Wei Zhang", "01/03/2026", "01/03/2027", "Pudong Depot\nTianhe Yard",
                  "Shanghai\nGuangzhou"}},
        {quote, {"Quoted Only Ltd", "Quay Shed", "Ningbo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.first().toStdString());
        EXPECT_EQ(state(c.job).substr(0, 2), "P|") << state(c.job);
        const QString text = storedText(*server, files.path(), c.job);
        for (const QString& part : c.shown) EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
        // A date printed with its time of day would show midnight as 12:00:00; only the short date
        // may appear.
        EXPECT_FALSE(text.contains(QLatin1String("12:00:00"))) << text.toStdString();
    }
}

// The worker's passes may run on a thread of their own: XQ5.INI's default printer and query folder
// are read when the worker is made, never from the pass.
TEST_F(PrintWorkerTest, TheWorkerKeepsTheSettingsItWasMadeWith) {
    const QString atStart = files.filePath(QStringLiteral("at-start"));
    winapi::WritePrivateProfileString(QStringLiteral("CL"), QStringLiteral("DefaultPrinter"), "PDF:" + atStart,
                                      gstrIniFilename);
    const qint64 job = queue("TTDC", 2, 1, "W900000001", "CLERK");  // no setting of CLERK's or ALL USER's
    // Made here and not through pass(), which would create the worker after the switch of the ini
    // file and so prove nothing.
    PrintWorker worker(spool, files.filePath(QStringLiteral("work")));
    const QString ini = gstrIniFilename;
    // The new path names a file that was not written, so a pass that read it would find neither
    // the printer nor the query folder.
    gstrIniFilename = files.filePath(QStringLiteral("elsewhere.ini"));
    bool alive = false;
    EXPECT_EQ(worker.runPass(*owner, &alive), 1);
    gstrIniFilename = ini;
    // A path after "PDF:" names the folder to print to, so the file goes to at-start and not to
    // the spool folder given to the worker.
    EXPECT_EQ(state(job), (QStringList{"P", "", "PDF:" + atStart}).join(u'|').toStdString());
    EXPECT_EQ(QDir(atStart).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
}

TEST_F(PrintWorkerTest, ABuildThatFailsLeavesNothingStored) {
    gstrPolicyNo = QStringLiteral("P999999999");
    const qint64 job = queue("TTDC", 2, 1);
    server->sql(QStringLiteral("UPDATE tpolprtq SET policy_no = 'P999999999' WHERE job_no = ?"), {job});
    // Counted as 1 although it fails: TTDC has a template, so the request is claimed, and the
    // failure comes only when the main query finds no policy. Compare CVRB above, which fails at
    // the claim and is not counted.
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(state(job).substr(0, 1), "F");
    EXPECT_NE(state(job).find("could not be built"), std::string::npos);
    EXPECT_EQ(count("tpoldoc"), 0);
    EXPECT_TRUE(boxes->boxes().isEmpty());  // the server shows nothing
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
