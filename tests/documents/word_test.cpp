// The word processor as the letters drive it: keys found body first then header, replacements,
// the saved time, inserted files in the properties, new documents over old files, failure values,
// the automation-error flag when the word processor has gone, and the exit quitting it; a
// manuscript headed, numbered, printed and protected through the wrappers.
#include "documents/word.h"

#include "platform/wordproc/document.h"
#include "platform/wordproc/session.h"
#include "shell/exit.h"
#include "tests/documents/letters_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

namespace koru::test {
namespace KORU_FILE_NS {

// Exercises the CWord wrapper on real .docx files in a temporary folder. Most tests write
// templates, create a document, put the templates into it and then check return values, the
// properties and the rendered text. Failure has two channels that the tests keep apart: the value
// an operation returns, and AutomationError(), which tells that the word processor itself no
// longer answers. Session state is reset before and after each fixture test, as the message file
// name and gobjWord are global. The last test needs none of this and checks the numbering of
// temporary template files.
class CWordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionState();
        gstrMsgFilename = windir.file("MSG.DAT");
        writeLetterMessages({});
    }
    void TearDown() override { ResetSessionState(); }

    QString file(const QString& name) const { return dir.filePath(name); }
    // A new document "Work.docx" holding the template's body and header.
    void workOn(const QStringList& paragraphs, const QString& header = {}) {
        // A failed ASSERT in a helper leaves the helper and not the test, so the first failure
        // reported is the one to read.
        ASSERT_TRUE(writeLetterTemplate(file("T.docx"), paragraphs, header));
        // The return value is the number of open documents. Expecting 1 means that no other
        // document may be open when this helper is called.
        ASSERT_EQ(word.CreateNewDocument(file("Work.docx"), 0, 0, 0, 0), 1);
        // The document was created by its full path and is addressed here by its bare name; the
        // wrapper takes both.
        ASSERT_TRUE(word.InsertSubDocumentFromFile("Work.docx", file("T.docx"), ""));
    }
    // The name must be that of an open document, because ActivateDocument gives null for others.
    // Header lines come before the body, and a last empty paragraph shows up as a trailing empty
    // string when the text is split.
    QString shownText(const QString& name) {
        QTextDocument shown;
        word.ActivateDocument(name)->renderTo(&shown);
        return shown.toPlainText();
    }

    TempWinDir windir;
    forms::ScriptedResponder boxes;
    QTemporaryDir dir;
    // Declared last and so destroyed first, while the folder with its files still exists.
    CWord word;
};

