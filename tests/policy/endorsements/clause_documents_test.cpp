// A clause text of the standard endorsement screen as a local file: the names handed out, the
// download in pieces on the real engine, the change check and the write-back, the word
// processor's question, and the double-click that opens the manuscript endorsement screen.
#include "common/globals.h"
#include "common/services/policylookup.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "database/engine/engine.h"
#include "documents/engine_session.h"
#include "documents/print_globals.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/windows.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "policy/endorsements/FrmMansendt.h"
#include "policy/endorsements/StdEndorsement_ba.h"
#include "policy/endorsements/StdEndorsement_cr.h"
#include "policy/endorsements/clause_documents.h"
#include "policy/endorsements/frmStdEndorsement.h"
#include "tests/support/byte_runs.h"
#include "tests/policy/endorsements/std_endorsement_fixture.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <thread>

namespace koru::test {
namespace KORU_FILE_NS {

namespace cr = StdEndorsement_cr;
namespace cd = clause_documents;
namespace ba = StdEndorsement_ba;

// The piece length is the total modulo 2048, or 2048 when that is zero, and the last piece takes
// what is left. For 5000 that is 904: five pieces make 4520 and the sixth carries 480. An empty
// text has no pieces.
TEST(ClausePieces, EachPieceIsTheLengthModulo2048) {
    const struct {
        qint64 total;
        QVector<qint64> pieces;
    } cases[] = {
        {5000, {904, 904, 904, 904, 904, 480}},
        {4096, {2048, 2048}},
        {2048, {2048}},
        // One more than 2048 goes a byte at a time.
        {2049, QVector<qint64>(2049, 1)},
        {1, {1}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(cd::ClausePieceLengths(c.total), c.pieces);
    }
}

// The pattern must cover the whole text, so "Doc" does not match "Documents". A star stands for
// any run, even an empty one, while a question mark needs exactly one character. "aXb" fails
// "*X*X*" because one X cannot serve twice.
TEST(WindowTitles, LikeComparesUpperCasedWithStarsAndQuestionMarks) {
    const struct {
        const char* text;
        const char* pattern;
        bool like;
    } cases[] = {
        {"~KORU001.DOC - Documents", "*documents*", true}, {"Documents", "*", true},
        {"", "*", true},         {"", "?", false},
        {"Documents", "DOC?MENTS", true}, {"Documents", "DOC*S", true},
        {"Documents", "*X*", false},       {"Doc", "Documents", false},
        {"aXbXc", "*X*X*", true},          {"aXb", "*X*X*", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        EXPECT_EQ(winapi::TextLike(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.like);
    }
}

class ClauseDocumentsTest : public SessionTest {
protected:
    ClauseDocumentsTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A return from the base SetUp does not stop this one, so a skipped or failed session has
        // to be checked before the server is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(StartFireCoverSession({563, 1005}));
        // The counter outlives a single test. Reset to 0, it makes the first name of each test
        // ~KORU001.DOC.
        cd::gClauseFileCounter = 0;
        // Without a temporary directory the files are made in the current one (the test's own).
        temp = GetTempDirectory();
        if (temp.isEmpty()) temp = QDir::currentPath();
        // Notes each path handed over for display, with "/ro" added for read-only, and reports
        // success so the caller carries on as if the document had opened.
        wordproc::setShowDocumentSeam([this](const QString& path, bool readOnly) {
            shown << path + (readOnly ? "/ro" : "");
            return true;
        });
        // Collects the text of the batches sent, from which the tests read the download's pieces
        // and count the write-backs.
        dbclient::setBatchObserver([this](const QString& batch) { sent << batch; });
    }
    void TearDown() override {
        // Both hooks hold a pointer to this fixture, so they are removed before it goes away; a
        // later call would otherwise write into a destroyed object.
        dbclient::setBatchObserver({});
        wordproc::setShowDocumentSeam({});
        delete screen.data();
        SessionTest::TearDown();
    }
    frmStdEndorsement& open() {
        delete screen.data();
        screen = new frmStdEndorsement;
        screen->show();
        // The grid holds only the rows a test adds (not the blank row of an empty selection, nor
        // what the load found stored).
        screen->grdSelEndorsement->setRows(0);
        return *screen;
    }
    // A clause text under the id, as the template table keeps it.
    void storeText(qint64 id, const QByteArray& bytes) {
        // Deleting first makes this a replace, so a loop can store a new text under the same id.
        // The whole text sits in one row, with sequence number 1 and an empty office code.
        server->sql(QStringLiteral("DELETE FROM ttextdoc WHERE policy_iss_off_cd = '' AND text_doc_id = ?"), {id});
        server->sql(QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, doc_text) "
                                   "VALUES ('', ?, 1, ?)"),
                    {id, bytes});
    }
    QByteArray storedText(qint64 id) {
        const auto r = server->sql(QStringLiteral("SELECT doc_text FROM ttextdoc WHERE policy_iss_off_cd = '' AND "
                                                  "text_doc_id = ? AND text_seq_no = 1"),
                                   {id});
        // A missing row and an empty text both come back as an empty array.
        return r.rows.isEmpty() ? QByteArray() : r.rows[0][0].toByteArray();
    }
    // One "W" row of the grid: its clause text id, no file yet.
    void addClauseRow(const QString& code, const QString& id, const QString& kind = QStringLiteral("W")) {
        // Tabs separate the columns: the kind goes into column 0, the clause id into column 4 and
        // the item into column 5. Columns 1 to 3 stay empty, so the row starts without a file.
        screen->grdSelEndorsement->AddItem(kind + "\t\t\t\t" + id + "\t" +
                                           cr::EndorsementItem(code, QStringLiteral("Clause ") + code, "", kind));
    }
    QString cell(int row, int col) const { return screen->grdSelEndorsement->TextMatrix(row, col); }
    // (offset, length) of every piece the download asked for.
    QStringList pieces() const {
        // Batches that are not download calls are passed over. A call for 904 bytes from offset
        // 1808 becomes "1808+904", and the order is the order of sending.
        QStringList out;
        static const QRegularExpression call(QStringLiteral("cl_cr_ttextdoc_prs '001', \\d+, 1, (\\d+), (\\d+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        for (const QString& b : sent)
            if (const auto m = call.match(b); m.hasMatch()) out << m.captured(1) + "+" + m.captured(2);
        return out;
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // An unreadable file gives a marker instead of an empty array, so it cannot pass for a
        // correctly downloaded empty text.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    QPointer<frmStdEndorsement> screen;
    QString temp;
    QStringList sent, shown;
};

TEST_F(ClauseDocumentsTest, NamesRunOnSkippingFilesThatExistAndWrapAfter999) {
    const QString second = QDir(temp).filePath("~KORU002.DOC");
    {
        // Left by an earlier run and not readable: it exists all the same.
        QFile left(second);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("old");
    }
    QFile::setPermissions(second, QFileDevice::Permissions());
    // Handing out a name also creates the empty file, which reserves it: the next call finds 001
    // and 002 taken and returns 003.
    const QString first = cd::GetFileName();
    EXPECT_EQ(QFileInfo(first).absoluteFilePath(), QDir(temp).filePath("~KORU001.DOC"));
    EXPECT_TRUE(QFileInfo(first).isFile());
    EXPECT_EQ(QFileInfo(first).size(), 0);
    EXPECT_EQ(QFileInfo(cd::GetFileName()).fileName(), "~KORU003.DOC");
    // The loop further down opens this file for writing again, which would fail without the
    // permissions.
    QFile::setPermissions(second, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Frees 001 so that the wrap has somewhere to land: from 998 the next name is 999, and the one
    // after starts over at 001.
    QFile::remove(first);
    cd::gClauseFileCounter = 998;
    EXPECT_EQ(QFileInfo(cd::GetFileName()).fileName(), "~KORU999.DOC");
    EXPECT_EQ(QFileInfo(cd::GetFileName()).fileName(), "~KORU001.DOC");
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // Every name taken: a message and no name, rather than a search without end.
    for (int n = 1; n <= cd::kClauseFileNames; ++n) {
        QFile f(QDir(temp).filePath(QStringLiteral("~KORU%1.DOC").arg(n, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(cd::GetFileName().isEmpty());
    EXPECT_EQ(boxes->boxes().size(), 1);
}

TEST_F(ClauseDocumentsTest, TheTextComesDownByteForByteInItsPiecesAndIsShownOnce) {
    // 5000 bytes need six calls at rising offsets, 4096 need two full ones, and an empty text
    // needs none.
    const struct {
        int length;
        QStringList pieces;
    } cases[] = {
        {5000, {"0+904", "904+904", "1808+904", "2712+904", "3616+904", "4520+480"}},
        {4096, {"0+2048", "2048+2048"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const QByteArray bytes = everyByteValue(c.length);
        storeText(9001, bytes);
        open();
        addClauseRow("FL01", "9001");
        // Opening the screen sends batches of its own, so the list is emptied just before the
        // download under test.
        sent.clear();
        shown.clear();
        screen->LoadDocInMSWord(0);
        const QString path = cell(0, cr::kColPath);
        ASSERT_FALSE(path.isEmpty()) << boxes->texts().join(" | ").toStdString();
        // In the zero-length case this also proves that a file was made, since a missing one would
        // read as "<unreadable>".
        EXPECT_EQ(read(path), bytes);
        EXPECT_EQ(pieces(), c.pieces);
        // The size and stamp kept in the row describe the file as downloaded. IsFileChanged later
        // compares the file on disk with such values to decide whether it goes back.
        EXPECT_EQ(cell(0, cr::kColSize), QString::number(c.length));
        EXPECT_EQ(cell(0, cr::kColStamp), cd::FileStamp(path));
        EXPECT_EQ(shown, QStringList{path});
        // A second look reuses the file without reading the text again.
        sent.clear();
        screen->LoadDocInMSWord(0);
        EXPECT_TRUE(pieces().isEmpty());
        EXPECT_EQ(shown, (QStringList{path, path}));
        EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
        screen->FlushAll();
    }
}

TEST_F(ClauseDocumentsTest, TheIdComesFromTheStoredRowOrTheTemplateElseMessage563) {
    storeText(9001, "template text");
    storeText(9005, "the policy's own text");
    // The policy's own row for SP01 points at text 9005. It is found by location, section, risk
    // and cover, which is why the screen's four keys are set to 1 below.
    server->sql(QStringLiteral("INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                               "stend_cd, stend_level_cd, clause_txt_id) VALUES ('W900000025', '1', 1, 1, 1, 1, "
                               "'SP01', 'P', 9005)"));
    open();
    screen->m_strLocNo = screen->m_strSectNo = screen->m_strRiskNo = screen->m_strCovNo = "1";
    // Three rows, three sources: SP01 has a stored row, FL01 has id 0 and falls back to the
    // product's template, and EQ01 has neither.
    addClauseRow("SP01", "");
    addClauseRow("FL01", "0");
    addClauseRow("EQ01", "");
    screen->LoadDocInMSWord(0);
    // An id found in the stored row is written into the grid, unlike one taken from the template.
    EXPECT_EQ(cell(0, cr::kColClauseId), "9005");
    EXPECT_EQ(read(cell(0, cr::kColPath)), "the policy's own text");
    // From the product's template: the grid keeps its own id.
    screen->LoadDocInMSWord(1);
    EXPECT_EQ(cell(1, cr::kColClauseId), "0");
    EXPECT_EQ(read(cell(1, cr::kColPath)), "template text");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    shown.clear();
    // Without an id there is nothing to fetch, so the call ends with the warning, leaves the path
    // empty and shows no document.
    screen->LoadDocInMSWord(2);
    EXPECT_TRUE(cell(2, cr::kColPath).isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<563>");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbExclamation);
    screen->FlushAll();
}

TEST_F(ClauseDocumentsTest, AShortDownloadIsReportedAndLeavesNoFileToWriteBack) {
    storeText(9001, everyByteValue(5000));
    open();
    addClauseRow("FL01", "9001");
    // Makes the download statement fail on the server, so that fewer bytes arrive than the stored
    // length promises.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_ttextdoc_prs"));
    screen->LoadDocInMSWord(0);
    EXPECT_TRUE(cell(0, cr::kColPath).isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_FALSE(boxes->boxes().isEmpty());
    // Only the last box is checked, because the failed statement may raise a message of its own
    // before the one that gives the byte counts.
    EXPECT_TRUE(boxes->boxes().last().text.contains("4096 of 5000")) << boxes->texts().join(" | ").toStdString();
    // The partial file must be gone and the row's path empty. A truncated file left in place would
    // differ from the stored text and could overwrite it on a later write-back.
    EXPECT_TRUE(QDir(temp).entryList({"~KORU*"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(storedText(9001), everyByteValue(5000));
}

TEST_F(ClauseDocumentsTest, EnquiryFilesAreReadOnlyAndComeFromTheIssuedPolicy) {
    storeText(9007, "issued text");
    server->sql(QStringLiteral("INSERT INTO tpolsten (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd, "
                               "policy_no, certificate_no, renewal_cert_no, endorsement_no, clause_txt_id, "
                               "policy_iss_off_cd, ref_group_cd) VALUES ('W900000116', '1', 1, 1, 1, 1, 'FL01', "
                               "'P000000116', 0, '000000', 1, 9007, '001', 'CHN001')"));
    // The enquiry mode makes the lookup read the issued policy's table. Policy number and
    // endorsement number are set to match the row just inserted.
    gstrAppMode = "QN";
    gstrPolicyNo = "P000000116";
    glEndorNo = 1;
    open();
    screen->m_strLocNo = screen->m_strSectNo = screen->m_strRiskNo = screen->m_strCovNo = "1";
    addClauseRow("FL01", "");
    screen->LoadDocInMSWord(0);
    const QString path = cell(0, cr::kColPath);
    EXPECT_EQ(cell(0, cr::kColClauseId), "9007");
    EXPECT_EQ(read(path), "issued text");
    EXPECT_FALSE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    // Shown as a read-only copy of the file.
    ASSERT_EQ(shown.size(), 1);
    // The document shown is a copy, so its folder may differ from the one in the grid. Only the
    // file name and the read-only mark are compared.
    EXPECT_TRUE(shown[0].endsWith(QFileInfo(path).fileName() + "/ro")) << shown[0].toStdString();
    screen->FlushAll();
}

TEST_F(ClauseDocumentsTest, OnlyChangedFilesGoBackAndTheyGoByteForByte) {
    storeText(9001, everyByteValue(5000));
    storeText(9002, "left alone");
    open();
    addClauseRow("FL01", "9001");
    addClauseRow("FR01", "9002");
    // This row is never loaded and so has no file; the write-back has to pass over it without an
    // error.
    addClauseRow("SP01", "");
    screen->LoadDocInMSWord(0);
    screen->LoadDocInMSWord(1);
    const QString path = cell(0, cr::kColPath);
    // Taken before the edit, so it stands for the download's stamp when the file has since
    // changed.
    const QString stamp = cell(0, cr::kColStamp);

    // Dropping the first 3 of 4101 bytes leaves 4098, two more than two full blocks of 2048. The
    // shift also gives each position a different byte from the stored text, so old content left
    // behind would show.
    const QByteArray edited = everyByteValue(4101).mid(3);  // not a multiple of 2048
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(edited);
    }
    // A difference in either size or stamp counts as a change. A file that no longer exists counts
    // as unchanged, so there is no attempt to send it.
    const struct {
        const char* what;
        QString path;
        qint32 size;
        // The appended "x" in the second case forces a mismatch even if the edit fell within the
        // same clock tick as the download.
        QString stamp;
        bool changed;
    } cases[] = {
        {"other size", path, 5000, cd::FileStamp(path), true},
        {"other time", path, qint32(edited.size()), stamp + "x", true},
        {"as kept", path, qint32(edited.size()), cd::FileStamp(path), false},
        {"missing", temp + "/~KORU900.DOC", 0, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(screen->IsFileChanged(c.path, c.size, c.stamp), c.changed);
    }

    sent.clear();
    EXPECT_TRUE(screen->WriteDocsToServer(screen->grdSelEndorsement));
    EXPECT_EQ(storedText(9001), edited);
    EXPECT_EQ(storedText(9002), "left alone");
    int writes = 0;
    // Each comparison adds 0 or 1, so this counts the batches that address a clause text row. Of
    // the three grid rows only the edited one may cause a write.
    for (const QString& b : sent) writes += b.contains("koru_ml_select_clause_text_row", Qt::CaseInsensitive);
    EXPECT_EQ(writes, 1);
    // The write-back also refreshes the size kept in the row. Without that, the second pass would
    // still see a difference and send the text again.
    EXPECT_EQ(cell(0, cr::kColSize), QString::number(edited.size()));
    // Written once: a second pass has nothing left to send.
    sent.clear();
    EXPECT_TRUE(screen->WriteDocsToServer(screen->grdSelEndorsement));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    screen->FlushAll();
}

TEST_F(ClauseDocumentsTest, AClauseTextWithoutAStoredRowIsRefused) {
    MainConnectionLink link;
    QVector<QStringList> rows;
    // The procedure fails for an id that has no row instead of returning an empty result, so a
    // caller can rely on the return value alone.
    EXPECT_FALSE(link.run(QStringLiteral("exec koru_ml_select_clause_text_row 424242"), &rows));
    EXPECT_TRUE(rows.isEmpty());
    storeText(9001, "kept");
    EXPECT_TRUE(link.run(QStringLiteral("exec koru_ml_select_clause_text_row 9001"), &rows));
    EXPECT_EQ(rows.size(), 1);
}

TEST_F(ClauseDocumentsTest, TheDoubleClickCoreShowsOnlyAWordProcessorClause) {
    storeText(9001, "flood text");
    open();
    // Both rows carry the same id and differ in kind, F against W, so the kind alone decides
    // whether a file is fetched and shown.
    addClauseRow("FR01", "9001", "F");
    addClauseRow("FL01", "9001");
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        shown.clear();
        screen->grdSelEndorsement->setRow(row);
        screen->grdSelEndorsement->setCol(cr::kColItem);
        // The return value is true for both rows, so it does not tell whether a document was
        // shown.
        EXPECT_TRUE(cd::grdSelEndorsement_DblClick_Core(*screen));
        EXPECT_EQ(shown.size(), row == 1 ? 1 : 0);
        EXPECT_EQ(cell(row, cr::kColPath).isEmpty(), row == 0);
        EXPECT_EQ(screen->grdSelEndorsement->Col(), cr::kColItem);
    }
    screen->FlushAll();
}

TEST_F(ClauseDocumentsTest, WithADocumentWindowOpenTheUserIsAskedFirst) {
    open();
    const QString file = temp + "/~KORU010.DOC";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // With no word processor window open the document is shown straight away, without a question.
    EXPECT_TRUE(screen->DisplayDocumentInWord(0, file));
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_EQ(shown, QStringList{file});

    wordproc::Application app;
    // A visible application supplies the one window that FindOpenWindows reports and that triggers
    // the question from here on.
    app.setVisible(true);
    QVector<qint64> windows;
    ASSERT_EQ(screen->FindOpenWindows(windows, 0, "*", "*"), 1);
    EXPECT_TRUE(screen->ModuleActive(windows[0], "*DOCUMENTS*"));
    EXPECT_FALSE(screen->ModuleActive(windows[0], "*SHEET*"));
    // A handle that belongs to no window is not active, even with a pattern that matches any
    // title.
    EXPECT_FALSE(screen->ModuleActive(windows[0] + 1, "*"));
    for (const int answer : {int(forms::vbCancel), int(forms::vbOK)}) {
        SCOPED_TRACE(answer);
        shown.clear();
        boxes->clear();
        // The answer has to be queued before the call, since the box is answered while
        // DisplayDocumentInWord is still running. Cancel makes it return false and show nothing.
        boxes->queueAnswer(answer);
        EXPECT_EQ(screen->DisplayDocumentInWord(0, file), answer == forms::vbOK);
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->boxes()[0].text, "<1005>");
        EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbOKCancel);
        EXPECT_EQ(shown, answer == forms::vbOK ? QStringList{file} : QStringList{});
    }
    QFile::remove(file);
}

TEST_F(ClauseDocumentsTest, M000InColumn5OpensTheManuscriptScreenInTheModeOfTheTransaction) {
    // A stand-in that notes its opening and closes at once, in place of the modal screen.
    int opened = 0;
    forms::registerScreen(QStringLiteral("FrmMansendt"), [&opened] {
        auto* d = new QDialog;
        d->setObjectName(QStringLiteral("FrmMansendt"));
        forms::markLoaded(d);
        ++opened;
        // The timer fires once the dialog's modal loop runs and closes it there. Without it the
        // opening call would wait for a user.
        QTimer::singleShot(0, d, &QDialog::reject);
        return d;
    });
    // In QN the policy flag becomes -1 and the work flag 0; in QS and XS it is the other way
    // round. The last three cases open nothing: the code is compared with its case, so "m000"
    // fails, and a double-click in the kind column does not count.
    const struct {
        const char* mode;
        const char* code;
        int col;
        bool opens;
        qint16 work, policy;
    } cases[] = {
        {"QN", "M000", cr::kColItem, true, 0, -1},  {"QS", "M000", cr::kColItem, true, -1, 0},
        {"XS", "M000", cr::kColItem, true, -1, 0},
        {"NS", "m000", cr::kColItem, false, 7, 7}, {"NS", "FL01", cr::kColItem, false, 7, 7},
        {"NS", "M000", cr::kColKind, false, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.code + " " + std::to_string(c.col));
        gstrAppMode = QString::fromLatin1(c.mode);
        open();
        // The item keeps its code as given: the lists upper-case nothing.
        screen->grdSelEndorsement->AddItem("M\t\t\t\t\t" + QStringLiteral("%1").arg("Manuscript", -60) +
                                           QString::fromLatin1(c.code) + "M ");
        screen->grdSelEndorsement->setRow(0);
        screen->grdSelEndorsement->setCol(c.col);
        // 7 is a value neither branch writes, so a flag still at 7 proves it was left alone, which
        // a 0 could not.
        gbMansEndtWorkMode = gbMansEndtPolicyMode = 7;
        boxes->clear();
        sent.clear();
        opened = 0;
        // The result is false whether or not the manuscript screen opened, so the opening is
        // judged by the counter and the two flags.
        EXPECT_FALSE(ba::grdSelEndorsement_DblClick_Before(*screen));
        EXPECT_TRUE(boxes->texts().isEmpty());
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        EXPECT_EQ(gbMansEndtWorkMode, c.work);
        EXPECT_EQ(gbMansEndtPolicyMode, c.policy);
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(sent.isEmpty());
    }
    forms::registerScreen(QStringLiteral("FrmMansendt"), [] { return new FrmMansendt; });
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
