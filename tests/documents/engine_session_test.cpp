// The print engine's log, working file names and small helpers; the query files run for a job
// over a recording link, and the values formatted for their bookmarks.
#include "common/globals.h"
#include "documents/engine_session.h"
#include "documents/query_files.h"
#include "platform/forms/msgbox.h"
#include "platform/wordproc/document.h"
#include "platform/winapi/locale.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

// A missing file gives an empty list, and blank lines are dropped, so value(0) is the first line
// with text.
QStringList lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Needs no server. The log, the ini file and the template cache all lie in one temporary folder,
// and the engine's counters start anew for each case.
class EngineSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPrintEngineSession();
        gstrReportDirectory = reports.path();
        gstrIniFilename = reports.filePath(QStringLiteral("XQ5.INI"));
        oldCache_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", reports.filePath(QStringLiteral("cache")).toLocal8Bit());
    }
    // The log is ended while gstrReportDirectory still names its folder; only then are the globals
    // cleared.
    void TearDown() override {
        qputenv("XDG_CACHE_HOME", oldCache_);
        EndEngineLog();
        ResetPrintEngineSession();
        gstrReportDirectory.clear();
        gstrIniFilename.clear();
    }
    QTemporaryDir reports;

private:
    QByteArray oldCache_;
};

TEST_F(EngineSessionTest, ALogPastItsLimitBeginsAnewAndOneAtItIsKept) {
    for (const qint64 size : {kEngineLogLimit + 1, kEngineLogLimit}) {
        SCOPED_TRACE(size);
        QFile f(EngineLogPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // One byte less than the size plus the line end makes the file exactly as long as wanted.
        f.write(QByteArray(size - 1, 'x') + '\n');
        f.close();
        StartEngineLog();
        WriteEngineLog(QStringLiteral("exec one"));
        EndEngineLog();
        const qint64 after = QFileInfo(EngineLogPath()).size();
        // Over the limit, the file holds only the new heading and line, well under 1000 bytes. At
        // the limit it is kept and appended to, so it ends above the limit: the size is checked
        // when a log starts, not at each line.
        if (size > kEngineLogLimit) {
            EXPECT_LT(after, 1000);
            EXPECT_EQ(lines(EngineLogPath()).value(0), "Print Engine Preview Log File");
        } else {
            EXPECT_GT(after, kEngineLogLimit);
        }
    }
}

TEST_F(EngineSessionTest, LineNumbersRunOnOverRunsAndAMissingFolderWritesNothing) {
    StartEngineLog();
    WriteEngineLog(QStringLiteral("first"));
    WriteEngineLog(QStringLiteral("second"));
    EndEngineLog();
    StartEngineLog();
    WriteEngineLog(QStringLiteral("third"));
    EndEngineLog();
    QStringList numbered;
    // The heading's "Start Time:" does not begin with "Time:", so only the numbered lines match.
    static const QRegularExpression line(QStringLiteral("^Time:  .+,  Line(\\d+):  (\\w+)$"));
    for (const QString& l : lines(EngineLogPath()))
        if (const auto m = line.match(l); m.hasMatch()) numbered << m.captured(1) + m.captured(2);
    // Numbering begins at 0 and is not restarted by ending and starting the log, so the second run
    // goes on with 2.
    EXPECT_EQ(numbered, (QStringList{"0first", "1second", "2third"}));
    EXPECT_EQ(lines(EngineLogPath()).filter(QStringLiteral("Start Time:  ")).size(), 2);

    // The log's path follows the global at once. The folder is not created for it, and the three
    // calls must pass quietly.
    gstrReportDirectory = reports.filePath(QStringLiteral("gone"));
    StartEngineLog();
    WriteEngineLog(QStringLiteral("lost"));
    EndEngineLog();
    EXPECT_FALSE(QFileInfo::exists(EngineLogPath()));
}

TEST_F(EngineSessionTest, WorkingNamesAndTheirFolders) {
    QString first, twentySecond;
    // Working documents are numbered 1 to 21 and then from 1 again, so the 22nd call gives the
    // first name once more. A document still needed after 21 further names would share its file
    // with the new one.
    for (int i = 1; i <= 22; ++i) {
        const QString name = GetEngineTempFileName(kWorkingDocument, QStringLiteral("PEDC"));
        if (i == 1) first = name;
        if (i == 21) {
            EXPECT_TRUE(name.endsWith(QStringLiteral("/~doc21.docx"))) << name.toStdString();
        }
        if (i == 22) twentySecond = name;
    }
    EXPECT_EQ(twentySecond, first);
    EXPECT_TRUE(first.endsWith(QStringLiteral("/~doc1.docx")));
    // The read-back archive is the run's own; the template cache is the user's and never the same folder.
    const QString archive = GetEngineTempFileName(kStoredArchive, QStringLiteral("PE C"));
    const QString cache = GetEngineTempFileName(kCachedTemplate, QStringLiteral("PE C"));
    EXPECT_TRUE(archive.endsWith(QStringLiteral("/~tmpPE C.zip")));
    EXPECT_TRUE(cache.endsWith(QStringLiteral("koru/templates/~tmpPE C.docx"))) << cache.toStdString();
    // The archive expands to "~tmpPE C.docx", the very name of the cached template, so only the
    // different folders keep the two apart.
    EXPECT_NE(QFileInfo(WithExtension(archive, "docx")).absolutePath(), QFileInfo(cache).absolutePath());
    // A kind that is not known and a code that would lead out of the folder both give an empty
    // name, which callers have to check for.
    EXPECT_TRUE(GetEngineTempFileName(4, QStringLiteral("PEDC")).isEmpty());
    EXPECT_TRUE(GetEngineTempFileName(kCachedTemplate, QStringLiteral("../x")).isEmpty());
}

TEST_F(EngineSessionTest, NoFolderForWorkingFilesShows640) {
    // A plain file where both folders would be made.
    QFile blocker(reports.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // No folder can be made below a plain file, so both the cache and the temporary folder fail.
    qputenv("XDG_CACHE_HOME", blocker.fileName().toLocal8Bit());
    qputenv("TMPDIR", (blocker.fileName() + QStringLiteral("/tmp")).toLocal8Bit());
    // Answers the message boxes, which would otherwise wait for a user.
    forms::ScriptedResponder boxes;
    const QString name = GetEngineTempFileName(kCachedTemplate, QStringLiteral("PEDC"));
    // Put back before the first assertion, as a failing ASSERT returns at once and the fixture
    // restores only XDG_CACHE_HOME.
    qputenv("TMPDIR", oldTmp);
    EXPECT_TRUE(name.isEmpty()) << name.toStdString();
    ASSERT_FALSE(boxes.boxes().isEmpty());  // without a message file the text's own box comes first
    EXPECT_EQ(boxes.boxes().last().icon(), int(forms::vbCritical));
}

TEST(EngineTextHelpers, TrimmedRightPiecesAndExtensions) {
    // The last four characters are "FP  ", which trim to "FP". A count longer than the text takes
    // the whole of it.
    EXPECT_EQ(TrimmedRight(QStringLiteral("Fire and Perils   FP  "), 4), "FP");
    EXPECT_EQ(TrimmedRight(QStringLiteral("  FP "), 40), "FP");
    const struct {
        qint64 length;
        // A length that is a multiple of 2048 ends without an empty piece: 4096 gives two pieces,
        // 4097 three.
        QVector<qint64> pieces;
    } cases[] = {{0, {}}, {1, {1}}, {2048, {2048}}, {2049, {2048, 1}}, {4096, {2048, 2048}}, {4097, {2048, 2048, 1}}};
    for (const auto& c : cases) EXPECT_EQ(DocumentPieceLengths(c.length), c.pieces) << c.length;
    // The extension of the name, never a cut at a "." of the folder.
    EXPECT_EQ(WithExtension(QStringLiteral("/tmp/a.b/~doc3.docx"), "zip"), "/tmp/a.b/~doc3.zip");
    // The only dot is in the folder's name, so the extension is added; with two dots in the file's
    // name, as in the next line, only the last part is replaced.
    EXPECT_EQ(WithExtension(QStringLiteral("/tmp/a.b/report"), "zip"), "/tmp/a.b/report.zip");
    EXPECT_EQ(WithExtension(QStringLiteral("/tmp/x/v1.2.docx"), "zip"), "/tmp/x/v1.2.zip");
}

// Records what the engine sends and answers each command from a table of rows.
class RecordingLink final : public EngineLink {
public:
    // Answers are found by the first two words, so "exec demo_header 'P0042'" gets those of "exec
    // demo_header" whatever its arguments. An unknown command succeeds without rows.
    bool run(const QString& text, QVector<QStringList>* rows) override {
        sent << text;
        if (rows) *rows = answers.value(text.section(QLatin1Char(' '), 0, 1));
        return true;
    }
    // Reading queries writes no document, so a write is simply answered as failed.
    bool writeText(const QString&, const QString&, const QByteArray&) override { return false; }
    QStringList sent;
    QHash<QString, QVector<QStringList>> answers;  // by the first two words of the command
};

class QueryFileTest : public EngineSessionTest {
protected:
    void SetUp() override {
        // The base comes first, as it sets the ini file's name that is written to here.
        EngineSessionTest::SetUp();
        QFile ini(gstrIniFilename);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[CL]\nQueryDirectory=" + reports.path().toUtf8() + "\n");
        ini.close();
        run.link = &link;
        run.job.documentCd = QStringLiteral("TEST");
        // The apostrophe makes the office a value that has to be doubled when it is quoted into a
        // command.
        run.job.officeCd = QStringLiteral("O'1");
        run.job.policyNo = QStringLiteral("P0042");
        run.job.certNo = 2;
        run.job.wipNo = QStringLiteral("W1");
        run.job.wipIterNo = QStringLiteral("1");
    }
    // Puts the body under the section of the document's code and replaces the file, so nothing of
    // an earlier case is left in it.
    void writeQueryFile(const QString& body) {
        QFile f(QueryFilePath(QStringLiteral("TEST")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[TEST]\n" + body.toUtf8());
    }
    RecordingLink link;
    PrintEngineRun run;
    DocumentQueries queries;
};

TEST_F(QueryFileTest, QueriesAndDefinitionsAsTheFileGivesThem) {
    // 331 characters before the policy number is filled in, so a query cut to a short buffer would
    // lose its ", 9".
    const QString longQuery = QStringLiteral("exec demo_header {policy_no}") + QString(300, u' ') + QStringLiteral(", 9");
    const QVector<QStringList> threeRows{{"a", "b", "x"}, {"c", "d", "y"}, {"e", "f", "z"}};
    const struct {
        const char* name;
        QString file;
        QString table;
        QVector<QStringList> answer;
        // 1 lets the print go on and 2 stops it. A file without a query is no error, while a query
        // without definitions is. No rows is an error for the main query but not for a table,
        // which may be empty.
        int result;
        // Numbered definitions are read up to the first gap, so BookMark4 is not reached without a
        // BookMark3. The name ends at the first comma and the rest is the format, commas included.
        QStringList names, formats;
        QString sent;
    } cases[] = {
        {"gap in the numbers", "Sql=exec demo_header\nBookMark1=A\nBookMark2=B\nBookMark4=D\n", "", threeRows, 1,
         {"A", "B"}, {"", ""}, "exec demo_header"},
        {"two commas", "Sql=exec demo_header\nBookMark1=Amount,#,##0.00\n", "", threeRows, 1, {"Amount"}, {"#,##0.00"},
         "exec demo_header"},
        {"a long query sent whole", "Sql=" + longQuery + "\nBookMark1=A\n", "", threeRows, 1, {"A"}, {""},
         "exec demo_header 'P0042'" + QString(300, u' ') + ", 9"},
        {"a placeholder twice", "Sql=exec demo_header {policy_no}, {policy_no}, {certificate_no}\nBookMark1=A\n", "",
         threeRows, 1, {"A"}, {""}, "exec demo_header 'P0042', 'P0042', 2"},
        {"an apostrophe in the office", "Sql=exec demo_header {pol_office_code}\nBookMark1=A\n", "", threeRows, 1, {"A"},
         {""}, "exec demo_header 'O''1'"},  // the record's padding is not sent
        {"no query", "BookMark1=A\n", "", threeRows, 1, {}, {}, ""},
        {"no definitions", "Sql=exec demo_header\n", "", threeRows, 2, {}, {}, ""},
        {"a main query without rows", "Sql=exec demo_header\nBookMark1=A\n", "", {}, 2, {"A"}, {""}, "exec demo_header"},
        {"a table query without rows", "SqlTable1=exec demo_header\nTable1BookMark1=A\n", "Table1", {}, 1, {"A"}, {""},
         "exec demo_header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeQueryFile(c.file);
        // All cases share the one link, so what the last one sent must go before value(0) is read.
        link.sent.clear();
        link.answers = {{QStringLiteral("exec demo_header"), c.answer}};
        EXPECT_EQ(queries.LoadDocumentQuery(run, QStringLiteral("TEST"), c.table), c.result);
        const auto& defs = c.table.isEmpty() ? queries.mainDefinitions : queries.tableDefinitions;
        QStringList names, formats;
        for (const auto& d : defs) names << d.name, formats << d.format;
        // The lists are compared only where a command is expected to be sent.
        if (!c.sent.isEmpty()) {
            EXPECT_EQ(names, c.names);
            EXPECT_EQ(formats, c.formats);
        }
        EXPECT_EQ(link.sent.value(0), c.sent);
    }
    // Without a document code there is no file to look for.
    EXPECT_EQ(queries.LoadDocumentQuery(run, QString(), QString()), 2);
}

TEST_F(QueryFileTest, AnswersFillOneColumnPerDefinition) {
    writeQueryFile(QStringLiteral("Sql=exec demo_header\nBookMark1=A\nBookMark2=B\n"
                                  "SqlTable1=exec demo_lines\nTable1BookMark1=L\n"));
    link.answers = {{QStringLiteral("exec demo_header"), {{"a", "b", "unread"}, {"c", "d", "unread"}}},
                    {QStringLiteral("exec demo_lines"), {{"1"}, {"2"}, {"3"}}}};
    ASSERT_EQ(queries.LoadDocumentQuery(run, QStringLiteral("TEST"), QString()), 1);
    // The third column has no definition and is dropped.
    EXPECT_EQ(queries.mainGrid, (QVector<QStringList>{{"a", "b"}, {"c", "d"}}));
    // The trailing empty row is added for a table only, not for the main grid. Whoever still needs
    // the main definitions must have used them before this call.
    ASSERT_EQ(queries.LoadDocumentQuery(run, QStringLiteral("TEST"), QStringLiteral("Table1")), 1);
    // Three lines and the empty one after them.
    EXPECT_EQ(queries.tableGrid, (QVector<QStringList>{{"1"}, {"2"}, {"3"}, {""}}));
    EXPECT_EQ(queries.mainDefinitions.size(), 0);  // reading a table's definitions empties both lists
}

// The query files and templates the build puts beside the program belong together: every bookmark
// a query fills is one of its template's, named exactly.
TEST(ShippedDocuments, EveryBookmarkOfAQueryIsInItsTemplate) {
    // No ini file of an earlier test may send the search to another query folder.
    gstrIniFilename.clear();
    for (const char* code : {"PEDC", "PCDC"}) {
        SCOPED_TRACE(code);
        const auto doc = wordproc::Document::open(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/templates/%1.docx").arg(QLatin1String(code)));
        ASSERT_TRUE(doc);
        QStringList marks;
        // Bookmarks are numbered from 1.
        for (int n = 1; n <= doc->countBookmarks(); ++n) marks << doc->bookmarkName(n);
        DocumentQueries queries;
        QStringList filled;
        for (const QString& table : {QString(), QStringLiteral("Table1")}) {
            ASSERT_EQ(queries.LoadBookmarkDefinitions(QString::fromLatin1(code), table), 1);
            // Collected inside the loop because the next load empties the list.
            for (const auto& d : table.isEmpty() ? queries.mainDefinitions : queries.tableDefinitions) filled << d.name;
            EXPECT_FALSE(GetQuerySql(QString::fromLatin1(code), table).isEmpty());
        }
        filled.sort();
        marks.sort();
        // Equal sorted lists work both ways: a bookmark missing from the template fails, and so
        // does one in the template that no query fills or that is filled twice.
        EXPECT_EQ(filled, marks);
    }
}

// Lines are separated by a carriage return and formatted one by one, and an empty line stays empty
// instead of becoming "0.00". Text that is no number counts as 0 under a number format, and ">"
// turns it into capitals.
TEST(BookmarkValues, FormattedLineByLine) {
    const QString cr(QChar(13));
    const struct {
        QString value, format, shown;
    } cases[] = {
        {"1234.5" + cr + "20", "#,##0.00", "1,234.50" + cr + "20.00"},
        {"1,234.50", "#,##0.00", "1.00"},  // a thousands separator ends the number
        {"12" + cr + cr + "3", "#,##0.00", "12.00" + cr + cr + "3.00"},
        {"abc", "#,##0.00", "0.00"},
        {"", "#,##0.00", ""},
        {"fire" + cr + "flood", ">", "FIRE" + cr + "FLOOD"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatBookmarkValue(c.value, c.format), c.shown) << c.value.toStdString();
}

// A date bookmark with the named format shows the server's date-time as the office writes a short
// date; no date stays empty and a text that is no date stays as it is.
TEST(BookmarkValues, ShortDateInTheOfficesFormat) {
    const TempWinDir windir;
    // Day before month differs from the order of the values themselves, so "Mar  1 2026" must come
    // out as 01/03/2026; a fixed month-first format would fail here.
    ASSERT_TRUE(winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, QStringLiteral("dd/MM/yyyy")));
    const QString cr(QChar(13));
    const struct {
        QString value, shown;
    } cases[] = {
        {"Mar  1 2026 12:00:00:000AM", "01/03/2026"},
        {"2026-03-01T00:00:00.000", "01/03/2026"},  // the store's own text
        {"Dec 31 2027 12:00:00:000AM" + cr + "Jan  2 2028 12:00:00:000AM", "31/12/2027" + cr + "02/01/2028"},
        {"", ""},
        {"Jan  1 1900 12:00:00:000AM", ""},  // the server's no date
        {"to be agreed", "to be agreed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(FormatBookmarkValue(c.value, QStringLiteral("Short Date")), c.shown);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