TEST_F(CWordTest, SearchKeysComeBodyFirstOnceEachButEndNoThenTheHeaderWithAnEmptyEntryLast) {
    // A bar in a paragraph starts a new run, so {BRO|KE|R} must still be found as {BROKER}. In the
    // first case {BROKER} is listed once for its two places and {ENDNO} twice. The header is not
    // compared with the body or with itself: {INSUREDNAME} comes again and {WIP} stays double.
    const struct {
        const char* what;
        QStringList body;
        QString header;
        QStringList keys;
    } cases[] = {
        {"repeats", {"{BROKER} {ENDNO}", "{BROKER} and {ENDNO}"}, {}, {"{BROKER}", "{ENDNO}", "{ENDNO}", ""}},
        {"split over runs", {"Dear {BRO|KE|R}, re {POL|ICY}."}, {}, {"{BROKER}", "{POLICY}", ""}},
        {"header after body, repeats kept", {"{INSUREDNAME}"}, "{INSUREDNAME} {WIP} {WIP}", {"{INSUREDNAME}", "{INSUREDNAME}", "{WIP}", "{WIP}", ""}},
        {"none", {"No keys here."}, {}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        workOn(c.body, c.header);
        // The substitute text makes a missing list fail differently from a list holding just the
        // empty entry.
        EXPECT_EQ(word.LoadSearchKeys("Work.docx").value_or(QStringList{"no list"}), c.keys);
        // The next round's workOn() expects its document to be the only one open.
        ASSERT_TRUE(word.CloseDocument("Work.docx"));
    }
}

TEST_F(CWordTest, TheHundredAndFiftySecondKeyGivesNoList) {
    // The closing empty entry counts towards the size: 151 keys make 152 entries and are accepted,
    // while 152 keys give no list at all instead of a shortened one.
    for (int count : {151, 152}) {
        SCOPED_TRACE(count);
        // The keys run from {K0} upwards and all differ, so none is dropped as a repeat and the
        // count is exact.
        QString keys;
        for (int k = 0; k < count; ++k) keys += QStringLiteral("{K%1}").arg(k);
        workOn({keys});
        const auto found = word.LoadSearchKeys("Work.docx");
        EXPECT_EQ(found.has_value(), count == 151);
        if (found) {
            EXPECT_EQ(found->size(), 152);
        }
        EXPECT_FALSE(word.AutomationError());
        word.CloseDocument("Work.docx");
    }
    // Asked before the next call, which does show a box: too many keys are reported by the missing
    // list alone.
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(word.LoadSearchKeys("Nothing.docx"));
    EXPECT_EQ(boxes.texts(), QStringList{"The Specified Document cannot be found."});
}

TEST_F(CWordTest, ReplaceOneTakesTheFirstInTheBodyButEveryOneInTheHeader) {
    workOn({"{X} and {X}", "{X}"}, "{X} / {X}");
    // The last argument asks for one replacement. In the body the first {X} becomes "one" and two
    // stay; the header gives "one / one", since the limit does not apply there.
    ASSERT_TRUE(word.ReplaceExistingText("Work.docx", "one", "{X}", true));
    EXPECT_EQ(shownText("Work.docx").split(u'\n'), QStringList({"one / one", "one and {X}", "{X}", ""}));
    // Without the limit the two left in the body are replaced. The header has no key left and
    // keeps its text.
    ASSERT_TRUE(word.ReplaceExistingText("Work.docx", "two", "{X}", false));
    EXPECT_EQ(shownText("Work.docx").split(u'\n'), QStringList({"one / one", "one and two", "two", ""}));
    EXPECT_FALSE(word.ReplaceExistingText("Gone.docx", "x", "{X}", false));
    EXPECT_EQ(boxes.texts(), QStringList{"The Specified Document cannot be found."});
}

TEST_F(CWordTest, SaveWritesTheSavedTimeInPlaceOrUnderANewName) {
    workOn({"text"});
    EXPECT_EQ(word.GetTimeSaved("Work.docx"), "") << "created empty";
    // The saved time has whole seconds, so one second is taken off. A save at 10:00:05.7 reads
    // back as 10:00:05, which would lie before a start noted at 10:00:05.3.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(word.Save("Work.docx", ""));
    const QString saved = word.GetTimeSaved(file("Work.docx"));
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d:\\d\\d$").match(saved).hasMatch()) << saved.toStdString();
    const QDateTime at = QDateTime::fromString(saved, "dd/MM/yyyy H:mm:ss");
    EXPECT_GE(at, before);
    EXPECT_LE(at, QDateTime::currentDateTime());

    ASSERT_TRUE(word.Save("Work.docx", file("Letter.docx")));
    // Closing everything first makes the time below come from the file and not from a document
    // still in memory.
    ASSERT_TRUE(word.CloseAllDocuments());
    ASSERT_TRUE(word.OpenDocument(file("Letter.docx")));
    EXPECT_FALSE(word.GetTimeSaved("Letter.docx").isEmpty()) << "the time travels with the file";
    // True for a document that was just opened and not edited, so the answer does not mean unsaved
    // edits; a newly created document gives false in the next test.
    EXPECT_TRUE(word.DocumentHasChanged("Letter.docx"));
}

TEST_F(CWordTest, InsertedFilesAreListedInTheirOrderWithTheirDescriptions) {
    ASSERT_TRUE(writeLetterTemplate(file("A.docx"), {"first"}));
    ASSERT_TRUE(writeLetterTemplate(file("B.docx"), {"second"}));
    ASSERT_EQ(word.CreateNewDocument(file("Work.docx"), 0, 0, 0, 0), 1);
    EXPECT_FALSE(word.DocumentHasChanged("Work.docx"));
    ASSERT_TRUE(word.InsertSubDocumentFromFile("Work.docx", file("A.docx"), "X"));
    ASSERT_TRUE(word.InsertSubDocumentFromFile(file("Work.docx"), file("B.docx"), "Y"));
    // Neither a missing file nor an unknown document may leave a trace: the lists below hold the
    // two successful inserts and nothing else.
    EXPECT_FALSE(word.InsertSubDocumentFromFile("Work.docx", file("Missing.docx"), "Z"));
    EXPECT_FALSE(word.InsertSubDocumentFromFile("Other.docx", file("A.docx"), "Z"));
    // Each file name is followed by an asterisk, while the descriptions are joined with nothing
    // between them; with one letter each, the position ties a description to its file.
    EXPECT_EQ(word.GetSubDocuments("Work.docx"), "A.docx*B.docx*");
    EXPECT_EQ(word.GetSubDocumentsDescriptions("Work.docx"), "XY");
    EXPECT_EQ(shownText("Work.docx").split(u'\n'), QStringList({"first", "second", ""}));
}

TEST_F(CWordTest, ANewDocumentReplacesAnOldFileSetsOnlyMarginsNotZeroAndCountsTheOpenDocuments) {
    ASSERT_TRUE(writeLetterTemplate(file("Old.docx"), {"{OLD}"}));
    // The file is on disk but not open, so the count is 1 and the new document starts empty under
    // the old name.
    ASSERT_EQ(word.CreateNewDocument(file("Old.docx"), 0, 0, 0, 0), 1);
    EXPECT_EQ(word.LoadSearchKeys("Old.docx").value_or(QStringList{}), QStringList{""}) << "the old text is gone";
    using Side = wordproc::Document::Side;
    EXPECT_FALSE(word.ActivateDocument("Old.docx")->margin(Side::Top)) << "the word processor's default";
    // Margins are given in inches and read back in points, 72 to the inch: 1.5 gives 108 at the
    // top and 0.5 gives 36 on the right. The result is 2 because Old.docx is still open.
    ASSERT_EQ(word.CreateNewDocument(file("Second.docx"), 1.5f, 0, 0, 0.5f), 2);
    wordproc::Document* second = word.ActivateDocument("Second.docx");
    EXPECT_EQ(second->margin(Side::Top).value_or(0), 108);
    EXPECT_EQ(second->margin(Side::Right).value_or(0), 36);
    // Passed as zero, yet it reads as one inch here, whereas the document created with four zeros
    // has no top margin of its own at all.
    EXPECT_EQ(second->margin(Side::Bottom).value_or(0), 72);
    ASSERT_TRUE(word.Protect("Second.docx", "pass-of-caller"));
    EXPECT_EQ(second->protection(), "comments");
    EXPECT_TRUE(second->protectionPassword("pass-of-caller"));
    ASSERT_TRUE(word.InsertPageBreak("Second.docx"));
    EXPECT_FALSE(word.InsertPageBreak("Missing.docx"));
}

TEST_F(CWordTest, EmptyNamesAndUnknownDocumentsGiveFailureValuesWithoutTheLinkBeingLost) {
    // Each function fails in its own type: false, an empty string or a null pointer. None of these
    // calls shows a box, unlike the key search and the replacement on an unknown document.
    EXPECT_FALSE(word.OpenDocument(""));
    EXPECT_FALSE(word.CloseDocument(""));
    EXPECT_EQ(word.GetTimeSaved(""), "");
    EXPECT_EQ(word.GetSubDocuments(""), "");
    EXPECT_EQ(word.GetSubDocumentsDescriptions(""), "");
    EXPECT_EQ(word.ActivateDocument(""), nullptr);
    EXPECT_FALSE(word.OpenDocument(file("Missing.docx")));
    EXPECT_FALSE(word.CloseDocument("Missing.docx"));
    EXPECT_FALSE(word.Save("Missing.docx", ""));
    EXPECT_FALSE(word.AutomationError());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CWordTest, AManuscriptIsHeadedNumberedPrintedAndProtected) {
    ASSERT_TRUE(writeLetterTemplate(file("CLM000.docx"), {"MANUSCRIPT"}));
    ASSERT_EQ(word.CreateNewDocument(file("Work.docx"), 0, 0, 0, 0), 1);
    ASSERT_TRUE(word.InsertFileInHeader("Work.docx", file("CLM000.docx")));
    EXPECT_FALSE(word.InsertFileInHeader("Work.docx", file("Missing.docx")));
    ASSERT_TRUE(word.TypeHeaderText("Work.docx", "PA00001001"));
    ASSERT_TRUE(word.AddPageNumbers("Work.docx"));
    // Just the first two lines are compared, so the check does not depend on how the page number
    // or the body is rendered.
    EXPECT_EQ(shownText("Work.docx").split(u'\n').mid(0, 2), QStringList({"MANUSCRIPT", "PA00001001"}));

    const wordproc::Document* printed = nullptr;
    bool printerWorks = true;
    // Takes the place of the printer. It writes a reason even when it reports success, so
    // PrintDocument has to go by the returned value and not by the text.
    wordproc::setPrintOutSeam([&](const wordproc::Document& doc, QString* why) {
        printed = &doc;
        *why = "out of paper";
        return printerWorks;
    });
    EXPECT_TRUE(word.PrintDocument("Work.docx"));
    EXPECT_EQ(printed, word.ActivateDocument("Work.docx"));
    printerWorks = false;
    EXPECT_FALSE(word.PrintDocument("Work.docx"));
    EXPECT_FALSE(word.AutomationError()) << "a printer's failure is not the link's";
    // The function refers to local variables and must not outlive the test.
    wordproc::setPrintOutSeam({});

    using Protection = wordproc::Document::Protection;
    ASSERT_TRUE(word.ProtectDocument("Work.docx", Protection::Revisions, "pr1nt"));
    EXPECT_EQ(word.ActivateDocument("Work.docx")->protection(), "trackedChanges");
    // A wrong password leaves the protection as it was; the right one below clears it to an empty
    // string.
    EXPECT_FALSE(word.Unprotect("Work.docx", "guess"));
    EXPECT_EQ(word.ActivateDocument("Work.docx")->protection(), "trackedChanges");
    EXPECT_TRUE(word.Unprotect("Work.docx", "pr1nt"));
    EXPECT_EQ(word.ActivateDocument("Work.docx")->protection(), "");

    // Each of them on a document that is not open fails.
    EXPECT_FALSE(word.InsertFileInHeader("Other.docx", file("CLM000.docx")));
    EXPECT_FALSE(word.TypeHeaderText("Other.docx", "x"));
    EXPECT_FALSE(word.AddPageNumbers("Other.docx"));
    EXPECT_FALSE(word.PrintDocument("Other.docx"));
    EXPECT_FALSE(word.ProtectDocument("Other.docx", Protection::FormsOnly, ""));
    EXPECT_FALSE(word.Unprotect("Other.docx", ""));
}

TEST_F(CWordTest, AWordProcessorClosedByItsUserIsReportedByTheNextOperation) {
    workOn({"{A}"});
    word.setVisible(false);
    // Ends the word processor behind the wrapper's back, so the wrapper still believes in its
    // link.
    wordproc::CloseWordProcessorsForTest();
    EXPECT_FALSE(word.AutomationError()) << "nothing has been asked yet";
    EXPECT_FALSE(word.Visible());
    // Setting the visibility has to reach the word processor, which is how the loss is noticed and
    // the flag raised.
    word.setVisible(false);
    EXPECT_TRUE(word.AutomationError());
    EXPECT_FALSE(word.LoadSearchKeys("Work.docx"));
    EXPECT_TRUE(word.AutomationError());
    EXPECT_FALSE(word.InsertPageBreak("Work.docx"));
    EXPECT_TRUE(word.AutomationError()) << "a page break leaves the flag as it was";

    // The flag belongs to one CWord object. A new one gets a working link, and its count of open
    // documents starts again at 1.
    CWord fresh;
    fresh.setVisible(false);
    EXPECT_FALSE(fresh.AutomationError()) << "a new word processor answers";
    EXPECT_EQ(fresh.CreateNewDocument(file("New.docx"), 0, 0, 0, 0), 1);
}

TEST_F(CWordTest, ProgramExitQuitsTheLettersWordProcessor) {
    // The second owner keeps the object alive after gobjWord is let go, so it can still be asked
    // what happened.
    auto letters = std::make_shared<CWord>();
    ASSERT_EQ(letters->CreateNewDocument(file("Work.docx"), 0, 0, 0, 0), 1);
    gobjWord = letters;
    CloseWordSession();
    EXPECT_FALSE(gobjWord);
    EXPECT_FALSE(letters->CloseAllDocuments());
    EXPECT_TRUE(letters->AutomationError()) << "the word processor has quit";
}

TEST(TempTemplateFiles, TakeTheFirstFreeNumberAndStartAgainWhenAllAreTaken) {
    QTemporaryDir dir;
    // Two calls give 0001 and then 0002, so the first must have left a file behind to mark its
    // number as taken.
    EXPECT_EQ(QFileInfo(TempTemplateFileIn(dir.path())).fileName(), "KORU0001.DOT");
    EXPECT_EQ(QFileInfo(TempTemplateFileIn(dir.path())).fileName(), "KORU0002.DOT");
    // Takes 0003 to 0099, which with the two above uses up all 99 numbers.
    for (int n = 3; n <= 99; ++n) TempTemplateFileIn(dir.path());
    QFile other(dir.filePath("keep.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    // With no number free the folder's own KORU files are removed and counting restarts at 0001.
    // The foreign file must survive, as the listing below shows.
    EXPECT_EQ(QFileInfo(TempTemplateFileIn(dir.path())).fileName(), "KORU0001.DOT");
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // Sorted by character code, which puts the capital K before the small k whatever order the
    // folder listing has.
    left.sort();
    EXPECT_EQ(left, QStringList({"KORU0001.DOT", "keep.txt"}));
    EXPECT_EQ(TempTemplateFileIn(QString()), "");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
